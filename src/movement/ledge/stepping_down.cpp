// From a floor down to hanging from its edge.

#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/ledge/climb_ledge_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace game {

// ledge::StepDownSettings, and the steering toward the edge.
CONCERN(climbLedgeSystem,
        FIELDS(checkForHangFromLedgeOnGround, hangFromLedgeOnGroundRaycastPosition,
               (checkForHangFromLedgeOnGroundRaycastDistance, "m", 0), onlyHangFromLedgeIfPlayerIsNotMoving,
               (timeToCancelHangFromLedgeIfNotFound, "s", 0), canCancelHangFromLedge,
               hasToLookAtLedgePositionOnFirstPerson, useMaxDistanceToCameraCenter, (maxDistanceToCameraCenter, "", 0),
               useHangFromLedgeIcon, hangFromLedgeIcon, hangFromLedgeIconRectTransform, useFixedDeviceIconPosition),
        STATE(surfaceToHangOnGroundFound, movingTowardSurfaceToHang),
        METHODS(stopHangFromLedge, rotateTowardLedgeOnFirstPerson, stopRotateTowardLedgeOnFirstPersonRoutine,
                enableOrDisableHangFromLedgeIcon));
namespace {

// Seconds.
constexpr float searchPause = 1;
constexpr float reactionTime = 0.5f; // In which to release the key that led here.
constexpr float longestTap = 0.4f;

// Metres.
constexpr float edgeLift = 0.04f;
constexpr float wallRayOut = 1.4f;
constexpr float wallRayDown = 1;
constexpr float bodyClearance = 0.5f;
constexpr float leastDrop = 2;

} // namespace

// Looks for an edge until one is found, then either steers at once or marks the edge and waits for
// the player's tap. Once the steering runs, onStep drives it and this method does nothing more.
void climbLedgeSystem::watchEdge() {
    if (!checkForHangFromLedgeOnGround) return;
    if (!surfaceToHangOnGroundFound) lookForEdge();
    if (!surfaceToHangOnGroundFound || movingTowardSurfaceToHang) return;
    if (!onlyHangFromLedgeIfPlayerIsNotMoving) return startSteering();
    markEdge();
    waitForTap();
}

// Each test can end the search, and the find is recorded only after the last. The hold zone is
// moved before that, so here its position means a usable edge only while
// surfaceToHangOnGroundFound is set.
void climbLedgeSystem::lookForEdge() {
    if (Clock::now() < lastTimeLedgeToHangFound + searchPause) return;
    if (onlyHangFromLedgeIfPlayerIsNotMoving && !playerControllerManager->isPlayerMoving(0)) return;

    const Ref<Transform> probe = hangFromLedgeOnGroundRaycastPosition;
    const float length = checkForHangFromLedgeOnGroundRaycastDistance;
    // A hit means that the floor goes on ahead of the feet, so there is no edge yet.
    if (Physics::castRay(probe->position(), probe->forward(), length, layerMaskToCheck)) return;

    const RayHit floor = findFloorEdge();
    if (!floor) return;
    const Vec3 up = object->up();
    const Vec3 edge = floor.point + up * edgeLift;
    holdLedgeZone->setPosition(edge);
    if (!readZone(previousSurfaceFoundBelow, stopHangFromLedgeAction, floor.object) ||
        !canCheckForHangFromLedgeOnGround)
        return;

    // Starts out beyond the edge, 0.96 below the floor with the lift counted, and looks back for
    // the wall. A wall right under the found point is 1.4 away, so the probe's distance must reach
    // that far.
    const RayHit wall = Physics::castRay(edge + object->forward() * wallRayOut - up * wallRayDown, -object->forward(),
                                         length, layerMaskToCheck);
    const Vec3 overDrop = edge + wall.normal * bodyClearance;
    // The way down must be clear for 2 metres from a point 0.04 above the floor, so a surface 1.5
    // below the floor rules the edge out.
    if (!wall || Physics::castRay(overDrop, -up, leastDrop, layerMaskToCheck)) return;

    surfaceToHangNormal = wall.normal;
    holdLedgeZone->setPose(overDrop, Quat::look(-wall.normal, up));
    lastTimeLedgeToHangFound = Clock::now();
    surfaceToHangOnGroundFound = true;
}

