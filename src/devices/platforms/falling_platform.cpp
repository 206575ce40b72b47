/*
 * Takes a platform through resting, falling, lying and returning, with the stage held in `inside`,
 * `platformFallen` and `movePlatformToPosition`. The contact callbacks only note the player;
 * onFrame decides when to call fall and, later, when to start returnToPosition. While that
 * sequence runs, onFrame does nothing. Physics moves the body during the fall, the sequence writes
 * its pose during the return.
 */
#include "devices/platforms/falling_platform.h"

#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"

namespace game {

COMPONENT(fallingPlatform,
          FIELDS((movementSpeed, "1/s", 0), fallInTouch, fallInTime, (fallDelay, "s", 0), resetDelayInExit,
                 (timeToBackInPosition, "s", 0), (extraForceInFall, "N", 0)),
          STATE(inside, platformFallen, movePlatformToPosition, (timeOnPlatform, "s"), (fallenTime, "s"),
                originalPosition, originalRotation, mainRigidbody),
          METHODS());

namespace {

/// Metres a second under which a fallen platform counts as lying still.
constexpr float stillSpeed = 1;
/// Metres from its place at which a returning platform stops.
constexpr float returnedDistance = 0.01f;

} // namespace

void fallingPlatform::onStart() {
    mainRigidbody = object->get<RigidBody>();
    originalPosition = object->position();
    originalRotation = object->rotation();
}

// A touch during the return is noted, since `platformFallen` is already false, but it takes effect
// only once the platform is back.
void fallingPlatform::onContactEnter(const Contact& contact) {
    if (!contact.object->hasTag("Player") || inside || platformFallen) return;
    inside = true;
    timeOnPlatform = 0;
}

void fallingPlatform::onContactExit(const Contact& contact) {
    if (!contact.object->hasTag("Player") || !inside) return;
    inside = false;
    if (resetDelayInExit) timeOnPlatform = 0;
}

void fallingPlatform::onFrame() {
    if (movePlatformToPosition) return;
    if (platformFallen) {
        // Faster movement pauses the count without clearing it, so separate still spells add up.
        if (mainRigidbody->velocity().length() < stillSpeed) fallenTime += Clock::frameTime();
        if (fallenTime > timeToBackInPosition) restart(returning, returnToPosition());
    } else if (inside) {
        if (fallInTouch) {
            fall();
        } else if (fallInTime) {
            timeOnPlatform += Clock::frameTime();
            if (timeOnPlatform > fallDelay) fall();
        }
    }
}

void fallingPlatform::fall() {
    // Has to come before the push, as a kinematic body ignores forces.
    mainRigidbody->setKinematic(false);
    mainRigidbody->addForce(-object->up() * extraForceInFall);
    fallenTime = 0;
    // With this cleared, the exit as the player and platform part is ignored.
    inside = false;
    platformFallen = true;
}

/// Floats back as a kinematic body, stopping just short of its place.
Sequence fallingPlatform::returnToPosition() {
    platformFallen = false;
    mainRigidbody->setKinematic(true);
    movePlatformToPosition = true;
    while (distance(object->position(), originalPosition) > returnedDistance) {
        // One number serves as metres and as a blend share: speed 2 and a 0.02 s frame give 0.04 m
        // and 4% of the turn that is left.
        const float step = Clock::frameTime() * movementSpeed;
        object->setPose(moveToward(object->position(), originalPosition, step),
                        slerp(object->rotation(), originalRotation, step));
        co_await nextFrame();
    }
    movePlatformToPosition = false;
}

} // namespace game
