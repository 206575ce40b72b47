#include "hud/pickups/player_pickup_icon_manager.h"

#include "common/references.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "hud/screen_placement.h"
#include "inventory/pickups/pick_up_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace game {

ENUM(playerPickupIconManager::checkIconType, raycast, distance, always_visible, nothing);
RECORD(pickUpIconInfo, FIELDS(ID, name, iconObject, texture, target, paused, iconRectTransform));
COMPONENT(pickUpIcon, FIELDS(pickUpElementInfo));
COMPONENT(playerPickupIconManager,
          FIELDS(showIconsActive, pickUpIconObject, pickupObjectIconParent, layer, layerForFirstPerson, checkIcontype,
                 (maxDistanceIconEnabled, "m", 0), mainCamera, mainPickupManager, pauseManager,
                 playerControllerManager),
          STATE(showIconsPaused, pickUpIconList, mainCameraTransform, currentLayer, layerForThirdPersonAssigned,
                layerForFirstPersonAssigned, mainCanvasSizeDelta, halfMainCanvasSizeDelta, usingScreenSpaceCamera),
          CODE_ONLY(targetPosition, cameraPosition, currentIconObject, screenPoint, direction, distance,
                    targetOnScreen),
          METHODS(removeAtTargetByID, pauseOrResumeShowIcons, removeAtTarget));

namespace {

/// The kind's own picture stands in the icon in place of the template's, such as the plain plus in its ring: left
/// on, that one would be drawn beneath it and show round its edges.
void showPicture(SceneObject& place, Asset<Texture> picture) {
    if (const Ref<Image> plain = place.get<Image>()) plain->setEnabled(false);
    place.getOrAdd<RawImage>()->setTexture(std::move(picture));
}

} // namespace

// Joining the hub.

void playerPickupIconManager::onCreate() {
    fillFromScene(mainPickupManager);
    if (mainPickupManager) mainPickupManager->addNewPlayer(Ref<playerPickupIconManager>(this));
}

void playerPickupIconManager::onStart() {
    if (mainCamera) mainCameraTransform = mainCamera->object;
    if (!pauseManager) return;
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

// What the hub tells this player.

void playerPickupIconManager::setPickUpIcon(Ref<SceneObject> target, Asset<Texture> targetTexture, int objectID) {
    if (checkIcontype == checkIconType::nothing) return;
    const Ref<SceneObject> widget = clone(pickUpIconObject, Vec3::zero, Quat::identity);
    pickUpIconInfo icon = widget->get<pickUpIcon>()->pickUpElementInfo;
    icon.iconObject->setParent(pickupObjectIconParent);
    widget->setLocalScale(Vec3::one);
    widget->setLocalPosition(Vec3::zero);
    icon.target = target;
    icon.ID = objectID;
    widget->setActive(true);
    if (targetTexture) showPicture(*icon.texture, targetTexture);
    pickUpIconList.add(icon);
    if (!showIconsActive) icon.iconObject->setActive(false);
}

void playerPickupIconManager::removeAtTargetByID(int objectID) {
    const int index = pickUpIconList.indexWhere([&](const pickUpIconInfo& icon) { return icon.ID == objectID; });
    if (index < 0) return;
    if (pickUpIconList[index].iconObject) destroy(pickUpIconList[index].iconObject);
    pickUpIconList.removeAt(index);
}

/// In mode `nothing` the list is empty, and after this player dropped a vanished pickup the hub's places run ahead:
/// a place that the list does not hold is ignored.
void playerPickupIconManager::setPauseState(bool state, int index) {
    if (pickUpIconList.hasIndex(index)) pickUpIconList[index].paused = state;
}

// This player's own.

void playerPickupIconManager::pauseOrResumeShowIcons(bool state) {
    showIconsPaused = state;
    if (pickupObjectIconParent) pickupObjectIconParent->setActive(!state);
}

void playerPickupIconManager::removeAtTarget(int index) {
    logInfo("remover " + std::to_string(index));
    if (index >= pickUpIconList.size()) {
        logWarning("WARNING: the index to remove in player pickup icon manager is not correct, check the object "
                   "picked to see if the icon is configured correctly");
        return;
    }
    const pickUpIconInfo icon = pickUpIconList[index];
    if (icon.iconObject) destroy(icon.iconObject);
    mainPickupManager->removeElementFromPickupListCalledByPlayer(icon.ID);
    pickUpIconList.removeAt(index);
}

void playerPickupIconManager::enableOrDisableIcon(bool state, int index) {
    pickUpIconList[index].iconObject->setActive(state);
}

// Placing, every step.

void playerPickupIconManager::onStep() {
    if (!showIconsActive || showIconsPaused || pickUpIconList.empty()) return;
    chooseSightMask();
    for (int index = 0; index < pickUpIconList.size(); ++index)
        if (!placeIcon(index)) return; // A vanished pickup ends the step.
}

void playerPickupIconManager::chooseSightMask() {
    ViewSightMask{layer, layerForFirstPerson, currentLayer, layerForThirdPersonAssigned, layerForFirstPersonAssigned}
        .follow(playerControllerManager && playerControllerManager->isPlayerOnFirstPerson());
}

bool playerPickupIconManager::placeIcon(int index) {
    pickUpIconInfo& icon = pickUpIconList[index];
    currentIconObject = icon.iconObject;
    const auto setShown = [&](bool shown) {
        if (currentIconObject->isActiveSelf() != shown) currentIconObject->setActive(shown);
    };
    if (!icon.target) {
        removeAtTarget(index);
        return false;
    }
    // A paused icon only keeps itself hidden: the icons after it go on being placed.
    if (icon.paused) {
        setShown(false);
        return true;
    }
    targetPosition = icon.target->position();
    cameraPosition = mainCameraTransform->position();
    screenPoint = projectToHud(*mainCamera, targetPosition, usingScreenSpaceCamera);
    targetOnScreen = insideHud(screenPoint, usingScreenSpaceCamera);
    if (!targetOnScreen) {
        setShown(false);
        return true;
    }
    placeOnHud(*icon.iconRectTransform, screenPoint, usingScreenSpaceCamera, mainCanvasSizeDelta,
               halfMainCanvasSizeDelta);
    setShown(iconShows(targetPosition, cameraPosition));
    return true;
}

/// The range includes its bound.
bool playerPickupIconManager::iconShows(Vec3 target, Vec3 camera) {
    distance = platform::distance(target, camera);
    switch (checkIcontype) {
    case checkIconType::distance: return distance <= maxDistanceIconEnabled;
    case checkIconType::always_visible:
    case checkIconType::nothing: return true;
    case checkIconType::raycast:
        // From the pickup back to the eye, so that a pickup inside its own collider is not hidden by it.
        direction = (camera - target).normalized();
        return distance <= maxDistanceIconEnabled && !Physics::castRay(target, direction, distance, currentLayer);
    }
    return false;
}

} // namespace game
