/*
 * Keeps a list of icon records, one for each setPickUpIcon call, and passes every addition,
 * removal and pause on to the registered players. Additions and targeted removals tie a record to
 * the players' icons by ID, while pausing uses the position in the list. Whoever changes the order
 * of pickUpIconList must therefore keep the players' lists in step.
 */
#include "inventory/pickups/pick_up_manager.h"

#include "hud/pickups/player_pickup_icon_manager.h"

namespace game {

RECORD(pickUpManager::pickUpElementInfo::pickUpTypeElementInfo, FIELDS(Name, pickUpObject, pickupIcon));
RECORD(pickUpManager::pickUpElementInfo, FIELDS(pickUpType, pickUpTypeList, useGeneralIcon, generalIcon));
RECORD(pickUpManager::pickUpIconInfo, FIELDS(ID, target, paused));
COMPONENT(pickUpManager, FIELDS(mainPickUpList),
          STATE(pickUpIconList, playerPickupIconManagerList, (currentID, "", 0)),
          METHODS(addNewPlayer, removeTarget, removeElementFromPickupListCalledByPlayer, addNewPickup,
                  addNewPickupToList, udpateComponent));

namespace {

// Lengths must match too: "Ammo" equals "ammo" but not "ammo box".
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void pickUpManager::addNewPlayer(Ref<playerPickupIconManager> player) { playerPickupIconManagerList.add(player); }

/// All kinds and entries are visited: the last match wins.
Asset<Texture> pickUpManager::iconFor(const std::string& pickupIconGeneralName,
                                      const std::string& pickupIconName) const {
    // Stays empty when nothing matches; the pickup is then still registered, with an empty image.
    Asset<Texture> image;
    for (const pickUpElementInfo& kind : mainPickUpList) {
        if (!sameName(kind.pickUpType, pickupIconGeneralName)) continue;
        // The general icon stands for the whole kind, so its entries are not searched. A later
        // kind of the same name can still replace it.
        if (kind.useGeneralIcon) {
            image = kind.generalIcon;
            continue;
        }
        for (const auto& entry : kind.pickUpTypeList)
            if (sameName(entry.Name, pickupIconName)) image = entry.pickupIcon;
    }
    return image;
}

/// A player taken out of the scene takes his icon manager with him.
const List<Ref<playerPickupIconManager>>& pickUpManager::players() {
    playerPickupIconManagerList.removeWhere([](const Ref<playerPickupIconManager>& player) { return !player; });
    return playerPickupIconManagerList;
}

void pickUpManager::setPickUpIcon(Ref<SceneObject> target, const std::string& pickupIconGeneralName,
                                  const std::string& pickupIconName) {
    const Asset<Texture> image = iconFor(pickupIconGeneralName, pickupIconName);
    pickUpIconList.add({.ID = currentID, .target = target});
    for (const auto& player : players())
        player->setPickUpIcon(target, image, currentID);
    // Counts up even when no player is registered, so two records do not share an ID: the first
    // gets 0, the next 1.
    ++currentID;
}

void pickUpManager::removeTarget(Ref<SceneObject> target) {
    // Testing icon.target first keeps a null argument from matching a record whose target is
    // already gone.
    const int index =
        pickUpIconList.indexWhere([&](const pickUpIconInfo& icon) { return icon.target && icon.target == target; });
    if (index >= 0) removeAtTarget(pickUpIconList[index].ID, index);
}

// The index must be the current place of the record with this ID; the two are not compared.
void pickUpManager::removeAtTarget(int objectID, int objectIndex) {
    for (const auto& player : players())
        player->removeAtTargetByID(objectID);
    pickUpIconList.removeAt(objectIndex);
}

void pickUpManager::removeElementFromPickupListCalledByPlayer(int objectID) {
    // An ID whose record has already been dropped, say through another player's call, changes
    // nothing.
    const int index = pickUpIconList.indexWhere([&](const pickUpIconInfo& icon) { return icon.ID == objectID; });
    if (index >= 0) pickUpIconList.removeAt(index);
}

/// Players keep their icons in the registry's order, so the record's place names theirs.
void pickUpManager::setPauseState(bool state, Ref<SceneObject> iconObject) {
    // The loop goes on after a match, so a target with several records has them all paused or
    // resumed. For a match in the third record the players receive index 2.
    for (int index = 0; index < pickUpIconList.size(); ++index) {
        if (pickUpIconList[index].target != iconObject) continue;
        pickUpIconList[index].paused = state;
        for (const auto& player : players())
            player->setPauseState(state, index);
    }
}

void pickUpManager::addNewPickup() { mainPickUpList.add({.pickUpType = "New Pickup Type"}); }

// The index must be that of an existing kind, since the entry is added inside it.
void pickUpManager::addNewPickupToList(int index) { mainPickUpList[index].pickUpTypeList.add({.Name = "New Pickup"}); }

} // namespace game
