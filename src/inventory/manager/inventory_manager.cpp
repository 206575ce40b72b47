/*
 * Brings the inventory up in two stages and then drives its open menu. onCreate gathers the
 * references and loads the save; onStart turns the start list into slots, then builds the widgets,
 * the closed menu and the weapon bar on top of them. The flag initiatingInventory is raised in the
 * first stage and lowered at the end of the second. After that, onFrame works only while the menu
 * is open.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/references.h"
#include "common/showing.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// After the weapons manager's start (order 1), which registers the weapons owned then: started first, the inventory
// would equip its weapons, and the manager would register each of them once more.
COMPONENT(inventoryManager,
          FIELDS(inventoryEnabled, usedByAI, inventoryList, infiniteSlots, (inventorySlotAmount, "", 0),
                 infiniteAmountPerSlot, (amountPerSlot, "", 0), objectIcon, inventoryListContent, fullInventoryMessage,
                 (fullInventoryMessageTime, "s", 0), equipWeaponsWhenPicked, customAmountToUSe,
                 mainInventoryListManager, weaponsManager, playerControllerManager, pauseManager, playerInput,
                 gameSystemManager, mainGameManager, usingDevicesManager, bankManager),
          STATE(menuIconElementList, initiatingInventory, currentPickUpObjectInfo, inventoryAmountNotTaken,
                duplicateObject, bucle),
          METHODS(tryToPickUpObjectByName, setCustomAmountToUse, showInventoryFullMessage, addInventoryExtraSpace,
                  updateAmountsInventoryPanel, addNewInventoryObject, updateComponent),
          ORDER(2));

void inventoryManager::onCreate() {
    fillFromScene(mainInventoryListManager, gameSystemManager, mainGameManager);
    fillFrom(object, weaponsManager, playerControllerManager, pauseManager, playerInput, usingDevicesManager);
    if (!inventoryEnabled) return;
    initiatingInventory = true;
    // A save replaces the start list, so it has to be loaded before onStart builds the slots from
    // that list.
    loadSavedInventory();
}

void inventoryManager::onStart() {
    fillFromScene(mainInventoryListManager); // The catalogue may be created after the player.
    // A bank manager that is already set is kept; the catalogue's is only the fallback.
    if (!bankManager && mainInventoryListManager) bankManager = mainInventoryListManager->getMainInventoryBankManager();
    // For an AI the start ends here, with no slots built from the start list and no widgets or
    // weapon bar made.
    if (!inventoryEnabled || usedByAI) return;
    setActiveIfPresent(objectIcon, false);
    buildSlotsFromStartList();
    normaliseSlots();
    // Comes after the two steps above, so that widgets are made for the list as those leave it.
    recreateWidgets();
    startWithMenuClosed();
    if (storePickedWeaponsOnInventory)
        buildWeaponBar();
    else
        setActiveIfPresent(inventoryWeaponsSlots, false);
    // Runs once the slots exist, because the weapon system is stored in each weapon's own slot
    // record and found by its name.
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->isWeapon) slot->IKWeaponManager = weaponsManager->getIKWeaponSystem(slot->Name);
    initiatingInventory = false;
}

void inventoryManager::onFrame() {
    if (!inventoryEnabled || usedByAI || !inventoryOpened) return;
    rotateObjectInCamera();
    zoomObjectInCamera();
    stepNumberOfObjectsToUse();
    // While an object is being examined, dragging is not checked, so turning that object cannot
    // start a drag onto the bar.
    if (!examiningObject) checkWeaponDragging();
}

} // namespace game
