// Fingers and the mouse over the bank menu: picking an icon, dragging it, and where it is let go.

#include "inventory/bank/inventory_bank_manager.h"

#include "foundation/touch/touch_joystick.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace game {

namespace {

/// The last entry of the side whose button is that one, or -1.
int lastIndexWithButton(const List<Shared<inventoryInfo>>& side, Ref<Button> button) {
    for (int index = side.size() - 1; index >= 0; --index)
        if (side[index]->button == button) return index;
    return -1;
}

// Null when the hit object carries no icon, as with the list areas' background, so callers test
// the result.
Ref<inventoryMenuIconElement> iconOf(const PointerHit& hit) { return hit.object->get<inventoryMenuIconElement>(); }

} // namespace

// A press picks an entry, a held pointer carries its picture and a release drops it. Without
// dragging, the press itself starts the move and clears touching, so the later release is ignored.
void inventoryBankManager::handlePointers() {
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        if (touch.phase == TouchPhase::began) {
            if (!touchBegan(touch.position)) return;
            if (!dragAndDropIcons && slotToMoveFound) {
                touching = false;
                checkDroppedObject();
                return;
            }
        } else if (!touch.isOver()) {
            // The picture appears only once the pointer has been held longer than timeToDrag, so a
            // quick tap does not flash it. Its own z is kept, as the pointer gives just x and y.
            if (slotToMoveFound && dragAndDropIcons && touching && Clock::now() - lastTimeTouched > timeToDrag) {
                slotToMove->setActive(true);
                slotToMove->setPosition({touch.position.x, touch.position.y, slotToMove->position().z});
            }
        } else if (touching) {
            touchEnded(touch.position);
        }
    }
}

/// False when the frame's pointers are to be left alone: a player's icon touched while the bank side only gives.
bool inventoryBankManager::touchBegan(Vec2 position) {
    touching = true;
    lastTimeTouched = Clock::now();
    const List<PointerHit> hits = hitTest(position);
    for (const PointerHit& hit : hits) {
        const Ref<inventoryMenuIconElement> icon = iconOf(hit);
        if (!icon) continue;
        if (!canDropObjectsToInventoryBank && lastIndexWithButton(playerInventoryList, icon->button) >= 0) return false;
        if (pickFrom(playerInventoryList, icon, true)) break;
    }
    // The bank side is tried only when no player entry was picked. An empty player slot does not
    // count as picked, since pickFrom refuses an amount of zero.
    for (const PointerHit& hit : hits) {
        if (slotToMoveFound) break;
        if (const Ref<inventoryMenuIconElement> icon = iconOf(hit)) pickFrom(currentBankInventoryList, icon, false);
    }
    if (slotToMoveFound && dragAndDropIcons)
        slotToMove->getInChildren<RawImage>(Search::includeHidden)->setTexture(currentSlotToMoveInventoryObject->icon);
    return true;
}

bool inventoryBankManager::pickFrom(const List<Shared<inventoryInfo>>& side, Ref<inventoryMenuIconElement> icon,
                                    bool playerSide) {
    const int index =
        side.indexWhere([&](const Shared<inventoryInfo>& entry) { return entry->button == icon->button; });
    if (index < 0 || side[index]->amount <= 0) return false;
    slotToMoveFound = true;
    // The side flags have to be set before getPressedButton, which uses them to choose the list it
    // searches.
    draggedFromPlayerInventoryList = playerSide;
    draggedFromBankInventoryList = !playerSide;
    objectToMoveIndex = index;
    currentSlotToMoveInventoryObject = side[index];
    getPressedButton(icon->button);
    return true;
}

