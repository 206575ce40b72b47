/*
 * Runs a computer's password screen from the typed key to the unlocked content. Screen keys and
 * keyboard keys both reach `checkKeyPressed`, which filters them, edits the line and passes it to
 * `submit` on enter. A right password sets `unlocked` and unlocks the device; the frames then stop
 * reading input and fade the colours. The content changes only when the fade is finished and
 * `changeScreen` is set, and these two may happen in either order.
 */
#include "devices/terminals/computer_device.h"

#include "devices/terminals/screen_fingers.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/input_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

#include <algorithm>
#include <cctype>

namespace game {

COMPONENT(computerDevice,
          FIELDS(locked, code, keyboard, allowedKeysList, currentCode, stateText, computerLockedContent,
                 computerUnlockedContent, wallPaper, unlockedColor, keyPressSound, wrongPassSound, corretPassSound,
                 (numberLetterToStartToMovePasswordText, "", 0), passwordTextMoveDistacePerLetter, allowToUseKeyboard,
                 disableUseDeviceActionButton),
          STATE(usingDevice, keysList, totalKeysPressed, changeScreen, unlocked, changedColor, touchPlatform,
                currentCaptured, currentKeyPressed, originalKeyPressed, letterAdded, capsLockActivated,
                originalCurrentCodePosition, lastTimeComputerActive, audioSource, deviceManager, input, currentPlayer,
                usingDevicesManager),
          CODE_ONLY(captureRaycastResults, currentTouch),
          METHODS(activateComputer, checkButton, checkKeyPressed, enableAccessToCompturer, unlockComputer,
                  unlockComputerWithUsb));

namespace {

/// Colour distance a second of the fade to `unlockedColor`.
constexpr float colorFadeSpeed = 3;
/// Seconds after entering in which the keyboard is not read, so that the use key types nothing.
constexpr float keyboardDelay = 0.3f;

// Works byte by byte, so multi-byte characters are not converted as letters. The `unsigned char`
// matters: `std::tolower` and `std::toupper` are undefined for negative values other than EOF.
std::string withCase(std::string text, int (*change)(int)) {
    std::ranges::transform(text, text.begin(), [&](unsigned char c) { return static_cast<char>(change(c)); });
    return text;
}

std::string lowerCase(std::string text) { return withCase(std::move(text), std::tolower); }
std::string upperCase(std::string text) { return withCase(std::move(text), std::toupper); }

} // namespace

void computerDevice::onStart() {
    if (keyboard) keysList = keyboard->getAllInChildren<Image>(Search::includeHidden);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!locked) {
        if (computerLockedContent) computerLockedContent->setActive(false);
        if (computerUnlockedContent) computerUnlockedContent->setActive(true);
    }
    audioSource = object->get<SoundSource>();
    deviceManager = object->get<electronicDevice>();
    input = findComponent<inputManager>();
    // `slideLine` moves the line relative to where it is, so `submit` needs this position to undo
    // all the slides at once.
    originalCurrentCodePosition = currentCode->object->localPosition();
}

