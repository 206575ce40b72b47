/*
 * Spends units of the selected inventory object on the device at hand, and runs the messages and
 * the number menu around that. searchForObjectNeed sets the device and hands over to
 * useCurrentObject, which asks the device how many units it needs, lets useUnitsOn feed it and
 * shrink the slot, and then clears the selection. The number menu sets numberOfObjectsToUse, which
 * useCurrentObject reads unless the settings demand the full needed amount. Messages share one
 * running sequence and one remembered panel, so a new one takes the place of the last.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "foundation/devices/using_devices_system.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/use/use_inventory_object.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"

namespace game {

CONCERN(inventoryManager,
        FIELDS(usedObjectMessage, (usedObjectMessageTime, "s", 0), unableToUseObjectMessage, nonNeededAmountAvaliable,
               objectNotFoundMessage, cantUseThisObjectHereMessage, combinedObjectMessage,
               (combineObjectMessageTime, "s", 0), unableToCombineMessage, notEnoughSpaceToCombineMessage,
               combineElementsAtDrop, setTotalAmountWhenDropObject, (maxRadiusToInstantiate, "m", 0),
               activeNumberOfObjectsToUseMenu, numberOfObjectsToUseMenu, numberOfObjectsToUseMenuPosition,
               numberOfObjectsToDropMenuPosition, numberOfObjectsToUseText, (configureNumberObjectsToUseRate, "s", 0),
               useOnlyWhenNeededAmountToUseObject),
        STATE(numberOfObjectsToUse, currentUseInventorySceneObject, currentUseInventoryObject, firstObjectToCombine,
              secondObjectToCombine, combiningObjects, addingObjectToUse, removinvObjectToUse, lastTimeAddObjectToUse,
              lastTimeRemoveObjectToUse, previousMessagePanel),
        METHODS(setCurrentUseInventorySceneObject, setCurrenObjectByTemplate, searchForObjectNeed, useCurrentObject,
                removeCurrentInventoryObject, removeCurrentUseInventoryObject, checkCurrentUseInventoryObject,
                useCurrentObjectByButton, dropCurrentObject, dropAllUnitsObjectAtOnce, discardCurrentObject,
                setCombiningObjectsState, enableNumberOfObjectsToUseMenu, addObjectToUse, removeObjectToUse,
                setAllAmountObjectToUse, startToAddObjectToUse, stopToAddObjectToUse, startToRemoveObjectToUse,
                stopToRemoveObjectToUse, disableNumberOfObjectsToUseMenu, resetNumberOfObjectsToUse,
                resetAndDisableNumberOfObjectsToUseMenu, setNumberOfObjectsToUseText, dropAllInventory));

// The device at hand, which a `useInventoryObject` sets while the player stands there.

void inventoryManager::setCurrentUseInventorySceneObject(Ref<SceneObject> obj) {
    currentUseInventorySceneObject = obj;
    currentUseInventoryObject = obj ? obj->get<useInventoryObject>() : Ref<useInventoryObject>{};
}

void inventoryManager::setCurrenObjectByTemplate(Ref<SceneObject> obj) {
    // A null obj matches no slot; without that test it would match an empty slot whose own scene
    // object is null.
    currentInventoryObject =
        inventoryList.find([&](const Shared<inventoryInfo>& slot) { return obj && slot->inventorySceneObject == obj; });
}

void inventoryManager::searchForObjectNeed(Ref<SceneObject> obj) {
    setCurrentUseInventorySceneObject(obj);
    useCurrentObject();
}

void inventoryManager::removeCurrentInventoryObject() { currentInventoryObject = nullptr; }

void inventoryManager::removeCurrentUseInventoryObject() {
    currentUseInventorySceneObject = {};
    currentUseInventoryObject = {};
}

void inventoryManager::checkCurrentUseInventoryObject() {
    if (currentUseInventoryObject) currentUseInventoryObject->selectObjectOnInventory();
}

void inventoryManager::useCurrentObjectByButton(Ref<Widget> menuPosition) {
    // With the number menu switched on, a press counts only when the menu already stands at this
    // button; otherwise it uses nothing.
    if (activeNumberOfObjectsToUseMenu && !numberMenuShownAt(menuPosition)) return;
    useCurrentObject();
}

void inventoryManager::useCurrentObject() {
    if (!isCurrentObjectNotNull()) return useMessage(objectNotFoundMessage);
    // Local handles to the slot and the device keep pointing at the same ones while the calls
    // below may change the members.
    const Shared<inventoryInfo> slot = currentInventoryObject;
    if (!slot->canBeUsed) return;
    if (!currentUseInventoryObject) return useMessage(cantUseThisObjectHereMessage);
    const Ref<useInventoryObject> device = currentUseInventoryObject;
    // The object's name and the refusal, each in the chosen language.
    const auto refuse = [&] {
        showObjectMessage(Translation::of(slot->Name) + " " + Translation::of(unableToUseObjectMessage),
                          usedObjectMessageTime, usedObjectMessage);
    };
    if (!device->inventoryObjectNeededListContainsObject(slot->inventorySceneObject)) return refuse();

    const int needed = device->getInventoryObjectNeededAmound(slot->inventorySceneObject);
    // With 5 needed and 3 chosen, this gives 3, or the full 5 when only the needed amount may be
    // used. With 8 chosen it gives 5, so the device does not get more units than it asks for.
    const int units = useOnlyWhenNeededAmountToUseObject ? needed : std::min(numberOfObjectsToUse, needed);
    bool tookUnits = false;
    if (units <= 0) {
        // An entry pushed past its amount asks for a negative number, which would add units to the slot.
        refuse();
    } else if (units > 1 && slot->amount < units) {
        // With 3 units asked and 2 in the slot, the 2 stay there and tookUnits remains false.
        useMessage(nonNeededAmountAvaliable);
    } else {
        useUnitsOn(device, slot, units);
        tookUnits = true;
    }
    // The selection is cleared after a use and after the two refusals just above, while the
    // earlier returns leave it in place.
    currentInventoryObject = nullptr;
    if (!device) return;
    if (device->objectUsed)
        removeCurrentUseInventoryObject();
    else if (tookUnits) // A refusal must not start the device's next use: an automatic one would ask again forever.
        device->updateUseInventoryObjectState();
}

void inventoryManager::useUnitsOn(Ref<useInventoryObject> device, Shared<inventoryInfo> slot, int units) {
    // The device is credited by content and the slot is charged by unit: 2 units with
    // amountPerUnit 30 give the device 60 and cost the slot 2. An amountPerUnit of 0 or less
    // counts as 1.
    device->useObject(units * (slot->amountPerUnit > 0 ? slot->amountPerUnit : 1));
    takeUnitsFromSlot(slot, units);
    if (const std::string used = device->getObjectUsedMessage(); !used.empty()) useMessage(used);
    if (inventoryOpened) openOrCloseInventory(false);
    normaliseSlots();
    checkEmptySlots();
}

void inventoryManager::takeUnitsFromSlot(Shared<inventoryInfo> slot, int units) {
    slot->amount -= units;
    if (slot->menuIconElement) updateAmount(slot->menuIconElement->amount, slot->amount);
    if (slot->amount <= 0) removeButton(slot);
}

void inventoryManager::useMessage(const std::string& message) {
    showObjectMessage(Translation::of(message), usedObjectMessageTime, usedObjectMessage);
}

void inventoryManager::showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel) {
    // A single sequence is restarted, so an older message cannot hide the panel of a newer one:
    // otherwise a 3 second message followed by another after 2 seconds would switch a shared panel
    // off 1 second into the second message.
    restart(objectMessage, messageFor(std::move(message), messageDuration, messagePanel));
}

// The text is taken by value because the sequence is suspended while the message shows, and a
// reference could outlive the caller's string.
Sequence inventoryManager::messageFor(std::string message, float messageDuration, Ref<SceneObject> messagePanel) {
    if (usingDevicesManager) usingDevicesManager->checkDeviceName();
    // The former panel goes off before the new one goes on; in the other order, a message on the
    // same panel would hide itself.
    setActiveIfPresent(previousMessagePanel, false);
    messagePanel->setActive(true);
    previousMessagePanel = messagePanel;
    messagePanel->getInChildren<Text>(Search::includeHidden)->setText(message);
    co_await seconds(messageDuration);
    messagePanel->setActive(false);
}

// The number-of-objects menu, which chooses how many units the next use or drop takes.

bool inventoryManager::numberMenuShownAt(Ref<Widget> menuPosition) const {
    // The place is judged by anchors and offset, the same three values that
    // enableNumberOfObjectsToUseMenu copies from the button, so exact equality holds after that
    // copy.
    const Ref<Widget> menu = numberOfObjectsToUseMenu;
    return menuPosition && menu->object->isActiveSelf() && menu->anchorMin() == menuPosition->anchorMin() &&
           menu->anchorMax() == menuPosition->anchorMax() && menu->offset() == menuPosition->offset();
}

void inventoryManager::enableNumberOfObjectsToUseMenu(Ref<Widget> menuPosition) {
    if (!activeNumberOfObjectsToUseMenu || !isCurrentObjectNotNull() || !menuPosition) return;
    const inventoryInfo& current = *currentInventoryObject;
    // The object's own permission and the button have to agree: the use position does not open the
    // menu for an object that can only be dropped.
    const bool forUse = current.canBeUsed && menuPosition == numberOfObjectsToUseMenuPosition;
    const bool forDrop = current.canBeDropped && menuPosition == numberOfObjectsToDropMenuPosition;
    if (!forUse && !forDrop) return;
    numberOfObjectsToUseMenu->object->setActive(true);
    numberOfObjectsToUseMenu->setAnchors(menuPosition->anchorMin(), menuPosition->anchorMax());
    numberOfObjectsToUseMenu->setOffset(menuPosition->offset());
    resetNumberOfObjectsToUse();
}

void inventoryManager::addObjectToUse() {
    if (!currentInventoryObject) return;
    // Capped at the units in the slot: with 5 held, a step from 5 stays at 5. removeObjectToUse
    // stops at 1 in the same way.
    numberOfObjectsToUse = std::min(numberOfObjectsToUse + 1, currentInventoryObject->amount);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::removeObjectToUse() {
    numberOfObjectsToUse = std::max(numberOfObjectsToUse - 1, 1);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::setAllAmountObjectToUse() {
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::stopToAddObjectToUse() {
    addingObjectToUse = false;
    lastTimeAddObjectToUse = 0;
}

void inventoryManager::stopToRemoveObjectToUse() {
    removinvObjectToUse = false;
    lastTimeRemoveObjectToUse = 0;
}

/// While plus or minus is held, a step each `configureNumberObjectsToUseRate` seconds.
void inventoryManager::stepNumberOfObjectsToUse() {
    const float now = Clock::now();
    // Adding and removing each have their own timer. At a rate of 0.2 with the last step at 10.0,
    // the next one comes on the first call after 10.2.
    if (addingObjectToUse && now > lastTimeAddObjectToUse + configureNumberObjectsToUseRate) {
        lastTimeAddObjectToUse = now;
        addObjectToUse();
    }
    if (removinvObjectToUse && now > lastTimeRemoveObjectToUse + configureNumberObjectsToUseRate) {
        lastTimeRemoveObjectToUse = now;
        removeObjectToUse();
    }
}

void inventoryManager::disableNumberOfObjectsToUseMenu() {
    if (numberOfObjectsToUseMenu) numberOfObjectsToUseMenu->object->setActive(false);
    numberOfObjectsToUse = 1;
}

void inventoryManager::resetNumberOfObjectsToUse() {
    numberOfObjectsToUse = 1;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

// Disabling sets the number back to 1 but leaves the text alone, so the reset is needed as well to
// make the shown number follow.
void inventoryManager::resetAndDisableNumberOfObjectsToUseMenu() {
    disableNumberOfObjectsToUseMenu();
    resetNumberOfObjectsToUse();
}

void inventoryManager::setNumberOfObjectsToUseText(int amount) {
    if (numberOfObjectsToUseText) numberOfObjectsToUseText->setText(std::to_string(amount));
}

} // namespace game