void inventoryBankManager::touchEnded(Vec2 position) {
    touching = false;
    if (!slotToMoveFound) return;
    for (const PointerHit& hit : hitTest(position)) {
        // The carried picture lies under the pointer, so hits on it or its children are passed
        // over to reach what is beneath.
        if (hit.object == slotToMove || hit.object->isInside(slotToMove)) continue;
        // The first icon hit is kept, while the list areas are noted separately: one release can
        // count both for an icon and for the list around it.
        if (const Ref<inventoryMenuIconElement> icon = iconOf(hit); icon && !slotFound) slotFound = icon;
        if (hit.object == playerInventorySlots) droppedInPlayerInventoryList = true;
        if (hit.object == bankInventorySlots) droppedInBankInventoryList = true;
    }
    checkDroppedObject();
}

// Keys and the pad walk among the icons, which the pointers pick by hand.
void inventoryBankManager::confirmIcon(Ref<Button> iconButton) {
    // An open amount window still needs the picked entry, which the reset below would clear, so
    // icons cannot be confirmed until it closes.
    if (!menuOpened || settingAmountObjectsToMove) return;
    resetDragDropElements();
    const Ref<inventoryMenuIconElement> icon = iconButton->object->get<inventoryMenuIconElement>();
    if (!canDropObjectsToInventoryBank && lastIndexWithButton(playerInventoryList, iconButton) >= 0) return;
    if (pickFrom(playerInventoryList, icon, true) || pickFrom(currentBankInventoryList, icon, false)) moveToOtherSide();
}

// Selecting shows the object in the preview.

void inventoryBankManager::getPressedButton(Ref<Button> button) {
    const List<Shared<inventoryInfo>>& side =
        draggedFromPlayerInventoryList ? playerInventoryList : currentBankInventoryList;
    const int index = lastIndexWithButton(side, button);
    if (index < 0) return;
    const Shared<inventoryInfo> entry = side[index];
    // Selecting the marked entry again leaves the preview alone. The mark is tested as well as the
    // entry, because refreshIcons hides it while a bank entry stays the same object.
    if (entry == currentInventoryObject && entry->menuIconElement->pressedIcon->isActiveSelf()) return;

    hideAmountWindow();
    if (currentInventoryObject && currentInventoryObject->menuIconElement)
        currentInventoryObject->menuIconElement->pressedIcon->setActive(false);
    currentInventoryObject = entry;
    entry->menuIconElement->pressedIcon->setActive(true);
    // The settings are read from the catalogue's template when there is one, otherwise from the
    // entry's scene object. They must be in place before showPreview, which takes the zoom range
    // from them.
    const Shared<inventoryInfo> kind =
        mainInventoryManager->getInventoryInfoFromInventorySceneObject(entry->inventorySceneObject);
    const Ref<SceneObject> carrier =
        kind && kind->inventoryObjectTemplate ? kind->inventoryObjectTemplate : entry->inventorySceneObject;
    currentInventoryObjectManager = carrier ? carrier->get<inventoryObject>() : nullptr;
    showPreview(entry);
}

// Where it was let go.

void inventoryBankManager::checkDroppedObject() {
    // False means no move is under way, so the drag is cleared here. A move waiting for its amount
    // must keep the picked entry until it is confirmed or cancelled.
    const bool moved = slotFound ? dropOntoIcon() : dropIntoList();
    slotToMove->setActive(false);
    if (!moved) resetDragDropElements();
}

/// Whether a move began (or its amount window opened).
bool inventoryBankManager::dropIntoList() {
    if (!dragAndDropIcons) {
        moveToOtherSide();
        // A finished or refused move has already reset this flag, while one waiting in the amount
        // window still has it set, so it tells the two apart.
        return slotToMoveFound;
    }
    if (draggedFromBankInventoryList && droppedInPlayerInventoryList) {
        dragToPlayerInventory();
        return true;
    }
    if (draggedFromPlayerInventoryList && droppedInBankInventoryList) {
        dragToBankInventory();
        return true;
    }
    logInfo("dropped into the same dragged list or outside of the list");
    return droppedIntoOwnList();
}

void inventoryBankManager::moveToOtherSide() {
    if (draggedFromBankInventoryList) {
        dragToPlayerInventory();
    } else if (draggedFromPlayerInventoryList) {
        dragToBankInventory();
    }
}

