/*
 * The knob's offset is kept within radius and reported to the input manager, which turns it into a
 * direction. Dragging clears returnToStartPos and letting go sets it, after which onFrame shrinks
 * the offset and reports zero. Pointer events are ignored while Stop_JoyStick_During_Grab is set.
 */
#include "level/input/ui_joystick.h"

#include "common/references.h"
#include "level/input/input_manager.h"

namespace game {

COMPONENT(UIJoystick, FIELDS(handle, radius, autoReturnSpeed),
          STATE(returnToStartPos, parentRect, inputmanager, Palyer_obj, Stop_JoyStick_During_Grab));

void UIJoystick::onEnable() {
    returnToStartPos = true;
    if (handle->object->parent() != object) handle->object->setParent(object);
    parentRect = object->get<Widget>();
}

void UIJoystick::unfreeze() {
    // A release during the freeze was ignored, so without this the knob would stay where it was.
    returnToStartPos = true;
    Stop_JoyStick_During_Grab = false;
}

void UIJoystick::onFrame() {
    fillFromScene(inputmanager);
    if (!returnToStartPos) return;

    // The knob takes seconds to come to rest, and must: a fighter that was busy at the release hears the zero later.
    const Vec2 offset = handle->offset();
    returnToStartPos = offset.length() > std::numeric_limits<float>::denorm_min();
    if (!returnToStartPos) return;
    // At speed 8 and a frame of 0.02 s the offset loses 16 percent, going from 70 to 58.8.
    handle->setOffset(offset - offset * autoReturnSpeed * Clock::frameTime());
    report(Vec2::zero);
}

void UIJoystick::onPointerDown(const Pointer& pointer) {
    if (!Stop_JoyStick_During_Grab) follow(pointer);
}

void UIJoystick::onDrag(const Pointer& pointer) {
    if (Stop_JoyStick_During_Grab) return;
    returnToStartPos = false;
    follow(pointer);
}

void UIJoystick::onPointerUp(const Pointer&) {
    if (!Stop_JoyStick_During_Grab) returnToStartPos = true;
}

void UIJoystick::follow(const Pointer& pointer) {
    // A pointer that cannot be mapped into the parent leaves the knob in place.
    handle->setOffset(clampLength(parentRect->screenToLocal(pointer.position).value_or(handle->offset()), radius));
    report(handle->offset());
}

void UIJoystick::report(Vec2 offset) {
    if (inputmanager) inputmanager->OnTouchScreenJoystickEvent(offset);
}

} // namespace game
