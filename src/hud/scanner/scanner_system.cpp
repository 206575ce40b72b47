#include "hud/scanner/scanner_system.h"

#include "hud/scanner/scan_element_info.h"
#include "platform/physics/collider.h"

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

void scannerSystem::disableScanner() {
    if (scannerModeIsActivated) notBuilt("scannerSystem::disableScanner");
}
void scannerSystem::enableOrDisableScannerZoom(bool) {
    if (scannerModeIsActivated) notBuilt("scannerSystem::enableOrDisableScannerZoom");
}
void scannerSystem::inputHoldScanner() { notBuilt("scannerSystem::inputHoldScanner"); }
void scannerSystem::inpitReleaseScanner() { notBuilt("scannerSystem::inpitReleaseScanner"); }
void scannerSystem::enableScanner() { notBuilt("scannerSystem::enableScanner"); }
void scannerSystem::activateScanner() { notBuilt("scannerSystem::activateScanner"); }
void scannerSystem::executeScanner() { notBuilt("scannerSystem::executeScanner"); }
void scannerSystem::reset() { notBuilt("scannerSystem::reset"); }
void scannerSystem::setScannedObjectInfo() { notBuilt("scannerSystem::setScannedObjectInfo"); }
void scannerSystem::objectChecked() { notBuilt("scannerSystem::objectChecked"); }
void scannerSystem::addHealthWeakSpotList() { notBuilt("scannerSystem::addHealthWeakSpotList"); }
void scannerSystem::disableHealtWeakSpotList() { notBuilt("scannerSystem::disableHealtWeakSpotList"); }
void scannerSystem::checkScannerCameraFov() { notBuilt("scannerSystem::checkScannerCameraFov"); }
void scannerSystem::checkScanDistance(bool) { notBuilt("scannerSystem::checkScanDistance"); }
void scannerSystem::enableOrDisableScannerCameraComponents(bool) {
    notBuilt("scannerSystem::enableOrDisableScannerCameraComponents");
}
void scannerSystem::onStart() {}
void scannerSystem::onFrame() {}

} // namespace game
