/*
 * Switches the collision between the platform and one character off and on. The trigger calls
 * record the character through `track`, and `onFrame` then reads that record to compare heights
 * and input. Entering from below can start the ignoring, and rising above the platform ends it. A
 * drop starts it again, and leaving the trigger restores the collision.
 */
#include "foundation/surfaces/one_way_platform_system.h"

#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(oneWayPlatformSystem,
          FIELDS(platformCollider, platformTransform, tagToCheck, ignoreCollisionOnBottom, ignoreCollisionOnTop,
                 playerNeedsToCrouchToIgnore),
          STATE(ignoringPlayerCollider, playerFound, currentPlayerTransform, currentPlayerCollider,
                currentPlayerControllerManager));

void oneWayPlatformSystem::onTriggerEnter(Ref<Collider> other) {
    if (!track(other)) return;
    // With the platform at height 3 and the character at 1, the difference is -2, so the collision
    // is ignored.
    if (ignoreCollisionOnBottom && playerHeightAbove() < 0) {
        platformCollider->ignore(other);
        ignoringPlayerCollider = true;
    }
    playerFound = true;
}

void oneWayPlatformSystem::onTriggerExit(Ref<Collider> other) {
    if (!track(other)) return;
    platformCollider->ignore(other, false);
    // Ends the pause that a drop began in `onFrame`; otherwise the motor's ground check would stay
    // paused after the fall.
    if (ignoreCollisionOnTop && currentPlayerControllerManager)
        currentPlayerControllerManager->setcheckOnGroundStatePausedState(false);
    playerFound = false;
}

void oneWayPlatformSystem::onFrame() {
    if (!currentPlayerCollider) return;
    if (ignoringPlayerCollider && playerHeightAbove() > 0) {
        platformCollider->ignore(currentPlayerCollider, false);
        ignoringPlayerCollider = false;
    }
    if (playerWantsToDrop()) {
        platformCollider->ignore(currentPlayerCollider);
        currentPlayerControllerManager->setcheckOnGroundStatePausedState(true);
    }
}

bool oneWayPlatformSystem::track(Ref<Collider> other) {
    // Tested first, so that another object's collider leaves the record untouched.
    if (!tagToCheck.contains(other->object->tag())) return false;
    currentPlayerTransform = other->object;
    currentPlayerCollider = other;
    currentPlayerControllerManager = other->object->get<playerController>();
    return true;
}

float oneWayPlatformSystem::playerHeightAbove() const {
    return currentPlayerTransform->position().y - platformTransform->position().y;
}

bool oneWayPlatformSystem::playerWantsToDrop() const {
    const Ref<playerController> motor = currentPlayerControllerManager;
    return ignoreCollisionOnTop && playerFound && motor && motor->getVerticalInput() < 0 &&
           (!playerNeedsToCrouchToIgnore || motor->isCrouching());
}

} // namespace game