/// The probe faces down, so its up points ahead: the rays step back toward the feet until one finds the floor.
RayHit climbLedgeSystem::findFloorEdge() const {
    const Ref<Transform> probe = hangFromLedgeOnGroundRaycastPosition;
    // The first hit is the one farthest out, so the nearest to the edge. The ray length is shared
    // with the catch in the air, so changing that setting changes this search too.
    for (int i = 0; i < maxSearchRays; ++i)
        if (const RayHit floor = Physics::castRay(probe->position() - probe->up() * (i * searchStride),
                                                  probe->forward(), climbLedgeRayDownDistance, layerMaskToCheck))
            return floor;
    return {};
}

// Accepts a short press toward the edge. A key pressed 0.6 seconds after the find and released at
// 0.8 counts; one still down past 1.0 exceeds the limit of 0.4 and drops the find.
void climbLedgeSystem::waitForTap() {
    if (Clock::now() < lastTimeLedgeToHangFound + reactionTime) return;
    if (firstPersonActive && hasToLookAtLedgePositionOnFirstPerson && !ledgeZoneCloseEnoughToScreenCenter) return;

    const bool held = playerInput->getPlayerRawMovementAxis() != Vec2::zero;
    if (held) {
        // Kept while the stick is held, because on release, when the tap is judged, there is no
        // direction left to read.
        lastMovementDirection = playerControllerManager->getMoveInputDirection();
        if (!movementInputPressed) lastTimeVerticalInputPressed = Clock::now();
        movementInputPressed = true;
    }
    if (!movementInputPressed) return;
    if (Clock::now() > lastTimeVerticalInputPressed + longestTap) return stopHangFromLedge();
    if (held) return;

    const bool towardEdge = angleBetween(lastMovementDirection, holdLedgeZone->position() - object->position()) < 90;
    towardEdge ? startSteering() : stopHangFromLedge();
}

// The second flag outlasts stopHangFromLedge and is cleared by resumePlayer. The hold zone becomes
// the reference for movement, which gives the up and down of steer() their meaning.
void climbLedgeSystem::startSteering() {
    lastTimeMovingTowardSurfaceToHang = Clock::now();
    movingTowardSurfaceToHang = previouslyMovingTowardSurfaceToHang = true;
    playerControllerManager->overrideMainCameraTransformDirection(holdLedgeZone, true);
    if (useHangFromLedgeIcon) enableOrDisableHangFromLedgeIcon(false);
}

void climbLedgeSystem::onStep() {
    if (movingTowardSurfaceToHang) {
        // The player's stick is replaced, so the steering must not outlast what allows it.
        const bool allowed = checkForHangFromLedgeOnGround && canUseClimbLedge() && !isSteeringCancelled();
        allowed ? steer() : stopHangFromLedge();
    } else if (surfaceToHangOnGroundFound && onlyHangFromLedgeIfPlayerIsNotMoving && !playerOnGround) {
        stopHangFromLedge();
    }
}

bool climbLedgeSystem::isSteeringCancelled() const {
    const float elapsed = Clock::now() - lastTimeMovingTowardSurfaceToHang;
    // Being on the ground counts only after the body has been in the air, since the steering
    // starts on the floor.
    const bool landedAgain = playerOnGround && onAirWhileSearchingLedgeToHang;
    const bool takenOver = canCancelHangFromLedge && onlyHangFromLedgeIfPlayerIsNotMoving && elapsed > reactionTime &&
                           playerInput->getAuxRawMovementAxis() != Vec2::zero;
    return landedAgain || takenOver || climbingLedge || elapsed > timeToCancelHangFromLedgeIfNotFound;
}

