#include "devices/hacking/hack_terminal.h"

#include "common/references.h"
#include "common/wired_events.h"
#include "devices/terminals/access_terminal.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/move_camera_to_device.h"
#include "foundation/krv_utils.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(hackTerminal,
          FIELDS(hackHud, hackingAnimation, hackText, content, hackTerminalTargetTransform, objectToHack,
                 currentPasswordText, backGround, hackedColor, timeSlider, icons, (timerSpeed, "1/s", 0),
                 (typeTime, "s", 0), (minSwipeDist, "px", 0), (characterChangeRate, "s", 0),
                 electronicDeviceSceneObject, resetAfterIncorrectHack, correctHackedlyFunction,
                 incorrectlyHackedFunction, showGizmo),
          STATE(order, iconsImage, currentButtonIndex, hackTimer, checkHackState, usingPanel, hacked, setSliderToZero,
                disableHud, finalText, j, typeRate, time, randomCharacter, characterTime, hackTextComplete,
                changeColor, originalHackTerminalPosition, originalHackTerminalRotation, hackTerminalTargetPosition,
                hackTerminaTargetRotation, hackTerminalMoving, hackTerminalOpened, panelClosed, swiping, swipeStartPos,
                swipeFinalPos, touchPlatform, alpha, hackHudAnimation, cameraMovementManager),
          METHODS(activeHack, checkButton, incorretlyHacked, stopHacking, disableHack, moveHackTerminal, setHackText,
                  setTextContent, hasMoveCameraToDevice, setCurrentPlayer));

namespace {

/// Seconds before the camera goes back after an attempt.
constexpr float cameraReturnDelay = 1;
/// Slider units a second at which the time bar runs back.
constexpr float sliderReturnSpeed = 15;
/// Colour distance a second of the background's fade.
constexpr float colorFadeSpeed = 3;
/// A swipe counts for a direction within about 25 degrees of it.
constexpr float swipeAlignment = 0.906f;

} // namespace

void hackTerminal::onStart() {
    alpha = Color::white.withAlpha(0.5f);
    // The HUD may sit in a screen that is hidden until the panel is used: a slot is an image not hidden itself.
    hackHud->setActive(true);
    iconsImage = hackHud->getAllInChildren<Image>(Search::includeHidden);
    iconsImage.removeWhere([](const Ref<Image>& image) { return !image->object->isActiveSelf(); });
    hackHud->setActive(false);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (currentPasswordText) {
        const std::string& code = objectToHack->get<accessTerminal>()->code;
        currentPasswordText->setText(std::string(code.size(), '#'));
    }
    content->setActive(false);
    hackHudAnimation = hackHud->get<ClipPlayer>();
    if (!cameraMovementManager) cameraMovementManager = object->get<moveCameraToDevice>();
    originalHackTerminalPosition = content->localPosition();
    originalHackTerminalRotation = content->localRotation();
}

void hackTerminal::activeHack() {
    if (usingPanel || hacked) return;
    if (icons.empty() || iconsImage.size() < icons.size()) {
        logWarning(fmt::format("{}: hackTerminal needs an icon, and an image slot in hackHud for each of its {} icons.",
                               object->path(), icons.size()));
        return;
    }
    content->setActive(true);
    moveHackTerminal(true);
    setCurrentPlayer();
    cameraMovementManager->moveCamera(true);
    order.clear();
    currentButtonIndex = 0;
    hackHud->setActive(true);
    hackHudAnimation->setSpeed(hackingAnimation, -1);
    hackHudAnimation->setTime(hackingAnimation, hackHudAnimation->length(hackingAnimation));
    hackHudAnimation->play(hackingAnimation);
    hackTimer = 0;
    setHackText("Hacking...");
    hackTextComplete = false;
    timeSlider->setValue(0);
    drawRow();
    checkHackState = true;
    usingPanel = true;
}

/// The last icon of the list is never asked for.
void hackTerminal::drawRow() {
    for (int slot = 0; slot < icons.size(); ++slot) {
        const int direction = Random().index(0, icons.size() - 1);
        iconsImage[slot]->setPicture(icons[direction]);
        iconsImage[slot]->setColor(alpha);
        order.add(direction);
    }
}

