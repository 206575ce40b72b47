// The turning, zooming picture of the chosen object beside the bank's lists.

#include "inventory/bank/inventory_bank_manager.h"

#include "foundation/input/player_input_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace game {

void inventoryBankManager::showPreview(Shared<inventoryInfo> entry) {
    inventoryMenuRenderTexture->setEnabled(true);
    destroyPreview();
    if (entry->hasKind()) {
        objectInCamera =
            clone(entry->inventorySceneObject, lookObjectsPosition->position(), Quat::identity, lookObjectsPosition);
    }
    const bool ownRange = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
    restart(zoomMovement, zoomTowards(ownRange ? currentInventoryObjectManager->initialZoom : originalFov));
}

void inventoryBankManager::destroyPreview() {
    if (objectInCamera) destroy(objectInCamera);
    objectInCamera = nullptr;
}

Sequence inventoryBankManager::zoomTowards(float fieldOfView) {
    while (inventoryCamera->fieldOfView != fieldOfView) {
        inventoryCamera->fieldOfView =
            moveToward(inventoryCamera->fieldOfView, fieldOfView, zoomSpeed * Clock::frameTime());
        co_await nextFrame();
    }
}

// The camera axes turn it about the preview camera's up and right, taken in the object's own frame.
void inventoryBankManager::rotatePreview() {
    if (!enableRotation || !objectInCamera) return;
    const Vec2 axes = playerInput->getPlayerMovementAxis("mouse");
    const Ref<SceneObject> camera = inventoryCamera->object;
    const Quat turn = Quat::angleAxis(-rotationSpeed * axes.x, camera->up()) *
                      Quat::angleAxis(rotationSpeed * axes.y, camera->right());
    objectInCamera->setRotation(objectInCamera->rotation() * turn);
}

/// Held zoom buttons narrow or widen the view within the object's range, or the menu's.
void inventoryBankManager::zoomPreview() {
    const bool ownRange = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
    currentMaxZoomValue = ownRange ? currentInventoryObjectManager->maxZoom : maxZoomValue;
    currentMinZoomValue = ownRange ? currentInventoryObjectManager->minZoom : minZoomValue;
    float& fieldOfView = inventoryCamera->fieldOfView;
    const float step = zoomSpeed * Clock::frameTime();
    if (zoomingIn) fieldOfView = fieldOfView > currentMaxZoomValue ? fieldOfView - step : currentMaxZoomValue;
    if (zoomingOut) fieldOfView = fieldOfView < currentMinZoomValue ? fieldOfView + step : currentMinZoomValue;
}

} // namespace game
