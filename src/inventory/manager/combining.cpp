#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "platform/ui/text/translation.h"

namespace game {

// Two kinds combined into a third: armed on the first slot, completed by selecting the second.

void inventoryManager::setCombiningObjectsState(bool state) {
    if (!isCurrentObjectNotNull() || !currentInventoryObject->canBeCombined) return;
    combiningObjects = state;
    setCombineIcontPressedState(state, currentInventoryObject);
}

void inventoryManager::combineCurrentObject() {
    combiningObjects = false;
    const Shared<inventoryInfo> first = firstObjectToCombine;
    const Shared<inventoryInfo> second = secondObjectToCombine;
    if (!first || !second || !first->hasKind() || !second->hasKind()) return;
    const bool match = first->canBeCombined && second->canBeCombined &&
                       (first->objectToCombine == second->inventorySceneObject ||
                        first->inventorySceneObject == second->objectToCombine);
    const Shared<inventoryInfo> result = match ? combinationOf(*first) : nullptr;
    if (!result) {
        // A pair without a known result keeps its units.
        combineMessage(unableToCombineMessage);
        disableObjectsToCombineIcon();
        firstObjectToCombine = secondObjectToCombine = nullptr;
    } else if (infiniteSlots || first->amount == 1 || second->amount == 1 || getNumberOfFreeSlots() > 0 ||
               hasRoomOnStack(result)) {
        combineMessage(second->combinedObjectMessage);
        setCombineIcontPressedState(false, first);
        takeUnitsFromSlot(first, 1);
        takeUnitsFromSlot(second, 1);
        const Shared<inventoryInfo> made = addCombinedUnit(result);
        firstObjectToCombine = secondObjectToCombine = nullptr;
        // The slot that grew is chosen, not the kind's first: that one may be full, and hold none of what was made.
        if (made && made->button) getPressedButton(made->button);
    } else {
        combineMessage(notEnoughSpaceToCombineMessage);
    }
    checkCurrentUseInventoryObject();
}

/// The kind that the pair makes, named by the first one's `combinedObject`. It must be a kind of the catalogue, or the
/// units would be taken for nothing; a pair matched through the second one alone may name none.
Shared<inventoryInfo> inventoryManager::combinationOf(const inventoryInfo& first) const {
    const Ref<SceneObject> made = first.combinedObject;
    if (!made) return nullptr;
    const Ref<inventoryObject> carried = made->getInChildren<inventoryObject>(Search::includeHidden);
    if (!carried || !carried->inventoryObjectInfo) return nullptr;
    const Shared<inventoryInfo> result = carried->inventoryObjectInfo;
    if (mainInventoryListManager->getInventoryIndexFromInventorySceneObject(result->inventorySceneObject) < 0)
        return nullptr;
    return result;
}

/// The made unit joins the kind's last slot while that has room, as a picked-up one would: in a slot of its own beside
/// it, a player holding two batteries could not use both at once, as each slot held one.
Shared<inventoryInfo> inventoryManager::addCombinedUnit(const Shared<inventoryInfo>& result) {
    if (!hasRoomOnStack(result)) return addObjectToInventory(result, 1, -1);
    inventoryInfo unit = *result;
    unit.amount = 1;
    const Shared<inventoryInfo> stack = inventoryList[lastSlotIndexOf(result->inventorySceneObject)];
    addToSlot(stack, unit);
    return stack;
}

bool inventoryManager::hasRoomOnStack(const Shared<inventoryInfo>& kind) const {
    const int last = lastSlotIndexOf(kind->inventorySceneObject);
    return last >= 0 && (infiniteAmountPerSlot || inventoryList[last]->amount < amountPerSlot);
}

void inventoryManager::combineMessage(const std::string& message) {
    showObjectMessage(Translation::of(message), combineObjectMessageTime, combinedObjectMessage);
}

void inventoryManager::disableObjectsToCombineIcon() {
    for (const Shared<inventoryInfo>& chosen : {firstObjectToCombine, secondObjectToCombine})
        if (chosen && chosen->hasKind()) setCombineIcontPressedState(false, chosen);
}

void inventoryManager::setCombineIcontPressedState(bool state, Shared<inventoryInfo> inventoryObjectToCombine) {
    const inventoryInfo& slot = *inventoryObjectToCombine;
    if (slot.menuIconElement && (slot.hasKind() || !state))
        setActiveIfPresent(slot.menuIconElement->combineIcon, state);
}

} // namespace game
