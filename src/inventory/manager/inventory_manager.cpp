#include "inventory/manager/inventory_manager.h"

namespace game {

// After the weapons manager's start (order 1), which registers the weapons owned then: started first, the inventory
// would equip its weapons, and the manager would register each of them once more.
COMPONENT(inventoryManager,
          FIELDS(inventoryEnabled, usedByAI, inventoryList, infiniteSlots, (inventorySlotAmount, "", 0),
                 infiniteAmountPerSlot, (amountPerSlot, "", 0), objectIcon, inventoryListContent,
                 fullInventoryMessage, (fullInventoryMessageTime, "s", 0), equipWeaponsWhenPicked, customAmountToUSe,
                 mainInventoryListManager, weaponsManager, playerControllerManager, pauseManager, playerInput,
                 gameSystemManager, mainGameManager, usingDevicesManager, bankManager),
          STATE(menuIconElementList, initiatingInventory, currentPickUpObjectInfo, inventoryAmountNotTaken,
                duplicateObject, bucle),
          ORDER(2));

void inventoryManager::onCreate() { notBuilt("inventoryManager::onCreate"); }
void inventoryManager::onStart() { notBuilt("inventoryManager::onStart"); }
void inventoryManager::onFrame() {}

void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (weaponSlotsParentOutOfInventory) weaponSlotsParentOutOfInventory->setActive(state);
}

} // namespace game
