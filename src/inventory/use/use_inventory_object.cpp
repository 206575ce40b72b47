/*
 * Lets a device in the world take the objects it needs from the inventory of the player at its
 * trigger. Entering stores the player and picks the first needed object that the inventory holds;
 * the device's type then decides whether the object is used from the menu, by the use key or at
 * once. The inventory reports the units used through useObject, which counts them for their entry
 * and for the whole device. When the total is reached the device is solved, and unless it is
 * reusable it then ignores the player. Choosing and using share currentObjectToUse, so a choice
 * has to come before a use.
 */
#include "inventory/use/use_inventory_object.h"

#include "common/showing.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/using_devices_system.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/text/translation.h"

namespace game {

ENUM(useInventoryObject::useInventoryObjectType, menu, button, automatic);
// One record stands for one unit of a needed object. objectActivated marks a unit that has been
// placed, so that a later use does not place it again.
RECORD(useInventoryObject::inventoryElementNeededInfo,
       FIELDS(instantiateObject, placeForObject, enableObject, objectToEnable, useEventOnObjectPlaced,
              eventOnObjectPlaced, useAnimation, objectWithAnimation, animationName),
       STATE(objectActivated));
RECORD(useInventoryObject::inventoryObjectNeededInfo,
       FIELDS(Name, objectNeeded, useObjectAction, objectAction, (amountNeeded, "", 0), objectUsedMessage,
              useEventOnObjectsPlaced, eventOnObjectsPlaced, useObjectSound, usedObjectSound,
              inventoryObjectNeededList),
       STATE(objectUsed, amountOfObjectsUsed));
COMPONENT(useInventoryObject,
          FIELDS(canBeReUsed, useInventoryType, useObjectsOneByOneUsingButton, inventoryObjectAction, objectUsedMessage,
                 enableObjectWhenActivate, objectToEnable, useAnimation, objectWithAnimation, animationName,
                 inventoryObjectNeededList, unlockFunctionCall, disableObjectActionAfterUse, tagToConfigure),
          STATE(objectUsed, numberOfObjectsUsed, numberOfObjectsNeeded, currentNumberOfObjectsNeeded, currentPlayer,
                playerInventoryManager, usingDevicesManager, previousAction, currentObjectUsedMessage,
                deviceStringActionManager, currentObjectToUse, mainAudioSource, mainCollider, canBeUsed,
                currentAmountUsed),
          METHODS(activateDevice, enableOrDisableTrigger, setCanBeUsedState, setCurrentPlayer, removeCurrentPlayer,
                  removePlayerInventoryInfo, selectObjectOnInventory, updateUseInventoryObjectState,
                  addInventoryObjectNeededInfo, addSubInventoryObjectNeededList, updateComponent));

namespace {

// The animated object must be set and carry a ClipPlayer.
void playClip(Ref<SceneObject> animated, const std::string& clip) { animated->get<ClipPlayer>()->play(clip); }

} // namespace

void useInventoryObject::onStart() {
    deviceStringActionManager = object->get<deviceStringAction>();
    // Kept so that a solved device can put back the text that the needed objects' labels replaced.
    if (deviceStringActionManager) previousAction = deviceStringActionManager->getDeviceAction();
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList)
        numberOfObjectsNeeded += entry.amountNeeded;
    // A sound source or collider that is already set wins over the device's own.
    if (!mainAudioSource) mainAudioSource = object->get<SoundSource>();
    if (!mainCollider) mainCollider = object->get<Collider>();
    if (useInventoryType == useInventoryObjectType::button) object->setTag(tagToConfigure);
}

// The player arriving and leaving.

void useInventoryObject::onTriggerEnter(Ref<Collider> other) {
    if (objectUsed || !other->object->hasTag("Player")) return;
    // The player comes first: the selection returns at once without an inventory.
    setCurrentPlayer(other->object);
    selectObjectOnInventory();
}

