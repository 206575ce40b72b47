/*
 * Moves weapons between the inventory, the weapons manager and the weapon bar so that the three
 * agree. Equipping asks the weapons manager first and marks the inventory slot and the bar only
 * after it has found the weapon. The pair methods rearrange bar slots when two weapons are joined
 * or parted, through updateWeaponSlotInfo, fillFirstFreeWeaponSlot and releaseWeaponSlot. The
 * member activatingDualWeaponSlot says whether a pair is meant, so it is raised briefly and
 * lowered again.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "inventory/catalogue/inventory_object.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Equipping weapons from the inventory, and keeping the bar's single and dual slots in step with the weapons manager.

namespace {

bool isEquippableWeapon(const inventoryInfo& slot) { return slot.hasKind() && slot.canBeEquiped && slot.isWeapon; }

void showEquippedMarker(const inventoryInfo& slot, bool shown) {
    if (slot.menuIconElement) setActiveIfPresent(slot.menuIconElement->equipedIcon, shown);
}

} // namespace

void inventoryManager::equipCurrentObject() {
    if (!currentInventoryObject || !isEquippableWeapon(*currentInventoryObject)) return;
    // Copied, because currentInventoryObject may be replaced below while the name is still needed
    // for the search and the log.
    const std::string name = currentInventoryObject->Name;
    currentIKWeaponSystem = weaponsManager->equipWeapon(name, initiatingInventory, activatingDualWeaponSlot,
                                                        currentRighWeaponName, currentLeftWeaponName);
    if (!currentIKWeaponSystem) {
        logWarning("WARNING: weapon " + name +
                   " not found in the player weapons manager when player has tried to equip it from the inventory, "
                   "make sure the name of the weapon is the same on inventory as well");
        return;
    }
    if (!currentInventoryObject->menuIconElement) {
        // A copy, as after a pick-up: its slot is found again by name.
        currentInventoryObject =
            inventoryList.find([&](const Shared<inventoryInfo>& slot) { return slot->Name == name; });
        if (!currentInventoryObject) {
            logWarning("WARNING: inventory object called " + name +
                       " not found, please check the inventory manager settings to assign a proper name to this "
                       "inventory object");
            return;
        }
    }
    const Shared<inventoryInfo> slot = currentInventoryObject;
    showEquippedMarker(*slot, true);
    slot->isEquiped = true;
    slot->IKWeaponManager = currentIKWeaponSystem;
    // A weapon already on the bar is not given a second slot.
    if (storePickedWeaponsOnInventory && !activeWeaponSlotNamed(name)) fillFirstFreeWeaponSlot(slot, {}, false);
    setEquipButtonState(false);
}

void inventoryManager::unEquipCurrentObject() {
    if (!currentInventoryObject || !isEquippableWeapon(*currentInventoryObject)) return;
    const Shared<inventoryInfo> slot = currentInventoryObject;
    weaponsManager->unequipWeapon(slot->Name, false);
    releaseWeaponSlotNamed(slot->Name);
    showEquippedMarker(*slot, false);
    slot->isEquiped = false;
    setEquipButtonState(true);
}

// Unlike unEquipCurrentObject, this does not call the weapons manager. Since isEquiped is part of
// the search, a second call for the same name finds nothing and returns.
void inventoryManager::unEquipObjectByName(const std::string& objectToUnequipName) {
    const Shared<inventoryInfo> slot = inventoryList.find([&](const Shared<inventoryInfo>& candidate) {
        return candidate->canBeEquiped && candidate->isEquiped && candidate->Name == objectToUnequipName;
    });
    if (!slot) return;
    slot->isEquiped = false;
    showEquippedMarker(*slot, false);
    setEquipButtonState(true);
    releaseWeaponSlotNamed(objectToUnequipName);
}

void inventoryManager::releaseWeaponSlotNamed(const std::string& name) {
    if (!storePickedWeaponsOnInventory) return;
    if (const Shared<secondaryWeaponSlotInfo> slot = activeWeaponSlotNamed(name)) releaseWeaponSlot(slot);
}

void inventoryManager::updateSingleWeaponSlotInfo(const std::string& currentRighWeaponName,
                                                  const std::string& currentLeftWeaponName) {
    const Shared<secondaryWeaponSlotInfo> pair =
        secondaryWeaponSlotInfoList.find([&](const Shared<secondaryWeaponSlotInfo>& slot) {
            return slot->slotActive && slot->dualWeaponSlotActive && slot->rightWeaponName == currentRighWeaponName;
        });
    if (pair) {
        // Raised for this one call and lowered at once. Left up, it would go along with the next
        // equipCurrentObject, which passes it to equipWeapon, and a single weapon would be
        // equipped as if for a pair.
        activatingDualWeaponSlot = true;
        releaseWeaponSlot(pair);
        activatingDualWeaponSlot = false;
    }
    const Shared<inventoryInfo> left = lastWeaponSlotNamed(currentLeftWeaponName);
    if (!left) return;
    // Looked for after the release, so that a slot given up by the pair can be counted. If there
    // is none, the left weapon is unequipped instead of staying equipped without a place on the
    // bar.
    const bool anyFree =
        secondaryWeaponSlotInfoList.any([](const Shared<secondaryWeaponSlotInfo>& slot) { return !slot->slotActive; });
    if (anyFree)
        fillFirstFreeWeaponSlot(left, {}, false);
    else
        weaponsManager->unequipWeapon(currentLeftWeaponName, false);
}

void inventoryManager::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& currentRighWeaponName) {
    // The slot is found by the right weapon's number key and rewritten in place. The last argument
    // is where updateDualWeaponSlotInfo passes the left weapon, so leaving it empty means a single
    // one.
    const int index = weaponSlotIndexOfKey(numberKeyOfWeapon(currentRighWeaponName));
    const Shared<inventoryInfo> record = lastWeaponSlotNamed(currentRighWeaponName);
    if (index < 0 || !record) return;
    activatingDualWeaponSlot = false;
    updateWeaponSlotInfo(index, record, nullptr, {});
}

void inventoryManager::updateDualWeaponSlotInfo(const std::string& currentRighWeaponName,
                                                const std::string& currentLeftWeaponName) {
    // The pair takes the slot of its right weapon's number key; without such a slot nothing
    // changes.
    const int pairIndex = weaponSlotIndexOfKey(numberKeyOfWeapon(currentRighWeaponName));
    if (pairIndex < 0) return;
    const Shared<secondaryWeaponSlotInfo> target = secondaryWeaponSlotInfoList[pairIndex];
    // Read before updateWeaponSlotInfo puts the new pair in the slot, as these are the weapons
    // that may need another place.
    const Ref<playerWeaponSystem> formerMain = target->weaponSystem;
    const Ref<playerWeaponSystem> formerLeft = target->secondaryWeaponSystem;

    // Both leave their other slots before the pair is written, so neither shows twice. That can
    // also free a slot for the former weapons.
    takeWeaponOutOfOtherSlots(currentRighWeaponName, target);
    takeWeaponOutOfOtherSlots(currentLeftWeaponName, target);

    const Ref<IKWeaponSystem> left = weaponsManager->getIKWeaponSystem(currentLeftWeaponName);
    activatingDualWeaponSlot = true;
    updateWeaponSlotInfo(pairIndex, lastWeaponSlotNamed(currentRighWeaponName), nullptr,
                         left->getWeaponSystemManager());
    activatingDualWeaponSlot = false;

    // What the slot held before moves on to free slots, unless it is part of the new pair.
    const auto notInPair = [&](Ref<playerWeaponSystem> weapon) {
        const std::string name = weapon->getWeaponSystemName();
        return name != currentRighWeaponName && name != currentLeftWeaponName;
    };
    const auto moveSingle = [&](Ref<playerWeaponSystem> weapon) {
        if (weapon && notInPair(weapon))
            fillFirstFreeWeaponSlot(lastWeaponSlotNamed(weapon->getWeaponSystemName()), {}, false);
    };
    // Counted after the pair is in place, because the steps before it can change which slots are
    // in use.
    int free = 0;
    for (const Shared<secondaryWeaponSlotInfo>& slot : secondaryWeaponSlotInfoList)
        free += !slot->slotActive;
    if (free <= 1 && formerMain && formerLeft)
        fillFirstFreeWeaponSlot(lastWeaponSlotNamed(formerMain->getWeaponSystemName()), formerLeft, true);
    else if (free <= 1)
        moveSingle(formerMain ? formerMain : formerLeft);
    else {
        // With two or more free slots each former weapon gets its own, and moveSingle passes over
        // one that is missing or belongs to the new pair.
        moveSingle(formerMain);
        moveSingle(formerLeft);
    }
}

/// A weapon that joins a pair leaves the other slots: a pair it was part of keeps its other weapon, single.
void inventoryManager::takeWeaponOutOfOtherSlots(const std::string& name, Shared<secondaryWeaponSlotInfo> pairSlot) {
    Shared<secondaryWeaponSlotInfo> holder;
    bool pairMember = false;
    bool pairMain = false;
    for (const Shared<secondaryWeaponSlotInfo>& slot : secondaryWeaponSlotInfoList) {
        // The slot being filled with the pair is not searched, or the weapon would be taken out of
        // its new place.
        if (slot == pairSlot) continue;
        if (slot->Name == name || slot->rightWeaponName == name || slot->leftWeaponName == name) holder = slot;
        pairMember = pairMember || slot->rightWeaponName == name || slot->leftWeaponName == name;
        pairMain = pairMain || slot->rightWeaponName == name;
    }
    if (!holder) return;
    const int index = secondaryWeaponSlotInfoList.indexOf(holder);
    activatingDualWeaponSlot = false;
    // For a slot with A right and B left, taking A rewrites the slot with B, looked up by name,
    // and taking B rewrites it with A, whose record the slot already holds as weaponInventoryInfo.
    // A slot that held just the one weapon is released.
    if (!pairMember)
        releaseWeaponSlot(holder);
    else if (pairMain)
        updateWeaponSlotInfo(index, lastWeaponSlotNamed(holder->leftWeaponName), nullptr, {});
    else
        updateWeaponSlotInfo(index, holder->weaponInventoryInfo, nullptr, {});
}

} // namespace game
