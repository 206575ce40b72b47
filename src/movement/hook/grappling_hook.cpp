/*
 * Runs a thrown rope as a set of flags that `onFrame()` reads. A press fixes `target`, `fly()`
 * carries the hook there, and once `catchOn()` has set `hooked`, `pull()` draws the body after it.
 * `HookButtonPressed()` flies at once under `Fired`, while `ButtonPressTest()` holds `OncePressed`
 * until the clip's event sets `ThrowRope_Bool`, or sets it directly on a wall. A miss and an
 * arrival both end in `ReturnHook()`, which clears the flags for the next throw.
 */
#include "movement/hook/grappling_hook.h"

#include "damage/combat/close_combat_system.h"
#include "foundation/motor/player_controller.h"
#include "level/flow/switch.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

namespace game {

COMPONENT(GrapplingHook,
          FIELDS(MyNewBackCam, MyCamera, HookHolder, Hook, (HookTravelSpeed, "m/s"), (PlayerTravelSpeed, "m/s"),
                 (MaxDistance, "m", 0), onThrown, onHooked, onArrived, onMissed),
          STATE(Hitted, CanChangeAnimator, HookedObject, Fired, hooked, OncePressed, target),
          METHODS(inputThrow, inputShoot, HookButtonPressed, ButtonPressTest, ThrowRopeAnimationTrigger, ReturnHook));

namespace {

constexpr float holdDistance = 1;       // Of the hook from the aim point.
constexpr float arrivalDistance = 0.1f; // Of the feet from it.
// Vectors turn by radians and the quaternion in `pull()` by degrees, hence the conversion there:
// 20 is about 1146 degrees a second, or 19 in a frame of 1/60 s.
constexpr float turnSpeed = 20;         // Radians a second.

bool isWall(const RayHit& hit) { return hit && hit.object->hasTag("sphere"); }

bool isHookable(const RayHit& hit) { return isWall(hit) || (hit && hit.object->hasTag("HookAble")); }

} // namespace

void GrapplingHook::onStart() {
    rope = Hook->get<LineRenderer>();
    rope->points.clear();
}

void GrapplingHook::onDisable() {
    // Hiding resets the animator, so the event that a throw waits for would never come.
    if (OncePressed && !ThrowRope_Bool && !hooked && Hook) ReturnHook();
}

RayHit GrapplingHook::castAimRay() const { return Physics::castRay(Hook->position(), MyCamera->forward()); }

Vec3 GrapplingHook::aimPoint(const RayHit& aim) const {
    return aim ? aim.point : Hook->position() + MyCamera->forward() * MaxDistance;
}

bool GrapplingHook::wouldHold(const RayHit& aim) const {
    // The ray has no limit of its own, so the reach is checked here, from the body and not from
    // the hook.
    return isHookable(aim) && distance(aim.point, object->position()) < MaxDistance;
}

bool GrapplingHook::acceptsInput() const {
    const playerController& motor = *object->get<playerController>();
    return motor.inputCanBeUsed && !motor.usingDevice && !motor.isDead && !motor.gravityPowerActive &&
           !motor.lockedCameraActive && !motor.actionActive && !motor.isPlayerAiming();
}

void GrapplingHook::inputThrow() {
    if (acceptsInput()) ButtonPressTest();
}

void GrapplingHook::inputShoot() {
    const Ref<closeCombatSystem> combat = object->get<closeCombatSystem>();
    if (!combat || !combat->isCurrentPlayerMode()) inputThrow();
}

void GrapplingHook::HookButtonPressed() {
    if (Fired) return;
    if (!isOnWall()) playThrow();
    const RayHit hit = castAimRay();
    aim(hit, isWall(hit));
    showRope();
    Fired = true;
}

void GrapplingHook::ButtonPressTest() {
    // Further presses do nothing until `ReturnHook()` clears the flag.
    if (std::exchange(OncePressed, true)) return;
    const RayHit hit = castAimRay();
    aim(hit, isHookable(hit));
    RotatePlayer = true;
    if (isOnWall())
        ThrowRopeAnimationTrigger();
    else
        playThrow();
}

void GrapplingHook::ThrowRopeAnimationTrigger() {
    if (!isInUse()) return; // The hook came back before the clip let go.
    showRope();
    ThrowRope_Bool = true;
}

void GrapplingHook::aim(const RayHit& hit, bool holds) {
    target = aimPoint(hit);
    // Taken at the press, because the ray's hit is gone by the time the pull ends.
    footing = isWall(hit) ? hit.normal : Vec3::up;
    if (!holds) return;
    // Only ever set here, so a throw relies on `ReturnHook()` having cleared it after the last
    // one.
    Hitted = true;
    HookedObject = hit.object;
}

bool GrapplingHook::isOnWall() const {
    return object->get<Animator>()->controller() == object->get<switch_>()->StickAnimator;
}

void GrapplingHook::playThrow() {
    // Holds until the hook catches or returns; both set it back.
    CanChangeAnimator = false;
    const Ref<Animator> animator = object->get<Animator>();
    animator->setController(object->get<switch_>()->ThrowRopeAnimator);
    animator->setTrigger("ThrowRope");
}

void GrapplingHook::showRope() {
    // An empty rope marks a new throw. The clip's event after a direct throw finds the rope drawn,
    // and so does not announce it twice.
    if (rope->points.empty()) onThrown();
    drawRope();
}

void GrapplingHook::drawRope() { rope->points = {HookHolder->position(), Hook->position()}; }

void GrapplingHook::onFrame() {
    // Only the pull pitches the body: on the ground that would drive the capsule into the floor, and along it.
    if ((RotatePlayer || Fired) && !hooked && !isOnWall()) faceTarget();
    // A catch in `fly()` starts the pull in the same frame. The rope is drawn last, from the final
    // positions, and stays empty if either step has just returned the hook.
    if (isFlying()) fly();
    if (hooked) pull();
    if (ThrowRope_Bool || Fired) drawRope();
}

void GrapplingHook::faceTarget() {
    // Flattened onto the plane across the body's up, so that the runner turns on the spot without
    // leaning toward a high or low target.
    const Vec3 way = projectOnPlane(target - object->position(), object->up());
    object->setRotation(Quat::look(turnToward(object->forward(), way, turnSpeed * Clock::frameTime()), object->up()));
}

void GrapplingHook::fly() {
    Hook->setParent(nullptr);
    Hook->lookAt(target);
    Hook->setPosition(moveToward(Hook->position(), target, HookTravelSpeed * Clock::frameTime()));
    CurrentDistance = distance(Hook->position(), object->position());

    const bool arrived = distance(Hook->position(), target) < holdDistance;
    // Reach counts even for an aim that holds: with a `MaxDistance` of 40 and a wall 50 away,
    // `Hitted` is true, yet the hook turns back 40 from the body.
    if (CurrentDistance >= MaxDistance || (arrived && !Hitted)) {
        ReturnHook();
        onMissed();
    } else if (arrived) {
        catchOn(HookedObject);
    }
}

void GrapplingHook::catchOn(Ref<SceneObject> held) {
    // The hook's trigger can call this at any moment, also while the hook rests in its holder or
    // already holds.
    if (!isFlying()) return;
    hooked = true;
    HookedObject = held;
    pullRotation = object->rotation();
    CanChangeAnimator = true;
    onHooked();
}

void GrapplingHook::pull() {
    setPulled(true);
    // The roll turns at the same rate, or the body would flip upright in one frame as it leaves a wall.
    pullRotation = turnToward(pullRotation, Quat::look(target - object->position()),
                              turnSpeed * radiansToDegrees * Clock::frameTime());
    object->setRotation(pullRotation);
    Hook->setParent(HookedObject);
    object->setPosition(moveToward(object->position(), target, PlayerTravelSpeed * Clock::frameTime()));
    if (distanceLeft() >= arrivalDistance) return;
    // Before the event, so that listeners find the rope free and the body no longer kinematic.
    // `footing` outlives the reset.
    ReturnHook();
    onArrived(footing);
}

void GrapplingHook::setPulled(bool state) {
    // Every frame, since the controller is swapped as the pull begins, and forgets its parameters.
    object->get<Animator>()->setBool("Rope Pull", state);
    // The rest runs only on a change, so a hook that returns without a pull leaves cameras and
    // body alone.
    if (std::exchange(pulled, state) == state) return;
    MyCamera->get<Camera>()->setEnabled(!state);
    MyNewBackCam->setActive(state);
    // Kinematic, so that forces do not work against the positions which `pull()` sets.
    object->get<RigidBody>()->setKinematic(state);
}

void GrapplingHook::ReturnHook() {
    RotatePlayer = OncePressed = ThrowRope_Bool = Fired = hooked = Hitted = false;
    CanChangeAnimator = true;
    setPulled(false);
    // The rope is looked up in `onStart()`, and is still empty if this is called earlier.
    if (rope) rope->points.clear();
    Hook->setParent(HookHolder);
    Hook->setPosition(HookHolder->position());
}

} // namespace game
