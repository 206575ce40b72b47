#include "inventory/manager/inventory_manager.h"

namespace game {

RECORD(persistanceInventoryObjectInfo,
       FIELDS(name, amount, infiniteAmount, inventoryObjectName, elementIndex, isEquipped));
RECORD(persistanceInventoryListByPlayerInfo, FIELDS(playerID, inventorySlotAmount, inventoryObjectList));

CONCERN(inventoryManager,
        FIELDS(inventoryListManagerList, loadCurrentPlayerInventoryFromSaveFile, saveCurrentPlayerInventoryToSaveFile,
               inventoryManagerListString),
        STATE(persistanceInventoryObjectList));

} // namespace game
