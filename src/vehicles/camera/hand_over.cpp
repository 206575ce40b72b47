// Getting on and off: the rig takes over the player's view, or starts behind the vehicle, and gives it back.

#include "vehicles/camera/vehicle_camera_controller.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"

namespace game {

namespace {

/// An euler angle read in 0..360 as a signed one in -180..180.
float signedDegrees(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

} // namespace

// Getting off undoes what the ride changed, while getting on builds the view in one of two ways.
// originalCameraDistance isn't touched on the way out: a boost cut short may leave it too long,
// and both ways of getting on set it back to the state's own distance.
void vehicleCameraController::changeCameraDrivingState(bool state, bool resetCameraRotationWhenGetOn) {
    drivingVehicle = state;
    if (!state) {
        pickCamera = boosting = releaseCamera = false;
        if (playerManager) playerManager->changeHeadScale(false);
        if (usingZoomOn) setZoom(false);
        // This comes after setZoom(false), which heads for originalCameraFov. In a state with its
        // own field of view that is the state's value, so the player's own has to be asked for
        // last.
        if (currentState.useNewCameraFov && playerCameraManager)
            playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), currentState.zoomSpeed);
        cameraPaused = false;
        return;
    }
    if (firstCameraEnabled && playerManager) playerManager->changeHeadScale(true);
    if (!hasView()) return;
    const Ref<Transform> camera = currentState.cameraTransform;
    if (resetCameraRotationWhenGetOn) {
        originalCameraDistance = currentState.originalDist;
        currentState.pivotTransform->setLocalRotation(Quat::identity);
        camera->setLocalPosition({0, 0, -originalCameraDistance});
        lookAngle = Vec2::zero;
        resetAxisCameraRotationToVehicleForwardDirection();
    } else {
        takeViewFromPlayerCamera();
    }
    setFovOnGettingOn();
}

// Sets the rig to look where the player's camera looks, so the view doesn't jump. The pitch goes
// to the pivot and the yaw to the rig. getPlayer must have run before, as the player's camera is
// read here.
void vehicleCameraController::takeViewFromPlayerCamera() {
    resetAxisCameraRotationToVehicleForwardDirection();
    resetCameraRotation();
    // No view input turns the rig while it is set to the player's view.
    drivingVehicle = false;
    lookAngle = Vec2::zero;
    originalCameraDistance = currentState.originalDist;
    const Quat playerPitch = playerCameraManager->getPivotCameraTransform()->localRotation();
    currentState.pivotTransform->setLocalRotation(playerPitch);
    // The pitch limits are signed, so a pitch read as 350 is kept as -10.
    lookAngle.y = signedDegrees(playerPitch.eulerAngles().x);
    currentState.cameraTransform->setLocalPosition({0, 0, -originalCameraDistance});
    // Back to the world's heading, then on to the player camera's.
    const float rigYaw = object->directionToLocal(object->eulerAngles()).y;
    // For an upright rig at yaw 90 this turns 270 more, a full circle; at -30 it turns 30. Either
    // way the yaw ends at zero, so the next turn can add the player's yaw as it is.
    object->turnLocally({0, rigYaw > 0 ? 360 - rigYaw : std::abs(rigYaw), 0});
    const Ref<SceneObject> playerView = playerCameraManager->object;
    object->turnLocally({0, playerView->directionToLocal(playerView->eulerAngles()).y, 0});
    drivingVehicle = true;
}

// Whichever value is chosen is also kept in originalCameraFov, where setZoom(false) returns to.
void vehicleCameraController::setFovOnGettingOn() {
    if (currentState.useNewCameraFov)
        originalCameraFov = currentState.newCameraFov;
    else if (playerCameraManager)
        originalCameraFov = playerCameraManager->getOriginalCameraFov();
    if (!playerCameraManager) return;
    playerCameraManager->setMainCameraFov(originalCameraFov, currentState.zoomSpeed);
    if (playerCameraManager->isUsingZoom()) playerCameraManager->setUsingZoomOnValue(false);
}

void vehicleCameraController::resetCameraRotation() {
    currentState.pivotTransform->setLocalRotation(Quat::identity);
    currentState.cameraTransform->setLocalRotation(Quat::identity);
}

// The angle has no sign, so the cross product supplies the side. With the rig 30 degrees to the
// right of the vehicle its local y is positive, and the rig turns by -30.
void vehicleCameraController::resetAxisCameraRotationToVehicleForwardDirection() {
    const Vec3 vehicleForward = vehicle->forward();
    const Vec3 rigForward = object->forward();
    const float angle = angleBetween(vehicleForward, rigForward);
    const float side = sign(object->directionToLocal(cross(vehicleForward, rigForward)).y);
    object->turnLocally({0, -angle * side, 0});
}

} // namespace game
