/*
 * Switches the open menu between its main panel and a close-up of the current object, and moves
 * that object's model and the camera's field of view. setObjectInfo must have chosen the object
 * and cloned its model before examineCurrentObject runs. The motions are sequences that advance
 * one step per frame, while turning and zooming follow flags set by the input methods. A pick-up
 * in the world takes the same path, with the inventory opened around it and closed again on
 * leaving.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

// The examine view: the selected object large, flying and spinning in, then turned and zoomed by the player.

void inventoryManager::examineCurrentObject(bool state) {
    // With no object, or an empty slot selected, neither opening nor closing goes past this check.
    if (!isCurrentObjectNotNull()) return;
    examiningObject = state;
    setActiveIfPresent(examineObjectPanel, state);
    examineObjectName->setText(Translation::of(currentInventoryObject->Name));
    examineObjectDescription->setText(Translation::of(currentInventoryObject->objectInfo));
    if (state) {
        restart(objectFlyIn, placeObjectInCamera());
        restart(objectSpinIn, rotateObjectInCameraToStart());
        inventoryCamera->fieldOfView = baseFovOf() + extraCameraFovOnExamineObjects;
        pauseManager->openOrClosePlayerMenu(true, examineObjectPanel, useBlurUIPanel);
    } else {
        // Stopped before the pose is reset, or a spin still under way would overwrite the rest
        // pose on its next frame.
        stopObjectInCameraPositionMovevement();
        stopObjectInCameraRotationMovevement();
        inventoryCamera->fieldOfView = baseFovOf();
        if (objectInCamera) objectInCamera->setLocalPose(Vec3{}, Quat::identity);
        pauseManager->openOrClosePlayerMenu(true, inventoryPanel, useBlurUIPanel);
        // A pick-up examined from the world has no grid to return to, so the whole inventory
        // closes; otherwise the menu stays open on its main panel.
        if (currentPickupObject) {
            openOrCloseInventory(false);
            currentPickupObject = {};
            currentInventoryObject = nullptr;
        }
    }
    setActiveIfPresent(takeObjectInExaminePanelButton, false);
}

// Opening comes first because it clears the current object and destroys its model. The take button
// is shown last because examineCurrentObject ends by hiding it.
void inventoryManager::examineCurrentPickupObject(Shared<inventoryInfo> inventoryObjectToPickup) {
    openOrCloseInventory(true);
    setObjectInfo(copyOf(inventoryObjectToPickup));
    examineCurrentObject(true);
    setActiveIfPresent(takeObjectInExaminePanelButton, true);
}

// The pick-up is taken before the view closes, since closing empties currentPickupObject.
void inventoryManager::confirmToPickCurrentObjectInExaminingPanel() {
    if (currentPickupObject) takeExaminedPickup();
    examineCurrentObject(false);
}

void inventoryManager::takeExaminedPickup() { currentPickupObject->pickObjectByButton(); }

void inventoryManager::inputSetZoomInState(bool state) {
    if (inventoryEnabled && inventoryOpened) zoomingIn = state;
}

void inventoryManager::inputSetZoomOutState(bool state) {
    if (inventoryEnabled && inventoryOpened) zoomingOut = state;
}

// While the flag is set, rotateObjectInCamera reads the mouse instead of the keys, and does so
// outside the examine view too.
void inventoryManager::enableObjectRotation() {
    if (objectInCamera) enableRotation = true;
}

void inventoryManager::stopObjectInCameraPositionMovevement() { objectFlyIn.stop(); }

void inventoryManager::stopObjectInCameraRotationMovevement() { objectSpinIn.stop(); }

// The handle is emptied too, because the motion loops and the turning test it before they touch
// the model.
void inventoryManager::destroyObjectInCamera() {
    if (objectInCamera) destroy(objectInCamera);
    objectInCamera = {};
}

// Starts the model away from its rest position and brings it to local zero: 2 m at 4 m/s takes
// half a second. The exact comparison needs moveToward to land on zero, not step past it.
Sequence inventoryManager::placeObjectInCamera() {
    if (!objectInCamera) co_return;
    objectInCamera->setLocalPosition(lookObjectsPosition->forward() * distanceToPlaceObjectInCamera);
    while (objectInCamera && objectInCamera->localPosition() != Vec3{}) {
        objectInCamera->setLocalPosition(
            moveToward(objectInCamera->localPosition(), Vec3{}, Clock::frameTime() * placeObjectInCameraSpeed));
        co_await nextFrame();
    }
}

Sequence inventoryManager::rotateObjectInCameraToStart() {
    if (!objectInCamera) co_return;
    objectInCamera->setLocalRotation(Quat::identity);
    // Whole turns unwound to zero: 2 rotations start at 720 degrees and stand at 360 halfway
    // through.
    const Vec3 start{0, numberOfRotationsObjectInCamera * 360.0f, 0};
    Vec3 angles = start;
    float elapsed = 0;
    // Used as a length of time in seconds, so a larger value spins more slowly.
    const float duration = placeObjectInCameraRotationSpeed;
    while (objectInCamera && angles != Vec3{}) {
        elapsed = std::min(elapsed + Clock::frameTime(), duration);
        // Capping elapsed makes the last factor exactly 1, which ends the loop; a duration of 0
        // gets there in one step.
        angles = lerp(start, Vec3{}, duration > 0 ? elapsed / duration : 1);
        objectInCamera->setLocalEulerAngles(angles);
        co_await nextFrame();
    }
}

void inventoryManager::checkResetCameraFov(float targetValue) { restart(fovChange, moveFovTo(targetValue)); }

Sequence inventoryManager::moveFovTo(float targetValue) {
    while (inventoryCamera->fieldOfView != targetValue) {
        inventoryCamera->fieldOfView =
            moveToward(inventoryCamera->fieldOfView, targetValue, Clock::frameTime() * zoomSpeed);
        co_await nextFrame();
    }
}

void inventoryManager::rotateObjectInCamera() {
    const bool byMouse = enableRotation;
    if (!byMouse && !examiningObject) return;
    axisValues = playerInput->getPlayerMovementAxis(byMouse ? "mouse" : "keys");
    if (!objectInCamera) return;
    const Ref<Transform> view = inventoryCamera->object;
    // Turned about the camera's own axes, so that dragging right always turns the front to the right.
    objectInCamera->turnAbout(view->up(), -rotationSpeed * axisValues.x);
    objectInCamera->turnAbout(view->right(), rotationSpeed * axisValues.y);
}

// Zooming in narrows the field of view, so the "max" zoom is the smaller angle. With a limit of
// 20, a view at 20.3 and a step of 0.5, one frame gives 19.8 and the next, if the flag is still
// set, puts it back to 20.
void inventoryManager::zoomObjectInCamera() {
    const bool ownRange = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
    currentMaxZoomValue = ownRange ? currentInventoryObjectManager->maxZoom : maxZoomValue;
    currentMinZoomValue = ownRange ? currentInventoryObjectManager->minZoom : minZoomValue;
    float& fov = inventoryCamera->fieldOfView;
    const float step = Clock::frameTime() * zoomSpeed;
    if (zoomingIn) fov = fov > currentMaxZoomValue ? fov - step : currentMaxZoomValue;
    if (zoomingOut) fov = fov < currentMinZoomValue ? fov + step : currentMinZoomValue;
}

} // namespace game