void useInventoryObject::onTriggerExit(Ref<Collider> other) {
    if (objectUsed || !other->object->hasTag("Player")) return;
    // The inventory is told to forget the device while it is still known; after
    // removeCurrentPlayer this call would do nothing.
    removePlayerInventoryInfo();
    removeCurrentPlayer();
}

void useInventoryObject::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    playerInventoryManager = player->get<inventoryManager>();
    usingDevicesManager = player->get<usingDevicesSystem>();
}

// usingDevicesManager is kept, so that enableOrDisableTrigger can still take the device off that
// player's list after the player has left.
void useInventoryObject::removeCurrentPlayer() {
    currentPlayer = {};
    playerInventoryManager = {};
}

void useInventoryObject::removePlayerInventoryInfo() {
    if (!playerInventoryManager) return;
    playerInventoryManager->removeCurrentUseInventoryObject();
    playerInventoryManager->removeCurrentInventoryObject();
}

// The use key does nothing on an automatic device, which uses its object on selection. A button
// device with no object chosen and no action text goes on to useCurrentObject.
void useInventoryObject::activateDevice() {
    if (objectUsed || !playerInventoryManager) return;
    if (useInventoryType == useInventoryObjectType::menu) return openTheBag();
    if (useInventoryType != useInventoryObjectType::button) return;
    // The device chooses the object here, so a player who holds none of what it needs has nothing to choose: he is
    // told what it needs rather than to choose something first.
    if (!currentObjectToUse && !inventoryObjectAction.empty())
        return playerInventoryManager->showObjectMessage(Translation::of(inventoryObjectAction),
                                                         playerInventoryManager->usedObjectMessageTime,
                                                         playerInventoryManager->usedObjectMessage);
    playerInventoryManager->useCurrentObject();
}

/// The object is chosen in the bag, so the use key, which the label shows, opens it with this device at hand: it had
/// done nothing, and the key on the label misled.
void useInventoryObject::openTheBag() {
    // The bag is only ever opened here; a bag that is already open is left alone.
    if (playerInventoryManager->inventoryEnabled && !playerInventoryManager->isInventoryMenuOpened())
        playerInventoryManager->openOrCloseInventory(true);
}

// Choosing the object to use.

void useInventoryObject::selectObjectOnInventory() {
    if (!playerInventoryManager) return;
    // The general text goes first, because the choice below may replace it with the text of the
    // chosen entry.
    if (deviceStringActionManager && !inventoryObjectAction.empty()) showAction(inventoryObjectAction);
    // Has to run before the switch, as the button and automatic ways pass on the object chosen
    // here.
    setInfoCurrentInventoryObjectToUse();
    switch (useInventoryType) {
    case useInventoryObjectType::menu: return useObjectByMenu();
    case useInventoryObjectType::button: return useObjectByButton();
    case useInventoryObjectType::automatic: return useObjectAutomatically();
    }
}

/// The player chooses the object in the menu and uses it there.
void useInventoryObject::useObjectByMenu() { playerInventoryManager->setCurrentUseInventorySceneObject(object); }

/// The device's use action uses the object chosen here.
void useInventoryObject::useObjectByButton() {
    playerInventoryManager->setCurrenObjectByTemplate(currentObjectToUse);
    playerInventoryManager->setCurrentUseInventorySceneObject(object);
}

// The device passes itself to the search, which uses the object without waiting for a key.
void useInventoryObject::useObjectAutomatically() {
    playerInventoryManager->setCurrenObjectByTemplate(currentObjectToUse);
    playerInventoryManager->searchForObjectNeed(object);
}

