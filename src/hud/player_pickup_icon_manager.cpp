/*
 * Keeps a list of pickup icons for one player, cloned from a template and found again by the hub's
 * ID. It registers with the hub on creation, and the hub then drives it through the public
 * methods.
 */
#include "hud/player_pickup_icon_manager.h"

#include "common/references.h"
#include "inventory/pickups/pick_up_manager.h"
#include "platform/ui/image.h"

namespace game {

RECORD(playerPickupIconManager::iconInfo, FIELDS(ID, target, iconObject, paused));
COMPONENT(playerPickupIconManager, FIELDS(pickupObjectIconParent, pickUpIconObject, showIconsActive, mainPickupManager),
          STATE(showIconsPaused, pickUpIconList), METHODS(removeAtTargetByID));

void playerPickupIconManager::onCreate() {
    fillFromScene(mainPickupManager);
    if (mainPickupManager) mainPickupManager->addNewPlayer(Ref<playerPickupIconManager>(this));
}

/// Without a template the player keeps no icons.
void playerPickupIconManager::setPickUpIcon(Ref<SceneObject> target, Asset<Texture> targetTexture, int objectID) {
    if (!pickUpIconObject) return;
    const auto icon = clone(pickUpIconObject, pickupObjectIconParent);
    icon->setLocalPose(Vec3{}, Quat::identity);
    icon->setLocalScale(Vec3::one);
    // Without a texture, or without an image in the template, the icon keeps the look it was
    // cloned with.
    if (const auto picture = icon->getInChildren<Image>(); picture && targetTexture) picture->setPicture(targetTexture);
    icon->setActive(showIconsActive);
    pickUpIconList.add({.ID = objectID, .target = target, .iconObject = icon});
}

void playerPickupIconManager::removeAtTargetByID(int objectID) {
    // An unknown ID is ignored. Removal closes the gap, so after taking out place 0 the icon from
    // place 1 answers to 0 in `setPauseState`.
    const int index = pickUpIconList.indexWhere([&](const iconInfo& icon) { return icon.ID == objectID; });
    if (index < 0) return;
    destroy(pickUpIconList[index].iconObject);
    pickUpIconList.removeAt(index);
}

/// A place that this player's list does not hold is one for which it keeps no icon.
void playerPickupIconManager::setPauseState(bool state, int index) {
    if (pickUpIconList.hasIndex(index)) pickUpIconList[index].paused = state;
}

} // namespace game
