/*
 * Links the player to a hiding place: the place registers itself and reports each toggle, and the
 * player's view inputs go back to it through the hideInput methods. Without a registered place
 * those inputs do nothing.
 */
#include "devices/hiding/hide_character_fixed_place_system_player_management.h"

#include "devices/hiding/hide_character_fixed_place_system.h"

namespace game {

COMPONENT(hideCharacterFixedPlaceSystemPlayerManagement,
          FIELDS(useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled),
          STATE(playerHiding, currentFixedHideSystem),
          METHODS(setPlayerHidingState, checkEventsOnStateChange, setcurrentFixedHideSystem,
                  hideInputResetCameraTransform, hideInputSetIncreaseZoomStateByButton,
                  hideInputSetDecreaseZoomStateByButton, hideInputSetZoomValueByMouseWheel));

// Stores the state before running the lists, so a listener that reads playerHiding sees the new
// value.
void hideCharacterFixedPlaceSystemPlayerManagement::setPlayerHidingState(bool state) {
    playerHiding = state;
    checkEventsOnStateChange(state);
}

// Does not compare with the previous state, so two calls with true run evenOnStateEnabled twice.
void hideCharacterFixedPlaceSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

// The last place registered gets the inputs. It stays registered after the player leaves, and then
// ignores them itself because it is no longer hiding anyone.
void hideCharacterFixedPlaceSystemPlayerManagement::setcurrentFixedHideSystem(
    Ref<hideCharacterFixedPlaceSystem> newFixedHideSystem) {
    currentFixedHideSystem = newFixedHideSystem;
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputResetCameraTransform() {
    if (currentFixedHideSystem) currentFixedHideSystem->inputResetCameraTransform();
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetIncreaseZoomStateByButton(bool state) {
    if (currentFixedHideSystem) currentFixedHideSystem->inputSetIncreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetDecreaseZoomStateByButton(bool state) {
    if (currentFixedHideSystem) currentFixedHideSystem->inputSetDecreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetZoomValueByMouseWheel(bool state) {
    if (currentFixedHideSystem) currentFixedHideSystem->inputSetZoomValueByMouseWheel(state);
}

} // namespace game
