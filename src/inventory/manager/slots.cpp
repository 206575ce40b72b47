/*
 * Takes picked-up units into the slots and answers how much room is left. `tryToPickUpObject`
 * first puts the whole amount in one slot, even beyond the limit, then lets `normaliseSlots`
 * spread the excess and count what found no place. The room queries share a few helpers that
 * search the list by kind or by an amount of 0, with -1 meaning that nothing was found.
 * `infiniteSlots` and `infiniteAmountPerSlot` bypass most of the limits.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "weapons/manager/player_weapons_manager.h"

#include <algorithm>

namespace game {

// Picking up, room and the full message. A slot with an amount of 0 is empty.

int inventoryManager::tryToPickUpObject(Shared<inventoryInfo> inventoryObjectToPickup) {
    // Returns the units taken. With a limit of 10, a slot of 7 and a pick-up of 5, the slot goes
    // to 12 and is split into 10 and 2. If no slot is left for the 2, they count as not taken and
    // the result is 3.
    inventoryAmountNotTaken = 0;
    currentPickUpObjectInfo = copyOf(inventoryObjectToPickup);
    const Shared<inventoryInfo> picked = currentPickUpObjectInfo;
    const Ref<SceneObject> kind = picked->inventorySceneObject;
    const int held = kind ? inventoryList.indexWhere(
                                [&](const Shared<inventoryInfo>& slot) { return slot->inventorySceneObject == kind; })
                          : -1;
    if (infiniteAmountPerSlot) {
        if (held >= 0)
            addToSlot(inventoryList[held], *picked);
        else
            addObjectToInventory(picked, picked->amount, -1);
    } else if (freeSpaceInSlot(kind) >= 0) {
        // The excess that the first partly filled slot of the kind cannot take is moved on by the split.
        const int lastAmount = inventoryList[lastSlotIndexOf(kind)]->amount;
        // A last slot that is exactly full also comes here, as its free space is 0 and not -1; the
        // split then moves everything added.
        addToSlot(inventoryList.find([&](const Shared<inventoryInfo>& slot) {
            return slot->inventorySceneObject == kind && slot->amount == lastAmount;
        }),
                  *picked);
    } else if (getNumberOfFreeSlots() <= 0) {
        inventoryAmountNotTaken = picked->amount;
    } else {
        addObjectToInventory(picked, picked->amount, -1);
    }
    normaliseSlots();
    const int taken = picked->amount - inventoryAmountNotTaken;
    // Cleared only after the split, which compares kinds with it to count units not taken. Later
    // additions then leave the count alone.
    currentPickUpObjectInfo = nullptr;
    if (infiniteSlots) {
        // Widgets must exist before `checkEmptySlots` pairs them with slots by index.
        createMissingWidgets();
        checkEmptySlots();
    }
    updateAmountsInventoryPanel();
    checkCurrentUseInventoryObject();
    if (equipWeaponsWhenPicked && taken > 0 && weaponsManager->drawWeaponWhenPicked &&
        inventoryObjectToPickup->canBeEquiped) {
        // Equipping works on the selected object, so a copy of the picked one becomes the
        // selection first.
        currentInventoryObject = copyOf(inventoryObjectToPickup);
        equipCurrentObject();
    }
    if (examiningObject) examineCurrentObject(false);
    return taken;
}

void inventoryManager::tryToPickUpObjectByName(std::string objectName) {
    Shared<inventoryInfo> kind = mainInventoryListManager->getInventoryInfoFromName(objectName);
    if (!kind) return;
    // The catalogue's own entry carries the amount, as the weapons manager relies on.
    kind->amount = customAmountToUSe;
    tryToPickUpObject(kind);
    customAmountToUSe = 1;
}

// The cast drops the fraction, so 2.9 gives 2.
void inventoryManager::setCustomAmountToUse(float customAmount) { customAmountToUSe = static_cast<int>(customAmount); }

// A partly filled slot of any kind counts as room, even for an object of another kind.
// `checkIfObjectCanBeStored` answers for one kind.
bool inventoryManager::isInventoryFull() const {
    if (infiniteSlots || infiniteAmountPerSlot) return false;
    return !inventoryList.any([&](const Shared<inventoryInfo>& slot) { return slot->amount < amountPerSlot; });
}

bool inventoryManager::checkIfObjectCanBeStored(Ref<SceneObject> inventoryObjectMesh, int amountToStore) const {
    if (infiniteSlots) return true;
    const int freeSlots = getRealAmountOfFreeSlots();
    const int free = freeSpaceInSlot(inventoryObjectMesh);
    // A slot of the kind takes any amount when slots are unlimited in size: a pick-up adds it there whole.
    if (infiniteAmountPerSlot && lastSlotIndexOf(inventoryObjectMesh) >= 0) return true;
    // Without an empty slot, the whole amount has to fit in the last slot of the kind.
    if (freeSlots == 0 && (free <= 0 || free < amountToStore || amountPerSlot < amountToStore)) return false;
    // With a limit of 10, a last slot of 7 and two empty slots, the room is 3 + 20 = 23. The `max`
    // keeps the -1 of an absent kind from lowering the sum.
    if ((free <= 0 && freeSlots <= 0) || !infiniteAmountPerSlot)
        return amountToStore <= std::max(free, 0) + freeSlots * amountPerSlot;
    return true;
}

void inventoryManager::showInventoryFullMessage() { restart(fullMessage, fullMessageFor(fullInventoryMessageTime)); }

// Runs as a coroutine: the caller goes on while the message waits to be hidden.
Sequence inventoryManager::fullMessageFor(float seconds) {
    setActiveIfPresent(fullInventoryMessage, true);
    co_await platform::seconds(seconds);
    setActiveIfPresent(fullInventoryMessage, false);
}

// The new slots are appended, so their widgets also land at matching indices. A negative amount
// lowers the count but removes no slot.
void inventoryManager::addInventoryExtraSpace(int amount) {
    if (infiniteSlots) return;
    inventorySlotAmount += amount;
    checkRemainigEmptyInventorySlots();
    for (int i = 0; i < std::min(inventorySlotAmount, inventoryList.size()); ++i)
        if (!inventoryList[i]->button) createInventoryIcon(inventoryList[i], i);
}

bool inventoryManager::inventoryContainsObject(Ref<SceneObject> objectToCheck) const {
    return objectToCheck && inventoryList.any([&](const Shared<inventoryInfo>& slot) {
        return slot->inventorySceneObject == objectToCheck && slot->amount > 0;
    });
}

// The 1 for `infiniteSlots` only means that there is room; it is not a count, so compare it with
// 0.
int inventoryManager::getNumberOfFreeSlots() const { return infiniteSlots ? 1 : getRealAmountOfFreeSlots(); }

int inventoryManager::getRealAmountOfFreeSlots() const {
    int free = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        free += slot->amount == 0;
    return free;
}

// -1 means no slot of the kind, 0 a full one; `tryToPickUpObject` depends on the difference.
int inventoryManager::freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh) const {
    const int last = lastSlotIndexOf(inventoryObjectMesh);
    return last < 0 ? -1 : amountPerSlot - inventoryList[last]->amount;
}

// Searches from the end because a split inserts the remainder behind the full slot: for 10, 10, 5
// it finds the 5. A null kind is turned away first, or it would match slots that have no kind.
int inventoryManager::lastSlotIndexOf(Ref<SceneObject> kind) const {
    if (!kind) return -1;
    for (int i = inventoryList.size() - 1; i >= 0; --i)
        if (inventoryList[i]->inventorySceneObject == kind) return i;
    return -1;
}

int inventoryManager::firstEmptySlotIndex() const {
    return inventoryList.indexWhere([](const Shared<inventoryInfo>& slot) { return slot->amount == 0; });
}

// Does not check the limit; with limited slots, `normaliseSlots` has to run afterwards.
void inventoryManager::addToSlot(Shared<inventoryInfo> slot, const inventoryInfo& picked) {
    slot->amount += picked.amount;
    slot->amountPerUnit = picked.amountPerUnit;
    if (slot->menuIconElement) updateAmount(slot->menuIconElement->amount, slot->amount);
}

// Adds the record without a widget; `createMissingWidgets` or `recreateWidgets` supplies one.
void inventoryManager::addNewInventoryObject() { inventoryList.add(Shared<inventoryInfo>::make()); }

} // namespace game
