/*
 * Keys, pad and on-screen controls end in the same two app-wide signals, one for actions and one
 * for directions, beside a shared guard flag. Each frame only the device named by inputType is
 * polled, while touch input arrives through calls from the on-screen controls. Polling stops while
 * nobody listens to actions, so directions from keys and pad stop too.
 */
#include "level/input/input_manager.h"

#include "platform/input/input.h"

namespace game {

ENUM(INPUTTYPE, KEYBOARD, JOYPAD, TOUCHSCREEN);
ENUM(BUTTONSTATE, PRESS, RELEASE, HOLD);
RECORD(InputControl, FIELDS(Action, inputType, key));
COMPONENT(InputManager, FIELDS(keyBoardControls, joypadControls, (doubleTapSpeed, "s", 0)),
          STATE(inputType, (lastInputTime, "s"), lastInputAction), METHODS(OnTouchScreenJoystickEvent));

namespace {

struct FightInput {
    InputManager::InputEventHandler actions;
    InputManager::DirectionInputEventHandler directions;
    bool defending = false;
};

// Opposite keys do not cancel out: the control that comes later in the list wins. Left with Up
// gives (-1, 1), which the keyboard path sends without normalizing.
void steer(Vec2& direction, const std::string& action) {
    if (action == "Left") direction.x = -1;
    if (action == "Right") direction.x = 1;
    if (action == "Up") direction.y = 1;
    if (action == "Down") direction.y = -1;
}

} // namespace

InputManager::InputEventHandler& InputManager::onInputEvent() { return appWide<FightInput>().actions; }

InputManager::DirectionInputEventHandler& InputManager::onDirectionInputEvent() {
    return appWide<FightInput>().directions;
}

bool& InputManager::defendKeyDown() { return appWide<FightInput>().defending; }

void InputManager::OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state) {
    // A release counts even when nobody listens, or a fighter hidden behind its guard would come back stuck in it.
    if (onInputEvent().empty() && state == BUTTONSTATE::PRESS) return;
    onInputEvent()(action, state);
    // The flag changes after the listeners have run, so during the event they still read its
    // former value.
    if (action == "Defend") defendKeyDown() = state == BUTTONSTATE::PRESS;
}

void InputManager::onFrame() {
    if (onInputEvent().empty()) return;
    if (inputType == INPUTTYPE::KEYBOARD) pollKeyboard();
    if (inputType == INPUTTYPE::JOYPAD) pollJoypad();
}

void InputManager::pollKeyboard() {
    Vec2 direction;
    bool doubleTap = false;
    for (const InputControl& control : keyBoardControls) {
        // A listener may leave during the loop; then the remaining keys and the direction are
        // dropped for this frame.
        if (onInputEvent().empty()) return;
        if (Input::pressed(control.key)) {
            doubleTap = isDoubleTap(control.Action);
            onInputEvent()(control.Action, BUTTONSTATE::PRESS);
        }
        if (Input::released(control.key)) onInputEvent()(control.Action, BUTTONSTATE::RELEASE);
        if (Input::held(control.key)) steer(direction, control.Action);
        if (control.Action == "Defend") defendKeyDown() = Input::held(control.key);
    }
    // Sent even when it is zero, which is how listeners learn that the direction keys are up.
    DirectionEvent(direction, doubleTap);
}

void InputManager::pollJoypad() {
    for (const InputControl& control : joypadControls) {
        // The pad sends presses only, so the end of a guard shows in defendKeyDown alone.
        if (Input::pressed(control.key)) onInputEvent()(control.Action, BUTTONSTATE::PRESS);
        if (control.Action == "Defend") defendKeyDown() = Input::held(control.key);
    }
    DirectionEvent(Vec2{Input::axis("Joypad Left-Right"), Input::axis("Joypad Up-Down")}.normalized(), false);
}

bool InputManager::isDoubleTap(const std::string& action) {
    // With doubleTapSpeed at 0.3, the same action at 1.0 s and 1.2 s is a double tap. Another
    // action in between breaks it, and since each press is recorded, a third at 1.4 s counts as
    // well.
    const bool again = Clock::now() - lastInputTime < doubleTapSpeed && lastInputAction == action;
    lastInputAction = action;
    lastInputTime = Clock::now();
    return again;
}

} // namespace game
