/*
 * Runs the shared part of a knock-down: one sequence plays the three animations in step with the
 * body's flight, and two helpers give the speeds for the slide afterwards.
 */
#include "level/units/knock_down.h"

#include "level/units/unit_animator.h"
#include "platform/physics/physics.h"

namespace game {

Sequence knockDownFlight(Ref<UnitAnimator> animator, std::function<bool()> isGrounded, std::function<void()> launch) {
    const Ref<RigidBody> body = animator->object->getInParents<RigidBody>();
    animator->SetAnimatorTrigger("KnockDown_Up");
    while (isGrounded()) {
        launch();
        co_await nextStep();
    }
    // The falling animation waits for the top of the flight, where the vertical speed turns
    // negative.
    while (body->velocity().y >= 0)
        co_await nextStep();
    animator->SetAnimatorTrigger("KnockDown_Down");
    while (!isGrounded())
        co_await nextStep();
    animator->SetAnimatorTrigger("KnockDown_End");
}

Vec3 slideVelocity(Ref<RigidBody> body, Vec3 landingVelocity, float progress) {
    // Only the sideways speed dies away: a landing speed of 4 along x is 2 at progress 0.5 and 0
    // at 1.
    return lerp(landingVelocity.withY(fallingSpeed(body)), Vec3::up * body->velocity().y, progress);
}

float fallingSpeed(Ref<RigidBody> body) { return body->velocity().y + Physics::gravity().y * Clock::stepTime(); }

} // namespace game