/// The hold zone faces the wall: back is over the edge, and forward is onto the ledge.
void climbLedgeSystem::steer() {
    if (playerOnGround) return playerInput->overrideInputValues(Vec2::down, true);

    onAirWhileSearchingLedgeToHang = true;
    // The exchange lets the turn start once per descent, and stopHangFromLedge resets the flag for
    // the next.
    if (firstPersonActive && !std::exchange(playerRotatedToLedgeOnFirstPerson, true)) rotateTowardLedgeOnFirstPerson();
    if (!firstPersonTurn.isRunning()) playerInput->overrideInputValues(Vec2::up, true);
}

Sequence climbLedgeSystem::turnViewToWall() {
    const Ref<Transform> rig = playerCameraManager->object;
    const Quat target = Quat::look(-surfaceToHangNormal, object->up());
    for (float turned = 0; turned < 1 && angleBetween(rig->forward(), -surfaceToHangNormal) >= 1;) {
        turned += Clock::frameTime() * adjustToHoldOnLedgeRotationSpeed;
        // Starts from the view already reached while the share grows, so it runs ahead of an even
        // turn: shares of 0.2 and 0.4 give 0.2 and then 0.52 of the way.
        rig->setRotation(lerp(rig->rotation(), target, turned));
        co_await nextFrame();
    }
}

// Called by takeHold as well, so the steering is undone whether it succeeds or is given up. The
// time of the find stays, so a new search still waits out the rest of its pause.
void climbLedgeSystem::stopHangFromLedge() {
    playerInput->overrideInputValues(Vec2::zero, false);
    playerControllerManager->overrideMainCameraTransformDirection(nullptr, false);
    stopRotateTowardLedgeOnFirstPersonRoutine();
    surfaceToHangOnGroundFound = movingTowardSurfaceToHang = movementInputPressed = false;
    onAirWhileSearchingLedgeToHang = playerRotatedToLedgeOnFirstPerson = false;
    if (useHangFromLedgeIcon) enableOrDisableHangFromLedgeIcon(false);
}

void climbLedgeSystem::markEdge() {
    // The icon is placed first because the distance check below reads its position.
    if (useHangFromLedgeIcon) targetOnScreen = placeIcon();
    bool shown = targetOnScreen;
    if (firstPersonActive && hasToLookAtLedgePositionOnFirstPerson) {
        if (shown && useMaxDistanceToCameraCenter)
            shown = hangFromLedgeIconRectTransform->object->localPosition().xy().length() < maxDistanceToCameraCenter;
        ledgeZoneCloseEnoughToScreenCenter = shown;
    }
    if (useHangFromLedgeIcon) enableOrDisableHangFromLedgeIcon(shown);
}

/// False when the edge is out of view.
bool climbLedgeSystem::placeIcon() {
    const Vec3 inView = mainCamera->worldToViewport(holdLedgeZone->position());
    // A point behind the camera can still project into the range from 0 to 1, so its depth is
    // tested as well.
    if (inView.z <= 0 || inView.x <= 0 || inView.x >= 1 || inView.y <= 0 || inView.y >= 1) return false;
    if (useFixedDeviceIconPosition) return true;

    if (pauseManager->getMainCanvas()->isDrawnByCamera()) {
        const Vec2 size = pauseManager->getMainCanvasSizeDelta();
        // On a canvas of 1920 by 1080, a view point of (0.75, 0.5) becomes (1440, 540) and, less
        // half the size, (480, 0): 480 to the right of the centre.
        hangFromLedgeIconRectTransform->setOffset(scaled(inView.xy(), size) - size / 2);
    } else {
        hangFromLedgeIcon->setPosition(mainCamera->viewportToScreen(inView).withZ(0));
    }
    return true;
}

} // namespace game
