// Finding a ledge or a wall to hold, and the rules of ledge zones.

#include "movement/ledge/climb_ledge_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ledge/ledge_zone_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/widget.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

constexpr float regrabDelay = 0.6f; // Seconds in which to fall clear of the ledge just left.
constexpr float ledgeWindow = 0.3f; // A wall that ends within this much above the ray is a ledge.
constexpr float gripLift = 0.08f;   // From the highest ray that meets the wall to the hands.
// placeClimbZone casts down from this far above the ray position. It exceeds ledgeWindow, so a top
// accepted at nearly 0.3 m still lies below the start.
constexpr float topSearchLift = 0.4f;

} // namespace

// The character's other pieces and events; ledge::CatchSettings and ledge::ClingSettings, and what ledge zones change.
COMPONENT(climbLedgeSystem,
          FIELDS(climbLedgeActive, playerControllerManager, playerInput, weaponsManager, powersManager, headBobManager,
                 gravityManager, mainCamera, pauseManager, playerCameraManager, mainRigidbody, animator, MainCollider,
                 usingDevicesManager, useEvents, eventOnLedgeGrabbed, eventOnLedgeLose, eventOnLedgeClimbed, showGizmo,
                 gizmoColor, (gizmoRadius, "m", 0)),
          FIELDS(layerMaskToCheck, climbLedgeRayPosition, climbLedgeRayDownPosition,
                 (climbLedgeRayForwardDistance, "m", 0), (climbLedgeRayDownDistance, "m", 0),
                 onlyGrabLedgeIfMovingForward, keepWeaponsOnLedgeDetected,
                 drawWeaponsAfterClimbLedgeIfPreviouslyCarried, checkLedgeZoneDetectedByRaycast),
          FIELDS(canGrabAnySurfaceOnAir, useGrabSurfaceAmountLimit, (grabSurfaceAmountLimit, "", 0)),
          STATE(climbingLedge, currentGrabSurfaceAmount, grabbingSurface, checkForLedgeZonesActive, ledgeZoneFound,
                avoidPlayerGrabLedge, canClimbCurrentLedgeZone, canGrabAnySurfaceOnAirActive,
                canCheckForHangFromLedgeOnGround),
          METHODS(setClimbLedgeActiveState, activateGrabLedge, inputGrabSurface, setAvoidPlayerGrabLedgeValue,
                  setCanClimbCurrentLedgeZoneState, setCanGrabAnySurfaceOnAirActiveState,
                  setCanCheckForHangFromLedgeOnGroundState, setOnlyHangFromLedgeIfPlayerIsNotMovingValue,
                  setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue, setLedgeZoneFoundState,
                  setOriginalRaycastDistance));

void climbLedgeSystem::onStart() {
    findCollaborators();
    // Detached, the two zones keep their place in the world while the character moves.
    holdLedgeZone->setParent(nullptr);
    climbLedgZone->setParent(nullptr);
    // Saved before a ledge zone can change them, for the methods that put the original values
    // back.
    originalClimbLedgeRayForwardDistance = climbLedgeRayForwardDistance;
    originalClimbLedgeRayDownDistance = climbLedgeRayDownDistance;
    originalOnlyHangFromLedgeIfPlayerIsNotMovingValue = onlyHangFromLedgeIfPlayerIsNotMoving;
}

void climbLedgeSystem::findCollaborators() {
    // The order matters: the camera manager comes through the motor, the main camera through that
    // manager, and the head bob from the camera's object.
    fillFrom(object, playerControllerManager, playerInput, weaponsManager, powersManager, gravityManager, mainRigidbody,
             animator, MainCollider, usingDevicesManager);
    fillFrom(playerControllerManager->getPlayerCameraSceneObject(), playerCameraManager);
    if (!mainCamera) mainCamera = playerCameraManager->getMainCamera();
    if (!pauseManager) pauseManager = playerInput->getPauseManager();
    fillFrom(mainCamera->object, headBobManager);
}

