/*
 * Turns presses and trigger contacts into one state, usingDevice, and passes its changes on to the
 * movers and event lists. Presses arrive in activateDevice and contacts in checkTriggerInfo; both
 * can lead to setDeviceState, which writes the flag, moves the camera and raises the events in
 * that order. A few paths write the flag directly and so raise no start or stop event. The movers
 * are looked up in onStart and work for the player given to them by bindMovers.
 */
#include "foundation/devices/electronic_device.h"

#include "foundation/devices/move_camera_to_device.h"
#include "foundation/devices/move_device_to_camera.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"

namespace game {

COMPONENT(electronicDevice,
          FIELDS(useOnlyForTrigger, functionToSetPlayer, useFreeInteraction, useFreeInteractionEvent,
                 freeInteractionEvent, useMoveCameraToDevice, disableDeviceWhenStopUsing, deviceCanBeUsed,
                 activateEventIfUnableToUseDevice, unableToUseDeviceEvent, functionToUseDevice,
                 useEventOnStartUsingDevice, eventOnStartUsingDevice, useEventOnStopUsingDevice, eventOnStopUsingDevice,
                 stopUsingDeviceWhenUnlock, disableAndRemoveDeviceWhenUnlock, unlockFunctionCall, lockFunctionCall,
                 activateEventOnTriggerStay, triggerStayEvent, (eventOnTriggerStayRate, "s", 0),
                 activateEventOnTriggerEnter, triggerEnterEvent, activateEventOnTriggerExit, triggerExitEvent,
                 sendCurrentPlayerOnEvent, setCurrentPlayerEvent),
          STATE(usingDevice, currentPlayer, playerInside, playerFoundList),
          METHODS(setCurrentUser, activateDevice, setDeviceState, moveCamera, setUsingDeviceState,
                  setDeviceCanBeUsedState, unlockObject, lockObject, removeDeviceFromList,
                  removeDeviceFromListExternalCall, stopUsindDevice, stopUseDeviceToPlayer, cancelUseElectronicDevice));

void electronicDevice::onStart() {
    cameraMovementManager = object->get<moveCameraToDevice>();
    deviceMovementManager = object->get<moveDeviceToCamera>();
}

void electronicDevice::onFrame() {
    if (!playerInside || !activateEventOnTriggerStay) return;
    // With a rate of 2 and an event at 10 s, the next comes in the first frame after 12 s. A rate
    // of 0 allows one in each frame in which the clock has moved on.
    if (Clock::now() <= lastTimeEventOnTriggerStay + eventOnTriggerStayRate) return;
    triggerStayEvent();
    lastTimeEventOnTriggerStay = Clock::now();
}

// Either mover, or both, may be missing from the object; the callers can loop over the result
// without testing.
List<Ref<DeviceMover>> electronicDevice::movers() const {
    List<Ref<DeviceMover>> present{cameraMovementManager, deviceMovementManager};
    present.removeWhere([](Ref<DeviceMover> mover) { return !mover; });
    return present;
}

void electronicDevice::bindMovers() {
    for (const auto mover : movers())
        mover->setCurrentPlayer(currentPlayer);
}

void electronicDevice::setCurrentUser(Ref<SceneObject> newPlayer) {
    // Changing the user in the middle of a use would bind the movers to someone they never took
    // hold of.
    if (usingDevice) return;
    currentPlayer = newPlayer;
    bindMovers();
}

Ref<playerInputManager> electronicDevice::getCurrentPlayerInput() const {
    return currentPlayer ? currentPlayer->get<playerInputManager>() : nullptr;
}

void electronicDevice::activateDevice() {
    // This test comes before the others, so while the flag is false a press neither starts nor
    // ends a use.
    if (!deviceCanBeUsed) {
        if (activateEventIfUnableToUseDevice) unableToUseDeviceEvent();
    } else if (!usingDevice) {
        setDeviceState(true);
    } else if (useFreeInteraction) {
        if (useFreeInteractionEvent) freeInteractionEvent();
    } else if (useOnlyForTrigger || useMoveCameraToDevice) {
        setDeviceState(false);
    }
}

// The flag is written first because moveCamera reads it instead of its argument, and because
// listeners then see the new state. functionToUseDevice comes before the start or stop event.
void electronicDevice::setDeviceState(bool state) {
    usingDevice = state;
    if (!useOnlyForTrigger && useMoveCameraToDevice) moveCamera(state);
    functionToUseDevice();
    if (usingDevice && useEventOnStartUsingDevice)
        eventOnStartUsingDevice();
    else if (!usingDevice && useEventOnStopUsingDevice)
        eventOnStopUsingDevice();
}

void electronicDevice::moveCamera(bool) {
    // A use need not be announced by `setCurrentUser`.
    if (usingDevice && currentPlayer) bindMovers();
    // playerLeft clears currentPlayer before it ends the use. No binding happens then, and the
    // movers let go of the player they were last bound to.
    for (const auto mover : movers())
        mover->moveCamera(usingDevice);
}

void electronicDevice::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (!col->object->hasTag("Player")) return;
    if (isEnter && !usingDevice) playerEntered(col->object);
    // Leaving counts for free interaction alone, and just for the current player. Otherwise the
    // use goes on after the user has left the trigger, as when the view has moved to the device.
    if (!isEnter && useFreeInteraction && col->object == currentPlayer) playerLeft(col->object);
}

