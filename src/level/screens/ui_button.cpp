/*
 * Looks up the scene's InputManager for each press and release and hands it the button's action
 * name, if both exist.
 */
#include "level/screens/ui_button.h"

#include "level/input/input_manager.h"

namespace game {

namespace {

void sendAction(const std::string& action, BUTTONSTATE state) {
    const auto inputmanager = findComponent<InputManager>();
    if (inputmanager && !action.empty()) inputmanager->OnTouchScreenInputEvent(action, state);
}

} // namespace

COMPONENT(UIButton, FIELDS(actionDown, actionUp));

void UIButton::onPointerDown(const Pointer&) {
    held = true;
    sendAction(actionDown, BUTTONSTATE::PRESS);
}

void UIButton::release() {
    // Clearing the flag here keeps a pointer-up followed by a disable from sending two releases.
    if (std::exchange(held, false)) sendAction(actionUp, BUTTONSTATE::RELEASE);
}

} // namespace game
