/*
 * Turns two pivots and zooms a camera, steered by a console, by remote control or by both. A
 * console leaves its axes in `axisValues`, which each frame adds to `lookAngle`; remote control
 * reads its own input and eases the pivots towards `currentLookAngle`. `onStart` must run before
 * the view is switched, since it finds the camera and records the field of view to return to.
 */
#include "devices/cameras/security_camera.h"

#include "movement/remote/override_input_manager.h"
#include "platform/render/camera.h"

namespace game {

COMPONENT(securityCamera,
          FIELDS(baseX, baseY, (sensitivity, "degrees", 0), clampTiltX, clampTiltY, zoomLimit,
                 (zoomSpeed, "degrees/s", 0), (inputRotationSpeed, "degrees", 0), (overrideRotationSpeed, "1/s", 0)),
          STATE(activated, controlOverriden, lookAngle, axisValues, currentLookAngle, horizontalInput, verticalInput,
                currentBaseXRotation, currentBaseYRotation, cam, originalFov, overrideInput),
          METHODS(changeCameraState, setZoom, getLookValue, startOverride, stopOverride, overrideControlState));

void securityCamera::onStart() {
    cam = object->getInChildren<Camera>(Search::includeHidden);
    if (cam) {
        cam->setEnabled(false);
        originalFov = cam->fieldOfView;
    }
    overrideInput = object->get<overrideInputManager>();
}

void securityCamera::changeCameraState(bool state) {
    // Set even when there is no camera, so the pivots can still be steered.
    activated = state;
    if (!cam) return;
    cam->setEnabled(state);
    if (!state) cam->fieldOfView = originalFov;
}

void securityCamera::setZoom(int mult) {
    // Scaled by frame time, so it is meant to be called once a frame while zooming: at 20 degrees
    // a second and a 0.02 s frame, -1 takes 60 to 59.6.
    const float fov = cam->fieldOfView + Clock::frameTime() * static_cast<float>(mult) * zoomSpeed;
    cam->fieldOfView = clamp(fov, zoomLimit.x, zoomLimit.y);
}

/// The raw quaternion components are 0 while each pivot turns only about its own axis, so a takeover starts from rest.
void securityCamera::overrideControlState(bool state) {
    if (state) {
        currentLookAngle = {baseX->localRotation().y, baseY->localRotation().x};
    } else {
        currentLookAngle = {};
        // Remote control writes the same axes the console uses. Left in place, the last ones would
        // keep turning an activated camera.
        axisValues = {};
    }
    controlOverriden = state;
}

void securityCamera::onFrame() {
    // With both flags set, remote control eases from the pose the console has just written.
    if (activated) followConsole();
    if (controlOverriden) followRemoteControl();
}

/// The console's axes act a frame at a time, not scaled by frame time.
void securityCamera::followConsole() {
    lookAngle += axisValues * sensitivity;
    lookAngle.y = clamp(lookAngle.y, -clampTiltX.x, clampTiltX.y);
    lookAngle.x = clamp(lookAngle.x, -clampTiltY.x, clampTiltY.y);
    // The tilt is negated only on the pivot, after clamping. With `clampTiltX` (30, 60),
    // `lookAngle.y` runs from -30 to 60 and the pivot from 30 to -60.
    baseX->setLocalRotation(Quat::euler(-lookAngle.y, 0, 0));
    baseY->setLocalRotation(Quat::euler(0, lookAngle.x, 0));
}

void securityCamera::followRemoteControl() {
    const Vec2 axes = overrideInput->getCustomMovementAxis("keys") + overrideInput->getCustomMovementAxis("mouse");
    axisValues = axes;
    horizontalInput = axes.x;
    verticalInput = axes.y;
    currentLookAngle.x -= axes.y * inputRotationSpeed;
    currentLookAngle.y += axes.x * inputRotationSpeed;
    currentLookAngle.x = clamp(currentLookAngle.x, -clampTiltX.x, clampTiltX.y);
    currentLookAngle.y = clamp(currentLookAngle.y, -clampTiltY.x, clampTiltY.y);
    currentBaseXRotation = Quat::euler(currentLookAngle.x, 0, 0);
    currentBaseYRotation = Quat::euler(0, currentLookAngle.y, 0);
    // The share is of the gap that remains, so the motion slows as it nears its goal: at speed 10
    // and 0.02 s it is 0.2, and a 40 degree gap closes by 8, then by 6.4.
    const float share = Clock::frameTime() * overrideRotationSpeed;
    baseX->setLocalRotation(slerp(baseX->localRotation(), currentBaseXRotation, share));
    baseY->setLocalRotation(slerp(baseY->localRotation(), currentBaseYRotation, share));
}

} // namespace game