void climbLedgeSystem::onFrame() {
    firstPersonActive = playerControllerManager->isPlayerOnFirstPerson();
    // The exchange yields last frame's value, so the count of wall grabs resets on the frame of
    // landing.
    const bool wasOnGround = std::exchange(playerOnGround, playerControllerManager->isPlayerOnGround());
    if (playerOnGround && !wasOnGround) currentGrabSurfaceAmount = 0;
    if (showGizmo) DebugDraw::sphere(holdLedgeZone->position(), gizmoRadius, gizmoColor);

    if (climbLedgeActive && climbingLedge) activateClimbAction ? climb() : hang();
    // This check gates new catches alone; a hang or climb in progress has already been advanced
    // above.
    if (!canUseClimbLedge() || climbingLedge) return;
    playerOnGround ? watchEdge() : lookForLedge();
}

void climbLedgeSystem::setClimbLedgeActiveState(bool state) {
    climbLedgeActive = state;
    if (!state && (climbingLedge || grabbingSurface)) resumePlayer();
}

bool climbLedgeSystem::canUseClimbLedge() const {
    const playerController& motor = *playerControllerManager;
    return climbLedgeActive && !avoidPlayerGrabLedge && !motor.isPlayerDead() && !motor.isPlayerDriving() &&
           !motor.isPlayerRotatingToSurface() && !motor.isPlayerOnFFOrZeroGravityModeOn() &&
           !gravityManager->isPlayerSearchingGravitySurface();
}

RayHit climbLedgeSystem::castAtWall(float height, float length) const {
    return Physics::castRay(climbLedgeRayPosition->position() + climbLedgeRayPosition->up() * height,
                            climbLedgeRayPosition->forward(), length, layerMaskToCheck);
}

void climbLedgeSystem::lookForLedge() {
    const bool skipped = onlyGrabLedgeIfMovingForward && playerControllerManager->isPlayerMoving(0) &&
                         !previouslyMovingTowardSurfaceToHang;
    // A hang that ended at 10.0 s blocks the search until 10.6 s.
    if (skipped || Clock::now() < lastTimeLedgeChecked + regrabDelay) return;

    const RayHit wall = castAtWall(0, climbLedgeRayForwardDistance);
    if (!wall) {
        // Forgetting the surface makes the next hit read its zone again, even on the same wall.
        previousSurfaceFound = nullptr;
        stopGrabLedge = false;
    }
    // readZone comes last because it overwrites the zone rules, which a missed ray or a wall with
    // a rigid body must not do.
    if (!wall || wall.object->get<RigidBody>() || !readZone(previousSurfaceFound, stopGrabLedge, wall.object)) return;
    surfaceFoundNormal = wall.normal;
    // A hit here means the wall goes on past the window. A top 0.2 m above the first ray lets this
    // one through and may be a ledge; a top at 1 m does not.
    if (castAtWall(ledgeWindow, climbLedgeRayForwardDistance)) return;

    const Vec3 offset = ledgeZoneFound ? object->directionToWorld(checkDownRaycastOffset) : Vec3::zero;
    // The ledge also needs a surface under the downward ray; without one nothing is grabbed.
    const RayHit top = Physics::castRay(climbLedgeRayDownPosition->position() + offset,
                                        -climbLedgeRayDownPosition->up(), climbLedgeRayDownDistance, layerMaskToCheck);
    if (!top) return;
    heldSurface = top;
    activateGrabLedge();
}

void climbLedgeSystem::activateGrabLedge() {
    // From the next frame on this makes onFrame run the hang and skip the search for ledges.
    climbingLedge = true;
    takeHold();
    placeHoldZone(maxSearchRays);
    placeClimbZone();
    settleOnWall();
}

// Goes up the wall ray by ray, and each hit moves the zone until the first miss. With an upright
// wall ending 0.22 m above the ray position, the hits at 0 to 0.20 m leave the hands at 0.20 +
// 0.08 = 0.28 m. If the first ray misses, the zone stays where it was.
void climbLedgeSystem::placeHoldZone(int maxRays) {
    for (int i = 0; i < maxRays; ++i) {
        const RayHit wall = castAtWall(i * searchStride, climbLedgeRayDownDistance);
        if (!wall) return;
        holdLedgeZone->setPosition(wall.point + object->up() * gripLift);
    }
}

