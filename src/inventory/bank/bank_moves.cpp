// Moving objects between the player's inventory and the bank, at once or through the amount window.

#include "inventory/bank/inventory_bank_manager.h"

#include "inventory/bank/inventory_bank_system.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/ui/text.h"

namespace game {

// To the bank.

void inventoryBankManager::dragToBankInventory() {
    const std::string& name = currentSlotToMoveInventoryObject->Name;
    // The bank is searched by Name: a match means the move tops up that entry, while a negative
    // index means a new entry is added.
    currentBankInventoryListIndex =
        currentBankInventoryList.indexWhere([&](const Shared<inventoryInfo>& entry) { return entry->Name == name; });
    currentObjectAlreadyInBankList = currentBankInventoryListIndex >= 0;
    // The full amount lasts only when everything moves at once, because openAmountWindow sets
    // currentAmountToMove back to 1 through updateAmountText.
    currentAmountToMove = currentSlotToMoveInventoryObject->amount;
    if (dropFullObjectsAmount) {
        moveObjectsToBankInventory();
    } else {
        openAmountWindow();
    }
}

void inventoryBankManager::moveObjectsToBankInventory() {
    if (currentObjectAlreadyInBankList) {
        currentBankInventoryList[currentBankInventoryListIndex]->amount += currentAmountToMove;
    } else {
        // Copied so that setting the amount leaves the player side's entry as it was: with 10 held
        // and 4 moved, the bank gains an entry of 4.
        Shared<inventoryInfo> moved = copyOf(currentSlotToMoveInventoryObject);
        moved->amount = currentAmountToMove;
        currentBankInventoryList.add(moved); // its icon is made with the refresh below
    }
    storeBankSide();
    // The index counts in the player's own inventory list, which rebuildPlayerSide mirrors slot
    // for slot. The removal comes before the refresh, which copies that list again.
    playerInventoryManager->moveObjectToBank(objectToMoveIndex, currentAmountToMove);
    refreshBothSides();
    resetDragDropElements();
}

// To the player.

void inventoryBankManager::dragToPlayerInventory() {
    currentAmountToMove = currentSlotToMoveInventoryObject->amount;
    if (dropFullObjectsAmount) {
        moveObjectsToPlayerInventory();
    } else {
        openAmountWindow();
    }
}

void inventoryBankManager::moveObjectsToPlayerInventory() {
    if (playerInventoryManager->isInventoryFull()) {
        playerInventoryManager->showInventoryFullMessage();
        resetDragDropElements();
        return;
    }
    // Only what the inventory reports as taken leaves the bank: with 10 in the bank, 6 offered and
    // 4 taken, the entry keeps 6. A result of zero or less subtracts nothing.
    Shared<inventoryInfo> offered = copyOf(currentSlotToMoveInventoryObject);
    offered->amount = currentAmountToMove;
    const int taken = playerInventoryManager->tryToPickUpObject(offered);
    if (taken <= 0) playerInventoryManager->showInventoryFullMessage();
    currentSlotToMoveInventoryObject->amount -= std::max(taken, 0);

    // The refresh matches icon i to entry i first, so that removeEmptyBankEntries can drop an
    // emptied entry and its icon by the same index.
    refreshBothSides();
    removeEmptyBankEntries();
    // The shown entry may just have been removed, so the preview, its rotation and the selection
    // go too.
    destroyPreview();
    enableRotation = false;
    currentInventoryObject = nullptr;
    resetDragDropElements();
}

void inventoryBankManager::removeEmptyBankEntries() {
    // Runs from the end so that a removal shifts only entries already looked at.
    for (int index = currentBankInventoryList.size() - 1; index >= 0; --index) {
        if (currentBankInventoryList[index]->amount > 0) continue;
        currentBankInventoryList.removeAt(index);
        if (bankIconElementList.hasIndex(index)) {
            destroyNow(bankIconElementList[index]->object);
            bankIconElementList.removeAt(index);
        }
    }
    storeBankSide();
    refreshIcons(currentBankInventoryList, bankIconElementList);
}

// Puts the working list back where it came from: the current bank when it uses its own inventory,
// otherwise bankInventoryList, the one getPersistanceInventoryList saves.
void inventoryBankManager::storeBankSide() {
    if (useInventoryFromThisBank && currentInventoryBankSystem) {
        currentInventoryBankSystem->bankInventoryList = currentBankInventoryList;
    } else {
        bankInventoryList = currentBankInventoryList;
    }
}

// The amount window.

void inventoryBankManager::enableNumberOfElementsOnPressUp() {
    openAmountWindow();
    // The drop flags take the drag flags' values before both drag flags become true. From then on
    // the drop flags alone steer confirmMoveObjects: an entry from the player's side sets only
    // droppedInBankInventoryList.
    droppedInBankInventoryList = draggedFromPlayerInventoryList;
    droppedInPlayerInventoryList = draggedFromBankInventoryList;
    draggedFromPlayerInventoryList = true;
    draggedFromBankInventoryList = true;
}

void inventoryBankManager::openAmountWindow() {
    numberOfElementsWindow->setActive(true);
    numberOfObjectsToUse = 1;
    updateAmountText();
    settingAmountObjectsToMove = true;
}

void inventoryBankManager::hideAmountWindow() {
    if (numberOfElementsWindow) numberOfElementsWindow->setActive(false);
    numberOfObjectsToUse = 1;
    updateAmountText();
    settingAmountObjectsToMove = false;
}

void inventoryBankManager::updateAmountText() {
    currentAmountToMove = numberOfObjectsToUse;
    if (numberOfObjectsToUseText) numberOfObjectsToUseText->setText(std::to_string(numberOfObjectsToUse));
}

void inventoryBankManager::addObjectToUse() {
    if (!currentInventoryObject) return;
    // Stops at the selected entry's amount: with 5 held, 4 becomes 5, and another press gives
    // min(6, 5) = 5.
    numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, currentInventoryObject->amount);
    updateAmountText();
}

