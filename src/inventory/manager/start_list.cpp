/*
 * Carries an inventory between three forms: start list entries that point into the catalogue by
 * index, live slots copied from that catalogue, and a per-player record for saving.
 * loadSavedInventory has to run before buildSlotsFromStartList, because the slots are built from
 * whatever the list holds at that moment. Later edits to the list do not reach slots that already
 * exist. A record can be taken from the slots or from the list, and the save call here uses the
 * list.
 */
#include "inventory/manager/inventory_manager.h"

#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "inventory/catalogue/inventory_list_manager.h"

namespace game {

// buildSlotsFromStartList finds the kind by elementIndex alone, so a saved index is good only
// while the catalogue keeps its order.
RECORD(persistanceInventoryObjectInfo,
       FIELDS(name, amount, infiniteAmount, inventoryObjectName, elementIndex, isEquipped));
RECORD(persistanceInventoryListByPlayerInfo, FIELDS(playerID, inventorySlotAmount, inventoryObjectList));

CONCERN(inventoryManager,
        FIELDS(inventoryListManagerList, loadCurrentPlayerInventoryFromSaveFile, saveCurrentPlayerInventoryToSaveFile,
               inventoryManagerListString),
        STATE(persistanceInventoryObjectList),
        METHODS(saveCurrentInventoryListToFile, addNewInventoryObjectToInventoryListManagerList,
                setAddAllObjectEnabledState, setAddObjectEnabledState, getInventoryListManagerList));

// Loading, at creation: a saved inventory replaces the start list before the slots are built.

void inventoryManager::loadSavedInventory() {
    if (!loadCurrentPlayerInventoryFromSaveFile || !mainGameManager || !mainGameManager->loadEnabled) return;
    persistanceInventoryObjectList =
        mainGameManager->loadPlayerInventoryList(playerControllerManager->getPlayerID(), Ref<inventoryManager>(this));
    // Number 0 counts as a save here; a negative one leaves the start list as it was, even though
    // the load call has already run.
    if (mainGameManager->getLastSaveNumber() >= 0) inventoryListManagerList = persistanceInventoryObjectList;
}

void inventoryManager::buildSlotsFromStartList() {
    const List<Shared<inventoryInfo>>& catalogue = mainInventoryListManager->inventoryList;
    for (const inventoryListElement& entry : inventoryListManagerList) {
        if (!entry.addInventoryObject) continue;
        if (!catalogue.hasIndex(entry.elementIndex)) {
            // A save from another catalogue order, or a start list written for one.
            logWarning(fmt::format("Warning: the inventory of {} skips {}: its elementIndex {} is not in the scene's "
                                   "catalogue, which has {} kinds",
                                   object->path(), entry.name, entry.elementIndex, catalogue.size()));
            continue;
        }
        // A copy, because the lines below write into it. Two entries with elementIndex 3 and
        // amounts 5 and 10 give two independent slots, and the catalogue's kind 3 keeps its own
        // amount.
        const Shared<inventoryInfo> slot = copyOf(catalogue[entry.elementIndex]);
        slot->Name = entry.name;
        slot->amount = entry.amount;
        slot->isEquiped = entry.isEquipped;
        inventoryList.add(slot);
    }
    // Done after the loop, since removing entries while iterating over them would upset the
    // iteration. An entry skipped for its index stays in the list, as this tests only the flag.
    inventoryListManagerList.removeWhere([](const inventoryListElement& entry) { return !entry.addInventoryObject; });
}

// Saving.

persistanceInventoryListByPlayerInfo inventoryManager::getPersistanceInventoryList() const {
    persistanceInventoryListByPlayerInfo saved{.playerID = playerControllerManager->getPlayerID(),
                                               .inventorySlotAmount = inventorySlotAmount};
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        // Found through the scene object rather than the name, since buildSlotsFromStartList gives
        // the slot the entry's name, which can differ from the kind's.
        const int index =
            mainInventoryListManager->getInventoryIndexFromInventorySceneObject(slot->inventorySceneObject);
        // A slot with no kind in the catalogue is left out of the record; its negative index must
        // not reach the lookup below.
        if (index < 0) continue;
        saved.inventoryObjectList.add({.name = slot->Name,
                                       .amount = slot->amount,
                                       .infiniteAmount = slot->infiniteAmount,
                                       .inventoryObjectName = mainInventoryListManager->inventoryList[index]->Name,
                                       .elementIndex = index,
                                       .isEquipped = slot->isEquiped});
    }
    return saved;
}

