/*
 * Turns touches, digit keys, movement axes and mouse-wheel calls into number changes that all meet
 * in checkNumber. That stores the new number at once, starts a sequence that turns the wheel to
 * it, and compares the joined numbers with correctCode. The lock can therefore open while the last
 * wheel is still turning. activatePadlock has to run first, because onFrame reads input only while
 * the device is in use. A match ends that reading and starts the delayed exit.
 */
#include "devices/padlock/padlock_system.h"

#include "devices/padlock/padlock_system_player_management.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/examine_object_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"

#include <algorithm>

namespace game {

RECORD(padlockSystem::wheelInfo, FIELDS(name, currentNumber, wheelTransform), STATE(wheelRotating));

COMPONENT(padlockSystem,
          FIELDS(wheels, correctCode, (numbersPerWheel, "", 1), (rotateWheelSpeed, "1/s", 0), resetButton,
                 resolveButton, keyPressSound, corretPassSound, allowToUseKeyboard, allowKeyboardControls,
                 useMouseWheelToRotateActive, useSwipeToRotateWheels, (minSwipeDist, "px", 0),
                 useSwipeAndClickForWheels, (waitDelayAfterUnlock, "s", 0), currentWheelMark, currentWheelMarkOffset),
          STATE(currentWheelIndex, currentWheelInfo, currentWheelRotationDirection, anglePerWheel, currentCodeOnWheels,
                unlocked, usingDevice, touching, resetingPadlock, pressingHorizontalRight, pressingHorizontalLeft,
                axisValues, swipeStartPos, swipeFinalPos, currentCaptured, touchPlatform, audioSource, deviceManager,
                mainGameManager, examineObjectManager, currentPlayer, playerInput,
                currentPadlockSystemPlayerManagement),
          CODE_ONLY(currentTouch, captureRaycastResults),
          METHODS(activatePadlock, checkNumberByKeyboard, setCurrentWheelIndex, setNextNumber, setPreviousNumber,
                  inputRotateWheel, resetPadLock, setCorrectCode, setLockedState, changeExamineObjectState));

namespace {

/// A swipe counts for a direction within about 25 degrees of it.
constexpr float swipeAlignment = 0.906f;

} // namespace

void padlockSystem::onStart() {
    // A wheel without numbers cannot turn; the listing's bound keeps scenes from it, and code that sets it is warned.
    if (numbersPerWheel < 1)
        logWarning(fmt::format("{}: padlockSystem needs numbersPerWheel of 1 or more.", object->path()));
    else
        anglePerWheel = static_cast<float>(360 / numbersPerWheel);
    touchPlatform = touchJoystick::checkTouchPlatform();
    audioSource = object->get<SoundSource>();
    deviceManager = object->get<electronicDevice>();
    mainGameManager = findComponent<gameManager>();
    examineObjectManager = object->get<examineObjectSystem>();
}

void padlockSystem::activatePadlock() {
    // Each call flips the state, so the same method serves for entering and for leaving.
    usingDevice = !usingDevice;
    if (usingDevice) {
        // Fetched anew at each entry, since the device's current player is only asked for here.
        currentPlayer = deviceManager->getCurrentPlayer();
        playerInput = currentPlayer->get<playerInputManager>();
        currentPadlockSystemPlayerManagement = currentPlayer->getInChildren<padlockSystemPlayerManagement>();
        if (currentPadlockSystemPlayerManagement) currentPadlockSystemPlayerManagement->setCurrentPadlockSystem(Ref<padlockSystem>(this));
    }
    // Runs on leaving too, with the component kept from the entry, so that the player's mouse
    // wheel stops reaching this padlock.
    if (currentPadlockSystemPlayerManagement) currentPadlockSystemPlayerManagement->setUsingPadlockState(usingDevice);
}

void padlockSystem::onFrame() {
    if (unlocked || !usingDevice || numbersPerWheel < 1) return;
    if (mainGameManager && mainGameManager->isGamePaused()) return;
    readFingers();
    if (allowToUseKeyboard) readDigitKeys();
    if (allowKeyboardControls && playerInput) readMovementAxes();
}

void padlockSystem::readFingers() {
    for (const Touch& finger : touchJoystick::touchesAndMouse()) {
        currentTouch = finger;
        captureRaycastResults = hitTest(finger.position);
        if (!captureRaycastResults.empty()) {
            currentCaptured = captureRaycastResults[0].object;
            // Only a press needs an object under it. The release below is handled wherever the
            // finger is, so a swipe may end off the wheel.
            if (finger.phase == TouchPhase::began) fingerBegan(finger);
        }
        if (finger.isOver())
            fingerEnded(finger);
        else if (finger.isHeld() && touching && !useSwipeToRotateWheels && currentWheelInfo)
            // A held finger keeps turning the wheel, a step a finished turn, from the frame after it came down.
            checkNumber(currentWheelInfo, -1);
    }
}

/// Only the first object under the finger counts.
void padlockSystem::fingerBegan(const Touch& finger) {
    for (const Shared<wheelInfo>& wheel : wheels) {
        if (wheel->wheelTransform != currentCaptured) continue;
        touching = true;
        // Switched off while a wheel is held; fingerEnded switches it on again.
        changeExamineObjectState(false);
        currentWheelInfo = wheel;
        swipeStartPos = finger.position;
    }
    if (resetButton && currentCaptured == resetButton) resetPadLock();
    if (resolveButton && currentCaptured == resolveButton) setCorrectCode();
}

/// Up lowers the wheel, down raises it.
void padlockSystem::fingerEnded(const Touch& finger) {
    // touching is set only by a press on a wheel, so a swipe that began elsewhere turns nothing.
    if (touching && useSwipeToRotateWheels && currentWheelInfo) {
        swipeFinalPos = finger.position;
        const Vec2 swipe = swipeFinalPos - swipeStartPos;
        // The strict comparison also keeps a swipe of zero length from being normalized when
        // minSwipeDist is 0.
        if (swipe.length() > minSwipeDist) {
            const Vec2 direction = swipe.normalized();
            // The dot product is the cosine of the angle to straight up. A swipe of (10, 100)
            // gives about 0.995 and counts; one of (60, 80) gives 0.8 and turns nothing.
            if (dot(direction, Vec2{0, 1}) > swipeAlignment) stepWheel(currentWheelInfo, -1);
            if (dot(direction, Vec2{0, -1}) > swipeAlignment) stepWheel(currentWheelInfo, 1);
        }
        // A touch without a swipe steps by the stored direction, which is back at 1 once a turn
        // has finished.
        if (useSwipeAndClickForWheels) checkNumber(currentWheelInfo, -1);
    }
    changeExamineObjectState(true);
    touching = false;
    // From here setNextNumber and setPreviousNumber do nothing until a wheel is touched or turned
    // again.
    currentWheelInfo = {};
}

void padlockSystem::readDigitKeys() {
    for (int digit = 0; digit <= 9; ++digit)
        if (Input::pressedByName(std::to_string(digit))) checkNumberByKeyboard(digit);
}

/// Up and down turn the current wheel while held; left and right move between wheels once a press.
void padlockSystem::readMovementAxes() {
    axisValues = playerInput->getPlayerMovementAxis("keys");
    // Called every frame while the axis is held, but checkNumber refuses a turning wheel, so the
    // number changes one step a turn.
    if (axisValues.y < 0) stepWheel(wheels[currentWheelIndex], -1);
    if (axisValues.y > 0) stepWheel(wheels[currentWheelIndex], 1);
    if (axisValues.x > 0 && !pressingHorizontalRight) {
        setCurrentWheelIndex(1);
        pressingHorizontalRight = true;
    }
    if (axisValues.x < 0 && !pressingHorizontalLeft) {
        setCurrentWheelIndex(-1);
        pressingHorizontalLeft = true;
    }
    // The axis must come back to exactly 0 before the same direction moves the mark again.
    if (axisValues.x == 0) pressingHorizontalRight = pressingHorizontalLeft = false;
}

void padlockSystem::stepWheel(Shared<wheelInfo> wheel, int direction) {
    currentWheelInfo = wheel;
    // Stored before the call, because checkNumber reads the direction from this field when it is
    // given -1.
    currentWheelRotationDirection = direction;
    checkNumber(wheel, -1);
}

void padlockSystem::checkNumber(Shared<wheelInfo> wheel, int wheelNumber) {
    if (numbersPerWheel < 1) return;
    // Outside a reset, a turning wheel takes no new number, so that two sequences don't set the
    // same rotation.
    if (wheel->wheelRotating && !resetingPadlock) return;
    playSound(keyPressSound);
    if (wheelNumber < 0) {
        int number = wheel->currentNumber + currentWheelRotationDirection;
        // Wraps at both ends: with 10 numbers, 9 + 1 becomes 0 and 0 - 1 becomes 9.
        if (number >= numbersPerWheel) number = 0;
        if (number < 0) number = numbersPerWheel - 1;
        wheel->currentNumber = number;
        rotateCenter(currentWheelRotationDirection, wheel, number);
    } else if (wheelNumber < numbersPerWheel) {
        // A number the wheel doesn't have is ignored: with 6 numbers, the key 8 leaves the wheel
        // as it is.
        wheel->currentNumber = wheelNumber;
        rotateCenter(currentWheelRotationDirection, wheel, wheelNumber);
    }
    currentCodeOnWheels = getCurrentCodeOnWheels();
    // Opens once: the wheels that follow in a reset or a solution match too.
    if (!unlocked && currentCodeOnWheels == correctCode) setLockedState(true);
}

void padlockSystem::rotateCenter(int /*direction*/, Shared<wheelInfo> wheel, int number) {
    startSequence(turnWheel(wheel, number));
}

/// The number reached is printed at -`anglePerWheel` x number about the wheel's z.
Sequence padlockSystem::turnWheel(Shared<wheelInfo> wheel, int number) {
    wheel->wheelRotating = true;
    const Quat start = wheel->wheelTransform->localRotation();
    const Vec3 angles = wheel->wheelTransform->localEulerAngles();
    // The angle comes from the number itself, not from the last pose, so errors don't add up over
    // many turns. With 10 numbers a step is 36 degrees, and number 3 sits at -108.
    const Quat target = Quat::euler(angles.x, angles.y, -anglePerWheel * static_cast<float>(number));
    for (float t = 0; t < 1;) {
        // The progress runs from 0 to 1: at a speed of 4 the turn takes a quarter of a second.
        t += Clock::frameTime() * rotateWheelSpeed;
        wheel->wheelTransform->setLocalRotation(slerp(start, target, t));
        // No wait follows the last step, so the wheel is free again in the frame in which it
        // arrives.
        if (t < 1) co_await nextFrame();
    }
    wheel->wheelRotating = false;
    // Back to the resting direction, so a held finger or a click raises the number by 1 next.
    currentWheelRotationDirection = 1;
    resetingPadlock = false;
}

void padlockSystem::checkNumberByKeyboard(int number) {
    // Returning before the index moves keeps the same wheel current, so the digit can be typed
    // again once the turn ends.
    if (wheels[currentWheelIndex]->wheelRotating) return;
    checkNumber(wheels[currentWheelIndex], number);
    setCurrentWheelIndex(1);
}

void padlockSystem::setCurrentWheelIndex(int amount) {
    // Wraps round the row: with 4 wheels, 3 + 1 goes to 0 and 0 - 1 to 3. An amount of 0 only
    // places the mark.
    currentWheelIndex += amount;
    if (currentWheelIndex >= wheels.size()) currentWheelIndex = 0;
    if (currentWheelIndex < 0) currentWheelIndex = wheels.size() - 1;
    if (currentWheelMark)
        currentWheelMark->setLocalPosition(wheels[currentWheelIndex]->wheelTransform->localPosition() +
                                           currentWheelMarkOffset);
}

void padlockSystem::setNextNumber() {
    // Lowers the number, as a swipe up does.
    if (currentWheelInfo) stepWheel(currentWheelInfo, -1);
}

void padlockSystem::setPreviousNumber() {
    if (currentWheelInfo) stepWheel(currentWheelInfo, 1);
}

void padlockSystem::inputRotateWheel(bool directionUp) {
    // Scrolling up lowers the number, in line with a swipe up.
    if (useMouseWheelToRotateActive) stepWheel(wheels[currentWheelIndex], directionUp ? -1 : 1);
}

void padlockSystem::resetPadLock() {
    setEveryWheel([](int) { return 0; });
}

/// Needs one digit a wheel.
void padlockSystem::setCorrectCode() {
    if (!codeIsUsable()) return;
    // Subtracting '0' turns the character into its number: '7' gives 7.
    setEveryWheel([&](int index) { return correctCode[index] - '0'; });
}

bool padlockSystem::codeIsUsable() const {
    // The length is tested first, so the search never runs past the end of a short code.
    const bool usable = correctCode.size() >= static_cast<size_t>(wheels.size()) &&
                        std::all_of(correctCode.begin(), correctCode.begin() + wheels.size(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!usable)
        logWarning(fmt::format("{}: padlockSystem's correctCode needs a digit for each of its {} wheels.",
                               object->path(), wheels.size()));
    return usable;
}

/// A wheel that is turning at that moment keeps its number.
void padlockSystem::setEveryWheel(const std::function<int(int)>& numberFor) {
    resetingPadlock = true;
    for (int index = 0; index < wheels.size(); ++index) {
        // Set in every round, because checkNumberByKeyboard acts on the current wheel and may move
        // the index on by itself.
        currentWheelIndex = index;
        checkNumberByKeyboard(numberFor(index));
    }
    currentWheelIndex = 0;
    // The amount of 0 brings the mark back to the first wheel.
    setCurrentWheelIndex(0);
}

void padlockSystem::setLockedState(bool state) {
    if (!state) return;
    playSound(corretPassSound);
    // Stops onFrame from reading input, and checkNumber from opening the lock a second time.
    unlocked = true;
    if (const auto collider = object->get<Collider>()) collider->setEnabled(false);
    deviceManager->unlockObject();
    restart(leaving, leaveAfterDelay());
}

Sequence padlockSystem::leaveAfterDelay() {
    co_await seconds(waitDelayAfterUnlock);
    deviceManager->stopUsindDevice();
}

void padlockSystem::changeExamineObjectState(bool state) {
    if (examineObjectManager) examineObjectManager->setExamineDeviceState(state);
}

std::string padlockSystem::getCurrentCodeOnWheels() const {
    std::string readout;
    // Joined without separators or padding: wheels at 1, 0 and 7 read "107", and a wheel at 10
    // adds two characters.
    for (const Shared<wheelInfo>& wheel : wheels)
        readout += std::to_string(wheel->currentNumber);
    return readout;
}

void padlockSystem::playSound(const Asset<SoundClip>& sound) {
    // The sound source is optional; without one the lock works silently.
    if (audioSource) audioSource->playOnce(sound);
}

} // namespace game
