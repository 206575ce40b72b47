// Whether an action of the catalogue fires: by touch, by key or by pad.

#include "foundation/input/input_manager.h"
#include "foundation/input/joystick_data.h"
#include "foundation/touch/touch_button_listener.h"
#include "foundation/touch/touch_joystick.h"

namespace game {

// input::DebugPrints, and each pad's edge memory, which these tests keep.
CONCERN(inputManager,
        FIELDS(showKeyboardPressed, showKeyboardPressedAction, showGamepadPressed, showGamepadPressedAction),
        STATE(gamepadList));
namespace {

using buttonType = inputManager::buttonType;

/// False for the wheel's types.
bool keyIs(buttonType type, Key key) {
    switch (type) {
    case buttonType::getKey: return Input::held(key);
    case buttonType::getKeyDown: return Input::pressed(key);
    case buttonType::getKeyUp: return Input::released(key);
    default: return false;
    }
}

bool buttonIs(buttonType type, const touchButtonListener& button, TouchPhase phase) {
    switch (type) {
    // Each phase answers to one press type, so a finger that has just landed counts for getKeyDown
    // but not yet for getKey.
    case buttonType::getKey: return button.pressed && (phase == TouchPhase::moved || phase == TouchPhase::stationary);
    case buttonType::getKeyDown: return button.pressedDown && phase == TouchPhase::began;
    case buttonType::getKeyUp: return button.pressedUp && phase == TouchPhase::ended;
    default: return false;
    }
}

/// Once for each push toward `direction`, whatever the press type.
bool dPadFires(float axis, float direction, bool& pushed) {
    // Only a centred axis clears `pushed`: a swing left, right and left again without a reading of
    // 0 is one push.
    if (axis == 0) pushed = false;
    // An axis of -1 with direction -1 gives 1 > 0 and fires, and the next frame finds `pushed`
    // set. A push the other way stops at the first test and leaves the flag alone.
    return axis * direction > 0 && !std::exchange(pushed, true);
}

/// Only a press that was asked for arms the release.
bool triggerFires(buttonType type, float axis, bool& armed, bool& down) {
    switch (type) {
    case buttonType::getKey: return axis > 0;
    // The exchange disarms it, so a release is reported once.
    case buttonType::getKeyUp: return axis == 0 && std::exchange(armed, false);
    case buttonType::getKeyDown:
        // `down` takes this frame's state before it is tested, so only the change from up to down
        // passes. Axis readings of 0, 0.4, 0.9 and 0 give false, true, false, false.
        if (std::exchange(down, axis > 0) || !down) return false;
        armed = true;
        return true;
    default: return false;
    }
}

/// For the debug prints.
std::string keyLabel(buttonType type) {
    return type == buttonType::getKeyDown ? "Key Down: " : type == buttonType::getKeyUp ? "Key Up: " : "Key: ";
}

std::string padButtonName(int pad, int button) { return fmt::format("joystick {} button {}", pad, button); }

} // namespace

bool inputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                           int controllerNumber, bool canBeUsedOnPausedGame,
                                                           bool useOnlyKeyboard) {
    const ActionTest test{multiAxesIndex, axesIndex, type, controllerNumber};
    // Cleared on each call, so that afterwards it holds a button only if the pad made this call
    // succeed.
    firingPadButton = Key::None;
    if (!isInCatalogue(test)) return false;
    // Touch goes before buttonsAllowed, which under touch controls refuses unless
    // allowGamepadInTouchDevice is set. touchFires has its own pause test, so
    // canBeUsedOnPausedGame does not help a touch button.
    if (usingTouchControls && touchFires(test)) return true;
    if (!buttonsAllowed(canBeUsedOnPausedGame)) return false;
    // Returns whatever the key says, so here the pad is not read and its edge memory does not
    // move.
    if (useOnlyKeyboard || (usingKeyBoard && !allowKeyboardAndGamepad)) return keyFires(test);
    if (usingGamepad && gamepadFires(test)) return true;
    // With both devices allowed the pad is asked first, and the key only if the pad did not fire.
    // Without allowKeyboardAndGamepad a pad user's keys are not asked at all.
    return allowKeyboardAndGamepad && keyFires(test);
}

bool inputManager::buttonsAllowed(bool canBeUsedOnPausedGame) const {
    return (!gameManagerPaused || canBeUsedOnPausedGame) && (!usingTouchControls || allowGamepadInTouchDevice);
}