// Takes the same record from the start list, whose entries already hold their index and kind name,
// so no catalogue search is needed and no entry is left out.
persistanceInventoryListByPlayerInfo inventoryManager::getPersistanceInventoryListElement() const {
    persistanceInventoryListByPlayerInfo saved{.playerID = playerControllerManager->getPlayerID(),
                                               .inventorySlotAmount = inventorySlotAmount};
    for (const inventoryListElement& entry : inventoryListManagerList)
        saved.inventoryObjectList.add({.name = entry.name,
                                       .amount = entry.amount,
                                       .infiniteAmount = entry.infiniteAmount,
                                       .inventoryObjectName = entry.inventoryObjectName,
                                       .elementIndex = entry.elementIndex,
                                       .isEquipped = entry.isEquipped});
    return saved;
}

void inventoryManager::saveCurrentInventoryListToFile() {
    if (mainGameManager->saveNumberToLoad <= 0) {
        logInfo("Configure a valid save number in the Game Manager inspector, between 1 and infinite");
        return;
    }
    mainGameManager->savePlayerInventoryList(getPersistanceInventoryListElement(), mainGameManager->saveNumberToLoad);
}

// The loop runs over the present slots, so the argument does not decide how many are filled. With
// 10 slots, a list of 4 fills slots 0 to 3 and empties 4 to 9; of a list of 12, the last two are
// not taken over.
void inventoryManager::setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList) {
    // A shorter list leaves the remaining slots empty, rather than reading past its end.
    for (int i = 0; i < inventoryList.size(); ++i) {
        if (newInventoryList.hasIndex(i)) {
            inventoryList[i] = copyOf(newInventoryList[i]);
        } else {
            inventoryList[i] = Shared<inventoryInfo>::make();
            inventoryList[i]->resetInventoryInfo();
        }
    }
    checkEmptySlots();
}

// Editing the start list (authoring calls).

void inventoryManager::addNewInventoryObjectToInventoryListManagerList() {
    inventoryListManagerList.add({.name = "New Object"});
}

void inventoryManager::setAddAllObjectEnabledState(bool state) {
    for (inventoryListElement& entry : inventoryListManagerList)
        entry.addInventoryObject = state;
}

void inventoryManager::setAddObjectEnabledState(int objectIndex) {
    // objectIndex is a position in the start list, not in the catalogue or among the slots, and
    // has to be in range.
    inventoryListElement& entry = inventoryListManagerList[objectIndex];
    entry.addInventoryObject = !entry.addInventoryObject;
}

void inventoryManager::setEquippedObjectState(int objectIndex, bool state) {
    inventoryListManagerList[objectIndex].isEquipped = state;
}

void inventoryManager::setEquippedObjectState(int objectIndex) {
    inventoryListElement& entry = inventoryListManagerList[objectIndex];
    entry.isEquipped = !entry.isEquipped;
}

// Rebuilds the names in catalogue order, so position i in the result is the name of the kind with
// elementIndex i. Clearing first keeps a second call from listing the names twice.
void inventoryManager::getInventoryListManagerList() {
    inventoryManagerListString.clear();
    for (const Shared<inventoryInfo>& kind : mainInventoryListManager->inventoryList)
        inventoryManagerListString.add(kind->Name);
}

} // namespace game
