// The player's camera carried into the vehicle camera's rig, or back into its own, by a short move.

#include "camera/rig/player_camera.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

namespace {

constexpr float moveSpeed = 2; ///< Of the move's fraction a second: it takes half a second.

} // namespace

void IKDrivingSystem::checkCameraTranslation(bool state, Ref<Transform> mainCameraTransform,
                                             Ref<playerCamera> playerCameraManager, bool passengerOnDriverSeat) {
    // The component has one move handle, so a new move takes the place of the one before it. The
    // handle is passed on only after the restart, so that the player camera holds the current
    // move.
    restart(moveCamera, moveCameraInto(state, mainCameraTransform, playerCameraManager, passengerOnDriverSeat));
    // The player camera stops the move when something else takes the camera over.
    playerCameraManager->setVehicleCameraMovementRoutine(moveCamera);
}

void IKDrivingSystem::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                       Ref<playerCamera> playerCameraManager) {
    vehicleCameraManager->changeCameraDrivingState(true, true);
    mainCameraTransform->setParent(vehicleCameraManager->getCurrentCameraTransform());
    // The caller knows just the camera, so the seat role is looked up in the riders' records. A
    // camera that matches no record is treated as a passenger's.
    bool onDriverSeat = false;
    for (const Shared<passengerComponents>& record : passengerComponentsList)
        if (record->playerCameraManager == playerCameraManager) onDriverSeat = record->passengerOnDriverSeat;
    checkCameraTranslation(true, mainCameraTransform, playerCameraManager, onDriverSeat);
}

Sequence IKDrivingSystem::moveCameraInto(bool state, Ref<Transform> mainCameraTransform,
                                         Ref<playerCamera> playerCameraManager, bool passengerOnDriverSeat) {
    // The driver's camera skips this block, so its caller must have put it under the right parent
    // already, as setPlayerCameraParentAndPosition does.
    if (!passengerOnDriverSeat) {
        // A passenger's own rig follows the vehicle in a state of its own; the driver's camera lives in the vehicle's.
        if (state) {
            playerCameraManager->setCameraState("Vehicle Passenger");
            playerCameraManager->configureCurrentLerpState(
                vehicleCameraManager->getCurrentCameraPivot()->localPosition(),
                vehicleCameraManager->getCurrentCameraTransform()->localPosition());
            playerCameraManager->setTargetToFollow(vehicleCameraManager->object);
            playerCameraManager->resetCurrentCameraStateAtOnce();
            playerCameraManager->configureCameraAndPivotPositionAtOnce();
        } else {
            // Paused until the last line of this sequence, so that the rig does not steer the
            // camera while the move does.
            playerCameraManager->pauseOrPlayCamera(false);
            // Detached first so that the rig can jump to its third-person place without dragging
            // the camera along; the camera is attached again below.
            mainCameraTransform->setParent(nullptr);
            playerCameraManager->setCameraState("Third Person");
            playerCameraManager->resetCurrentCameraStateAtOnce();
            playerCameraManager->configureCameraAndPivotPositionAtOnce();
            playerCameraManager->setOriginalTargetToFollow();
        }
        mainCameraTransform->setParent(playerCameraManager->getCameraTransform());
    }

    // Read after the parent has changed, because the target pose is local to the new parent and
    // both ends of the blend must be in the same space.
    const Quat fromRotation = mainCameraTransform->localRotation();
    const Vec3 fromPosition = mainCameraTransform->localPosition();
    const bool startsHere = startGameInThisVehicle && !checkIfPlayerStartInVehicle;
    if (startsHere) {
        mainCameraTransform->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
    } else {
        for (float t = 0; t < 1;) {
            t += moveSpeed * Clock::frameTime();
            // The last step usually overshoots, so it is capped to land exactly on the target.
            // With frames of 0.3 s, t runs 0.6, then 1.2, and the second step is placed at 1.
            const float fraction = std::min(t, 1.0f);
            mainCameraTransform->setLocalPose(lerp(fromPosition, mainCameraTargetPosition, fraction),
                                              lerp(fromRotation, mainCameraTargetRotation, fraction));
            co_await nextFrame();
        }
    }

    // A passenger's rig resumes once the camera has arrived; a driver's stays as it is, since the
    // vehicle's camera now carries it. If the move is stopped midway, neither this nor the lines
    // below run.
    if (!passengerOnDriverSeat && state) playerCameraManager->pauseOrPlayCamera(true);
    vehicleCameraManager->setCheckCameraShakeActiveState(state);
    if (!state) playerCameraManager->pauseOrPlayCamera(true);
}

} // namespace game