void climbLedgeSystem::placeClimbZone() {
    const Vec3 start = climbLedgeRayPosition->position() + object->up() * topSearchLift;
    const Vec3 offset =
        firstPersonActive ? climdLedgeTargetPositionOffsetFirstPerson : climbLedgeTargetPositionOffsetThirdPerson;
    // Steps forward 0.05 m at a time, up to 4.95 m, and takes the first surface below, which is
    // the top nearest the character. With no hit the zone keeps its old place.
    for (int i = 0; i < maxSearchRays; ++i) {
        const RayHit top =
            Physics::castRay(start + object->forward() * (i * searchStride), -climbLedgeRayDownPosition->up(),
                             climbLedgeRayDownDistance, layerMaskToCheck);
        if (top) return climbLedgZone->setPosition(top.point + object->directionToWorld(offset));
    }
}

void climbLedgeSystem::inputGrabSurface() {
    // While ledges are off a jump cannot leave a wall, so a grab then held the player till the key came again; for the
    // same reason switching them off lets go of a wall.
    if (!climbLedgeActive || !canGrabAnySurfaceOnAir || !canGrabAnySurfaceOnAirActive || playerOnGround ||
        climbingLedge || usingDevicesManager->hasDeviceToUse())
        return;
    // Letting go comes before the count, so it uses up no grab.
    if (grabbingSurface) return resumePlayer();
    // With a limit of 2, the third counted press since landing is refused.
    if (useGrabSurfaceAmountLimit && ++currentGrabSurfaceAmount > grabSurfaceAmountLimit) return;

    const RayHit wall = castAtWall(0, climbLedgeRayForwardDistance);
    if (!wall || wall.body) return;
    grabbingSurface = true;
    // Here the held surface is the wall itself, whereas lookForLedge keeps the hit on top.
    heldSurface = wall;
    surfaceFoundNormal = wall.normal;
    takeHold();
    // One ray is enough, since a wall need not have an edge within reach; the hands go just above
    // the hit point.
    placeHoldZone(1);
    settleOnWall();
}

/// Takes over the rules of a surface met for the first time. False when they forbid its ledge.
bool climbLedgeSystem::readZone(Ref<SceneObject>& previousSurface, bool& forbidden, Ref<SceneObject> surface) {
    if (!checkLedgeZoneDetectedByRaycast) return true;
    // The rules are read once per surface, so values given through the setters last while the same
    // surface stays remembered. The caller passes in its own memory and verdict, which lets
    // searches with different rays keep theirs apart.
    if (surface != previousSurface) {
        const Ref<ledgeZoneSystem> zone = surface->get<ledgeZoneSystem>();
        previousSurface = surface;
        forbidden = zone && zone->avoidPlayerGrabLedge;
        canClimbCurrentLedgeZone = !zone || zone->ledgeZoneCanBeClimbed;
        canCheckForHangFromLedgeOnGround = !zone || zone->canCheckForHangFromLedgeOnGround;
    }
    return !forbidden;
}

void climbLedgeSystem::setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue() {
    onlyHangFromLedgeIfPlayerIsNotMoving = originalOnlyHangFromLedgeIfPlayerIsNotMovingValue;
}

void climbLedgeSystem::setLedgeZoneFoundState(bool state) {
    // With zone checks off the flag keeps its value, so a call with false does not clear it
    // either.
    if (checkForLedgeZonesActive) ledgeZoneFound = state;
}

void climbLedgeSystem::setNewRaycastDistance(float forwardDistance, float downDistance,
                                             Vec3 newCheckDownRaycastOffset) {
    if (!checkForLedgeZonesActive) return;
    climbLedgeRayForwardDistance = forwardDistance;
    climbLedgeRayDownDistance = downDistance;
    checkDownRaycastOffset = newCheckDownRaycastOffset;
}

void climbLedgeSystem::setOriginalRaycastDistance() {
    // Goes through the same check, so it restores nothing while zone checks are off. The zero
    // offset removes the shift of the downward ray.
    setNewRaycastDistance(originalClimbLedgeRayForwardDistance, originalClimbLedgeRayDownDistance, Vec3::zero);
}

} // namespace game