// Compares the indices with the action counts that loadButtonsInput puts in multiAxesIndexList: a
// count of 4 admits actions 0 to 3. The tests that follow index multiAxesList without checks of
// their own, so they must come after this one.
bool inputManager::isInCatalogue(const ActionTest& test) const {
    const bool hasGroup = multiAxesIndexList.hasIndex(test.group);
    if (hasGroup && test.action >= 0 && test.action < multiAxesIndexList[test.group]) return true;

    std::string warning =
        "WARNING: The input manager is trying to access to an action which has changed or has been removed";
    if (hasGroup) {
        warning += " in the Group of actions called " + multiAxesList[test.group].axesName +
                   " \n Please, check the Player Input Manager to configure properly this group of actions according "
                   "to the settings in the main customm Input Manager of KRV";
    }
    logWarning(warning);
    return false;
}

bool inputManager::touchFires(const ActionTest& test) const {
    const Axes& action = multiAxesList[test.group].axes[test.action];
    // Counted from 1: number 1 is touchButtonList[0], and anything below 1 means that the action
    // has no touch button.
    const int number = action.touchButtonIndex;
    if (gameManagerPaused || !action.actionEnabled || number < 1 || number > touchButtonList.size()) return false;
    const Ref<touchButtonListener> button = touchButtonList[number - 1];
    // Any finger in the right phase will do; the button's own flags say that it was meant.
    const auto passes = [&](const Touch& touch) { return buttonIs(test.type, *button, touch.phase); };
    // `button` is tested first because `passes` dereferences it, and a slot of the list may be
    // empty.
    return button && touchJoystick::touchesAndMouse().any(passes);
}

bool inputManager::keyFires(const ActionTest& test) const {
    // The wheel types look at neither the action's key nor its actionEnabled.
    if (test.type == buttonType::negMouseWheel) return Input::axis("Mouse ScrollWheel") < 0;
    if (test.type == buttonType::posMouseWheel) return Input::axis("Mouse ScrollWheel") > 0;

    const Axes& action = multiAxesList[test.group].axes[test.action];
    // A touch may also be reported as the left mouse button, which would fire a Mouse0 action from
    // anywhere on the screen.
    const bool standsInForFinger = usingTouchControls && action.key == Key::Mouse0;
    if (standsInForFinger || !keyIs(test.type, action.key)) return false;
    // Printed before the actionEnabled test, so the key shows up even when its action is switched
    // off.
    if (showKeyboardPressed) logInfo("Get " + keyLabel(test.type) + action.keyButton);
    if (!action.actionEnabled) return false;
    if (showKeyboardPressedAction) logInfo("Action Name On " + keyLabel(test.type) + action.Name);
    return true;
}

bool inputManager::gamepadFires(const ActionTest& test) {
    Axes& action = multiAxesList[test.group].axes[test.action];
    if (action.joystickButton == joystickButtons::None) return false;
    const int button = static_cast<int>(action.joystickButton);
    const bool connected = joystickNames.hasIndex(test.pad - 1);
    // Pads count from 1 and their names from 0. A negative number, for a missing pad or from
    // buttonNumber, still clears the action's button label below before the test gives up.
    const int number = connected ? JoystickData::buttonNumber(joystickNames[test.pad - 1], button) : -1;
    action.joystickButtonKeyString = number < 0 ? "" : padButtonName(test.pad, number);
    action.joystickButtonKeyAssigned = true;
    if (number < 0) return false;

    // Rests on the enum's order: the values from LeftDPadX on are read as axes, and those of them
    // before LeftTrigger are the D-pad. A new value has to go in on the right side of both.
    const bool isAxis = action.joystickButton >= joystickButtons::LeftDPadX;
    const bool fires =
        isAxis ? gamepadAxisFires(test, action.joystickButton) : keyIs(test.type, padKey(test.pad, number));
    if (!fires) return false;
    firingPadButton = padKey(test.pad, number);

    const std::string label = keyLabel(test.type);
    if (showGamepadPressed && !isAxis)
        logInfo(fmt::format("{} Get {}{}", test.pad, label, action.joystickButtonKeyString));
    if (showGamepadPressedAction) {
        // The D-pad ignores the press type, so its print names none.
        const bool isDPad = isAxis && action.joystickButton < joystickButtons::LeftTrigger;
        logInfo(fmt::format("{} Action{}{}", test.pad, isDPad ? ": " : " On " + label, action.Name));
    }
    return true;
}

