/*
 * Stands between the player's examine controls and the object being examined, forwarding each
 * input to the one held in currentExanimeObject and dropping it while that is null. The examining
 * flag is kept apart from that reference: setExaminingObjectState changes the flag and may run
 * events, but neither sets nor clears the object.
 */
#include "foundation/devices/examine_object_system_player_management.h"

#include "foundation/devices/examine_object_system.h"

namespace game {

COMPONENT(examineObjectSystemPlayerManagement, FIELDS(useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled),
          STATE(examiningObject, currentExanimeObject),
          METHODS(setExaminingObjectState, setcurrentExanimeObject, checkEventsOnStateChange,
                  examineObjectInputSetZoomValue, examineObjectInputResetRotation,
                  examineObjectInputResetRotationAndPosition, examineObjectInputCancelExamine,
                  examineObjectInputCheckIfMessage));

// The flag changes first, so a listener already reads the new state. Repeats are not filtered: two
// calls with true run evenOnStateEnabled twice.
void examineObjectSystemPlayerManagement::setExaminingObjectState(bool state) {
    examiningObject = state;
    checkEventsOnStateChange(state);
}

void examineObjectSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

// Like the other inputs below, this tests the reference and not examiningObject.
void examineObjectSystemPlayerManagement::examineObjectInputSetZoomValue(bool zoomIn) {
    if (currentExanimeObject) currentExanimeObject->inputSetZoomValue(zoomIn);
}

void examineObjectSystemPlayerManagement::examineObjectInputResetRotation() {
    if (currentExanimeObject) currentExanimeObject->inputResetRotation();
}

void examineObjectSystemPlayerManagement::examineObjectInputResetRotationAndPosition() {
    if (currentExanimeObject) currentExanimeObject->inputResetRotationAndPosition();
}

void examineObjectSystemPlayerManagement::examineObjectInputCancelExamine() {
    if (currentExanimeObject) currentExanimeObject->inputCancelExamine();
}

void examineObjectSystemPlayerManagement::examineObjectInputCheckIfMessage() {
    if (currentExanimeObject) currentExanimeObject->inputCheckIfMessage();
}

} // namespace game