void hackTerminal::onFrame() {
    if (checkHackState && !hackHudAnimation->isPlaying()) {
        readKeys();
        // A recognised swipe ends this frame's work.
        if (readSwipes()) return;
        runTimeBar();
    }
    if (setSliderToZero) runSliderBack();
    if (disableHud && !hackHudAnimation->isPlaying()) closeHud();
    if (!hackTextComplete && hackHud->isActive()) type();
    if (changeColor) fadeBackground();
    if (hacked && panelClosed && !hackTerminalMoving) object->setActive(false);
    if (showGizmo) drawTravel();
}

/// Every key is tested, even after an earlier one has ended the attempt.
void hackTerminal::readKeys() {
    if (Input::pressed(Key::A) || Input::pressed(Key::LeftArrow)) checkButton(0);
    if (Input::pressed(Key::D) || Input::pressed(Key::RightArrow)) checkButton(1);
    if (Input::pressed(Key::W) || Input::pressed(Key::UpArrow)) checkButton(2);
    if (Input::pressed(Key::S) || Input::pressed(Key::DownArrow)) checkButton(3);
}

bool hackTerminal::readSwipes() {
    using directions = KRV_Utils::swipeDirections;
    const std::pair<Vec2, int> buttons[] = {{directions::up, 2}, {directions::down, 3}, {directions::left, 0},
                                            {directions::right, 1}};
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        if (touch.phase == TouchPhase::began && !swiping) {
            swipeStartPos = touch.position;
            swiping = true;
        }
        if (!touch.isOver() || !swiping) continue;
        swipeFinalPos = touch.position;
        swiping = false;
        const Vec2 swipe = swipeFinalPos - swipeStartPos;
        if (swipe.length() <= minSwipeDist) continue;
        for (const auto& [direction, button] : buttons)
            if (dot(swipe.normalized(), direction) > swipeAlignment) {
                checkButton(button);
                return true;
            }
    }
    return false;
}

void hackTerminal::runTimeBar() {
    hackTimer += Clock::frameTime() * timerSpeed;
    timeSlider->setValue(hackTimer);
    if (hackTimer >= timeSlider->maxValue) checkButton(-1);
}

void hackTerminal::runSliderBack() {
    timeSlider->setValue(timeSlider->value() - Clock::frameTime() * sliderReturnSpeed);
    if (timeSlider->value() != timeSlider->minValue) return;
    setSliderToZero = false;
    disableHud = true;
    hackHudAnimation->setSpeed(hackingAnimation, 1);
    hackHudAnimation->play(hackingAnimation);
}

// The clip shrinks the row without hiding it. A won panel goes with its object; a failed one would stay on the
// screen as a speck until the next attempt.
void hackTerminal::closeHud() {
    disableHud = false;
    if (!hacked) hackHud->setActive(false);
    usingPanel = false;
}

/// Types `finalText` a character at a time, with a scrambling character after the last one typed.
void hackTerminal::type() {
    const float now = Clock::now();
    if (now - characterTime >= characterChangeRate) {
        randomCharacter = randomChar();
        characterTime = now;
    }
    const std::string shown = finalText.substr(0, j) + randomCharacter;
    Text& line = *hackText->get<Text>();
    line.setText(shown);
    if (now - time >= typeRate) {
        ++j;
        time = now;
    }
    // Blanks never carry the scrambling character, and a letter of several bytes is typed whole, the last one too.
    const int size = static_cast<int>(finalText.size());
    const auto insideLetter = [&] { return (static_cast<unsigned char>(finalText[j]) & 0xC0) == 0x80; };
    while (j < size && (insideLetter() || (finalText[j] == ' ' && j + 1 < size)))
        ++j;
    if (shown.size() == finalText.size() + 1) {
        line.setText(finalText);
        j = 0;
        time = 0;
        hackTextComplete = true;
    }
}

void hackTerminal::fadeBackground() {
    backGround->setColor(moveToward(backGround->color, hackedColor, Clock::frameTime() * colorFadeSpeed));
    if (backGround->color == hackedColor) changeColor = false;
}

