/*
 * Runs a keypad from the first touch to the unlocked device. While it is in use, finger hits and
 * the optional digit keys both end in `checkNumber`, which builds the entry and compares it after
 * as many presses as the code has characters. A match goes to `setLockedState`, which sets
 * `unlocked`; from then on the frames read no input and only fade the colours. Hacking runs beside
 * this through `hackTerminalManager`, and `unlockAccessTerminal` leads back into the same
 * comparison. `onStart` has to run first, because it fills `length` and the component references
 * the other methods use.
 */
#include "devices/terminals/access_terminal.h"

#include "camera/rig/player_camera.h"
#include "devices/hacking/hack_terminal.h"
#include "devices/terminals/screen_fingers.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

#include <charconv>

namespace game {

COMPONENT(accessTerminal,
          FIELDS(code, keys, currectCode, stateText, pointer, layer, backgroundPanelName, wallPaper, unlockedColor,
                 keyPressSound, wrongPassSound, corretPassSound, allowToUseKeyboard, hackPanel, hackActiveButton,
                 useMoveCameraToDevice, (waitDelayAfterUnlock, "s", 0), unlockThisTerminal,
                 disableCodeScreenAfterUnlock, codeScreen, unlockedScreen),
          STATE(keysList, totalKeysPressed, length, unlocked, changedColor, checkPressedButton, touchPlatform, hit,
                currentCaptured, usingDevice, hackingTerminal, audioSource, deviceManager, mainGameManager,
                hackTerminalManager, currentPlayer, mainCamera),
          CODE_ONLY(captureRaycastResults, currentTouch),
          METHODS(activateTerminal, enableTerminal, disableTerminal, getCurrentUser, checkButton, checkNumber,
                  pressButtonOnScreen, setLockedState, setLockState, unlockAccessTerminal, showPasswordOnHackPanel,
                  activateHackButton));

namespace {

/// Colour distance a second of the fade to `unlockedColor`.
constexpr float colorFadeSpeed = 3;

// The parse has to consume the whole name: "7", "12" and "-3" pass, while "7b", "key7", an empty
// name and a number too large for an int fail.
bool isWholeNumber(const std::string& name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return !name.empty() && error == std::errc{} && end == name.data() + name.size();
}

} // namespace

void accessTerminal::onStart() {
    if (keys) {
        // Hidden images are searched too, so a key panel that is switched off at the start still
        // yields its keys.
        keysList = keys->getAllInChildren<Image>(Search::includeHidden);
        keysList.removeWhere([](const Ref<Image>& key) { return !isWholeNumber(key->object->name()); });
    }
    // Taken once. Code that changes `code` later must update this as well, since `checkNumber`
    // compares only when the count of presses reaches it.
    length = static_cast<int>(code.size());
    currectCode->setText(std::string(code.size(), '0'));
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (hackPanel) {
        hackTerminalManager = hackPanel->get<hackTerminal>();
        if (useMoveCameraToDevice) hackTerminalManager->hasMoveCameraToDevice();
    }
    audioSource = object->get<SoundSource>();
    deviceManager = object->get<electronicDevice>();
    mainGameManager = findComponent<gameManager>();
}

// A toggle, so calls have to come in enter and leave pairs; `enableTerminal` and `disableTerminal`
// set the state outright.
void accessTerminal::activateTerminal() {
    usingDevice = !usingDevice;
    if (usingDevice)
        getCurrentUser();
    else
        leaveHack();
}

void accessTerminal::enableTerminal() {
    usingDevice = true;
    getCurrentUser();
}

void accessTerminal::disableTerminal() {
    usingDevice = false;
    leaveHack();
}

/// Leaving during an attempt fails it.
void accessTerminal::leaveHack() {
    // `checkButton` sets this flag only when there is a hack panel, so a terminal without one
    // returns here.
    if (!hackingTerminal) return;
    hackTerminalManager->stopHacking();
    hackingTerminal = false;
}

void accessTerminal::getCurrentUser() {
    currentPlayer = deviceManager->getCurrentPlayer();
    // Cleared first, so that a user without a player camera does not inherit the one of the
    // previous user.
    mainCamera = {};
    if (!currentPlayer) return;
    if (const auto controller = currentPlayer->get<playerController>())
        if (const auto camera = controller->getPlayerCameraManager()) mainCamera = camera->getMainCamera();
}

/// The keyboard types only into the keypad in use: the digits are also the weapons' keys, and every other keypad of
/// the scene would take them.
void accessTerminal::onFrame() {
    if (!unlocked) {
        const bool paused = mainGameManager && mainGameManager->isGamePaused();
        if (usingDevice && !paused) scanFingers();
        if (usingDevice && allowToUseKeyboard) typeFromKeyboard();
        // Tested again because the input above may just have completed the code; the fade then
        // starts in the same frame.
        if (!unlocked) return;
    }
    if (!changedColor) fadeToUnlocked();
}

void accessTerminal::scanFingers() {
    scanScreenFingers(
        captureRaycastResults, currentTouch, currentCaptured,
        [&](const Touch& finger) {
            // The finger's phase is not tested here, so the pointer keeps following a finger that
            // is held or dragged over the background.
            if (currentCaptured->name() == backgroundPanelName) placePointer();
            if (finger.phase == TouchPhase::began) checkButton(currentCaptured);
            // The flag is cleared only after all widgets under one finger have been tried, so a
            // requested press serves the first finger scanned. In a frame without fingers it stays
            // set for a later one.
            if (checkPressedButton) checkButton(currentCaptured);
        },
        [&] { checkPressedButton = false; });
}

/// Without a user there is no camera to cast from.
void accessTerminal::placePointer() {
    if (!mainCamera || !pointer) return;
    const Ray ray = mainCamera->screenToRay(currentTouch.position);
    const RayHit found = Physics::castRay(ray.origin, ray.direction, infinity, layer, Triggers::pass);
    // A ray that misses leaves both `hit` and the pointer where they were.
    if (!found) return;
    hit = found.point;
    pointer->object->setPosition(hit);
}

// Digits are polled in ascending order, so 7 and 3 pressed in the same frame are entered as "37".
void accessTerminal::typeFromKeyboard() {
    for (int digit = 0; digit <= 9; ++digit)
        if (Input::pressedByName(std::to_string(digit))) checkNumber(std::to_string(digit));
}

// The step grows with the frame time: a frame of 0.02 s moves each colour by 0.06. The exact
// comparison at the end relies on `moveToward` landing on the target itself, and the fade counts
// as finished only when both colours are there.
void accessTerminal::fadeToUnlocked() {
    const float step = Clock::frameTime() * colorFadeSpeed;
    wallPaper->setColor(moveToward(wallPaper->color, unlockedColor, step));
    stateText->setColor(moveToward(stateText->color, unlockedColor, step));
    changedColor = wallPaper->color == unlockedColor && stateText->color == unlockedColor;
}

void accessTerminal::checkButton(Ref<SceneObject> button) {
    const Ref<Image> image = button->get<Image>();
    // This comes before both cases, so the hack button needs an image just as a key does.
    if (!image) return;
    if (keysList.contains(image)) {
        // The object's name is what gets typed, so renaming a key object changes what it enters.
        checkNumber(button->name());
    } else if (hackActiveButton && hackActiveButton == button && hackPanel) {
        hackTerminalManager->activeHack();
        hackingTerminal = true;
    }
}

/// A wrong entry stays on the line until the next key.
void accessTerminal::checkNumber(const std::string& numberString) {
    // A count of zero marks the start of an entry, so this also wipes the zeros shown at first.
    if (totalKeysPressed == 0) currectCode->setText("");
    currectCode->setText(currectCode->text + numberString);
    playSound(keyPressSound);
    ++totalKeysPressed;
    // Calls are counted, not characters. With the code "4821", the first three keys return here
    // and the fourth is compared; a wrong "4822" sets the count back to zero for a fresh entry.
    if (totalKeysPressed != length) return;
    if (currectCode->text == code) {
        setLockedState(true);
    } else {
        playSound(wrongPassSound);
        totalKeysPressed = 0;
    }
}

void accessTerminal::setLockedState(bool state) {
    if (!state) return;
    playSound(corretPassSound);
    stateText->setText(Translation::of("Unlocked"));
    unlocked = true;
    if (!unlockThisTerminal) {
        deviceManager->unlockObject();
        // The device is unlocked at once, but leaving it waits in a sequence, so the unlocked
        // screen stays in view for the delay.
        restart(leaving, leaveAfterDelay());
    }
    if (hackPanel) {
        hackTerminalManager->moveHackTerminal(false);
        // The attempt is over, so a later `leaveHack` must not stop it as if the player had walked
        // away.
        hackingTerminal = false;
    }
    if (disableCodeScreenAfterUnlock) {
        codeScreen->setActive(false);
        unlockedScreen->setActive(true);
    }
}

Sequence accessTerminal::leaveAfterDelay() {
    co_await seconds(waitDelayAfterUnlock);
    deviceManager->stopUsindDevice();
}

/// The lever is put back to the end it acted on, should it have moved meanwhile.
void accessTerminal::setLockState(Ref<ScrollBar> scrollbar) {
    const float value = scrollbar->value();
    // Positions between the ends, such as 0.4, do nothing; the device changes only at exactly 0 or
    // 1.
    if (value != 0 && value != 1) return;
    if (value == 0)
        deviceManager->lockObject();
    else
        deviceManager->unlockObject();
    if (scrollbar->value() != value) scrollbar->setValue(value);
}

// Poses as the last key press. With "4821" the count is set to 3, and the single call adds the
// whole code and raises it to 4, which triggers the comparison. The line must be emptied here
// because `checkNumber` does so only at a count of zero.
void accessTerminal::unlockAccessTerminal() {
    currectCode->setText("");
    totalKeysPressed = length - 1;
    checkNumber(code);
}

// Needs `hackPanel` to be set, since `hackTerminalManager` is filled only from it.
void accessTerminal::showPasswordOnHackPanel() { hackTerminalManager->setTextContent(code); }

void accessTerminal::activateHackButton() {
    if (hackActiveButton) hackActiveButton->setActive(true);
}

void accessTerminal::playSound(const Asset<SoundClip>& sound) {
    if (audioSource) audioSource->playOnce(sound);
}

} // namespace game