void computerDevice::activateComputer() {
    usingDevice = !usingDevice;
    if (disableUseDeviceActionButton) {
        // The player is looked up until one is found and then kept for later calls.
        if (!currentPlayer) {
            currentPlayer = deviceManager->getCurrentPlayer();
            if (currentPlayer) usingDevicesManager = currentPlayer->get<usingDevicesSystem>();
        }
        // `usingDevice` was flipped above, so entering passes false and leaving passes true.
        if (currentPlayer && usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(!usingDevice);
    }
    if (usingDevice) lastTimeComputerActive = Clock::now();
}

/// As a keypad, the computer reads the keyboard only while in use.
void computerDevice::onFrame() {
    if (!unlocked) {
        if (usingDevice && locked) scanFingers();
        // Entered at 12.0 s, the computer reads the keyboard only after 12.3 s; the screen keys
        // work without this wait.
        if (usingDevice && Clock::now() > lastTimeComputerActive + keyboardDelay && allowToUseKeyboard)
            typeFromKeyboard();
        // Input handled above may have just unlocked the computer, in which case the fade begins
        // in this same frame.
        if (!unlocked) return;
    }
    if (!changedColor) {
        fadeToUnlocked();
    } else if (changeScreen) {
        computerLockedContent->setActive(false);
        computerUnlockedContent->setActive(true);
        changeScreen = false;
    }
}

void computerDevice::scanFingers() {
    // Only the start of a touch counts, so a held finger types a single character.
    scanScreenFingers(captureRaycastResults, currentTouch, currentCaptured, [&](const Touch& finger) {
        if (finger.phase == TouchPhase::began) checkButton(currentCaptured);
    });
}

/// Without "leftshift" among the allowed keys, each release of it changes the case.
void computerDevice::typeFromKeyboard() {
    if (!input) return;
    const std::string pressed = input->getKeyPressed(inputManager::buttonType::getKeyDown, false);
    if (!pressed.empty()) checkKeyPressed(pressed);
    // With "leftshift" allowed, its press has already flipped the flag in `checkKeyPressed` and
    // this flips it back, so the case is changed only while the key is held.
    if (lowerCase(input->getKeyPressed(inputManager::buttonType::getKeyUp, false)) == "leftshift")
        capsLockActivated = !capsLockActivated;
}

// The step is scaled by the frame time, so the fade lasts about as long at any frame rate.
// `changedColor` waits for the colour that has farther to go.
void computerDevice::fadeToUnlocked() {
    const float step = Clock::frameTime() * colorFadeSpeed;
    wallPaper->setColor(moveToward(wallPaper->color, unlockedColor, step));
    stateText->setColor(moveToward(stateText->color, unlockedColor, step));
    changedColor = wallPaper->color == unlockedColor && stateText->color == unlockedColor;
}

void computerDevice::checkButton(Ref<SceneObject> button) {
    const Ref<Image> image = button->get<Image>();
    if (image && keysList.contains(image)) checkKeyPressed(button->name());
}

void computerDevice::checkKeyPressed(const std::string& keyPressed) {
    originalKeyPressed = keyPressed;
    currentKeyPressed = lowerCase(keyPressed);
    // The lookup uses the lower-case name, so a screen key named "A" needs "a" in the list.
    if (!allowedKeysList.contains(currentKeyPressed)) return;
    // Assumed for every key; only a character really removed turns it off, which tells `slideLine`
    // the direction.
    letterAdded = true;
    // At zero the line holds a placeholder or nothing. Any allowed key clears it, even enter,
    // which then submits an empty line.
    if (totalKeysPressed == 0) currentCode->setText("");
    // A top-row digit key types its digit.
    if (currentKeyPressed.find("alpha") != std::string::npos) {
        // "Alpha7" arrives here as "alpha7" and becomes "7". The original name is replaced too,
        // because that is the one added to the line below.
        currentKeyPressed = currentKeyPressed.substr(currentKeyPressed.size() - 1);
        originalKeyPressed = currentKeyPressed;
    }
    std::string line = currentCode->text;
    if (currentKeyPressed == "space") {
        line += ' ';
    } else if (currentKeyPressed == "delete" || currentKeyPressed == "backspace") {
        if (!line.empty()) {
            line.pop_back();
            letterAdded = false;
        }
    } else if (currentKeyPressed == "enter" || currentKeyPressed == "return") {
        // Returns before the shared ending, since `submit` does its own counting and sound.
        submit();
        return;
    } else if (currentKeyPressed == "capslock" || currentKeyPressed == "leftshift") {
        capsLockActivated = !capsLockActivated;
        // A case key leaves the line as it is, so it makes no sound and does not slide it.
        return;
    } else {
        // The key's whole name is added, and its own case does not matter: with the flag on, "a"
        // adds "A"; with it off, "A" adds "a".
        line += capsLockActivated ? upperCase(originalKeyPressed) : lowerCase(originalKeyPressed);
    }
    currentCode->setText(line);
    // Taken from the line itself, so deletions lower it too.
    totalKeysPressed = static_cast<int>(line.size());
    playSound(keyPressSound);
    slideLine();
}

/// A wrong password puts the placeholder back, where the line began.
void computerDevice::submit() {
    totalKeysPressed = static_cast<int>(currentCode->text.size());
    playSound(keyPressSound);
    if (currentCode->text == code) {
        enableAccessToCompturer();
        return;
    }
    playSound(wrongPassSound);
    currentCode->setText(Translation::of("Password"));
    // Makes the next allowed key clear the placeholder, which would otherwise become part of the
    // next password.
    totalKeysPressed = 0;
    currentCode->object->setLocalPosition(originalCurrentCodePosition);
}

/// Keeps the newest characters in view.
void computerDevice::slideLine() {
    // With a limit of 10 and a distance of 5, the tenth character moves nothing, the eleventh
    // shifts the line by -5 and the twelfth by another -5.
    if (totalKeysPressed <= numberLetterToStartToMovePasswordText) return;
    const float step = letterAdded ? -passwordTextMoveDistacePerLetter : passwordTextMoveDistacePerLetter;
    currentCode->object->setLocalPosition(currentCode->object->localPosition() + Vec3{step, 0, 0});
}

// Leaves `changeScreen` alone: after a typed password the colours fade, but the locked content
// stays until `unlockComputer` is called.
void computerDevice::enableAccessToCompturer() {
    playSound(corretPassSound);
    stateText->setText(Translation::of("Unlocked"));
    unlocked = true;
    deviceManager->unlockObject();
}

void computerDevice::unlockComputerWithUsb() {
    // Set here because this way in does not wait for a call of `unlockComputer`; the switch still
    // comes after the fade.
    changeScreen = true;
    enableAccessToCompturer();
}

void computerDevice::playSound(const Asset<SoundClip>& sound) {
    if (audioSource) audioSource->playOnce(sound);
}

} // namespace game
