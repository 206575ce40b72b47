#pragma once

#include "game.h"

namespace game {

class hideCharacterFixedPlaceSystem;

/// On the player: passes the hiding view's inputs to the hiding place in use, and tells of the hiding state through
/// its own lists.
class hideCharacterFixedPlaceSystemPlayerManagement : public Component {
public:
    bool playerHiding = false;
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;
    Ref<hideCharacterFixedPlaceSystem> currentFixedHideSystem;

    void setPlayerHidingState(bool state);
    void checkEventsOnStateChange(bool state);
    void setcurrentFixedHideSystem(Ref<hideCharacterFixedPlaceSystem> newFixedHideSystem);
    void hideInputResetCameraTransform();
    void hideInputSetIncreaseZoomStateByButton(bool state);
    void hideInputSetDecreaseZoomStateByButton(bool state);
    void hideInputSetZoomValueByMouseWheel(bool state);
};

} // namespace game
