/*
 * Runs the bank menu's life: tying it to a player and a bank, opening and closing it, keeping the
 * icons in step with the entries, and listing the contents for saving. The bank side works on
 * currentBankInventoryList; the player side is a set of copies rebuilt from the player's
 * inventory. setCurrentPlayer and setCurrentInventoryBankSystem must come before opening, which
 * uses what they set. After a move, refreshBothSides binds entries to icons again, because presses
 * and drops find an entry through its button. Each frame, onFrame updates the preview and held
 * buttons before the pointers.
 */
#include "inventory/bank/inventory_bank_manager.h"

#include "common/references.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "inventory/bank/inventory_bank_system.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

// The zoom limits are fields of view, so they run opposite to their names: zooming in narrows the
// angle down to maxZoomValue and zooming out widens it up to minZoomValue. With limits of 20 and
// 60 degrees, 20 belongs in maxZoomValue.
COMPONENT(inventoryBankManager,
          FIELDS(inventoryListManagerList, inventoryMenu, playerInventorySlots, bankInventorySlots,
                 playerInventorySlotsContent, bankInventorySlotsContent, playerInventorySlot, bankInventorySlot,
                 playerInventoryScrollbar, bankInventoryScrollbar, numberOfElementsWindow, numberOfObjectsToUseText,
                 inventoryCamera, (zoomSpeed, "degrees/s", 0), (maxZoomValue, "degrees", 0, 180),
                 (minZoomValue, "degrees", 0, 180), rotationSpeed, inventoryMenuRenderTexture, lookObjectsPosition,
                 slotToMove, menuBackground, inventoryObjectRenderPanel, useBlurUIPanel, useNumberOfElementsOnPressUp,
                 dropFullObjectsAmount, dragAndDropIcons, (timeToDrag, "s", 0),
                 (configureNumberObjectsToUseRate, "s", 0), loadCurrentBankInventoryFromSaveFile,
                 saveCurrentBankInventoryToSaveFile, mainInventoryManager, gameSystemManager),
          STATE(menuOpened, bankInventoryList, currentBankInventoryList, playerInventoryList, playerIconElementList,
                bankIconElementList, canDropObjectsToInventoryBank, useInventoryFromThisBank,
                currentInventoryBankSystem, persistanceInventoryObjectList, currentPlayer, playerControllerManager,
                playerInventoryManager, usingDevicesManager, playerInput, pauseManager, currentInventoryObject,
                currentInventoryObjectManager, objectInCamera, originalFov, numberOfObjectsToUse, currentAmountToMove,
                settingAmountObjectsToMove, addingObjectToUse, removinvObjectToUse, lastTimeAddObjectToUse,
                lastTimeRemoveObjectToUse, touching, lastTimeTouched, slotToMoveFound, slotFound,
                draggedFromPlayerInventoryList, draggedFromBankInventoryList, droppedInPlayerInventoryList,
                droppedInBankInventoryList, currentSlotToMoveInventoryObject, currentSlotFoundInventoryObject,
                objectToMoveIndex, objectFoundIndex, currentBankInventoryListIndex, currentObjectAlreadyInBankList,
                resetDragDropElementsEnabled, enableRotation, zoomingIn, zoomingOut, currentMaxZoomValue,
                currentMinZoomValue, touchPlatform, inventoryManagerListString),
          METHODS(setCurrentInventoryBankSystem, setCurrentPlayer, openOrCloseInventoryBankMenu, confirmIcon,
                  openOrCloseInventoryBankMenuByButton, confirmMoveObjects, confirmMoveAllObjects, cancelMoveObjects,
                  addObjectToUse, removeObjectToUse, startToAddObjectToUse, stopToAddObjectToUse,
                  startToRemoveObjectToUse, stopToRemoveObjectToUse, resetAndDisableNumberOfObjectsToUseMenu,
                  resetNumberOfObjectsToUse, enableObjectRotation, disableObjectRotation, zoomInEnabled, zoomInDisabled,
                  zoomOutEnabled, zoomOutDisabled, saveCurrentInventoryListToFile, getInventoryListManagerList,
                  addNewInventoryObjectToInventoryListManagerList, updateComponent));

