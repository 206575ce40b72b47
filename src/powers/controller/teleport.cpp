/*
 * Moves the character to an aimed point: holding the input aims, releasing it starts the move.
 * inputHoldTeleport notes the time of the press, teleportStep turns a long enough hold into an aim
 * and refreshes the target, and inputReleaseTeleport hands that target to a sequence that moves
 * the character over several frames. Player control is taken away for both the aim and the move,
 * and every way out of them has to give it back, mostly through stopTeleporting.
 */
#include "powers/controller/other_powers.h"

#include "camera/rig/player_camera.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "weapons/time_bullet.h"

namespace game {

CONCERN(otherPowers,
        FIELDS(teleportingEnabled, teleportLayerMask, useBulletTimeOnTeleport, (bulletTimeScaleOnTeleport, "", 0),
               (maxDistanceToTeleport, "m", 0), useTeleporIfSurfaceNotFound, (maxDistanceToTeleportAir, "m", 0),
               (teleportSpeed, "m/s", 0), useTeleportMark, teleportMark, (holdButtonTimeToActivateTeleport, "s", 0),
               stopTeleportIfMoving, addForceIfTeleportStops, forceIfTeleportStops, changeCameraFovOnTeleport,
               (cameraFovOnTeleport, "degrees"), cameraFovOnTeleportSpeed, canTeleportOnZeroGravity),
        STATE(searchingForTeleport, (lastTimeTeleportButtonPressed, "s"), teleportCanBeExecuted,
              currentTeleportPosition, currentTeleportPositionNormal, teleportSurfaceFound, teleportInProcess),
        METHODS(inputHoldTeleport, inputReleaseTeleport, stopTeleporting, setPlayerControlState,
                setTeleportingEnabledState));

namespace {

/// Metres off the surface: where the character arrives, and where the mark shows.
constexpr float arrivalLift = 0.4f;
constexpr float markLift = 0.1f;
/// A surface whose normal is more than this many degrees from the character's up is a ceiling.
constexpr float ceilingAngle = 150;
/// Metres further along a ceiling's normal, so that the character arrives below it rather than in it.
constexpr float belowCeiling = 2;
/// Metres from the target that count as arrived.
constexpr float arrivedWithin = 0.2f;

} // namespace

bool otherPowers::teleportAllowedNow() const {
    if (gravityManager->isSearchingSurface()) return false;
    return !playerControllerManager->isPlayerOnZeroGravityMode() || canTeleportOnZeroGravity;
}

bool otherPowers::movementInput() const { return playerControllerManager->isPlayerMoving(0); }

// Each call restarts the hold time, so it belongs to the press itself; called every frame, it
// would keep pushing the start of the aim away.
void otherPowers::inputHoldTeleport() {
    if (playerCurrentlyBusy || !teleportingEnabled || movementInput() || !teleportAllowedNow()) return;
    searchingForTeleport = true;
    lastTimeTeleportButtonPressed = Clock::now();
}

void otherPowers::inputReleaseTeleport() {
    if (playerCurrentlyBusy || !teleportingEnabled) return;
    // Set only once the hold has become an aim. A shorter press falls through to the clean-up and
    // moves nothing.
    if (teleportCanBeExecuted) {
        if (useTeleporIfSurfaceNotFound || teleportSurfaceFound)
            teleportPlayer(object, currentTeleportPosition, true, true, teleportSpeed);
        else
            stopTeleporting();
        if (useBulletTimeOnTeleport) timeBulletManager->setBulletTimeState(false, 1);
    }
    teleportCanBeExecuted = searchingForTeleport = false;
    if (useTeleportMark && teleportMark) teleportMark->setActive(false);
}

void otherPowers::teleportStep() {
    if (usedByAI || !teleportingEnabled || !teleportAllowedNow()) return;
    if (searchingForTeleport) {
        const bool heldLongEnough = Clock::now() > lastTimeTeleportButtonPressed + holdButtonTimeToActivateTeleport;
        // During a move the hold time is skipped, so a new press aims at once.
        // `teleportCanBeExecuted` makes this set-up run once for each aim.
        if ((heldLongEnough || teleportInProcess) && !teleportCanBeExecuted) {
            teleportCanBeExecuted = true;
            if (useTeleportMark && teleportMark) teleportMark->setActive(true);
            // This ends a move still going, but it also gives control back, so it has to come
            // before control is taken away for the aim.
            stopTeleporting();
            if (useBulletTimeOnTeleport) timeBulletManager->setBulletTimeState(true, bulletTimeScaleOnTeleport);
            setPlayerControlState(false);
        }
        // The target is aimed with or without a mark to show it, so that a release never goes to a stale one.
        if (teleportCanBeExecuted) aimTeleportMark();
        const bool paused = pauseManager && pauseManager->isMenuPaused();
        // Runs even before the hold is long enough, so a pause or, if so set, a movement input
        // also drops a press that is still waiting to become an aim.
        if (paused || (stopTeleportIfMoving && movementInput())) cancelTeleportAim();
    }
    // When the cancel above has just ended the move, `teleportInProcess` is already false and no
    // push follows.
    if (teleportInProcess && stopTeleportIfMoving && movementInput()) {
        // Stopping zeroes the velocity, so the push has to come after it or it could be lost.
        stopTeleporting();
        if (addForceIfTeleportStops) {
            const Vec3 towards = (currentTeleportPosition - object->position()).normalized();
            playerControllerManager->addExternalForce(towards * forceIfTeleportStops);
        }
    }
}

void otherPowers::aimTeleportMark() {
    const RayHit hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(),
                                        maxDistanceToTeleport, teleportLayerMask);
    teleportSurfaceFound = static_cast<bool>(hit);
    Vec3 markPosition;
    if (hit) {
        currentTeleportPosition = hit.point + hit.normal * arrivalLift;
        markPosition = hit.point + hit.normal * markLift;
        currentTeleportPositionNormal = hit.normal;
    } else {
        // The point in the air is stored even when the settings don't allow it; the release checks
        // `teleportSurfaceFound` before using it.
        currentTeleportPosition =
            mainCameraTransform->position() + mainCameraTransform->forward() * maxDistanceToTeleportAir;
        markPosition = currentTeleportPosition;
        currentTeleportPositionNormal = Vec3::up;
    }
    if (!useTeleportMark || !teleportMark) return;
    teleportMark->setPosition(markPosition);
    teleportMark->setRotation(Quat::fromTo(Vec3::up, currentTeleportPositionNormal));
    teleportMark->setActive(useTeleporIfSurfaceNotFound || teleportSurfaceFound);
}

