/*
 * Each frame the last used device is mapped to an input type, which goes to the input manager and
 * decides whether the stick is shown and usable. Where the settings say touch, nothing is changed.
 */
#include "level/input/fight_device_switch.h"

#include "level/input/input_manager.h"
#include "level/input/ui_joystick.h"
#include "platform/input/input.h"

namespace game {

// Before the input manager, so that the first press of another device already counts.
COMPONENT(FightDeviceSwitch, ORDER(-1), FIELDS(stick, stickGroup));

namespace {

INPUTTYPE typeOfDevice(InputDevice device) {
    if (device == InputDevice::touch) return INPUTTYPE::TOUCHSCREEN;
    return device == InputDevice::pad ? INPUTTYPE::JOYPAD : INPUTTYPE::KEYBOARD;
}

} // namespace

void FightDeviceSwitch::onFrame() {
    if (appSettings().touch) return;
    const INPUTTYPE type = typeOfDevice(Input::lastDevice());
    if (const auto manager = findComponent<InputManager>()) manager->inputType = type;

    const bool touched = type == INPUTTYPE::TOUCHSCREEN;
    stick->setEnabled(touched);
    stickGroup->alpha = touched ? 1 : 0;
    // Alpha alone only makes the group invisible; this also keeps the unseen stick from catching
    // presses.
    stickGroup->takesHits = touched;
}

} // namespace game
