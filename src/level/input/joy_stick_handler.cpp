/*
 * A press brings the outer stick to the pointer and brightens it, and the release dims it again.
 * Each frame takes one path, the first touch if there is one, otherwise the mouse. A finger places
 * the stick at once, while the mouse draws it along gradually.
 */
#include "level/input/joy_stick_handler.h"

#include "level/input/ui_joystick.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace game {

COMPONENT(Joy_Stick_Handler, FIELDS(speed, Joy_Stick_Outer, Joy_Stick_Inner, Can_Use_Joystick), STATE(startDrag));

namespace {

constexpr float restingAlpha = 30 / 255.f;

} // namespace

void Joy_Stick_Handler::onFrame() {
    if (!Can_Use_Joystick) return;
    Input::touches().empty() ? followMouse() : followFinger();
}

void Joy_Stick_Handler::followFinger() {
    const Touch touch = Input::touches()[0];
    if (touch.phase == TouchPhase::began && covers(touch.position)) {
        Joy_Stick_Outer->setPosition(Vec3::from(touch.position));
        startSequence(blinkKnob());
        setAlpha(1);
        // Keeps UIJoystick from pulling the knob back to the centre while the finger is down.
        Joy_Stick_Outer->get<UIJoystick>()->returnToStartPos = false;
    }
    if (touch.phase == TouchPhase::ended) setAlpha(restingAlpha);
}

void Joy_Stick_Handler::followMouse() {
    if (Input::pressed(Key::Mouse0) && covers(Input::mousePosition())) {
        startDrag = true;
        setAlpha(1);
    }
    if (startDrag) {
        const Vec3 mouse = Vec3::from(Input::mousePosition());
        // At a speed of 10 and a frame of 0.02 s the stick covers a fifth of the remaining way, so
        // it slows as it gets near.
        Joy_Stick_Outer->setPosition(lerp(Joy_Stick_Outer->position(), mouse, speed * Clock::frameTime()));
    }
    // Checked without covers, because the mouse may have left the area during the drag.
    if (Input::released(Key::Mouse0)) {
        startDrag = false;
        setAlpha(restingAlpha);
    }
}

bool Joy_Stick_Handler::covers(Vec2 screenPoint) const {
    // Without a widget of its own, the handler accepts presses anywhere.
    const Ref<Widget> area = object->get<Widget>();
    return !area || area->containsScreenPoint(screenPoint);
}

void Joy_Stick_Handler::setAlpha(float alpha) {
    // The outer stick needs a first child, and both need an Image.
    for (const Ref<SceneObject> part : {Joy_Stick_Outer, Joy_Stick_Outer->children()[0]})
        part->get<Image>()->color = Color::white.withAlpha(alpha);
}

Sequence Joy_Stick_Handler::blinkKnob() {
    Joy_Stick_Inner->setActive(false);
    co_await nextFrame();
    Joy_Stick_Inner->setActive(true);
}

} // namespace game
