/*
 * Keeps the slot list within its limits and its widgets in step with it: oversized slots are
 * split, missing ones padded, and a slot is filled from the catalogue's record of its kind. An
 * amount of 0 marks a slot as empty. Slots and widgets are paired by index, so after slots change
 * places `updateFullInventorySlots` has to pair them again. During a pick-up, while
 * `currentPickUpObjectInfo` is set, splitting and filling also keep count in
 * `inventoryAmountNotTaken`, from which the pick-up works out what it took.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "weapons/manager/player_weapons_manager.h"

#include <algorithm>

namespace game {

namespace {

/// Most slots appended, or splits made, in one call: a guard against settings that would never end.
constexpr int loopGuard = 100;

// Each call makes a separate record, so filling one empty slot leaves the others as they are.
Shared<inventoryInfo> emptySlot() {
    inventoryInfo empty;
    empty.Name = "Empty Slot";
    empty.objectInfo = "It is an empty slot";
    return Shared<inventoryInfo>::make(empty);
}

} // namespace

// Splitting comes first because it may add slots itself; padding then supplies only what is still
// missing.
void inventoryManager::normaliseSlots() {
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
}

// Cuts a slot down to the limit and hands the excess on. With a limit of 10, a slot of 25 becomes
// 10 and 15, then the 15 becomes 10 and 5.
void inventoryManager::checkInventoryAmountPerSpace() {
    if (infiniteAmountPerSlot) return;
    bucle = 0;
    for (int i = 0; i < inventoryList.size(); ++i) {
        while (inventoryList.hasIndex(i) && inventoryList[i]->amount > amountPerSlot) {
            // With a limit of 0 the excess would never shrink, so the pass stops after `loopGuard`
            // splits.
            if (++bucle > loopGuard) return;
            const Shared<inventoryInfo> slot = inventoryList[i];
            const int excess = slot->amount - amountPerSlot;
            slot->amount = amountPerSlot;
            // The returned index is that of the inserted slot, so the while loop tests the excess
            // next. An unchanged index ends the loop, as that slot is now at the limit.
            i = reOrderInventoryList(slot, excess, i);
        }
    }
}

// Places the excess in a new slot right behind the old one while the list may grow, otherwise in
// an empty slot. Returns the index to examine next.
int inventoryManager::reOrderInventoryList(Shared<inventoryInfo> objectInfo, int amount, int index) {
    const int slotLimit = infiniteSlots ? inventorySlotAmount * inventoryList.size() : inventorySlotAmount;
    if (inventoryList.size() < slotLimit) {
        // The new slot is examined next, and split again while it is still too large.
        duplicateObject = copyOf(objectInfo);
        duplicateObject->amount = amount;
        inventoryList.insert(index + 1, duplicateObject);
        return index + 1;
    }
    // Reached when the list may not grow. If the search finds no slot, `target` is -1 and
    // `addObjectToInventory` looks for an empty one itself.
    if (getNumberOfFreeSlots() > 0) {
        const int target = inventoryList.indexWhere([&](const Shared<inventoryInfo>& slot) {
            return slot->amount == 0 && slot != objectInfo &&
                   slot->inventorySceneObject != objectInfo->inventorySceneObject;
        });
        addObjectToInventory(objectInfo, amount, target);
        // With an excess of 8 that found a slot, this takes 8 off and the line below adds 8 back,
        // leaving 0. Without a free slot only the addition runs, leaving 8.
        inventoryAmountNotTaken -= amount;
    }
    // Units that found a slot cancel out; those that found none count as not taken, and are not kept.
    if (currentPickUpObjectInfo && currentPickUpObjectInfo->inventorySceneObject == objectInfo->inventorySceneObject)
        inventoryAmountNotTaken += amount;
    return index;
}

// Only lengthens the list: one that already has more slots than `inventorySlotAmount` keeps them.
void inventoryManager::checkRemainigEmptyInventorySlots() {
    if (infiniteSlots) return;
    for (int added = 0; inventoryList.size() < inventorySlotAmount && added < loopGuard; ++added)
        inventoryList.add(emptySlot());
}

// Fills the slot at `index`, or the first empty one when `index` is negative. The amount is set,
// not added, so the target should be empty. Returns null when there is no slot or the catalogue
// does not know the kind.
Shared<inventoryInfo> inventoryManager::addObjectToInventory(Shared<inventoryInfo> objectToAdd, int amountToTake,
                                                             int index) {
    // Appending first ensures that the search below has a slot to find; `checkEmptySlots` removes
    // any left unused.
    if (infiniteSlots) {
        inventoryList.add(emptySlot());
        createMissingWidgets();
    }
    const int target = index >= 0 ? index : firstEmptySlotIndex();
    const Shared<inventoryInfo> kind =
        mainInventoryListManager->getInventoryInfoFromInventorySceneObject(objectToAdd->inventorySceneObject);
    if (target < 0 || !kind) {
        if (currentPickUpObjectInfo) inventoryAmountNotTaken += amountToTake;
        return nullptr;
    }
    // The existing record is overwritten field by field, not replaced, so the slot keeps its
    // button and widget.
    const Shared<inventoryInfo> slot = inventoryList[target];
    const inventoryInfo& from = *kind;
    slot->Name = from.Name;
    slot->inventorySceneObject = from.inventorySceneObject;
    slot->objectInfo = from.objectInfo;
    slot->icon = from.icon;
    slot->canBeUsed = from.canBeUsed;
    slot->canBeEquiped = from.canBeEquiped;
    slot->canBeDropped = from.canBeDropped;
    slot->canBeCombined = from.canBeCombined;
    slot->isEquiped = from.isEquiped;
    slot->isWeapon = from.isWeapon;
    slot->objectToCombine = from.objectToCombine;
    slot->combinedObject = from.combinedObject;
    slot->combinedObjectMessage = from.combinedObjectMessage;
    // The units come from the object being added, while the fields above come from the catalogue.
    slot->amountPerUnit = objectToAdd->amountPerUnit;
    slot->amount = amountToTake;
    // Needs `Name` and `isWeapon` already set, since `weaponOf` looks the weapon up by them.
    slot->IKWeaponManager = weaponOf(*slot);
    showInWidget(*slot);
    return slot;
}

Ref<IKWeaponSystem> inventoryManager::weaponOf(const inventoryInfo& slot) const {
    return slot.isWeapon ? weaponsManager->getIKWeaponSystem(slot.Name) : Ref<IKWeaponSystem>{};
}

void inventoryManager::showInWidget(const inventoryInfo& slot) {
    const Ref<inventoryMenuIconElement> widget = slot.menuIconElement;
    if (!widget) return;
    setActiveIfPresent(widget->equipedIcon, slot.isEquiped);
    // Only the shown text is translated; the slot keeps its own name, which `weaponOf` searches
    // by.
    widget->iconName->setText(Translation::of(slot.Name));
    widget->icon->setTexture(slot.hasKind() ? slot.icon : Asset<Texture>{});
    updateAmount(widget->amount, slot.amount);
    setActiveIfPresent(widget->activeSlotContent, slot.amount > 0);
    setActiveIfPresent(widget->emptySlotContent, slot.amount <= 0);
}

// Sorts filled slots ahead of empty ones, so amounts 0, 5, 0, 3 end with both zeros last. With
// `infiniteSlots` those are then deleted with their widgets.
void inventoryManager::checkEmptySlots() {
    inventoryList.sortBy([](const Shared<inventoryInfo>& slot) { return slot->amount == 0; });
    // Must follow the sort and precede the deletion, which removes slot i and widget i together.
    updateFullInventorySlots();
    if (!infiniteSlots) return;
    // Going backwards, a removal does not shift the indices still to be visited.
    for (int i = inventoryList.size() - 1; i >= 0; --i) {
        if (inventoryList[i]->amount != 0) continue;
        if (menuIconElementList.hasIndex(i)) {
            destroy(menuIconElementList[i]->object);
            menuIconElementList.removeAt(i);
        }
        inventoryList.removeAt(i);
    }
}

// Widgets stay where they are on screen while slots move, so each slot takes over the widget at
// its new index and redraws it.
void inventoryManager::updateFullInventorySlots() {
    for (int i = 0; i < inventoryList.size(); ++i) {
        const Shared<inventoryInfo> slot = inventoryList[i];
        if (menuIconElementList.hasIndex(i)) {
            slot->menuIconElement = menuIconElementList[i];
            slot->button = menuIconElementList[i]->button;
            showInWidget(*slot);
        }
        slot->IKWeaponManager = weaponOf(*slot);
    }
}

void inventoryManager::recreateWidgets() {
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->button && slot->menuIconElement) destroy(slot->menuIconElement->object);
    // `createInventoryIcon` appends, so old entries left here would push the new widgets off their
    // slots' indices.
    menuIconElementList.clear();
    for (int i = 0; i < inventoryList.size(); ++i)
        createInventoryIcon(inventoryList[i], i);
}

// A slot without a button counts as having no widget. New widgets go to the end of the widget
// list, so the indices match directly only when the slots lacking one come last.
void inventoryManager::createMissingWidgets() {
    for (int i = 0; i < inventoryList.size(); ++i)
        if (!inventoryList[i]->button) createInventoryIcon(inventoryList[i], i);
}

// `index` only numbers the object's name, from 1; it does not decide the widget's place in the
// list.
void inventoryManager::createInventoryIcon(Shared<inventoryInfo> currentInventoryInfo, int index) {
    const Ref<SceneObject> widgetObject = clone(objectIcon, inventoryListContent);
    widgetObject->setLocalPose(Vec3{}, Quat::identity);
    widgetObject->setLocalScale(Vec3::one);
    widgetObject->setActive(true);
    widgetObject->setName("Inventory Object-" + std::to_string(index + 1));
    const Ref<inventoryMenuIconElement> widget = widgetObject->get<inventoryMenuIconElement>();
    currentInventoryInfo->button = widget->button;
    currentInventoryInfo->menuIconElement = widget;
    showInWidget(*currentInventoryInfo);
    setActiveIfPresent(widget->pressedIcon, false);
    const Ref<Button> button = widget->button;
    // Captures the button rather than the slot, because another slot may be paired with this
    // button after a sort.
    button->onClick.subscribe(this, [this, button] { getPressedButton(button); });
    menuIconElementList.add(widget);
}

// Refreshes the numbers alone. A slot that turns from empty to filled, or back, needs
// `showInWidget` to switch its content.
void inventoryManager::updateAmountsInventoryPanel() {
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->menuIconElement) updateAmount(slot->menuIconElement->amount, slot->amount);
}

void inventoryManager::updateAmount(Ref<Text> textAmount, int amount) { textAmount->setText(std::to_string(amount)); }

// Empties the slot and clears the selection and its shown copy. The slot stays in the list until
// `checkEmptySlots` sorts or deletes it.
void inventoryManager::removeButton(Shared<inventoryInfo> currentObj) {
    disableCurrentObjectInfo();
    currentObj->resetInventoryInfo();
    showInWidget(*currentObj); // The widget shows its empty content, not a blank icon, until the slots move.
    disableObjectRotation();
    destroyObjectInCamera();
    setMenuIconElementPressedState(false);
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = {};
}

} // namespace game
