/*
 * Runs the visor frame by frame. The marker first follows the target already held, then the
 * weak-spot labels are placed, and last the ray looks for a target, so a new one is first followed
 * on the next frame. While the scan input is held, or with the auto scanner, executeScanner raises
 * the slider, which itself stores the progress, until the object counts as scanned and its text
 * shows. Losing sight of the target goes through reset, which empties the target and its data
 * together.
 */
#include "hud/scanner/scan_element_info.h"
#include "hud/scanner/scanner_system.h"
#include "hud/screen_placement.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/app.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"

namespace game {

namespace {

constexpr const char* targetClip = "scannerTarget";

} // namespace

void scannerSystem::onFrame() {
    if (usedByAI) return;
    playerCurrenltyBusy = playerBusy();
    if (scannedObject) followTarget();
    if (useWeakSpotScanner) placeWeakSpotLabels();
    if (scannerModeIsActivated) castRay();
}

/// Whether a world point is in view, leaving its projection in `screenPoint`.
bool scannerSystem::project(Vec3 point) {
    screenPoint = projectToHud(*mainCamera, point, usingScreenSpaceCamera);
    targetOnScreen = insideHud(screenPoint, usingScreenSpaceCamera);
    // This narrower limit holds for weak-spot labels too, since they also go through here.
    if (targetOnScreen && useMaxDistanceToCameraCenter) {
        // The centre is in pixels, so a point in the viewport is taken to pixels first.
        const Vec3 pixels = usingScreenSpaceCamera ? Vec3{screenPoint.x * appSettings().screenWidth,
                                                          screenPoint.y * appSettings().screenHeight, screenPoint.z}
                                                   : screenPoint;
        currentDistanceToTarget = distance(pixels, centerScreen);
        targetOnScreen = currentDistanceToTarget <= maxDistanceToCameraCenter;
    }
    // The next call overwrites screenPoint, so a caller must use it before projecting another
    // point.
    return targetOnScreen;
}

/// The marker eases to the target in view; out of view, the target leaves the visor.
void scannerSystem::followTarget() {
    if (!project(scannedObject->position())) {
        iconRectTransform->setOffset(Vec2::zero);
        scanIcon->setActive(false);
        reset();
        return;
    }
    const float step = scaneIconMovementSpeed * Clock::frameTime();
    if (usingScreenSpaceCamera) {
        // Viewport fractions become an offset from the canvas's centre: x 0.75 on a canvas 1920
        // wide gives 0.75 * 1920 - 960 = 480.
        iconPosition2d = scaled(screenPoint.xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta;
        iconRectTransform->setOffset(moveToward(iconRectTransform->offset(), iconPosition2d, step));
    } else {
        scanIcon->setPosition(moveToward(scanIcon->position(), screenPoint, step));
    }
    // A hidden marker means the target has just been taken, so the clip starts once and not on
    // each frame.
    if (!scanIcon->isActiveSelf()) {
        scanIcon->setActive(true);
        // The marker closes in on the target: its clip played backwards from the end.
        iconAnimation->setSpeed(targetClip, -1);
        // At speed -1 the clip must start at its end; from time 0 there would be nothing left to
        // play.
        iconAnimation->setTime(targetClip, iconAnimation->length(targetClip));
        iconAnimation->play(targetClip);
    }
    if (useAutoScanner) executeScanner();
}

void scannerSystem::castRay() {
    const RayHit found =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), distanceToScan, layer);
    // A miss changes nothing: the target stays held for as long as it is in view, even with the
    // ray off it.
    if (!found) return;
    hit = found.collider;
    const Ref<scanElementInfo> scannable = found.object->get<scanElementInfo>();
    lookingObject = static_cast<bool>(scannable);
    if (!scannable) return;
    if (!scannedObject) {
        scannedObject = found.object;
        setScannedObjectInfo();
    } else if (scannedObject != found.object) {
        // Another object: its scan starts from nothing, and it is taken again on the next frame.
        scannedObject = found.object;
        setScannedObjectInfo();
        // This empties scannedObject as well, which sends the next frame's ray into the first
        // branch.
        reset();
    }
}

// Scanning.

void scannerSystem::executeScanner() {
    if (!scannedObject || !currentObjectToScan) return;
    // An object scanned before shows its text at once, without filling the bar.
    if (currentObjectToScan->isScanned()) {
        objectChecked();
        return;
    }
    scanStatus->setText(Translation::of("SCANNING..."));
    // With scanSpeed 0.5 and a maximum of 1, a frame of 0.02 s adds 0.01, so the scan takes about
    // 2 s.
    slider->setValue(slider->value() + Clock::frameTime() * scanSpeed);
    if (slider->value() < slider->maxValue) return;
    currentObjectToScan->scanObject();
    objectChecked();
}

void scannerSystem::objectChecked() {
    // Fills the bar also for an object scanned earlier, whose progress is still 0. The caller must
    // have checked currentObjectToScan, which is read here untested.
    slider->setValue(slider->maxValue);
    objectInfo->setText(Translation::of(currentObjectToScan->dataObject.info));
    objectName->setText(Translation::of(currentObjectToScan->dataObject.name));
    scanStatus->setText(Translation::of("SCAN COMPLETED"));
}

// Leaves the visor's mode, the marker and lookingObject alone; callers that need them changed do
// it themselves.
void scannerSystem::reset() {
    slider->setValue(0);
    scanStatus->setText(Translation::of("SCAN VISOR ACTIVE"));
    objectInfo->setText("...");
    objectName->setText("");
    scannedObject = {};
    currentObjectToScan = {};
    currentScannedVehicle = {};
    currentSceneObjectInScanner = {};
    currentScannedObjectHealth = {};
    if (useWeakSpotScanner) disableHealtWeakSpotList();
}

} // namespace game
