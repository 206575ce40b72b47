/*
 * Keeps a character upright on curved, stepped or moving surfaces by casting rays for a face to
 * stand on and easing the normal, the body and the camera toward it. In a frame followSurface runs
 * first and trackSurfaceBelow last, so a decision to follow takes effect one frame later. That
 * decision travels in recalculatingSurface, without which followSurface does nothing. The goal is
 * kept in surfaceNormal, and currentNormal approaches it.
 */
#include "movement/gravity/character/gravity_system.h"

#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/surfaces.h"
#include "platform/physics/physics.h"

namespace game {

// gravity::FollowSettings, and the surface being followed.
CONCERN(gravitySystem,
        FIELDS((circumnavigateRotationSpeed, "1/s", 0), circumnavigateCurrentSurfaceActive,
               adhereAlwaysToSurfaceInFront, useLerpRotation, gravityAdherenceRaycastParent, checkSurfaceBelowLedge,
               (surfaceBelowLedgeRaycastDistance, "m", 0), (belowLedgeRotationSpeed, "1/s", 0),
               surfaceBelowRaycastTransform, checkSurfaceInFront, (surfaceInFrontRaycastDistance, "m", 0),
               (surfaceInFrontRotationSpeed, "1/s", 0), surfaceInFrontRaycastTransform,
               checkCircumnavigateSurfaceOnZeroGravity),
        STATE(recalculatingSurface, circumnavigableSurfaceFound, currentSurfaceBelowPlayer),
        METHODS(setCircumnavigateSurfaceState));

void gravitySystem::setCircumnavigateSurfaceState(bool state) {
    circumnavigateCurrentSurfaceActive = state;
    // Switching on needs no more, as tracksSurfaces reads the flag in every frame. Switching off
    // with nothing followed or ridden leaves the parent alone.
    if (state || !(circumnavigableSurfaceFound || fatherDetected)) return;
    circumnavigableSurfaceFound = recalculatingSurface = false;
    removeParent();
}

bool gravitySystem::tracksSurfaces() const {
    return gravityPowerActive || circumnavigateCurrentSurfaceActive ||
           (zeroGravityModeOn && checkCircumnavigateSurfaceOnZeroGravity);
}

void gravitySystem::setFollowing(bool following) {
    // Following starts with the present normal as its goal. A goal left over from an earlier
    // surface would turn the character at once.
    if (following && !recalculatingSurface) surfaceNormal = currentNormal;
    recalculatingSurface = following;
}

void gravitySystem::trackSurfaceBelow() {
    const bool tracking = tracksSurfaces() && !powerActivated;
    if (tracking) {
        currentSurfaceBelowPlayer = playerControllerManager->getCurrentSurfaceBelowPlayer();
        // The return also skips the last line of this method, so trackTaggedSurface alone decides
        // whether a surface counts as found.
        if (currentSurfaceBelowPlayer) return trackTaggedSurface();
        previousSurfaceBelowPlayer = nullptr;
    } else {
        trackMovingSurface();
    }
    if (rotating) circumnavigableSurfaceFound = false;
}

void gravitySystem::trackTaggedSurface() {
    if (!currentSurfaceBelowPlayer->hasTag(tagForCircumnavigate) && adhereAlwaysToSurfaceInFront &&
        checkSurfaceInFront) {
        // The front ray hangs on the parent that is turned here, so a cast made before it would
        // look the way of an earlier frame.
        aimAdherenceRays();
        if (const RayHit front = castFrontRay()) currentSurfaceBelowPlayer = front.object;
    }
    // The tag is read again because the front ray may have swapped the object: an untagged floor
    // with a tagged wall ahead gives true.
    circumnavigableSurfaceFound = currentSurfaceBelowPlayer->hasTag(tagForCircumnavigate);
    rideOrLeave(currentSurfaceBelowPlayer);
    setFollowing(circumnavigableSurfaceFound || fatherDetected);
}

void gravitySystem::followSurface() {
    if (lifting || searchingSurface || rotating || !recalculatingSurface) return;
    if (!circumnavigableSurfaceFound && !fatherDetected) return;

    findSurfaceToFollow();
    // Losing every surface ends a ride, but the easing below still runs, toward the last goal.
    if (!surfaceFound) {
        if (fatherDetected) removeParent();
    } else if (isFixedSurface(currentSurfaceFound)) {
        const Ref<SceneObject> surface = currentSurfaceFound.object;
        const bool moving = surface->hasTag(tagForMovingObjects);
        // A surface with neither tag leaves the goal alone, so the character goes on toward the
        // last tagged normal.
        if (moving || surface->hasTag(tagForCircumnavigate)) surfaceNormal = currentSurfaceFound.normal;
        if (moving && !fatherDetected) addParent(surface);
    }
    // Off the ground in either floating mode the body keeps its own attitude.
    if (onGround || !(zeroGravityModeOn || freeFloatingModeOn)) easeTowardSurface();
    playerControllerManager->setCurrentNormalCharacter(currentNormal);
}

/// A face in front beats the one beyond a ledge, which beats the one below.
void gravitySystem::findSurfaceToFollow() {
    const Vec3 down = -object->up();
    // The ray starts a little above the feet, since one that began level with the floor could miss
    // it.
    const Vec3 ankle = object->position() - down * 0.1f;
    // Counted from the feet, the ray reaches 0.4 down on the ground or afloat, and 9.9 in a fall,
    // where the next surface may be far off.
    const float reach = onGround || freeFloatingModeOn || zeroGravityModeOn ? 0.5f : 10;
    surfaceFound = false;
    offerSurface(Physics::castRay(ankle, down, reach, layer), circumnavigateRotationSpeed);
    if (!checkSurfaceBelowLedge && !checkSurfaceInFront) return;

    const Vec3 nextStep = ankle + aimAdherenceRays() * 0.2f;
    // No ground under the next step means a ledge. The probe starts 0.1 above the feet and is 1
    // long, so a drop of less than 0.9 still counts as ground.
    if (checkSurfaceBelowLedge && !Physics::castRay(nextStep, down, 1, layer)) {
        const Transform& ray = *surfaceBelowRaycastTransform;
        offerSurface(Physics::castRay(ray.position(), ray.forward(), surfaceBelowLedgeRaycastDistance, layer),
                     belowLedgeRotationSpeed);
    }
    if (checkSurfaceInFront) offerSurface(castFrontRay(), surfaceInFrontRotationSpeed);
}

// A later hit overwrites an earlier one and a miss leaves it in place, so the order of the calls
// sets the priority. The speed is stored with its hit, so each kind of surface keeps its own pace.
void gravitySystem::offerSurface(const RayHit& hit, float speed) {
    if (!hit) return;
    surfaceFound = true;
    currentSurfaceFound = hit;
    currentCircumnagivateRotationSpeed = speed;
}

/// Turns the ledge and front rays the way the character moves, and gives that way.
Vec3 gravitySystem::aimAdherenceRays() {
    Vec3 moveInput = object->forward();
    if (playerControllerManager->isLookingInCameraDirection()) {
        // Without input this gives a zero vector, and the probe for a ledge then stays at the
        // ankle.
        const Vec2 axisValues = playerInput->getPlayerRawMovementAxis();
        moveInput = object->forward() * axisValues.y + object->right() * axisValues.x;
    }
    gravityAdherenceRaycastParentAngleRotation = signedAngle(object->forward(), moveInput, object->up());
    gravityAdherenceRaycastParent->setLocalEulerAngles({0, gravityAdherenceRaycastParentAngleRotation, 0});
    return moveInput;
}

RayHit gravitySystem::castFrontRay() const {
    const Transform& ray = *surfaceInFrontRaycastTransform;
    return Physics::castRay(ray.position(), ray.forward(), surfaceInFrontRaycastDistance, layer);
}

void gravitySystem::easeTowardSurface() {
    // The share is of what remains, so the turn slows as it nears its goal: speed 10 and a frame
    // of 0.02 seconds give 0.2, which takes 100 degrees to 80 and then to 64.
    const float share = currentCircumnagivateRotationSpeed * Clock::frameTime();
    const auto blend = [&](auto from, auto to) {
        return useLerpRotation ? lerp(from, to, share) : slerp(from, to, share);
    };
    currentNormal = currentRotatingNormal = blend(currentNormal, surfaceNormal);
    // Body and camera each start from their own rotation, so they keep separate headings. They aim
    // at the normal just eased, not at the final goal.
    for (const Ref<Transform>& turned : {object, playerCameraTransform})
        turned->setRotation(blend(turned->rotation(), standingOn(turned->rotation(), currentNormal)));
}

} // namespace game