bool inputManager::gamepadAxisFires(const ActionTest& test, joystickButtons button) {
    // A removed pad leaves a gap among the names, but none in this list.
    if (!gamepadList.hasIndex(test.pad - 1)) return false;
    // Kept by pad, group and action, so two actions on one trigger each see the press for
    // themselves.
    gamepadAxisInfo& edges =
        gamepadList[test.pad - 1].multiGamepadAxisInfoList[test.group].gamepadAxisInfoList[test.action];
    // The pad's number completes the axis name, and the space is part of the trigger names: pad 2
    // reads "DPad X2" but "Left Trigger 2".
    const auto axis = [&](const char* name) { return Input::axis(name + std::to_string(test.pad)); };

    switch (button) {
    case joystickButtons::LeftDPadX: return dPadFires(axis("DPad X"), -1, edges.usingDPadX);
    case joystickButtons::RightDPadX: return dPadFires(axis("DPad X"), 1, edges.usingDPadX);
    // The top of the pad is the negative side of this axis.
    case joystickButtons::TopDPadY: return dPadFires(axis("DPad Y"), -1, edges.usingDPadY);
    case joystickButtons::BottomDPadY: return dPadFires(axis("DPad Y"), 1, edges.usingDPadY);
    case joystickButtons::LeftTrigger:
        return triggerFires(test.type, axis("Left Trigger "), edges.usingLeftTrigger, edges.leftTriggerDown);
    // Any value without a case of its own is read as the right trigger, so a new axis needs one
    // above.
    default: return triggerFires(test.type, axis("Right Trigger "), edges.usingRightTrigger, edges.rightTriggerDown);
    }
}

bool inputManager::checkJoystickButton(int controllerNumber, int buttonIndex, buttonType type) const {
    // Passing true lets this answer during a pause as well.
    if (!usingGamepad || !buttonsAllowed(true) || (usingKeyBoard && !allowKeyboardAndGamepad)) return false;
    // A held button is refused, so only the frame of a press or a release counts.
    if (type == buttonType::getKey || !keyIs(type, padKey(controllerNumber, buttonIndex))) return false;
    if (showGamepadPressedAction) {
        const std::string name = padButtonName(controllerNumber, buttonIndex);
        logInfo(fmt::format("{} Get {}{}", controllerNumber, keyLabel(type), name));
    }
    return true;
}

std::string inputManager::getKeyPressed(buttonType type, bool canBeUsedOnGamePaused) const {
    if (!buttonsAllowed(canBeUsedOnGamePaused)) return "";
    // With several keys at once the first in the order of allKeys() wins. The wheel's types match
    // no key and give an empty string.
    const Key key = allKeys().find([&](Key candidate) { return keyIs(type, candidate); });
    return key == Key::None ? "" : keyName(key);
}

// The first match wins, so the same name in a later group is not reached. The pointer leads into
// multiAxesList and must not be kept across a change of that list.
const inputManager::Axes* inputManager::actionNamed(const std::string& actionName) const {
    for (const multiAxes& group : multiAxesList) {
        for (const Axes& action : group.axes)
            if (action.Name == actionName) return &action;
    }
    return nullptr;
}

std::string inputManager::getButtonKey(const std::string& actionName) const {
    const Axes* action = actionNamed(actionName);
    if (!action) return "";
    const bool onPad = usingGamepad && action->joystickButton != joystickButtons::None;
    return onPad ? enumName(action->joystickButton) : action->keyButton;
}

inputManager::Binding inputManager::getBinding(const std::string& actionName) const {
    const Axes* action = actionNamed(actionName);
    if (!action) return {};
    // The catalogue's pad buttons are numbered as the platform's.
    const int padButton = static_cast<int>(action->joystickButton);
    return {action->key, action->joystickButton == joystickButtons::None ? Key::None : padKey(0, padButton)};
}

Ref<touchButtonListener> inputManager::getTouchButton(const std::string& actionName) const {
    const Axes* action = actionNamed(actionName);
    // A touchButtonIndex of 0 becomes -1, the same as for an unknown action, and both give null.
    const int index = action ? action->touchButtonIndex - 1 : -1;
    return index >= 0 && index < touchButtonList.size() ? touchButtonList[index] : nullptr;
}

} // namespace game