namespace {

// Accepts a null target, so panels and marks that are not assigned are simply passed over.
void setShown(Ref<SceneObject> target, bool shown) {
    if (target) target->setActive(shown);
}

} // namespace

// Creation and start.

void inventoryBankManager::onCreate() {
    fillFromScene(gameSystemManager, mainInventoryManager);
    // Loading needs both this menu's own switch and the game manager's; with either off, the
    // authored list stays.
    if (!loadCurrentBankInventoryFromSaveFile || !gameSystemManager->loadEnabled) return;
    List<inventoryListElement> saved = gameSystemManager->loadBankInventoryList();
    // The saved list replaces the authored one only when there is a save number of zero or above.
    // onStart builds the bank from inventoryListManagerList, so the replacement has to be done by
    // then.
    if (gameSystemManager->getLastSaveNumber() >= 0) inventoryListManagerList = saved;
}

void inventoryBankManager::onStart() {
    // Taken before any zooming, since opening and closing the menu put the camera back to this
    // value.
    originalFov = inventoryCamera->fieldOfView;
    inventoryMenu->setActive(false);
    // The two slots are templates that createIcons clones, so they stay hidden themselves.
    playerInventorySlot->setActive(false);
    bankInventorySlot->setActive(false);
    bankInventoryList = buildBankList(mainInventoryManager, inventoryListManagerList);
    currentBankInventoryList = bankInventoryList;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Who uses it, and what the bank side shows.

void inventoryBankManager::setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankSceneObject) {
    // The object passed in must carry an inventoryBankSystem. Call this before opening the menu,
    // because the bank's icons are made from the list chosen here.
    currentInventoryBankSystem = inventoryBankSceneObject->get<inventoryBankSystem>();
    useInventoryFromThisBank = currentInventoryBankSystem->useInventoryFromThisBank;
    currentBankInventoryList =
        useInventoryFromThisBank ? currentInventoryBankSystem->getBankInventoryList() : bankInventoryList;
    // A bank with its own inventory only gives: touchBegan and confirmIcon then refuse the
    // player's icons, and swapWithFound leaves the player's object where it is.
    canDropObjectsToInventoryBank = !useInventoryFromThisBank;
    setShown(menuBackground, !useInventoryFromThisBank);
    setShown(inventoryObjectRenderPanel, !useInventoryFromThisBank);
}

// Has to run before the menu is opened or closed, as both use the pause manager, and opening also
// reads the player's inventory. The pause manager is reached through the player's input, so that
// is fetched first.
void inventoryBankManager::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    playerControllerManager = player->get<playerController>();
    playerInventoryManager = player->get<inventoryManager>();
    usingDevicesManager = player->get<usingDevicesSystem>();
    playerInput = player->get<playerInputManager>();
    pauseManager = playerInput->getPauseManager();
}

// Opening and closing.

void inventoryBankManager::openOrCloseInventoryBankMenu(bool state) {
    menuOpened = state;
    // The mark is taken off while the icon still exists; the icons are destroyed a few steps
    // below.
    if (currentInventoryObject && currentInventoryObject->menuIconElement)
        setShown(currentInventoryObject->menuIconElement->pressedIcon, false);
    pauseManager->openOrClosePlayerMenu(state, inventoryMenu, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState("Inventory Bank Manager", state);
    inventoryMenu->setActive(state);

    // Icons are destroyed on opening as well as on closing, so each opening builds them afresh
    // from the current entries.
    destroyIcons(playerIconElementList);
    destroyIcons(bankIconElementList);
    if (state) {
        // The player's entries must be copied before their icons are made, because createIcons
        // binds each icon to an entry in this list.
        rebuildPlayerSide();
        createIcons(playerInventoryList, playerInventorySlot, playerInventorySlotsContent, playerIconElementList);
        createIcons(currentBankInventoryList, bankInventorySlot, bankInventorySlotsContent, bankIconElementList);
        for (Ref<SceneObject> content : {playerInventorySlotsContent, bankInventorySlotsContent})
            if (const Ref<ScrollView> view = content->getInParents<ScrollView>()) view->setVerticalPosition(0.5f);
        playerInventoryScrollbar->setValue(1);
        bankInventoryScrollbar->setValue(1);
    }

    // The player's controls, camera and on-screen elements take the opposite of the menu's state,
    // so closing gives back what opening took away.
    pauseManager->showOrHideCursor(state);
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    playerControllerManager->changeScriptState(!state);
    pauseManager->usingSubMenuState(state);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);

    destroyPreview();
    hideAmountWindow();
    // Undoes any zoom left from the last object, so the next preview starts from the original
    // view.
    inventoryCamera->fieldOfView = originalFov;
    inventoryCamera->setEnabled(state);
    currentInventoryObject = nullptr;
    // Closing abandons a drag or a pending amount, so nothing half chosen is carried into the next
    // opening.
    if (!state) resetDragDropElements();
}

