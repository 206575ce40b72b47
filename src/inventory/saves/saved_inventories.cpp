// Loading a player's inventory and the bank from their save files.

#include "foundation/scene/game_manager.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/saves/save_lists.h"

namespace game {

using namespace saves;

namespace {

/// Saves store catalogue indices; one that this scene's catalogue lacks names nothing, and its entry is dropped.
List<inventoryListElement> asListElements(const List<persistanceInventoryObjectInfo>& saved, bool keepEquipped) {
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>();
    List<inventoryListElement> elements;
    for (const persistanceInventoryObjectInfo& object : saved) {
        // Without a catalogue in the scene no index can be checked, so every entry is dropped with
        // a warning and the result is empty.
        if (!catalogue || !catalogue->inventoryList.hasIndex(object.elementIndex)) {
            logWarning(fmt::format("The saved \"{}\" names entry {} of the catalogue, which has no such entry; it is "
                                   "left out",
                                   object.name, object.elementIndex));
            continue;
        }
        // The equipped mark survives only when the caller asks for it: a player's objects keep
        // theirs, while the bank's come back unequipped whatever the file says.
        elements.add({.name = object.name,
                      .amount = object.amount,
                      .infiniteAmount = object.infiniteAmount,
                      .inventoryObjectName = object.inventoryObjectName,
                      .elementIndex = object.elementIndex,
                      .isEquipped = keepEquipped && object.isEquipped});
    }
    return elements;
}

} // namespace

// Returns the player's objects and, as a side effect, sets the slot count on the given inventory
// manager. When no save is chosen or the player has no entry in it, the manager is not touched and
// keeps its own count.
List<inventoryListElement> gameManager::loadPlayerInventoryList(int playerID,
                                                                Ref<inventoryManager> playerInventoryManager) {
    inventorySaveList = readList<persistanceInventoryListBySaveSlotInfo>(saveInventoryPath());
    if (!chooseSaveNumberToLoad()) return {};
    const persistanceInventoryListBySaveSlotInfo save = lastOf(inventorySaveList, lastSaveNumber);
    // An index tells a missing player from an empty entry; with lastOf, the slot count of an empty
    // record would be put on the manager.
    const int index = lastIndexOf(save.playerInventoryList, playerID);
    if (index < 0) return {};
    const persistanceInventoryListByPlayerInfo& player = save.playerInventoryList[index];
    const List<inventoryListElement> elements = asListElements(player.inventoryObjectList, true);
    // The count is the saved one, even when asListElements has left out some of the objects.
    playerInventoryManager->setInventorySlotAmountValue(player.inventorySlotAmount);
    if (showDebugLoadedInventoryInfo)
        logInfo(fmt::format("Inventory loaded from save {} for player {}: {} objects in {} slots", lastSaveNumber,
                            playerID, elements.size(), player.inventorySlotAmount));
    return elements;
}

// Chooses the save in the same way as the player's inventory does, but takes the first entry
// without comparing a player, and does not pass on the saved slot count.
List<inventoryListElement> gameManager::loadBankInventoryList() {
    const auto saves = readList<persistanceInventoryListBySaveSlotInfo>(saveBankInventoryPath());
    if (!chooseSaveNumberToLoad()) return {};
    const persistanceInventoryListBySaveSlotInfo save = lastOf(saves, lastSaveNumber);
    // lastOf gives an empty record when the file has no save of that number, so this covers a
    // missing save as well as one without entries. Index 0 below needs it.
    if (save.playerInventoryList.empty()) return {};
    const List<inventoryListElement> elements = asListElements(save.playerInventoryList[0].inventoryObjectList, false);
    if (showDebugLoadedBanKInventoryInfo)
        logInfo(fmt::format("Bank loaded from save {}: {} objects", lastSaveNumber, elements.size()));
    return elements;
}

} // namespace game
