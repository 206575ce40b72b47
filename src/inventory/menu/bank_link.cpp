#include "inventory/manager/inventory_manager.h"

#include "inventory/bank/inventory_bank_manager.h"

namespace game {

// The bank box reaches the bank's menu through the player's inventory.

void inventoryManager::setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankSceneObject) {
    bankManager->setCurrentInventoryBankSystem(inventoryBankSceneObject);
    bankManager->setCurrentPlayer(object);
}

void inventoryManager::openOrCloseInventoryBankMenu(bool state) { bankManager->openOrCloseInventoryBankMenu(state); }

} // namespace game
