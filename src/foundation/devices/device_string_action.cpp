/*
 * Chooses the text and the anchor of a device's label, and can draw that anchor as a sphere. The
 * text handed out is currentDeviceAction, which onStart fills from deviceAction and the setters
 * here then replace.
 */
#include "foundation/devices/device_string_action.h"

#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(deviceStringAction,
          FIELDS(deviceName, deviceAction, secondaryDeviceAction, reloadDeviceActionOnPress, hideIconOnPress,
                 disableIconOnPress, showIcon, showTouchIconButton, setUsingDeviceState, hideIconOnUseDevice,
                 showIconOnStopUseDevice, iconEnabled, useRaycastToDetectDeviceParts, useTransformForStringAction,
                 transformForStringAction, useSeparatedTransformForEveryView, transformForThirdPerson,
                 transformForFirstPerson, useLocalOffset, (actionOffset, "m"), showGizmo, gizmoLabelColor, gizmoColor,
                 (gizmoRadius, "m", 0)),
          STATE(showingSecondaryAction, currentDeviceAction, usingDevice),
          METHODS(setIconEnabledState, enableIcon, disableIcon, setDeviceAction, changeActionName),
          OVERLOAD(checkSetUsingDeviceState, void), OVERLOAD(checkSetUsingDeviceState, bool));

// An unset transform falls back to the device's own object, so callers get a place either way.
Ref<Transform> deviceStringAction::getRegularTransformForIcon() const {
    return useTransformForStringAction && transformForStringAction ? transformForStringAction : object;
}

bool deviceStringAction::useSeparatedTransformForEveryViewEnabled() const {
    return useTransformForStringAction && useSeparatedTransformForEveryView;
}

// The new text shows at once, even while the secondary action is on display, and it is also what
// changeActionName(false) returns to.
void deviceStringAction::setDeviceAction(std::string newDeviceAction) {
    deviceAction = newDeviceAction;
    currentDeviceAction = newDeviceAction;
}

void deviceStringAction::changeActionName(bool state) {
    showingSecondaryAction = state;
    // With "Open" and "Close" as the two texts, true gives "Close" and false gives "Open". With no
    // secondary text, true leaves "Open" showing although showingSecondaryAction is set.
    currentDeviceAction = state && !secondaryDeviceAction.empty() ? secondaryDeviceAction : deviceAction;
}

void deviceStringAction::checkSetUsingDeviceState(bool state) {
    // Without the switch usingDevice keeps its value, so the overload that flips it has no effect
    // either.
    if (setUsingDeviceState) usingDevice = state;
}

void deviceStringAction::onFrame() {
    if (!showGizmo) return;
    const auto mark = [&](Ref<Transform> place, Color color) {
        if (place) DebugDraw::sphere(place->position(), gizmoRadius, color);
    };

    if (!useTransformForStringAction) {
        // The offset follows the object's own up direction, so the mark tilts along with a tilted
        // device.
        DebugDraw::sphere(object->position() + object->up() * actionOffset, gizmoRadius, gizmoColor);
    } else if (useSeparatedTransformForEveryView) {
        mark(transformForThirdPerson, Color::white);
        mark(transformForFirstPerson, Color::yellow);
    } else {
        mark(transformForStringAction, gizmoColor);
    }
}

} // namespace game
