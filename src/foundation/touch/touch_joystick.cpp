/*
 * Turns one finger, or the mouse standing in for one, into an axis value, and moves the stick's
 * picture with it. Each frame either follows the finger already held or looks for a touch that
 * begins inside the zone. `takeFinger` stores the finger's id, and `followFinger` looks it up
 * until the touch is over or gone. The pictures then return to the offsets that `onStart` recorded
 * after any placing, and the axis goes back to zero.
 */
#include "foundation/touch/touch_joystick.h"

#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "platform/ui/image.h"

namespace game {

ENUM(touchJoystick::Aligns, Left, Right);
// Before the player's input, which reads its axis.
COMPONENT(touchJoystick, ORDER(-2),
          FIELDS(align, padSize, useMargins, margins, touchZoneSize, touchZoneOffset, (dragDistance, "", 0),
                 snapsToFinger, hideOnRelease, touchPad, touchPadHorizontalExtraValue, touchPadVerticalExtraValue,
                 showJoystick, changeColorSpeed, regularBaseColor, regularStickColor, pressedBaseColor,
                 pressedStickColor, stick, stickBase, setPositionAtStart),
          STATE(touching, currentAxisValue, touchZoneRect),
          METHODS(setJoystickPosition, resetJoystickPosition, setTouchPadState, setShowJoystickState));

bool touchJoystick::checkTouchPlatform() { return appSettings().touch; }

Touch touchJoystick::convertMouseIntoFinger() {
    constexpr int mouseFingerId = 11;
    // Without a press or release the phase is `moved`, even with the button up. That takes no
    // finger, since only `began` does.
    const TouchPhase phase = Input::pressed(Key::Mouse0)    ? TouchPhase::began
                             : Input::released(Key::Mouse0) ? TouchPhase::ended
                                                            : TouchPhase::moved;
    return {mouseFingerId, phase, Input::mousePosition(), Input::mouseDelta()};
}

std::optional<Touch> touchJoystick::convertPadStickIntoFinger(const playerInputManager& player, Vec2 centre) {
    constexpr int padFingerId = 12;
    if (Input::lastDevice() != InputDevice::pad) return std::nullopt;
    const float reach = appSettings().screenHeight / 2.0f;
    // On a screen 1080 pixels high the reach is 540, so a stick value of (1, 0) becomes a point
    // 540 pixels to the right of the centre.
    return Touch{padFingerId, TouchPhase::moved, centre + player.getPadCameraStick() * reach, {}};
}

List<Touch> touchJoystick::touchesAndMouse() {
    List<Touch> touches = Input::touches();
    if (!checkTouchPlatform()) touches.add(convertMouseIntoFinger());
    return touches;
}

// Keeps the direction and drops the strength: (0.3, -0.7) becomes (1, -1).
Vec2 touchJoystick::getRawAxis() const { return signsOf(currentAxisValue); }

void touchJoystick::onStart() {
    if (setPositionAtStart) setJoystickPosition();
    if (!showJoystick) setSticksState(false, false);
    originalStickPosition = stick->get<Widget>()->offset();
    originalBasePosition = stickBase->get<Widget>()->offset();
}

// A finger that lifts while the stick is hidden would otherwise leave it pushed.
void touchJoystick::onDisable() {
    if (touching && stick && stickBase) resetJoystickPosition();
}

void touchJoystick::setJoystickPosition() {
    if (useMargins) {
        const AppSettings& screen = appSettings();
        // On a 1920 by 1080 screen with margins of 200 and 150, the offset is 760 times the
        // alignment's number across, and 150 - 540 = -390 in height.
        const float x = (screen.screenWidth / 2 - margins.x) * static_cast<int>(align);
        object->get<Widget>()->setOffset({x, margins.y - screen.screenHeight / 2});
    }
    object->setLocalScale({padSize, padSize, 1});
    placeTouchZone();
}

void touchJoystick::placeTouchZone() {
    // The offset moves the zone's centre: a zone of 200 by 200 round (300, 300) with no offset has
    // its corner at (200, 200).
    const Vec2 corner = object->position().xy() - touchZoneSize / 2 + touchZoneOffset;
    touchZoneRect = {corner.x, corner.y, touchZoneSize.x, touchZoneSize.y};
}

void touchJoystick::onFrame() {
    easeColors();
    // When the held finger has just gone, the search below still runs in this frame, so a new
    // touch is not missed.
    if (touching && followFinger()) return;
    // The player may have moved the stick, or resized the window.
    placeTouchZone();
    for (const Touch& touch : touchesAndMouse()) {
        if (touch.phase == TouchPhase::began && touchZoneRect.contains(touch.position)) takeFinger(touch);
    }
}

void touchJoystick::easeColors() {
    const auto easeToward = [&](Ref<SceneObject> part, Color target) {
        if (const Ref<Image> image = part->get<Image>())
            image->color = lerp(image->color, target, Clock::frameTime() * changeColorSpeed);
    };
    easeToward(stickBase, touching ? pressedBaseColor : regularBaseColor);
    easeToward(stick, touching ? pressedStickColor : regularStickColor);
}

void touchJoystick::takeFinger(const Touch& touch) {
    currentFingerId = touch.fingerId;
    // The first stroke is measured from here, not from where the last finger left off.
    previousPosition = touch.position;
    fingerTouching(true);
    if (!snapsToFinger) return;
    stickBase->setPosition(Vec3::from(touch.position));
    stick->setPosition(Vec3::from(touch.position));
}

bool touchJoystick::followFinger() {
    const List<Touch> touches = touchesAndMouse();
    const int index = touches.indexWhere([&](const Touch& touch) { return touch.fingerId == currentFingerId; });
    // An id that is no longer listed counts as lifted, so a lost touch cannot leave the stick
    // pushed.
    if (index < 0 || touches[index].isOver()) {
        resetJoystickPosition();
        return false;
    }
    const Vec2 finger = touches[index].position;
    const Vec2 base = stickBase->position().xy();
    // With a drag distance of 100, a finger 300 pixels to the right gives a push of 100 and an
    // axis of 1; at 50 pixels the axis is 0.5.
    const Vec2 push = clampLength(finger - base, dragDistance);
    stick->setPosition(Vec3::from(base + push));

    const Vec2 stroke = finger - std::exchange(previousPosition, finger);
    const Vec2 padFactors{touchPadHorizontalExtraValue, touchPadVerticalExtraValue};
    // As a touch pad the axis follows the movement since the last frame, so a resting finger gives
    // zero. The stroke is not clamped: 30 pixels with a factor of 5 over a distance of 100 give
    // 1.5.
    currentAxisValue = (touchPad ? scaled(stroke, padFactors) : push) / dragDistance;
    return true;
}

void touchJoystick::resetJoystickPosition() {
    stickBase->get<Widget>()->setOffset(originalBasePosition);
    stick->get<Widget>()->setOffset(originalStickPosition);
    currentAxisValue = Vec2::zero;
    fingerTouching(false);
}

void touchJoystick::fingerTouching(bool state) {
    touching = state;
    const bool shown = showJoystick && (touching || !hideOnRelease);
    setSticksState(shown, shown);
}

void touchJoystick::setShowJoystickState(bool state) {
    showJoystick = state;
    setSticksState(state, state);
}

void touchJoystick::setSticksState(bool stickBaseState, bool stickState) {
    stickBase->setActive(stickBaseState);
    stick->setActive(stickState);
}

} // namespace game
