/*
 * Turns keyboard, mouse, pad and touch input into one player's axes and fires the actions of his
 * list. While input is enabled, a frame polls the actions, copies the device modes from the
 * scene's input manager, reads the axes and inverts them; override and manual values come last and
 * replace the result. Other components get the axes and buttons through getters that `givesInput`
 * gates, so a pause or the player's death silences them without stopping the reading.
 */
#include "foundation/input/player_input_manager.h"

#include "common/references.h"
#include "common/showing.h"
#include "foundation/krv_utils.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_joystick.h"

namespace game {

RECORD(playerInputManager::screenActionInfo, FIELDS(screenActionName, screenActionsSceneObject));

// Before the components that read its axes in the same frame. The references, the switches, input::PlayerAxisSettings,
// input::PlayerManualInput, and what the player gives.
COMPONENT(playerInputManager, BASE(ActionList), ORDER(-1),
          FIELDS(screenActionInfoList, pauseManager, playerControllerManager, useOnlyKeyboard, ignoreGamepad,
                 inputEnabled, inputCurrentlyActive, mouseSensitivity, horizontalString, verticalString, mouseXString,
                 mouseYString, horizontalXString, verticalYString, useMovementOrientation,
                 (horizontalMovementOrientation, "", -1, 1), (verticalMovementOrientation, "", -1, 1),
                 useCameraOrientation, (horizontalCameraOrientation, "", -1, 1), (verticalCameraOrientation, "", -1, 1),
                 manualControlActive, manualMovementHorizontalInput, manualMovementVerticalInput,
                 manualMouseHorizontalInput, manualMouseVerticalInput, overrideInputValuesActive,
                 overrideInputAxisValue, allowKeyboardAndGamepad, allowGamepadInTouchDevice),
          STATE(playerID, inputPaused, movementAxis, mouseAxis, rawMovementAxis, usingGamepad, usingKeyBoard,
                usingTouchControls, gameManagerPaused, auxMovementAxis, auxRawMovementAxis),
          METHODS(setPlayerInputEnabledState, pauseOrResumeInput, setInputCurrentlyActiveState, setPlayerID,
                  setHorizontalMovementOrientationValue, setVerticalMovementOrientationValue,
                  setHorizontalCameraOrientationValue, setVerticalCameratOrientationValue));

namespace {

Vec2 readPair(const std::string& x, const std::string& y) { return {Input::axis(x), Input::axis(y)}; }

} // namespace

void playerInputManager::onCreate() { fillFromScene(input); }

void playerInputManager::onStart() {
    fillFromScene(input);
    // Must come before the number is read back. Number 0 belongs to no pad, so the pad readers
    // below turn this player away.
    if (useOnlyKeyboard) playerControllerManager->setPlayerID(0);
    playerID = playerControllerManager->getPlayerID();
    playerIDString = std::to_string(playerID);
    if (touchCameraControl) touchCameraControl->setJoystickPosition();
    if (touchMovementControl) touchMovementControl->setJoystickPosition();
    // Remembered for `setOriginalTouchMovementInputState`, as the switch may change during play.
    originalUsingTouchMovementJoystickValue = usingTouchMovementJoystick;
}

void playerInputManager::onFrame() {
    playerIsDead = playerControllerManager->isPlayerDead();
    // With input off the axes keep their last values; it is `givesInput` that makes the getters
    // return zero.
    if (inputEnabled) {
        gameManagerPaused = input->isGameManagerPaused();
        if (!waitsForGamepad()) pollOwnActions();
        copyInputModes();
        if (waitsForGamepad())
            movementAxis = mouseAxis = rawMovementAxis = Vec2::zero;
        else
            readAxes();
        invertAxes();
    }
    // Both replacements come after the inversion, so their values are taken as they are. With both
    // active the manual ones win, being written last.
    if (overrideInputValuesActive) replaceMovement(overrideInputAxisValue);
    if (manualControlActive) {
        replaceMovement({manualMovementHorizontalInput, manualMovementVerticalInput});
        mouseAxis = {manualMouseHorizontalInput, manualMouseVerticalInput};
    }
}

// A keyboard-only player has already left at the first line, so a match in the list is somebody
// else. Without such a player nobody waits, and the keyboard serves this one.
bool playerInputManager::waitsForGamepad() const {
    if (useOnlyKeyboard || input->isUsingGamepad()) return false;
    return std::ranges::any_of(input->playerInputManagerList.items,
                               [](Ref<playerInputManager> other) { return other && other->useOnlyKeyboard; });
}

Key playerInputManager::getShownKey(const std::string& buttonName) const {
    if (usingTouchControls) return Key::None;
    const inputManager::Binding binding = input->getBinding(buttonName);
    // As the HUD's caps: the pad's button while the pad is what was used last, not for as long as one is plugged in.
    const bool onPad = Input::lastDevice() == InputDevice::pad && !useOnlyKeyboard && binding.pad != Key::None;
    // An action without a pad button shows its key even while the pad is in use.
    return onPad ? binding.pad : binding.key;
}

void playerInputManager::pollOwnActions() {
    // Stays set once anything has been held. Testing `anyHeld` in each frame instead would miss
    // releases, which come when nothing is held any more.
    if (Input::anyHeld()) checkKeyUp = true;
    if (!checkKeyUp) return;
    pollActions([&](int group, const Axes& action) {
        // Asks the scene's manager directly; this class's own method of that name would go through
        // `givesInput` and block the player's actions during an input pause.
        return (inputCurrentlyActive || action.canBeUsedOnPausedGame) &&
               input->checkPlayerInputButtonFromMultiAxesList(group, action.axesStringIndex, action.buttonPressType,
                                                              playerID, action.canBeUsedOnPausedGame, useOnlyKeyboard);
    });
}

void playerInputManager::copyInputModes() {
    usingTouchControls = input->isUsingTouchControls();
    usingKeyBoard = input->isUsingKeyBoard();
    usingGamepad = input->isUsingGamepad();
    allowKeyboardAndGamepad = input->isAllowKeyboardAndGamepad();
    allowGamepadInTouchDevice = input->isAllowGamepadInTouchDevice();
}

void playerInputManager::readAxes() {
    keyboardActive = false;
    // As a touch button does, a held stick comes first; or a pad that is merely plugged in would leave it dead.
    const auto isHeld = [](Ref<touchJoystick> stick) { return stick && stick->touching; };
    if (usingTouchControls && allowGamepadInTouchDevice && (isHeld(touchMovementControl) || isHeld(touchCameraControl)))
        return readTouchControls();
    if (usingKeyBoard || allowKeyboardAndGamepad || useOnlyKeyboard) {
        // With touch controls on, the keyboard and mouse are read only while a pad is allowed and
        // in use; otherwise the touch controls are. `addGamepadAxes` relies on this flag.
        keyboardActive = !usingTouchControls || (allowGamepadInTouchDevice && usingGamepad);
        keyboardActive ? readKeyboardAndMouse() : readTouchControls();
    }
    if (usingGamepad && !useOnlyKeyboard && (!usingKeyBoard || allowKeyboardAndGamepad)) addGamepadAxes();
}

void playerInputManager::readKeyboardAndMouse() {
    movementAxis = readPair(horizontalString, verticalString);
    mouseAxis = readPair(mouseXString, mouseYString) * mouseSensitivity;
    rawMovementAxis = {Input::rawAxis(horizontalString), Input::rawAxis(verticalString)};
}

void playerInputManager::addGamepadAxes() {
    // Unless the keyboard was read in this frame, the axes hold touch values or those of an
    // earlier frame, and the pad's would be added to them.
    if (!keyboardActive) movementAxis = mouseAxis = rawMovementAxis = Vec2::zero;
    if (playerID < 1 || playerID > maxPads) return; // No pad has that number.
    const Vec2 move = readPair(horizontalXString + playerIDString, verticalYString + playerIDString);
    const Vec2 look = readPair(mouseXString + playerIDString, mouseYString + playerIDString);
    // Keyboard and pad add up without a clamp: a key's 1 and a stick's 0.5 give 1.5.
    movementAxis += move;
    rawMovementAxis += move;
    mouseAxis = (mouseAxis + look) * mouseSensitivity;
}

// Reads the platform's axes afresh, so sensitivity, inversion and manual values do not affect it.
Vec2 playerInputManager::getPadCameraStick() const {
    if (playerID < 1 || playerID > maxPads) return {};
    return {Input::rawAxis(mouseXString + playerIDString), Input::rawAxis(mouseYString + playerIDString)};
}

void playerInputManager::invertAxes() {
    if (useMovementOrientation) {
        // With signs of 1 and -1, an axis of (0.5, 0.8) becomes (0.5, -0.8). The raw axis takes
        // the same signs, so that both point the same way.
        const Vec2 signs{float(horizontalMovementOrientation), float(verticalMovementOrientation)};
        movementAxis = scaled(movementAxis, signs);
        rawMovementAxis = scaled(rawMovementAxis, signs);
    }
    if (useCameraOrientation)
        mouseAxis = scaled(mouseAxis, Vec2{float(horizontalCameraOrientation), float(verticalCameraOrientation)});
}

// Keeps the previous axes in the `aux` pair before overwriting them. The raw axis gets only signs:
// a movement of (0.4, 0) gives a raw (1, 0).
void playerInputManager::replaceMovement(Vec2 values) {
    auxMovementAxis = std::exchange(movementAxis, values);
    auxRawMovementAxis = std::exchange(rawMovementAxis, signsOf(values));
}

Vec2 playerInputManager::getPlayerMovementAxis(std::string_view controlType) const {
    if (!givesInput()) return {};
    // Any name other than these two gives zero, without an error.
    return controlType == "keys" ? movementAxis : controlType == "mouse" ? mouseAxis : Vec2{};
}

bool playerInputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex,
                                                                 inputManager::buttonType type,
                                                                 bool canBeUsedOnPausedGame) {
    // Supplies this player's number and keyboard switch, so that callers need to know only the
    // action.
    return givesInput() && input->checkPlayerInputButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, playerID,
                                                                          canBeUsedOnPausedGame, useOnlyKeyboard);
}

void playerInputManager::overrideInputValues(Vec2 values, bool state) {
    overrideInputAxisValue = values;
    overrideInputValuesActive = state;
}

void playerInputManager::enableOrDisableActionScreen(const std::string& actionScreenName, bool state) {
    if (usingTouchControls) return;
    for (const screenActionInfo& screen : screenActionInfoList) {
        // Goes on after a match, so several panels may share a name; an unknown name changes
        // nothing.
        if (screen.screenActionName == actionScreenName) setActiveIfPresent(screen.screenActionsSceneObject, state);
    }
}

} // namespace game
