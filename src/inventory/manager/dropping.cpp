/*
 * Takes units out of slots, to be dropped into the scene, discarded or moved to the bank. The drop
 * and discard calls choose a slot as currentInventoryObject and a number as numberOfObjectsToUse,
 * then hand over to dropCurrentUnits, which reads both. That one lowers the slot, spawns the
 * pickups if asked, clears or tops up the slot, and then puts the list and the menu in order.
 * Moving to the bank goes its own way and refuses a number that the slot cannot cover.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "foundation/devices/device_string_action.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/pickups/pick_up_object.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

namespace {

/// Most drops from one slot by `dropAllInventory`: a guard against a slot that never empties.
constexpr int dropGuard = 100;

} // namespace

// With the number menu active, a slot of several units takes two calls: the first opens the menu
// at this position, the second finds it shown there and drops the chosen number. A single unit
// goes at once.
void inventoryManager::dropCurrentObject(Ref<Widget> menuPosition) {
    const bool chooseAmount =
        activeNumberOfObjectsToUseMenu && (!currentInventoryObject || currentInventoryObject->amount > 1);
    if (!chooseAmount) return dropCurrentUnits(true);
    if (!numberMenuShownAt(menuPosition)) return enableNumberOfObjectsToUseMenu(menuPosition);
    dropCurrentUnits(true);
    disableNumberOfObjectsToUseMenu();
}

void inventoryManager::dropAllUnitsObjectAtOnce() {
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentUnits(true);
}

void inventoryManager::discardCurrentObject() {
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    dropCurrentUnits(false);
}

void inventoryManager::dropEquipByName(const std::string& equipName, int amount) {
    Shared<inventoryInfo> equipped;
    // The loop does not stop at a match, so of several equipped slots with this name the last one
    // is used.
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->canBeEquiped && slot->isEquiped && slot->Name == equipName) equipped = slot;
    if (!equipped) return;
    currentInventoryObject = equipped;
    numberOfObjectsToUse = amount;
    dropCurrentUnits(false); // The weapons manager drops the weapon itself.
}

void inventoryManager::dropAllInventory() {
    if (!object->isInScene()) return;
    for (int i = 0; i < inventoryList.size(); ++i) {
        // The slot is looked up anew on each pass: once it runs empty, checkEmptySlots moves
        // filled slots forward, and index i may hold another one that has to be dropped too.
        for (int drops = 0; inventoryList.hasIndex(i) && inventoryList[i]->amount > 0; ++drops) {
            if (drops > dropGuard) return;
            currentInventoryObject = inventoryList[i];
            dropCurrentUnits(true);
        }
    }
}

void inventoryManager::dropCurrentUnits(bool instantiateInventoryObjectTemplate) {
    if (!currentInventoryObject || currentInventoryObject->amount <= 0) return;
    // Held here because removeButton forgets the current object, while the steps after it still
    // need the slot.
    const Shared<inventoryInfo> slot = currentInventoryObject;
    // A slot never gives more than it holds: the units spawned are those taken out.
    numberOfObjectsToUse = std::min(numberOfObjectsToUse, slot->amount);
    // With 5 chosen and 3 in the slot, the number has become 3 and the slot goes to 0.
    slot->amount -= numberOfObjectsToUse;
    // Has to run before removeButton below, as dropObject reads the kind and name from the current
    // object.
    if (instantiateInventoryObjectTemplate) spawnDroppedUnits(*slot);

    if (slot->amount <= 0) {
        // A weapon is unequipped only when its last unit goes; a partial drop leaves it equipped.
        if (slot->canBeEquiped && slot->isEquiped && slot->isWeapon) {
            weaponsManager->unequipWeapon(slot->Name, false);
            slot->isEquiped = false;
            if (slot->menuIconElement) setActiveIfPresent(slot->menuIconElement->equipedIcon, false);
        }
        removeButton(slot);
    } else {
        if (slot->menuIconElement) updateAmount(slot->menuIconElement->amount, slot->amount);
        if (combineElementsAtDrop && !infiniteAmountPerSlot) refillSlotAfterDrop(slot);
    }
    normaliseSlots();
    checkEmptySlots();
    resetAndDisableNumberOfObjectsToUseMenu();
    checkCurrentUseInventoryObject();
}

// Dropping 3 units makes either one pickup that carries 3 or three pickups of 1, depending on
// setTotalAmountWhenDropObject.
void inventoryManager::spawnDroppedUnits(const inventoryInfo& slot) {
    Ref<SceneObject> dropTemplate = mainInventoryListManager->dropTemplateOf(slot.inventorySceneObject);
    if (!dropTemplate) dropTemplate = emptyInventoryTemplate;
    const Vec3 base = object->position() + object->forward() + object->up();
    if (setTotalAmountWhenDropObject) return dropObject(dropTemplate, base, numberOfObjectsToUse);
    for (int unit = 0; unit < numberOfObjectsToUse; ++unit)
        dropObject(dropTemplate, base, 1);
}

void inventoryManager::dropObject(Ref<SceneObject> dropTemplate, Vec3 position, int amount) {
    // The test is on units, not pickups, so a single pickup that carries several is scattered as
    // well.
    if (numberOfObjectsToUse > 1) position += Random().insideUnitSphere() * maxRadiusToInstantiate;
    const Ref<SceneObject> dropped = clone(dropTemplate, position, Quat::identity);
    const Ref<inventoryObject> carried = dropped->getInChildren<inventoryObject>(Search::includeHidden);
    if (!carried) return;
    // The pickup gets a copy because the slot itself may be emptied right afterwards. The slot's
    // amount is already lowered by now, so the dropped units are passed on separately.
    carried->inventoryObjectInfo = copyOf(currentInventoryObject);
    givePickupItsUnits(dropped, currentInventoryObject->amountPerUnit, amount);
    dropped->setName(currentInventoryObject->Name + " (inventory)");
    if (const Ref<deviceStringAction> label = dropped->getInChildren<deviceStringAction>(Search::includeHidden))
        label->deviceName = currentInventoryObject->Name;
}

void inventoryManager::givePickupItsUnits(Ref<SceneObject> dropped, int amountPerUnit, int amount) {
    const Ref<pickUpObject> pickup = dropped->getInChildren<pickUpObject>(Search::includeHidden);
    if (!pickup) return;
    pickup->amountPerUnit = amountPerUnit;
    pickup->useAmountPerUnit = amountPerUnit > 0;
    pickup->setPickUpAmount(amount);
}

/// Tops the slot up from a later slot of the same name, so that partly filled slots do not multiply.
void inventoryManager::refillSlotAfterDrop(Shared<inventoryInfo> slot) {
    const int at = inventoryList.indexOf(slot);
    Shared<inventoryInfo> partner;
    // The nearest later slot that is only partly filled is preferred; failing that, the search
    // below takes the last full one.
    for (int i = at + 1; i < inventoryList.size() && !partner; ++i)
        if (inventoryList[i]->Name == slot->Name && inventoryList[i]->amount < amountPerSlot)
            partner = inventoryList[i];
    for (int i = inventoryList.size() - 1; i > at && !partner; --i)
        if (inventoryList[i]->Name == slot->Name && inventoryList[i]->amount == amountPerSlot)
            partner = inventoryList[i];
    if (!partner) return;
    // With 10 per slot and 4 left here, a partner of 10 gives 6 and keeps 4, while a partner of 3
    // gives everything, leaving 7 here, and is emptied.
    const int room = amountPerSlot - slot->amount;
    if (room < partner->amount) {
        partner->amount -= room;
        slot->amount += room;
    } else {
        slot->amount += partner->amount;
        removeButton(partner);
    }
    updateAmountsInventoryPanel();
}

// The index must be valid. Asking for 5 from a slot of 3 moves nothing and shows a message, where
// a drop would settle for 3. Either way no object is current afterwards.
void inventoryManager::moveObjectToBank(int objectToMoveIndex, int amountToMove) {
    const Shared<inventoryInfo> slot = inventoryList[objectToMoveIndex];
    currentInventoryObject = slot;
    if (amountToMove > 1 && slot->amount < amountToMove) {
        useMessage(nonNeededAmountAvaliable);
    } else {
        // The weapon is unequipped even when only some of its units move, and before they are
        // taken, while the slot still holds its kind.
        if (slot->canBeEquiped && slot->isEquiped && slot->isWeapon) unEquipCurrentObject();
        takeUnitsFromSlot(slot, amountToMove);
        normaliseSlots();
        checkEmptySlots();
    }
    currentInventoryObject = nullptr;
}

} // namespace game
