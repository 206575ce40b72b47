/*
 * Shows a text to the reader who last came into the trigger, and runs everything that goes with a
 * reading. onTriggerEnter collects the reader's managers, which the later steps use where they
 * were found. activateDevice both begins and ends a reading by flipping usingDevice, and the hold
 * on the player, the camera, the text and the event lists all follow the new value. onFrame ends a
 * timed reading through the same method, so it undoes what the start did.
 */
#include "devices/switches/interaction_object_message.h"

#include "common/references.h"
#include "foundation/devices/move_camera_to_device.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(interactionObjectMessage,
          FIELDS(message, tagToDetect, (showMessageTime, "s", 0), pressSecondTimeToStopReading,
                 pausePlayerWhileReading, moveCameraToPosition, callEventOnInteraction, callEventOnEveryInteraction,
                 eventOnInteraction, eventOnEndInteraction),
          STATE(usingDevice, (lastTimeUsed, "s"), interactionUsed, messageRemoved, currentPlayer,
                currentPlayerControllerManager, usingDevicesManager, pauseManager, cameraMovementManager),
          METHODS(activateDevice, setDeviceState, removeMessage));

void interactionObjectMessage::onStart() { cameraMovementManager = object->get<moveCameraToDevice>(); }

// A reader's use ends a reading only when a second press may, or when the text has a time of its own.
void interactionObjectMessage::activateDevice() {
    if (messageRemoved) return;
    if (usingDevice && !pressSecondTimeToStopReading && showMessageTime == 0) return;
    // Flipped before the steps below, since each of them, callInteractionEvents included, reads it
    // as the new state.
    usingDevice = !usingDevice;
    if (pausePlayerWhileReading) setDeviceState(usingDevice);
    if (moveCameraToPosition && cameraMovementManager) cameraMovementManager->moveCamera(usingDevice);
    if (usingDevice) {
        if (usingDevicesManager) usingDevicesManager->checkShowObjectMessage(message, showMessageTime);
        // The time on screen counts from here: begun at 12 s with a showMessageTime of 5, the
        // reading is closed by onFrame on the first frame after 17 s.
        lastTimeUsed = Clock::now();
    } else if (showMessageTime == 0 && usingDevicesManager) {
        usingDevicesManager->stopShowObjectMessage();
    }
    if (callEventOnInteraction) callInteractionEvents();
}

// In once-only mode the first use runs eventOnInteraction, the end of that reading runs
// eventOnEndInteraction and sets interactionUsed, and a third use runs neither.
void interactionObjectMessage::callInteractionEvents() {
    if (callEventOnEveryInteraction) {
        (usingDevice ? eventOnInteraction : eventOnEndInteraction)();
    } else if (!interactionUsed) {
        (usingDevice ? eventOnInteraction : eventOnEndInteraction)();
        // The first reading's end closes the once-only lists.
        if (!usingDevice) interactionUsed = true;
    }
}

void interactionObjectMessage::setDeviceState(bool state) {
    if (currentPlayerControllerManager) {
        currentPlayerControllerManager->setUsingDeviceState(state);
        currentPlayerControllerManager->changeScriptState(!state);
    }
    if (pauseManager) pauseManager->usingDeviceState(state);
}

void interactionObjectMessage::removeMessage() {
    messageRemoved = true;
    if (usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(object);
}

// A text with a time closes by itself, unless the reader is held until a second press.
void interactionObjectMessage::onFrame() {
    if (!usingDevice || (pausePlayerWhileReading && pressSecondTimeToStopReading)) return;
    if (Clock::now() > lastTimeUsed + showMessageTime) activateDevice();
}

void interactionObjectMessage::onTriggerEnter(Ref<Collider> other) {
    // Nobody replaces the reader during a reading, so the player who was held at its start is the
    // one freed at its end.
    if (usingDevice || !tagToDetect.contains(other->object->tag())) return;
    currentPlayer = other->object;
    // Cleared before the search, so that no manager of the previous reader is carried over to this
    // one.
    currentPlayerControllerManager = nullptr;
    usingDevicesManager = nullptr;
    Ref<playerInputManager> input;
    fillFromTree(currentPlayer, currentPlayerControllerManager, usingDevicesManager, input);
    pauseManager = input ? input->getPauseManager() : nullptr;
    if (cameraMovementManager) cameraMovementManager->setCurrentPlayer(currentPlayer);
}

void interactionObjectMessage::onTriggerExit(Ref<Collider> other) {
    // Only the player is forgotten; the managers stay, because a reading still open needs them to
    // free the player and take the text down.
    if (tagToDetect.contains(other->object->tag()) && other->object == currentPlayer) currentPlayer = nullptr;
}

} // namespace game
