#include "hud/scanner/scanner_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/render/camera.h"
#include "platform/scene/app.h"
#include "platform/ui/canvas.h"
#include "powers/controller/other_powers.h"

namespace game {

COMPONENT(scannerSystem,
          FIELDS(scannerSystemEnabled, scannerHUD, scanIcon, scanIconRect, iconAnimation, iconRectTransform,
                 scannerCameraUI, slider, objectName, objectInfo, scanStatus, infiniteScanDistance,
                 (scanDistance, "m", 0), scanDistanceAffectedByZoom, (scanDistanceExtraWithZoom, "m", 0),
                 (initialCameraFov, "degrees", 0, 179), (zoomCameraFov, "degrees", 0, 179),
                 (fovChangeSpeed, "degrees/s", 0), (scanSpeed, "/s", 0), (scaneIconMovementSpeed, "/s", 0), layer,
                 useMaxDistanceToCameraCenter, (maxDistanceToCameraCenter, "pixels", 0), useAutoScanner,
                 useWeakSpotScanner, healthInfoParent, healthElement, objectScannedHealthNameText,
                 objectScannedHealthAmountText, pauseManager, scannerMainCamera, playerCameraManager,
                 playerControllerManager, gravityManager, powersManager, mainCameraTransform, mainCamera, usedByAI),
          STATE(zoomActive, scannerModeIsActivated, isFirstPersonView, (originalScannerCameraFov, "degrees"),
                (targetScannerCameraFov, "degrees"), scannedObject, lookingObject, hit, currentObjectToScan,
                healtWeakSpotList, currentScannedObjectHealth, currentScannedVehicle, currentSceneObjectInScanner,
                (distanceToScan, "m"), (originalScanDistance, "m"), playerCurrenltyBusy, mainCanvasSizeDelta,
                halfMainCanvasSizeDelta, usingScreenSpaceCamera),
          CODE_ONLY(iconPosition2d, targetOnScreen, screenPoint, currentDistanceToTarget, centerScreen),
          METHODS(disableScanner, enableOrDisableScannerZoom, inputHoldScanner, inpitReleaseScanner, enableScanner,
                  activateScanner, executeScanner, reset, setScannedObjectInfo, objectChecked, addHealthWeakSpotList,
                  disableHealtWeakSpotList, checkScannerCameraFov, enableOrDisableScannerCameraComponents));

void scannerSystem::onStart() {
    centerScreen = {appSettings().screenWidth / 2.0f, appSettings().screenHeight / 2.0f, 0};
    originalScannerCameraFov = scannerMainCamera->fieldOfView;
    distanceToScan = originalScanDistance = infiniteScanDistance ? infinity : scanDistance;
    enableOrDisableScannerCameraComponents(false);
    if (usedByAI) return;
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

// Switching the visor.

void scannerSystem::inputHoldScanner() { executeScanner(); }

void scannerSystem::inpitReleaseScanner() {
    if (!playerCurrenltyBusy) activateScanner();
}

/// With a target in the visor the release only starts its scan again: the visor stays on.
void scannerSystem::activateScanner() {
    enableScanner();
    if (scannedObject) reset();
}

void scannerSystem::enableScanner() {
    if (playerControllerManager->isPlayerAimingInThirdPerson() || lookingObject ||
        playerControllerManager->isUsingDevice() || !scannerSystemEnabled || !playerCameraManager->isCameraTypeFree())
        return;
    // Nor on a body that lies in its ragdoll, dead or knocked down: the first-person view would hide it, ragdoll and
    // all, and a hidden ragdoll lies frozen and never comes to rest, so the player would never get up.
    if (!scannerModeIsActivated && playerControllerManager->isPlayerDead()) return;
    scannerModeIsActivated = !scannerModeIsActivated;
    // The visor looks from the eyes; the view it came from comes back with it off.
    if (scannerModeIsActivated) isFirstPersonView = playerCameraManager->isFirstPersonActive();
    if (!isFirstPersonView) {
        powersManager->deactivateAimMode();
        gravityManager->changeCameraView();
    }
    reset();
    scanIcon->setActive(false);
    checkScannerCameraFov();
}

void scannerSystem::disableScanner() {
    scannerModeIsActivated = false;
    // Only the visor's own ray clears it, and while it is on the visor cannot start again.
    lookingObject = false;
    reset();
    scanIcon->setActive(false);
    checkScannerCameraFov();
}

bool scannerSystem::playerBusy() const {
    return playerControllerManager->isUsingDevice() || pauseManager->usingSubMenu || pauseManager->playerMenuActive;
}

// The scanner camera's field of view.

void scannerSystem::checkScannerCameraFov() {
    if (zoomActive) {
        enableOrDisableScannerZoom(true);
        return;
    }
    startFovChange(scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov);
}

void scannerSystem::enableOrDisableScannerZoom(bool state) {
    zoomActive = state;
    float target = zoomCameraFov;
    if (!state) {
        target = scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov;
        if (playerCameraManager->isUsingZoom()) {
            zoomActive = true;
            target = playerCameraManager->getMainCameraCurrentFov();
        }
    }
    checkScanDistance(state);
    startFovChange(target);
}

/// Each zoom lengthens the ray again; leaving it gives the first length back.
void scannerSystem::checkScanDistance(bool state) {
    if (!scanDistanceAffectedByZoom) return;
    distanceToScan = state ? distanceToScan + scanDistanceExtraWithZoom : originalScanDistance;
}

void scannerSystem::startFovChange(float target) {
    targetScannerCameraFov = target;
    fovChange.stop();
    fovChange = startSequence(changeFov());
}

Sequence scannerSystem::changeFov() {
    if (scannerModeIsActivated) enableOrDisableScannerCameraComponents(true);
    while (scannerMainCamera->fieldOfView != targetScannerCameraFov) {
        scannerMainCamera->fieldOfView =
            moveToward(scannerMainCamera->fieldOfView, targetScannerCameraFov, fovChangeSpeed * Clock::frameTime());
        co_await nextFrame();
    }
    if (!scannerModeIsActivated) enableOrDisableScannerCameraComponents(false);
}

void scannerSystem::enableOrDisableScannerCameraComponents(bool state) {
    // The visor sees what the player's camera sees, on the same part of the screen (one half of it, when two play),
    // and not what that one leaves out, such as the map's own shapes.
    if (state && mainCamera) {
        scannerMainCamera->layers = mainCamera->layers;
        scannerMainCamera->viewport = mainCamera->viewport;
    }
    scannerMainCamera->setEnabled(state);
    scannerCameraUI->setActive(state);
    scannerHUD->setActive(state);
}

} // namespace game
