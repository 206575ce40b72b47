// A save also keeps the player's weapons and inventory and the scene's bank, under the save's number.

#include "inventory/stations/save_game_system.h"

#include "foundation/devices/electronic_device.h"
#include "foundation/scene/game_manager.h"
#include "inventory/bank/inventory_bank_manager.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/manager/inventory_manager.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// True also covers having nothing to write: no player, no weapons manager, or a manager whose
// weapons are not kept in saves. The caller folds the result into its own, so false here must mean
// a failed file and nothing else.
bool saveGameSystem::saveWeaponsInfo(Ref<SceneObject> player, int saveNumber) {
    const Ref<playerWeaponsManager> weapons = player ? player->get<playerWeaponsManager>() : nullptr;
    if (!weapons || !weapons->saveCurrentPlayerWeaponsToSaveFile) return true;
    // The attachments are written only after the weapon list has been; a failed list ends it
    // there.
    return gameSystemManager->savePlayerWeaponList(weapons->getPersistanceWeaponInfoList(), saveNumber) &&
           gameSystemManager->savePlayerWeaponAttachments(weapons->getSavedAttachments(), saveNumber);
}

// Weapons, inventory and bank are tried in turn, and a failure in one does not stop the next. Each
// save call stands before `&& written` for that reason: the other way round, a failed weapon file
// would skip the inventory and the bank.
bool saveGameSystem::savePlayerRecords(int saveNumber) {
    const Ref<SceneObject> player = currentPlayer();
    bool written = saveWeaponsInfo(player, saveNumber);
    if (const Ref<inventoryManager> inventory = player ? player->get<inventoryManager>() : nullptr;
        inventory && inventory->saveCurrentPlayerInventoryToSaveFile)
        written =
            gameSystemManager->savePlayerInventoryList(inventory->getPersistanceInventoryList(), saveNumber) && written;
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>();
    const Ref<inventoryBankManager> bank = catalogue ? catalogue->getMainInventoryBankManager() : nullptr;
    if (!bank || !bank->saveCurrentBankInventoryToSaveFile) return written;
    // The bank gets the player before its list is asked for. Without a player the bank is still
    // saved.
    if (player) bank->setCurrentPlayer(player);
    return gameSystemManager->saveBankInventoryList(bank->getPersistanceInventoryList(), saveNumber) && written;
}

} // namespace game
