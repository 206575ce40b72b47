// Zoom and the other changes of the field of view.

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "hud/scanner/scanner_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// rig::ZoomSettings; which changes are on.
CONCERN(playerCamera,
        FIELDS((zoomSpeed, "degrees/s", 0), (fovChangeSpeed, "degrees/s", 0),
               (firstPersonVerticalRotationSpeedZoomIn, "degrees"),
               (firstPersonHorizontalRotationSpeedZoomIn, "degrees"),
               (thirdPersonVerticalRotationSpeedZoomIn, "degrees"),
               (thirdPersonHorizontalRotationSpeedZoomIn, "degrees")),
        STATE(usingZoomOn, usingZoomOff, usingLockedZoomOn, fieldOfViewChanging),
        METHODS(stopFovChangeRoutine, quickChangeFovValue, setOriginalCameraFov, changeCameraFov, setZoom, inputZoom,
                disableZoom, setUsingZoomOnValue, setScannerManagerState));

// Both routines write the camera's field of view each frame, so the two-step one is stopped before
// this change begins; otherwise they would pull against each other.
void playerCamera::setMainCameraFov(float targetValue, float speed) {
    cameraFovStartAndEndRoutine.stop();
    restart(changeFovRoutine, changeFov(targetValue, speed));
}

void playerCamera::setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed) {
    restart(cameraFovStartAndEndRoutine, moveFovThereAndOn(startTargetValue, endTargetValue, speed));
}

Sequence playerCamera::moveFov(float target, float speed) {
    // The exact comparison can end because moveToward returns the target itself once it is within
    // a step. From 60 to 45 degrees at 30 degrees/s takes half a second. A speed of zero would
    // never get there.
    while (mainCamera->fieldOfView != target) {
        mainCamera->fieldOfView = moveToward(mainCamera->fieldOfView, target, getCurrentDeltaTime() * speed);
        co_await nextFrame();
    }
}

Sequence playerCamera::changeFov(float target, float speed) {
    fieldOfViewChanging = true;
    // A restart midway sets the flag again, so it stays true until the latest change arrives.
    co_await moveFov(target, speed);
    fieldOfViewChanging = false;
}

Sequence playerCamera::moveFovThereAndOn(float first, float last, float speed) {
    co_await moveFov(first, speed);
    co_await moveFov(last, speed);
}

void playerCamera::setZoom(bool state) {
    zoomToward(state, state ? currentState.minFovValue : currentState.initialFovValue);
}

// Zooms in or out, together with the look speed and the weapon camera. Refused in both directions
// while aiming in first person.
void playerCamera::zoomToward(bool state, float target) {
    if (playerControllerManager->aimingInFirstPerson) return;
    setUsingZoomOnValue(state);
    setMainCameraFov(target, zoomSpeed);

    // Zooming out restores both views, since the view may have changed meanwhile.
    if (!state)
        setOriginalRotationSpeed();
    else if (firstPersonActive)
        changeRotationSpeedValue(firstPersonVerticalRotationSpeedZoomIn, firstPersonHorizontalRotationSpeedZoomIn);
    else
        changeRotationSpeedValue(thirdPersonVerticalRotationSpeedZoomIn, thirdPersonHorizontalRotationSpeedZoomIn);

    if (weaponsManager && weaponsManager->carryingWeaponInFirstPerson)
        weaponsManager->changeWeaponsCameraFov(usingZoomOn, target, zoomSpeed);
}

void playerCamera::inputZoom() {
    if (isCameraTypeFree()) {
        if (cameraCanBeUsed && settings.zoomEnabled) setZoom(!usingZoomOn);
    } else if (currentLockedCameraAxisInfo->canUseZoom) {
        // A locked camera has its own zoom flag and leaves the look speed alone, unlike setZoom.
        usingLockedZoomOn = !usingLockedZoomOn;
        setMainCameraFov(usingLockedZoomOn ? currentLockedCameraAxisInfo->zoomValue : currentState.initialFovValue,
                         zoomSpeed);
    }
}

// Ends the zoom state and restores the look speed, but leaves the field of view to the caller.
void playerCamera::disableZoom() {
    if (!usingZoomOn) return;
    setUsingZoomOnValue(false);
    setOriginalRotationSpeed();
}

void playerCamera::setUsingZoomOnValue(bool value) {
    usingZoomOn = value;
    setScannerManagerState(value);
}

void playerCamera::setScannerManagerState(bool state) {
    if (scannerManager) scannerManager->enableOrDisableScannerZoom(state);
}

void playerCamera::setZoomStateDuration(bool stateNow, float duration, bool nextState) {
    settings.zoomEnabled = stateNow;
    restart(zoomStateDurationRoutine, allowZoomAfter(duration, nextState));
}

// Whatever nextState says, the zoom is taken back first. setZoom does not consult zoomEnabled, so
// this works even while zooming is forbidden.
Sequence playerCamera::allowZoomAfter(float duration, bool allowed) {
    co_await seconds(duration);
    setZoom(false);
    settings.zoomEnabled = allowed;
}

// Widens the view to maxFovValue or returns it to initialFovValue. It gives way to aiming in first
// person and to the weapons manager's own running view.
void playerCamera::changeCameraFov(bool state) {
    if (!settings.enableMoveAwayInAir || playerControllerManager->aimingInFirstPerson) return;
    if (weaponsManager && weaponsManager->isPlayerRunningWithNewFov()) return;

    usingZoomOff = state;
    const float target = state ? currentState.maxFovValue : currentState.initialFovValue;
    if (usingZoomOn && weaponsManager && weaponsManager->carryingWeaponInFirstPerson)
        weaponsManager->changeWeaponsCameraFov(false, target, zoomSpeed);
    // Has to come before disableZoom, which clears usingZoomOn: a view that was zoomed in leaves
    // at zoomSpeed, any other at fovChangeSpeed.
    setMainCameraFov(target, usingZoomOn ? zoomSpeed : fovChangeSpeed);
    disableZoom();
}

} // namespace game