// What follows depends on the kind. A device for triggers only is told of the player and waits for
// a press; one that moves the camera waits too, and binds its movers when the use starts; with
// neither switch the use starts here.
void electronicDevice::playerEntered(Ref<SceneObject> player) {
    playerFoundList.addOnce(player);
    currentPlayer = player;

    if (useOnlyForTrigger) {
        bindMovers();
        object->send(functionToSetPlayer, player);
    } else if (!useMoveCameraToDevice) {
        bindMovers();
        setDeviceState(true);
    }

    if (sendCurrentPlayerOnEvent) setCurrentPlayerEvent(player);
    if (activateEventOnTriggerEnter) triggerEnterEvent();
    playerInside = true;
}

void electronicDevice::playerLeft(Ref<SceneObject> player) {
    playerFoundList.remove(player);
    // While another found player remains, the use, currentPlayer and the stay events are left as
    // they were.
    if (!playerFoundList.empty()) return;

    currentPlayer = nullptr;
    // A device for triggers only drops the flag without raising events. One that moves the camera
    // ends its use here only with disableDeviceWhenStopUsing.
    if (useOnlyForTrigger)
        usingDevice = false;
    else if (!useMoveCameraToDevice || disableDeviceWhenStopUsing)
        setDeviceState(false);

    if (activateEventOnTriggerExit) triggerExitEvent();
    playerInside = false;
    // Back at zero, so the next visit does not wait out the interval begun in this one.
    lastTimeEventOnTriggerStay = 0;
}

void electronicDevice::unlockObject() {
    unlockFunctionCall();
    if (disableAndRemoveDeviceWhenUnlock) removeDeviceFromList();
}

void electronicDevice::lockObject() { lockFunctionCall(); }

void electronicDevice::retire(bool delayed) {
    if (playerFoundList.empty()) return;
    for (const auto player : playerFoundList) {
        // An entry may be null or lack a usingDevicesSystem; it is passed over so that the
        // remaining players still lose the device.
        const auto user = player ? player->get<usingDevicesSystem>() : nullptr;
        if (!user) continue;
        if (delayed)
            user->removeDeviceFromListExternalCall(object);
        else
            user->removeDeviceFromList(object);
    }
    object->setTag("Untagged");
}

void electronicDevice::stopUsindDevice() {
    if (stopUsingDeviceWhenUnlock) setDeviceState(false);
}

// The request goes through the player's usingDevicesSystem instead of changing the flag here.
// Without a current player nothing happens.
void electronicDevice::stopUseDeviceToPlayer() {
    if (currentPlayer) currentPlayer->get<usingDevicesSystem>()->useCurrentDevice(object);
}

// Acts as a second press would, so deviceCanBeUsed and the kind of device still decide the
// outcome.
void electronicDevice::cancelUseElectronicDevice() {
    if (usingDevice) activateDevice();
}

} // namespace game
