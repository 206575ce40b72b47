/*
 * Turns touch readings into a drag and applies the drop to the weapon bar. beginDrag records what
 * was picked up and from where, checkWeaponDragging moves the image, and endDrag finds the target
 * and hands over to checkDroppedWeaponSlot, which chooses the action and then clears the drag
 * state. The actions share updateWeaponSlotInfo and releaseWeaponSlot with the rest of the bar, so
 * activatingDualWeaponSlot must have the right value before each of those calls.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "foundation/touch/touch_joystick.h"
#include "inventory/catalogue/inventory_object.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(inventoryManager, FIELDS(useDragDropWeaponSlots, (timeToDrag, "s", 0), weaponSlotToMove),
        STATE(touchPlatform, touching, currentTouch, lastTimeTouched, weaponSlotToMoveFound, draggedFromInventoryList,
              draggedFromWeaponSlots, currentWeaponSlotToUnequip, weaponSlotFound),
        METHODS(resetDragAndDropWeaponSlotState));

// Dragging from the grid onto the bar equips, onto a weapon there pairs, between bar slots moves, and off the bar
// unequips. Touches and the mouse, as one finger, are read alike.

void inventoryManager::checkWeaponDragging() {
    if (!useDragDropWeaponSlots) return;
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        currentTouch = touch.position;
        // A touch that begins while another is held does not start a second drag.
        if (touch.phase == TouchPhase::began && !touching) {
            beginDrag(touch.position);
        } else if ((touch.phase == TouchPhase::moved || touch.phase == TouchPhase::stationary) && touching &&
                   weaponSlotToMoveFound) {
            // The delay holds back the image, not the drop. With timeToDrag at 0.3, a press at
            // 10.0 shows the image after 10.3, yet a release at 10.1 still goes to endDrag.
            if (Clock::now() > lastTimeTouched + timeToDrag) {
                placeDragImageAt(touch.position);
            }
        } else if (touch.phase == TouchPhase::ended && touching) {
            touching = false;
            if (weaponSlotToMoveFound) endDrag(touch.position);
        }
    }
}

// The first hit that can be dragged wins: an equipable object in the grid or a filled slot on the
// bar. If there is none, touching stays set until release but weaponSlotToMoveFound does not, so
// moving and letting go have no effect.
void inventoryManager::beginDrag(Vec2 position) {
    touching = true;
    lastTimeTouched = Clock::now();
    for (const PointerHit& hit : hitTest(position)) {
        if (const Ref<inventoryMenuIconElement> widget = hit.object->getInParents<inventoryMenuIconElement>()) {
            currentWeaponSlotToMoveInventoryObject = inventoryList.find([&](const Shared<inventoryInfo>& slot) {
                return slot->button == widget->button && slot->canBeEquiped;
            });
            if (!currentWeaponSlotToMoveInventoryObject) continue;
            draggedFromInventoryList = true;
            showDragImage(widget->icon->texture);
            return;
        }
        if (const Ref<inventoryWeaponSlotElement> widget = hit.object->getInParents<inventoryWeaponSlotElement>()) {
            const Ref<SceneObject> slotObject = widget->secondarySlotInfo->slot;
            currentWeaponSlotToUnequip =
                secondaryWeaponSlotInfoList.find([&](const Shared<secondaryWeaponSlotInfo>& slot) {
                    return slot->slotActive && slot->slot == slotObject;
                });
            if (!currentWeaponSlotToUnequip) continue;
            draggedFromWeaponSlots = true;
            const secondaryWeaponSlotInfo& dragged = *currentWeaponSlotToUnequip;
            // A pair shows the icon of its left weapon, since that is the one dragging takes away.
            showDragImage(dragged.dualWeaponSlotActive ? dragged.dualLeftWeaponIcon->texture
                                                       : dragged.weaponIcon->texture);
            return;
        }
    }
}

void inventoryManager::placeDragImageAt(Vec2 position) {
    weaponSlotToMove->setActive(true);
    const Ref<Widget> image = weaponSlotToMove->get<Widget>();
    const Ref<Widget> parent = weaponSlotToMove->parent()->get<Widget>();
    // The offset is relative to the parent, hence the conversion. If the position cannot be
    // converted, the image stays where it was.
    image->setOffset(parent->screenToLocal(position).value_or(image->offset()));
}

void inventoryManager::showDragImage(Asset<Texture> icon) {
    weaponSlotToMoveFound = true;
    // The image is still switched off at this point, until placeDragImageAt shows it, so the
    // search has to include hidden objects.
    weaponSlotToMove->getInChildren<RawImage>(Search::includeHidden)->setTexture(icon);
}

// The loop does not stop at a match, so the last suitable hit decides.
void inventoryManager::endDrag(Vec2 position) {
    weaponSlotFound = {};
    for (const PointerHit& hit : hitTest(position)) {
        // The dragged image lies under the pointer itself and must not count as the target.
        if (hit.object->isInside(weaponSlotToMove)) continue;
        if (const Ref<inventoryWeaponSlotElement> slot = hit.object->getInParents<inventoryWeaponSlotElement>())
            weaponSlotFound = slot->object;
        else if (const Ref<inventoryMenuIconElement> icon = hit.object->getInParents<inventoryMenuIconElement>())
            weaponSlotFound = icon->object;
    }
    checkDroppedWeaponSlot();
}

// A dragged pair goes to takeOffBar wherever it is dropped, even on another slot. So does a drop
// on the grid or on nothing. What remains is a single weapon dropped on the bar, and each way out
// clears the drag state.
void inventoryManager::checkDroppedWeaponSlot() {
    const bool pairDragged = draggedFromWeaponSlots && currentWeaponSlotToUnequip->dualWeaponSlotActive;
    const Ref<inventoryWeaponSlotElement> onBar =
        weaponSlotFound ? weaponSlotFound->get<inventoryWeaponSlotElement>() : Ref<inventoryWeaponSlotElement>{};
    if (pairDragged || !weaponSlotFound || !onBar) {
        takeOffBar();
        return resetDragAndDropWeaponSlotState();
    }
    // From here a release must empty a slot and a fill must make a single one; equipDraggedOnto
    // sets the flag again if it forms a pair.
    activatingDualWeaponSlot = false;
    const int targetIndex = secondaryWeaponSlotInfoList.indexWhere(
        [&](const Shared<secondaryWeaponSlotInfo>& slot) { return slot->slot == onBar->secondarySlotInfo->slot; });
    if (targetIndex < 0) return resetDragAndDropWeaponSlotState();
    if (draggedFromWeaponSlots)
        moveBarSlotTo(targetIndex);
    else if (draggedFromInventoryList)
        equipDraggedOnto(targetIndex);
    resetDragAndDropWeaponSlotState();
}

/// Dropped off the bar: a single weapon is unequipped, a pair loses its left weapon; a drag from the grid does nothing.
void inventoryManager::takeOffBar() {
    if (!draggedFromWeaponSlots) return;
    const Shared<secondaryWeaponSlotInfo> dragged = currentWeaponSlotToUnequip;
    if (dragged->dualWeaponSlotActive) return removeLeftWeaponOfPair(dragged);
    weaponsManager->unequipWeapon(dragged->Name, false);
    releaseWeaponSlot(dragged);
}

// With the flag set, releaseWeaponSlot keeps the main weapon as a single slot instead of emptying
// it. The flag is left on here and cleared by the reset in checkDroppedWeaponSlot.
void inventoryManager::removeLeftWeaponOfPair(Shared<secondaryWeaponSlotInfo> slot) {
    activatingDualWeaponSlot = true;
    weaponsManager->unequipWeapon(slot->leftWeaponName, true);
    releaseWeaponSlot(slot);
}

// Replaces and does not swap: with A dragged from position 0 onto B at position 3, B is
// unequipped, position 3 gets A and position 0 is emptied.
void inventoryManager::moveBarSlotTo(int targetIndex) {
    const Shared<secondaryWeaponSlotInfo> target = secondaryWeaponSlotInfoList[targetIndex];
    const Shared<secondaryWeaponSlotInfo> dragged = currentWeaponSlotToUnequip;
    if (target == dragged) return;
    // Name and record are copied first, because freeing the dragged slot clears both and they are
    // needed to the end.
    const std::string name = dragged->Name;
    const Shared<inventoryInfo> record = dragged->weaponInventoryInfo;
    weaponsManager->unequipWeapon(target->Name, false);
    weaponsManager->selectWeaponByName(name, true);
    updateWeaponSlotInfo(targetIndex, record, nullptr, {});
    // The target now has the same name, so it must be left out or the weapon would be released
    // from its new slot as well.
    for (const Shared<secondaryWeaponSlotInfo>& slot : secondaryWeaponSlotInfoList)
        if (slot != target && slot->slotActive && slot->Name == name) releaseWeaponSlot(slot);
}

void inventoryManager::equipDraggedOnto(int targetIndex) {
    const Shared<secondaryWeaponSlotInfo> target = secondaryWeaponSlotInfoList[targetIndex];
    const Shared<inventoryInfo> dragged = currentWeaponSlotToMoveInventoryObject;
    // A pair is not broken up from the grid, nor is a weapon that belongs to one taken into another slot.
    const bool inAPair = secondaryWeaponSlotInfoList.any([&](const Shared<secondaryWeaponSlotInfo>& slot) {
        // Compares weapon system names with the record's Name, so the two must be equal for a
        // weapon to be recognised as part of a pair.
        return slot->dualWeaponSlotActive &&
               (slot->rightWeaponName == dragged->Name || slot->leftWeaponName == dragged->Name);
    });
    if (target->dualWeaponSlotActive || inAPair) return;
    // Frees the slot the weapon already has, before the target is tested. If that slot is the
    // target, it is empty by the next test and is filled again as a single one, so a weapon is not
    // paired with itself.
    for (const Shared<secondaryWeaponSlotInfo>& slot : secondaryWeaponSlotInfoList)
        if (slot->slotActive && slot->Name == dragged->Name) releaseWeaponSlot(slot);
    if (target->slotActive) {
        // The dragged weapon becomes the main, right one, and the weapon already in the slot moves
        // to the left.
        activatingDualWeaponSlot = true;
        currentRighWeaponName = dragged->Name;
        currentLeftWeaponName = target->weaponSystem->getWeaponSystemName();
        // The old weapon is passed on as the left one by value, so it outlasts the moment when
        // fillWeaponSlot puts the new main weapon in its place.
        updateWeaponSlotInfo(targetIndex, dragged, nullptr, target->weaponSystem);
    } else {
        updateWeaponSlotInfo(targetIndex, dragged, nullptr, {});
    }
    // equipCurrentObject acts on the current object, so the dragged record is made current. The
    // slot is already filled, and for a pair the mode flag is still set during the call.
    currentInventoryObject = dragged;
    equipCurrentObject();
}

// Ends the pairing mode along with the drag, so that the next fill or release starts from a single
// weapon. It does not clear touching, which checkWeaponDragging does on release.
void inventoryManager::resetDragAndDropWeaponSlotState() {
    activatingDualWeaponSlot = false;
    setActiveIfPresent(weaponSlotToMove, false);
    weaponSlotFound = {};
    draggedFromInventoryList = draggedFromWeaponSlots = weaponSlotToMoveFound = false;
    currentWeaponSlotToMoveInventoryObject = nullptr;
    currentWeaponSlotToUnequip = nullptr;
}

} // namespace game
