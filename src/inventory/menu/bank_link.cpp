#include "inventory/manager/inventory_manager.h"

namespace game {

// The bank box reaches the bank's menu through the player's inventory.

void inventoryManager::setCurrentInventoryBankSystem(Ref<SceneObject> /*inventoryBankSceneObject*/) {
    notBuilt("inventoryBankManager::setCurrentInventoryBankSystem");
}

void inventoryManager::openOrCloseInventoryBankMenu(bool /*state*/) {
    notBuilt("inventoryBankManager::openOrCloseInventoryBankMenu");
}

} // namespace game