// The order of the list is the priority: the first open entry whose object the player holds is
// chosen. With an action "Insert", 5 units needed and 2 used, the label reads "Insert x 3". The
// inventory must be set, since it is used unchecked.
void useInventoryObject::setInfoCurrentInventoryObjectToUse() {
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        if (entry.objectUsed) continue;
        if (!playerInventoryManager->inventoryContainsObject(entry.objectNeeded)) {
            // Clears an earlier choice, so that when none of the open entries' objects is held,
            // nothing stays chosen.
            currentObjectToUse = {};
            continue;
        }
        currentObjectToUse = entry.objectNeeded;
        currentNumberOfObjectsNeeded = entry.amountNeeded - entry.amountOfObjectsUsed;
        if (entry.useObjectAction && deviceStringActionManager) {
            showAction(entry.objectAction + " x " + std::to_string(currentNumberOfObjectsNeeded));
            // Asked for after the label has changed, so that the check meets the new text.
            if (usingDevicesManager) usingDevicesManager->checkDeviceName();
        }
        return;
    }
}

// Callers check first that the device has a deviceStringAction.
void useInventoryObject::showAction(const std::string& action) { deviceStringActionManager->setDeviceAction(action); }

// What the inventory asks while it uses its current object.

bool useInventoryObject::inventoryObjectNeededListContainsObject(Ref<SceneObject> kind) {
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        // An empty kind matches nothing, even an entry whose own object is not set.
        if (entry.objectUsed || !kind || entry.objectNeeded != kind) continue;
        // The question also makes the choice: useObject later counts against the object set here,
        // which matters when the player picked it in the menu.
        currentObjectToUse = entry.objectNeeded;
        return true;
    }
    return false;
}

// Gives the units still missing from the first open entry for this kind, so 5 needed with 2 used
// gives 3. A reusable device asks for 1 whatever its list says, and -1 means that no open entry
// wants the kind.
int useInventoryObject::getInventoryObjectNeededAmound(Ref<SceneObject> kind) {
    if (canBeReUsed) return 1;
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        if (entry.objectUsed || !kind || entry.objectNeeded != kind) continue;
        currentNumberOfObjectsNeeded = entry.amountNeeded - entry.amountOfObjectsUsed;
        return currentNumberOfObjectsNeeded;
    }
    return -1;
}

// Books the units on the entry for the current object and on the device's total, then shows them
// in the world. Entries of 2 and 3 units are solved by uses of 2 and 3, as the total reaches 5.
// With an empty list the total needed is 0, so the first call solves the device.
void useInventoryObject::useObject(int amountUsed) {
    if (objectUsed) return;
    for (int index = 0; index < inventoryObjectNeededList.size(); ++index) {
        inventoryObjectNeededInfo& entry = inventoryObjectNeededList[index];
        if (entry.objectUsed || entry.objectNeeded != currentObjectToUse) continue;
        entry.amountOfObjectsUsed += amountUsed;
        // Complete on the exact amount only: an entry pushed past it stays open, while the total still counts.
        if (entry.amountOfObjectsUsed == entry.amountNeeded) {
            entry.objectUsed = true;
            // Runs before the units of this use are placed and before the device is solved, so
            // handlers must not count on either.
            if (entry.useEventOnObjectsPlaced) entry.eventOnObjectsPlaced();
        }
        currentAmountUsed = amountUsed;
        numberOfObjectsUsed += amountUsed;
        placeUnits(entry);
        currentNumberOfObjectsNeeded = entry.amountNeeded - entry.amountOfObjectsUsed;
        // Set before the device can be solved, because solving appends the device's own message to
        // this one.
        currentObjectUsedMessage = entry.objectUsedMessage;
        if (entry.useObjectSound) playObjectUsedSound(index);
    }
    if (numberOfObjectsUsed >= numberOfObjectsNeeded) solveThisInventoryObject();
}

/// The units that came in show up in the world, one record each.
void useInventoryObject::placeUnits(inventoryObjectNeededInfo& entry) {
    // There may be fewer records than units: 3 units used with 2 records place 2, and the third
    // unit is counted without being shown.
    const int placed = std::min(entry.amountOfObjectsUsed, entry.inventoryObjectNeededList.size());
    for (int i = 0; i < placed; ++i) {
        inventoryElementNeededInfo& unit = entry.inventoryObjectNeededList[i];
        // Each call starts again from the first record. After one unit and then another, the
        // second call passes over record 0 and places record 1.
        if (unit.objectActivated) continue;
        unit.objectActivated = true;
        // A new copy takes precedence over enabling an object when both are set.
        if (unit.instantiateObject)
            clone(entry.objectNeeded, unit.placeForObject->position(), unit.placeForObject->rotation());
        else if (unit.enableObject)
            unit.objectToEnable->setActive(true);
        // The unit is in the world by now, so a handler can work with it.
        if (unit.useEventOnObjectPlaced) unit.eventOnObjectPlaced();
        if (unit.useAnimation) playClip(unit.objectWithAnimation, unit.animationName);
    }
}