void inventoryBankManager::openOrCloseInventoryBankMenuByButton() {
    usingDevicesManager->useDevice();
    // menuOpened is read after useDevice, so the bank is told the state as it stands once that
    // call has returned.
    if (currentInventoryBankSystem) currentInventoryBankSystem->setUsingInventoryBankState(menuOpened);
}

// Icons.

void inventoryBankManager::rebuildPlayerSide() {
    // Copies let the menu attach buttons and icons without touching the inventory's own entries.
    // They do not follow later changes, so a move has to rebuild them. Every slot is copied in
    // order, which keeps an index here valid in the player's list.
    playerInventoryList.clear();
    for (Shared<inventoryInfo> slot : playerInventoryManager->inventoryList)
        playerInventoryList.add(copyOf(slot));
}

/// Icons for the entries that have none yet, at the end of the list.
void inventoryBankManager::createIcons(const List<Shared<inventoryInfo>>& entries, Ref<SceneObject> slotTemplate,
                                       Ref<SceneObject> content, List<Ref<inventoryMenuIconElement>>& icons) {
    // Starts at the number of icons already there: with 3 icons and 5 entries it makes indices 3
    // and 4, named "Inventory Object-4" and "Inventory Object-5".
    for (int index = icons.size(); index < entries.size(); ++index) {
        const Ref<SceneObject> copy = clone(slotTemplate);
        // The template is inactive, and so is its clone until this call.
        copy->setActive(true);
        copy->setParentLocal(content);
        copy->setLocalScale(Vec3::one);
        copy->setLocalPosition(Vec3::zero);
        copy->setName(fmt::format("Inventory Object-{}", index + 1));
        icons.add(copy->get<inventoryMenuIconElement>());
    }
    refreshIcons(entries, icons);
}

void inventoryBankManager::refreshIcons(const List<Shared<inventoryInfo>>& entries,
                                        const List<Ref<inventoryMenuIconElement>>& icons) {
    // Binds as many pairs as both lists have, so a difference in length never reads past either
    // end.
    for (int index = 0; index < entries.size() && index < icons.size(); ++index) {
        Shared<inventoryInfo> entry = entries[index];
        const Ref<inventoryMenuIconElement> icon = icons[index];
        showOnIcon(icon, *entry);
        // Every refresh takes the selection mark off, which is why getPressedButton tests the mark
        // before treating an entry as already selected.
        setShown(icon->pressedIcon, false);
        // This button is the key by which presses and drops find the entry, so an entry left
        // unbound could not be picked.
        entry->button = icon->button;
        entry->menuIconElement = icon;
    }
}

// The player side may have changed length after a move (an inventory without a slot limit), so its widgets are made
// to match before they are bound again; binding widget i to entry i alone left entries without a widget.
void inventoryBankManager::refreshBothSides() {
    rebuildPlayerSide();
    matchIconCount(playerInventoryList, playerInventorySlot, playerInventorySlotsContent, playerIconElementList);
    matchIconCount(currentBankInventoryList, bankInventorySlot, bankInventorySlotsContent, bankIconElementList);
    refreshIcons(playerInventoryList, playerIconElementList);
    refreshIcons(currentBankInventoryList, bankIconElementList);
}

