// The touch controls: the movement and camera sticks, or the direction buttons in place of the first.

#include "common/showing.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/touch/touch_joystick.h"

namespace game {

// input::PlayerTouchSettings, and the direction buttons held.
CONCERN(playerInputManager,
        FIELDS(touchPanel, touchMovementControl, touchCameraControl, usingTouchMovementJoystick,
               useHorizontaTouchMovementButtons, useVerticalTouchMovementButtons, horizontalTouchMovementButtons,
               verticalTouchMovementButtons, (inputLerpSpeedTouchMovementButtons, "1/s", 0), leftTouchSensitivity,
               rightTouchSensitivity),
        STATE(pressingTouchHorizontalRightInput, pressingTouchHorizontalLeftInput, pressingTouchVerticalUpInput,
              pressingTouchVerticalDownInput),
        METHODS(setPressingTouchHorizontalRightInputState, setPressingTouchHorizontalLeftInputState,
                setPressingTouchVerticalUpInputState, setPressingTouchVerticalDownInputState, changeControlsType,
                enableOrDisableTouchMovementJoystickForButtons, setUsingTouchMovementJoystickState,
                setOriginalTouchMovementInputState));

// Fills the same three axes as the keyboard does, so inversion and replacement work alike
// afterwards. The raw movement is not scaled by the sensitivity.
void playerInputManager::readTouchControls() {
    if (usingTouchMovementJoystick) {
        movementAxis = touchMovementControl->GetAxis() * leftTouchSensitivity;
        rawMovementAxis = touchMovementControl->getRawAxis();
    } else {
        // Opposite buttons cancel out: right alone gives 1, left alone -1, both 0.
        const Vec2 target{float(pressingTouchHorizontalRightInput - pressingTouchHorizontalLeftInput),
                          float(pressingTouchVerticalUpInput - pressingTouchVerticalDownInput)};
        // Moves at a steady rate: at 5 units a second, going from 0 to 1 along one axis takes 0.2
        // seconds.
        touchButtonsAxis = moveToward(touchButtonsAxis, target * leftTouchSensitivity,
                                      inputLerpSpeedTouchMovementButtons * Clock::frameTime());
        movementAxis = touchButtonsAxis;
        // Taken from the eased value, not from the buttons, so after a release it stays at 1 or -1
        // until the movement has run down to zero.
        rawMovementAxis = signsOf(movementAxis);
    }
    mouseAxis = touchCameraControl->GetAxis() * rightTouchSensitivity;
}

// The movement stick is left to the last call, which chooses between it and the direction buttons.
void playerInputManager::changeControlsType(bool state) {
    setActiveIfPresent(touchPanel, state);
    if (touchCameraControl) touchCameraControl->object->setActive(state);
    enableOrDisableTouchMovementJoystickForButtons(state);
}

void playerInputManager::showTouchSticks(bool shown) {
    if (shown) {
        // Emptying the list while taking it makes a second call to show the sticks do nothing.
        for (const Ref<touchJoystick>& stick : std::exchange(sticksHidden, {}))
            if (stick) stick->setShowJoystickState(true);
        return;
    }
    for (const Ref<touchJoystick>& stick : {touchMovementControl, touchCameraControl}) {
        // Skipping a stick that is already hidden keeps it off the list, so showing the sticks
        // later does not reveal it.
        if (!stick || !stick->showJoystick) continue;
        stick->setShowJoystickState(false);
        sticksHidden.add(stick);
    }
}

// Shows either the stick or the buttons, never both, and with `state` false neither. Each pair of
// buttons also needs its own switch, so a game may offer only the horizontal ones.
void playerInputManager::enableOrDisableTouchMovementJoystickForButtons(bool state) {
    if (touchMovementControl) touchMovementControl->object->setActive(state && usingTouchMovementJoystick);
    const bool showsButtons = state && !usingTouchMovementJoystick;
    setActiveIfPresent(horizontalTouchMovementButtons, showsButtons && useHorizontaTouchMovementButtons);
    setActiveIfPresent(verticalTouchMovementButtons, showsButtons && useVerticalTouchMovementButtons);
}

// Returns to the choice that `onStart` recorded and applies it at once. Passing true also makes
// the chosen movement controls visible, whatever their state before.
void playerInputManager::setOriginalTouchMovementInputState() {
    usingTouchMovementJoystick = originalUsingTouchMovementJoystickValue;
    enableOrDisableTouchMovementJoystickForButtons(true);
}

} // namespace game
