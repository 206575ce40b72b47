/*
 * Turns pointer events into flags to be polled, and eases the button's picture toward a press or
 * release colour. Each event sets its flags at once, then starts a sequence that clears the
 * momentary one.
 */
#include "foundation/touch/touch_button_listener.h"

#include "platform/ui/image.h"

namespace game {

COMPONENT(touchButtonListener,
          FIELDS(changeColorOnPress, releaseColor, pressColor, colorChangeSpeed, useCurrentColorForRelease),
          STATE(pressedDown, pressedUp, pressed));

void touchButtonListener::onStart() {
    if (!changeColorOnPress) return;
    buttonIcon = object->get<Image>();
    currentColorForRelease = buttonIcon->color;
}

// A button disabled while held would otherwise go on reading as pressed.
void touchButtonListener::onDisable() { pressedDown = pressedUp = pressed = false; }

void touchButtonListener::onPointerDown(const Pointer&) {
    pressedDown = pressed = true;
    changeColor(pressColor);
    startSequence(clearSoon(&touchButtonListener::pressedDown));
}

void touchButtonListener::onPointerUp(const Pointer&) {
    pressedUp = true;
    pressed = false;
    changeColor(useCurrentColorForRelease ? currentColorForRelease : releaseColor);
    startSequence(clearSoon(&touchButtonListener::pressedUp));
}

Sequence touchButtonListener::clearSoon(bool touchButtonListener::*flag) {
    co_await seconds(0.001f);
    this->*flag = false;
}

void touchButtonListener::changeColor(Color target) {
    // Restarting drops the easing under way, so two never pull the colour toward different
    // targets.
    if (changeColorOnPress && buttonIcon) restart(colorTransition, easeColor(target));
}

Sequence touchButtonListener::easeColor(Color target) {
    while (buttonIcon->color != target) {
        // At speed 10 and a frame of 0.02 s, each step covers 0.2 of the remaining difference.
        buttonIcon->color = lerp(buttonIcon->color, target, Clock::frameTime() * colorChangeSpeed);
        co_await nextFrame();
    }
}

} // namespace game