/// With the window asked for on release, it opens for a move to the other side; otherwise nothing moves.
bool inventoryBankManager::droppedIntoOwnList() {
    // A release outside both lists arrives here too, not just one over the list the entry came
    // from.
    if (!useNumberOfElementsOnPressUp) return false;
    if (!dropFullObjectsAmount) enableNumberOfElementsOnPressUp();
    return true;
}

bool inventoryBankManager::dropOntoIcon() {
    int index = lastIndexWithButton(playerInventoryList, slotFound->button);
    const bool onPlayerSide = index >= 0;
    if (!onPlayerSide) index = lastIndexWithButton(currentBankInventoryList, slotFound->button);
    if (index < 0) {
        logInfo("dropped outside the list");
        return false;
    }
    objectFoundIndex = index;
    currentSlotFoundInventoryObject = onPlayerSide ? playerInventoryList[index] : currentBankInventoryList[index];
    // The side released on is judged by the list areas touchEnded found, not by which list holds
    // the icon.
    const bool intoOtherSide = (draggedFromBankInventoryList && droppedInPlayerInventoryList) ||
                               (draggedFromPlayerInventoryList && droppedInBankInventoryList);
    if (!intoOtherSide) {
        logInfo("dropped into the same dragged list");
        return dragAndDropIcons ? droppedIntoOwnList() : dropIntoList();
    }
    swapWithFound();
    return true;
}

/// The dragged object and the one under it change sides, the one on the player's side going first.
void inventoryBankManager::swapWithFound() {
    // Held in locals because moveEntry overwrites the drag fields, and a move's refresh rebuilds
    // the player's entries.
    const Shared<inventoryInfo> dragged = currentSlotToMoveInventoryObject;
    const int draggedIndex = objectToMoveIndex;
    const Shared<inventoryInfo> found = currentSlotFoundInventoryObject;
    const int foundIndex = objectFoundIndex;
    // While this is off, the first move's closing reset does nothing and the drag state survives
    // for the second. It goes back on beforehand so that the second move's reset can clear
    // everything.
    resetDragDropElementsEnabled = false;
    if (draggedFromBankInventoryList) {
        // The player's object leaves first because moveObjectsToPlayerInventory refuses when the
        // inventory is full. An empty slot under the pointer has nothing to give, so then only the
        // dragged object moves.
        if (canDropObjectsToInventoryBank && found->amount > 0) moveEntry(found, foundIndex, true);
        resetDragDropElementsEnabled = true;
        moveEntry(dragged, draggedIndex, false);
    } else {
        moveEntry(dragged, draggedIndex, true);
        resetDragDropElementsEnabled = true;
        // Looked up again, since the first move may have changed the bank list after foundIndex
        // was taken.
        const int bankIndex = currentBankInventoryList.indexOf(found);
        if (bankIndex >= 0 && found->amount > 0) moveEntry(found, bankIndex, false);
    }
}

void inventoryBankManager::moveEntry(Shared<inventoryInfo> entry, int index, bool toBank) {
    // These two fields are what the drag methods read, so an entry can be moved as if it had been
    // picked by hand.
    currentSlotToMoveInventoryObject = entry;
    objectToMoveIndex = index;
    if (toBank) {
        dragToBankInventory();
    } else {
        dragToPlayerInventory();
    }
}

// Ends the drag and closes the amount window, which also puts the amount back to 1. The selected
// object and its preview stay.
void inventoryBankManager::resetDragDropElements() {
    if (!resetDragDropElementsEnabled) return;
    touching = false;
    slotToMoveFound = false;
    draggedFromPlayerInventoryList = false;
    draggedFromBankInventoryList = false;
    droppedInPlayerInventoryList = false;
    droppedInBankInventoryList = false;
    currentObjectAlreadyInBankList = false;
    slotFound = nullptr;
    currentSlotToMoveInventoryObject = nullptr;
    currentSlotFoundInventoryObject = nullptr;
    objectToMoveIndex = -1;
    objectFoundIndex = -1;
    hideAmountWindow();
}

} // namespace game