void inventoryBankManager::matchIconCount(const List<Shared<inventoryInfo>>& entries, Ref<SceneObject> slotTemplate,
                                          Ref<SceneObject> content, List<Ref<inventoryMenuIconElement>>& icons) {
    // Surplus icons go from the end, so the rest keep their indices: with 6 icons and 4 entries,
    // indices 5 and 4 are removed. When icons are too few, createIcons adds the difference.
    while (icons.size() > entries.size()) {
        destroyNow(icons.last()->object);
        icons.removeAt(icons.size() - 1);
    }
    createIcons(entries, slotTemplate, content, icons);
}

void inventoryBankManager::destroyIcons(List<Ref<inventoryMenuIconElement>>& icons) {
    for (Ref<inventoryMenuIconElement> icon : icons)
        if (icon) destroy(icon->object);
    // Emptied so that createIcons counts from zero and makes a full new set.
    icons.clear();
}

// Every frame.

void inventoryBankManager::onFrame() {
    if (!menuOpened) return;
    rotatePreview();
    zoomPreview();
    stepHeldAmountButtons();
    // While an amount is being chosen, presses do not reach the lists, so the pending entry cannot
    // be replaced. The preview and the held plus and minus buttons above still work.
    if (settingAmountObjectsToMove) return;
    handlePointers();
}

// Saving.

persistanceInventoryListByPlayerInfo inventoryBankManager::getPersistanceInventoryList() const {
    // The number is never read back; a bank saved before any player used it keeps 0.
    persistanceInventoryListByPlayerInfo saved{
        .playerID = playerControllerManager ? playerControllerManager->getPlayerID() : 0};
    // Goes through the manager's own list, which storeBankSide keeps up to date; a bank using its
    // own inventory is not included.
    for (Shared<inventoryInfo> entry : bankInventoryList) {
        const int index = mainInventoryManager->getInventoryIndexFromInventorySceneObject(entry->inventorySceneObject);
        // An entry whose scene object is not in the main catalogue is left out, since the index is
        // needed for both the catalogue name and elementIndex.
        if (index < 0) continue;
        saved.inventoryObjectList.add({.name = entry->Name,
                                       .amount = entry->amount,
                                       .infiniteAmount = entry->infiniteAmount,
                                       .inventoryObjectName = mainInventoryManager->inventoryList[index]->Name,
                                       .elementIndex = index});
    }
    return saved;
}

// Authoring.

void inventoryBankManager::saveCurrentInventoryListToFile() {
    fillFromScene(gameSystemManager);
    // Only numbers from 1 up are accepted; with zero or less, nothing is written.
    if (gameSystemManager->saveNumberToLoad <= 0) {
        logInfo("Configure a valid save number in the Game Manager inspector, between 1 and infinite");
        return;
    }
    // Outside play no player may have been set, so one is looked for among this object's children,
    // hidden ones included.
    if (!playerControllerManager)
        playerControllerManager = object->getInChildren<playerController>(Search::includeHidden);
    persistanceInventoryListByPlayerInfo saved{.playerID = playerControllerManager->getPlayerID()};
    // Saves the list as authored in inventoryListManagerList, not the bank's contents as changed
    // by moves.
    for (const inventoryListElement& element : inventoryListManagerList)
        saved.inventoryObjectList.add({.name = element.name,
                                       .amount = element.amount,
                                       .infiniteAmount = element.infiniteAmount,
                                       .inventoryObjectName = element.inventoryObjectName,
                                       .elementIndex = element.elementIndex});
    gameSystemManager->saveBankInventoryList(saved, gameSystemManager->saveNumberToLoad);
    logInfo("Inventory bank list saved");
}

void inventoryBankManager::getInventoryListManagerList() {
    fillFromScene(mainInventoryManager);
    // Cleared first so that repeated calls do not list the catalogue's names twice.
    inventoryManagerListString.clear();
    for (Shared<inventoryInfo> kind : mainInventoryManager->inventoryList)
        inventoryManagerListString.add(kind->Name);
}

void inventoryBankManager::addNewInventoryObjectToInventoryListManagerList() {
    // Only the name is given here; the other members keep their defaults until they are filled in.
    inventoryListManagerList.add({.name = "New Object"});
}

} // namespace game