/// Only an attempt that takes input is judged: a second key or the time-out in the frame of a win fail nothing.
void hackTerminal::checkButton(int pressedButton) {
    if (!checkHackState) return;
    if (!order.hasIndex(currentButtonIndex) || pressedButton != order[currentButtonIndex]) {
        incorretlyHacked();
        return;
    }
    iconsImage[currentButtonIndex]->setColor(Color::white);
    ++currentButtonIndex;
    if (currentButtonIndex != icons.size()) return;
    setHackText("Hacked Successfully!");
    raiseIfWired(correctHackedlyFunction);
    endAttempt(true);
    changeColor = true;
    hacked = true;
}

void hackTerminal::incorretlyHacked() {
    setHackText("Hack failed!");
    raiseIfWired(incorrectlyHackedFunction);
    endAttempt(!resetAfterIncorrectHack);
}

void hackTerminal::disableHack(bool state) { endAttempt(state); }

/// The time bar runs back, the HUD closes after it, and the camera returns.
void hackTerminal::endAttempt(bool cameraAfterASecond) {
    hackTextComplete = false;
    setSliderToZero = true;
    restart(cameraReturn, returnCamera(cameraAfterASecond ? cameraReturnDelay : 0));
    currentButtonIndex = 0;
    checkHackState = false;
}

Sequence hackTerminal::returnCamera(float delay) {
    if (delay > 0) co_await seconds(delay);
    cameraMovementManager->moveCamera(false);
}

/// Outside an attempt, after a win for one, there is nothing to fail: only the camera mover stops.
void hackTerminal::stopHacking() {
    if (!checkHackState) {
        if (cameraMovementManager) cameraMovementManager->stopMovement();
        return;
    }
    setHackText("Hack failed!");
    raiseIfWired(incorrectlyHackedFunction);
    hackTextComplete = false;
    currentButtonIndex = 0;
    checkHackState = false;
    setSliderToZero = true;
    // The device being left brings the camera back.
    if (cameraMovementManager) cameraMovementManager->stopMovement();
}

/// The panel opens once in its life, and closes once.
void hackTerminal::moveHackTerminal(bool state) {
    if (state == hackTerminalOpened) return;
    if (state) {
        hackTerminalTargetPosition = hackTerminalTargetTransform->localPosition();
        hackTerminaTargetRotation = hackTerminalTargetTransform->localRotation();
        hackTerminalOpened = true;
    } else {
        hackTerminalTargetPosition = originalHackTerminalPosition;
        hackTerminaTargetRotation = originalHackTerminalRotation;
        panelClosed = true;
    }
    restart(hackTerminalMovementRoutine, slide(hackTerminalTargetPosition, hackTerminaTargetRotation));
}

/// Each frame it closes the given share of what is left, reaching the pose after about a second.
Sequence hackTerminal::slide(Vec3 targetPosition, Quat targetRotation) {
    hackTerminalMoving = true;
    for (float t = 0;;) {
        t += Clock::frameTime();
        content->setLocalPose(lerp(content->localPosition(), targetPosition, t),
                              slerp(content->localRotation(), targetRotation, t));
        if (t >= 1) break;
        co_await nextFrame();
    }
    hackTerminalMoving = false;
}

/// A new line types from its start, whatever the last one had reached.
void hackTerminal::setHackText(const std::string& text) {
    finalText = Translation::of(text);
    j = 0;
    hackText->get<Text>()->setText("");
    typeRate = typeTime / static_cast<float>(finalText.size());
}

void hackTerminal::setTextContent(const std::string& textContent) { currentPasswordText->setText(textContent); }

/// Its device may ask before this panel has started.
void hackTerminal::hasMoveCameraToDevice() {
    fillFrom(object, cameraMovementManager);
    cameraMovementManager->hasSecondMoveCameraToDevice();
}

void hackTerminal::setCurrentPlayer() {
    cameraMovementManager->setCurrentPlayer(electronicDeviceSceneObject->get<electronicDevice>()->getCurrentPlayer());
}

std::string hackTerminal::randomChar() const {
    const int code = static_cast<int>(Random().range(41, 128));
    return code >= 128 ? "?" : std::string(1, static_cast<char>(code));
}

void hackTerminal::drawTravel() const {
    if (!content || !hackTerminalTargetTransform) return;
    DebugDraw::sphere(content->position(), 0.03f, Color::yellow);
    DebugDraw::sphere(hackTerminalTargetTransform->position(), 0.03f, Color::yellow);
    DebugDraw::line(content->position(), hackTerminalTargetTransform->position(), Color::white);
}

} // namespace game
