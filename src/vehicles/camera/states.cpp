// The camera's states: choosing one, cycling through them, gliding to a new one, and zoom.

#include "vehicles/camera/vehicle_camera_controller.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "vehicles/camera/vehicle_camera_shake.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

namespace {

/// How many further states the cycle tries before it gives up.
constexpr int mostAdvances = 100;

} // namespace

void vehicleCameraController::setCameraState(const std::string& name) {
    for (const vehicleCameraStateInfo& state : vehicleCameraStates)
        if (state.name == name) {
            currentState = state.playCopy();
            currentStateName = name;
        }
    // A fixed state never sets the flag in its frames, so it is set here: a view behind taken from the driver's seat
    // would otherwise go on counting as the first person for the shakes, the board's rider and getting off.
    isFirstPerson = currentState.firstPersonCamera;
    hudManager->disableUnlockedCursor();
    endZoom();
    IKDrivingManager->setPassengerFirstPersonState(currentState.firstPersonCamera, player);
    if (!currentState.firstPersonCamera) standRigUpright();
}

// In the first person the rig leans and pitches with the vehicle, to keep the eyes in the seat. The other views only
// ever turn it about its own up, so it stands up again on the vehicle's gravity as they are taken, keeping its
// heading, or a view taken in a turn or on a slope would stay askew for the rest of the ride.
void vehicleCameraController::standRigUpright() {
    const Vec3 normal = gravityControl ? gravityControl->getCurrentNormal() : Vec3::up;
    object->setRotation(vehicleGravityControl::standingOn(object, normal));
}

void vehicleCameraController::endZoom() {
    usingZoomOn = false;
    rotationSpeed = originalRotationSpeed;
}

void vehicleCameraController::inputChangeCamera() {
    if (drivingVehicle && !isGamePaused && !cameraPaused) changeCameraPosition();
}

void vehicleCameraController::inputZoom() {
    if (drivingVehicle && !isGamePaused && !cameraPaused) setZoom(!usingZoomOn);
}

void vehicleCameraController::changeCameraPosition() {
    if (!playerCameraManager->isCameraTypeFree()) {
        logInfo("camera is locked");
        return;
    }
    if (!cameraChangeEnabled) return;
    const int found = nextEnabledState();
    if (found < 0) {
        logInfo("error");
        return;
    }
    cameraStateIndex = found;
    nextPivotPositon = currentState.pivotTransform->position();
    setCameraState(vehicleCameraStates[found].name);
    lookAngle = Vec2::zero;
    const vehicleCameraStateInfo& state = currentState;
    // A state with limits, or a fixed one, starts looking straight ahead; one without keeps its last view.
    if (state.xLimits != Vec2::zero || state.yLimits != Vec2::zero || state.cameraFixed) {
        state.pivotTransform->setLocalRotation(Quat::identity);
        state.cameraTransform->setLocalRotation(Quat::identity);
    }
    mainCameraTransform->setParent(state.cameraTransform);
    mainCameraTransform->setLocalPose(Vec3::zero, Quat::identity);
    currentOriginalDistValue = state.originalDist;
    if (state.smoothTransition)
        checkCameraTranslation();
    else
        originalCameraDistance = state.originalDist;
    if (gravityControl) gravityControl->pivot = state.pivotTransform;
    if (shakingManager) shakingManager->getCurrentCameraTransform(mainCameraTransform);
    if (weaponManager) weaponManager->getCameraInfo(state.cameraTransform, state.useRotationInput);
    playerManager->changeHeadScale(state.firstPersonCamera);
    if (state.useNewCameraFov) {
        originalCameraFov = state.newCameraFov;
        if (smoothTransitionsInNewCameraFov)
            playerCameraManager->setMainCameraFov(state.newCameraFov, state.zoomSpeed);
        else
            playerCameraManager->quickChangeFovValue(state.newCameraFov);
    }
}

int vehicleCameraController::nextEnabledState() const {
    const int count = vehicleCameraStates.size();
    if (count == 0) return -1;
    int index = cameraStateIndex;
    for (int advance = 0; advance <= mostAdvances; ++advance) {
        index = (index + 1) % count;
        if (vehicleCameraStates[index].enabled) return index;
    }
    return -1;
}

void vehicleCameraController::checkCameraTranslation() { restart(moveCamera, moveToNewState()); }

Sequence vehicleCameraController::moveToNewState() {
    const Ref<Transform> pivot = currentState.pivotTransform;
    const Vec3 restPosition = currentState.originalPivotPosition;
    pivot->setPosition(nextPivotPositon);
    float progress = 0;
    do {
        progress += Clock::frameTime() * smoothBetweenState;
        originalCameraDistance = lerp(originalCameraDistance, currentOriginalDistValue, progress);
        pivot->setLocalPosition(lerp(pivot->localPosition(), restPosition, progress));
        co_await nextFrame();
    } while (progress < 1);
}

void vehicleCameraController::setZoom(bool state) {
    if (!zoomEnabled || !currentState.canUseZoom) return;
    usingZoomOn = state;
    const float fov = state ? currentState.zoomFovValue : originalCameraFov;
    rotationSpeed = state ? currentState.rotationSpeedZoomIn : originalRotationSpeed;
    playerCameraManager->setMainCameraFov(fov, currentState.zoomSpeed);
}

void vehicleCameraController::disableZoom() {
    if (usingZoomOn) endZoom();
}

void vehicleCameraController::setFirstOrThirdPerson(bool firstPerson) {
    for (int index = 0; index < vehicleCameraStates.size(); ++index)
        if (vehicleCameraStates[index].firstPersonCamera == firstPerson) {
            setCameraState(vehicleCameraStates[index].name);
            cameraStateIndex = index;
            return;
        }
}

void vehicleCameraController::setCameraPosition(bool firstPerson) {
    firstCameraEnabled = firstPerson;
    setFirstOrThirdPerson(firstPerson);
    if (weaponManager) weaponManager->getCameraInfo(currentState.cameraTransform, currentState.useRotationInput);
}

} // namespace game