void otherPowers::cancelTeleportAim() {
    teleportCanBeExecuted = false;
    if (useBulletTimeOnTeleport) timeBulletManager->disableTimeBulletTotally();
    searchingForTeleport = false;
    if (useTeleportMark && teleportMark) teleportMark->setActive(false);
    stopTeleporting();
}

void otherPowers::teleportPlayer(Ref<Transform> objectToMove, Vec3 teleportPosition, bool checkPositionAngle,
                                 bool changeFov, float speed) {
    // Ends any earlier move first, so that two sequences never pull at the character together and
    // a changed field of view is restored before the new move sets its own.
    stopTeleporting();
    teleportRoutine =
        startSequence(teleportRoutineSteps(objectToMove, teleportPosition, checkPositionAngle, changeFov, speed));
}

// A stopped move gives control back, and takes its field of view with it.
void otherPowers::stopTeleporting() {
    // Read before the flag is cleared. The stopped sequence never reaches its own last lines, so
    // its field of view has to be restored here, and only if a move was really under way.
    const bool moving = teleportInProcess;
    teleportRoutine.stop();
    setPlayerControlState(true);
    teleportInProcess = false;
    if (moving) restoreTeleportFov(teleportFovChanged);
}

// False hands the character to the teleport, true returns it to the player. The velocity is zeroed
// both ways, so speed from before the aim or from the move isn't carried over.
void otherPowers::setPlayerControlState(bool state) {
    playerControllerManager->changeScriptState(state);
    playerControllerManager->setGravityForcePuase(!state);
    playerControllerManager->setRigidbodyVelocityToZero();
    playerControllerManager->setPhysicMaterialAssigmentPausedState(!state);
    if (!state) playerControllerManager->setZeroFrictionMaterial();
}

void otherPowers::restoreTeleportFov(bool changeFov) {
    if (changeCameraFovOnTeleport && changeFov) playerCameraManager->setOriginalCameraFov();
    teleportFovChanged = false;
}

Sequence otherPowers::teleportRoutineSteps(Ref<Transform> objectToMove, Vec3 target, bool checkPositionAngle,
                                           bool changeFov, float speed) {
    teleportInProcess = true;
    setPlayerControlState(false);
    teleportFovChanged = changeCameraFovOnTeleport && changeFov;
    if (teleportFovChanged) playerCameraManager->setMainCameraFov(cameraFovOnTeleport, cameraFovOnTeleportSpeed);
    // The normal is the last one aimed at, not one that comes with `target`. For an upright
    // character under a flat ceiling the angle is 180 degrees, so the target ends up 2.4 m below
    // the surface: 0.4 from the aim and 2 from here.
    if (checkPositionAngle && angleBetween(objectToMove->up(), currentTeleportPositionNormal) > ceilingAngle)
        target += currentTeleportPositionNormal * belowCeiling;
    // The duration sets how fast t grows, not when the move ends. For 20 m at 10 m/s it is 2 s;
    // with frames of 0.1 s, t goes 0.05, 0.10, 0.15, covering 1 m, then 1.9 m of the 19 left, and
    // the character is within 0.2 m after 12 frames, or 1.2 s.
    const float duration = speed > 0 ? distance(objectToMove->position(), target) / speed : 0;
    // Each frame covers the share t of the way that is left, so the move eases in as t grows.
    float t = 0;
    while (t < 1 && objectToMove->position() != target) {
        // A move of no duration, or at no speed, arrives at once.
        t = duration > 0 ? t + Clock::frameTime() / duration : 1;
        objectToMove->setPosition(lerp(objectToMove->position(), target, clamp01(t)));
        // Ends the move without a last snap, so the character may stop just short of the target.
        if (distance(objectToMove->position(), target) < arrivedWithin) break;
        co_await nextFrame();
    }
    setPlayerControlState(true);
    teleportInProcess = false;
    restoreTeleportFov(changeFov);
}

} // namespace game