void inventoryBankManager::removeObjectToUse() {
    numberOfObjectsToUse = std::max(numberOfObjectsToUse - 1, 1);
    updateAmountText();
}

void inventoryBankManager::confirmMoveObjects() {
    settingAmountObjectsToMove = false;
    // Closed directly, because hideAmountWindow would set currentAmountToMove to 1 just before the
    // move reads it.
    numberOfElementsWindow->setActive(false);
    if (draggedFromPlayerInventoryList && (!dragAndDropIcons || droppedInBankInventoryList)) {
        moveObjectsToBankInventory();
    } else if (draggedFromBankInventoryList && (!dragAndDropIcons || droppedInPlayerInventoryList)) {
        moveObjectsToPlayerInventory();
    }
}

void inventoryBankManager::confirmMoveAllObjects() {
    if (currentInventoryObject) numberOfObjectsToUse = currentInventoryObject->amount;
    updateAmountText();
    confirmMoveObjects();
}

void inventoryBankManager::cancelMoveObjects() {
    resetDragDropElements();
    hideAmountWindow();
}

void inventoryBankManager::resetAndDisableNumberOfObjectsToUseMenu() { hideAmountWindow(); }

void inventoryBankManager::resetNumberOfObjectsToUse() {
    numberOfObjectsToUse = 1;
    updateAmountText();
}

// Holding plus or minus steps the amount at a fixed rate.

void inventoryBankManager::startToAddObjectToUse() {
    addingObjectToUse = true;
    // The press starts the timer, so the first step comes one interval later: at a rate of 0.2 s,
    // a press at 1.0 s first steps in a frame after 1.2 s.
    lastTimeAddObjectToUse = Clock::now();
}
void inventoryBankManager::stopToAddObjectToUse() { addingObjectToUse = false; }
void inventoryBankManager::startToRemoveObjectToUse() {
    removinvObjectToUse = true;
    lastTimeRemoveObjectToUse = Clock::now();
}
void inventoryBankManager::stopToRemoveObjectToUse() { removinvObjectToUse = false; }

void inventoryBankManager::stepHeldAmountButtons() {
    if (addingObjectToUse && Clock::now() - lastTimeAddObjectToUse > configureNumberObjectsToUseRate) {
        addObjectToUse();
        lastTimeAddObjectToUse = Clock::now();
    }
    if (removinvObjectToUse && Clock::now() - lastTimeRemoveObjectToUse > configureNumberObjectsToUseRate) {
        removeObjectToUse();
        lastTimeRemoveObjectToUse = Clock::now();
    }
}

} // namespace game
