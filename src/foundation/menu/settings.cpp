// The controls of the pause menu's settings.

#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/ui/ui.h"

namespace game {

// menu::SettingsControls.
CONCERN(menuPause, FIELDS(accelerometerSwitchScrollbar, rightJoystickSensitivityText, leftJoystickSensitivityText,
                          mouseSensitivityText));
namespace {

/// Snaps the bar to its nearer end.
bool readSwitch(Ref<ScrollBar> bar) {
    // The middle counts as on: 0.5 snaps to 1, 0.49 to 0.
    const bool on = bar->value() >= 0.5f;
    // Set silently, so that the snap does not raise another change notice for the bar.
    bar->setValueSilently(on ? 1 : 0);
    return on;
}

// Gives a sign rather than a flag: a bar at 0.7 yields 1 and one at 0.2 yields -1.
int readOrientation(Ref<ScrollBar> bar) { return readSwitch(bar) ? 1 : -1; }

/// Shows the value too, with at most one decimal.
float readSlider(Ref<Slider> slider, Ref<Text> label) {
    // Rounds to one decimal first and drops it if it is zero: 2.46 shows as 2.5, 2.96 becomes 3.0
    // and shows as 3. Testing the text rather than the value catches such rounded cases.
    label->text = numberText(slider->value(), 1);
    if (label->text.ends_with(".0")) label->text = numberText(slider->value(), 0);
    // The value goes back unrounded, so a slider at 1.26 shows 1.3 but sets 1.26.
    return slider->value();
}

} // namespace

void menuPause::getAccelerometerScrollerValue(Ref<ScrollBar> bar) {
    playerCameraManager->setUseAcelerometerState(readSwitch(bar));
}

void menuPause::getAimAssistScrollerValue(Ref<ScrollBar> bar) {
    playerCameraManager->setLookAtTargetEnabledState(readSwitch(bar));
}

void menuPause::setHorizontalMovementOrientationValue(Ref<ScrollBar> bar) {
    playerInput->setHorizontalMovementOrientationValue(readOrientation(bar));
}

void menuPause::setVerticalMovementOrientationValue(Ref<ScrollBar> bar) {
    playerInput->setVerticalMovementOrientationValue(readOrientation(bar));
}

void menuPause::setHorizontalCameraOrientationValue(Ref<ScrollBar> bar) {
    playerInput->setHorizontalCameraOrientationValue(readOrientation(bar));
}

void menuPause::setVerticalCameratOrientationValue(Ref<ScrollBar> bar) {
    playerInput->setVerticalCameratOrientationValue(readOrientation(bar));
}

void menuPause::getRightSensitivityValue(Ref<Slider> slider) {
    playerInput->rightTouchSensitivity = readSlider(slider, rightJoystickSensitivityText);
}

void menuPause::getLeftSensitivityValue(Ref<Slider> slider) {
    playerInput->leftTouchSensitivity = readSlider(slider, leftJoystickSensitivityText);
}

void menuPause::getMouseSensitivityValue(Ref<Slider> slider) {
    playerInput->mouseSensitivity = readSlider(slider, mouseSensitivityText);
}

// One handler serves all the joystick toggles and tells them apart by the name of their scene
// object, a side followed by an option. A toggle named leftSnap sets snapsToFinger on the movement
// joystick. Renaming such an object cuts its link to the option.
void menuPause::getToggleJoysticksValue(Ref<Toggle> toggle) {
    const std::string& name = toggle->object->name();
    // Whatever does not start with left is taken as right, but the full names compared below keep
    // an unrelated toggle from changing anything.
    const bool isLeft = name.starts_with("left");
    const std::string side = isLeft ? "left" : "right";
    // The left side is the movement joystick, the right side the camera's.
    const Ref<touchJoystick> joystick = isLeft ? playerInput->touchMovementControl : playerInput->touchCameraControl;
    if (name == side + "Show") joystick->showJoystick = toggle->isOn();
    if (name == side + "Hide") joystick->hideOnRelease = toggle->isOn();
    if (name == side + "Snap") joystick->snapsToFinger = toggle->isOn();
    if (name == side + "Pad") joystick->touchPad = toggle->isOn();
}

} // namespace game