// Without a source or a clip the use is simply silent.
void useInventoryObject::playObjectUsedSound(int index) {
    const Asset<SoundClip> sound = inventoryObjectNeededList[index].usedObjectSound;
    if (mainAudioSource && sound) mainAudioSource->playOnce(sound);
}

// Finishes the device once the total is reached: messages, unlock event, label, animation, and the
// object to enable. A reusable device is never closed, so it can come through here again.
void useInventoryObject::solveThisInventoryObject() {
    currentObjectUsedMessage += "\n" + objectUsedMessage;
    if (unlockFunctionCall.wiredCount() > 0) unlockFunctionCall();
    if (deviceStringActionManager) {
        if (disableObjectActionAfterUse) {
            // The device can no longer be used, so its icon goes and it leaves the player's list
            // of devices.
            deviceStringActionManager->showIcon = false;
            if (usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(object);
        } else {
            // Puts back the text found at the start in place of the last "x n" label.
            showAction(previousAction);
        }
    }
    if (useAnimation) playClip(objectWithAnimation, animationName);
    // Set after the unlock event, so its handlers still find the device open.
    if (!canBeReUsed) objectUsed = true;
    if (enableObjectWhenActivate) objectToEnable->setActive(true);
}

// Brings the choice up to date for the player at the device. A reusable device only selects or
// forgets, according to canBeUsed; any other acts by its type, and a menu device merely refreshes
// its choice and label.
void useInventoryObject::updateUseInventoryObjectState() {
    if (canBeReUsed) {
        if (canBeUsed)
            selectObjectOnInventory();
        else
            removePlayerInventoryInfo();
        return;
    }
    // The menu case below uses the inventory unchecked, so it relies on this test. The reusable
    // branch above needs none, as both of its calls make their own.
    if (objectUsed || !playerInventoryManager) return;
    switch (useInventoryType) {
    case useInventoryObjectType::menu: setInfoCurrentInventoryObjectToUse(); break;
    case useInventoryObjectType::automatic:
        selectObjectOnInventory();
        // The selection has used the object already, and the inventory forgot it: a second use would only report
        // that no object is chosen, over the message of the use just made.
        if (currentObjectToUse && playerInventoryManager->isCurrentObjectNotNull())
            playerInventoryManager->useCurrentObject();
        break;
    case useInventoryObjectType::button:
        selectObjectOnInventory();
        // When units go in one by one, each waits for its own press of the use key; otherwise the
        // chosen object is used straight away.
        if (!useObjectsOneByOneUsingButton && currentObjectToUse) playerInventoryManager->useCurrentObject();
        break;
    }
}

void useInventoryObject::enableOrDisableTrigger(bool state) {
    const Ref<Collider> trigger = mainCollider ? mainCollider : object->get<Collider>();
    // Asking for the state that the collider already has changes nothing, canBeUsed included.
    if (trigger->isEnabled() == state) return;
    canBeUsed = state;
    trigger->setEnabled(state);
    if (!state && usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(object);
}

// Authoring calls.

void useInventoryObject::addInventoryObjectNeededInfo() { inventoryObjectNeededList.add({}); }

// The index must be that of an existing entry. Units take these records in order as they are used,
// so an entry needs one for each unit that is to appear in the world.
void useInventoryObject::addSubInventoryObjectNeededList(int index) {
    inventoryObjectNeededList[index].inventoryObjectNeededList.add({});
}

} // namespace game
