/*
 * Declares the player's side of examining, with the reference and the flag that the examine inputs
 * and state events work from.
 */
#pragma once

#include "game.h"

namespace game {

class examineObjectSystem;

/// Passes a player's examine inputs on to the object that it examined last.
class examineObjectSystemPlayerManagement : public Component {
public:
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;

    bool examiningObject = false;
    // Null until the first object is set.
    Ref<examineObjectSystem> currentExanimeObject;

    void setExaminingObjectState(bool state);
    // Leaves examiningObject as it is and runs no events, so the flag has to be set separately.
    void setcurrentExanimeObject(Ref<examineObjectSystem> examined) { currentExanimeObject = examined; }
    void checkEventsOnStateChange(bool state);

    void examineObjectInputSetZoomValue(bool zoomIn);
    void examineObjectInputResetRotation();
    void examineObjectInputResetRotationAndPosition();
    void examineObjectInputCancelExamine();
    void examineObjectInputCheckIfMessage();
};

} // namespace game
