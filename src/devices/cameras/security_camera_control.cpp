/*
 * Runs a console whose joystick and zoom buttons are objects in the world, touched by casting rays
 * from the user's camera. Enabling it looks up the user and switches the security camera on;
 * disabling switches that camera off. Each frame, a drag or else the movement keys set
 * `currentAxisValue`, which tilts the model joystick and is then handed to the camera, which turns
 * itself. Lifting a finger clears the axes and sends joystick and buttons back.
 */
#include "devices/cameras/security_camera_control.h"

#include "camera/rig/player_camera.h"
#include "devices/cameras/security_camera.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace game {

COMPONENT(securityCameraControl,
          FIELDS(securityCameraSceneObject, deviceManager, joystick, zoomInButton, zoomOutButton, layer, joystickAxisX,
                 joystickAxisZ, clampTiltX, clampTiltZ, (dragDistance, "px", 0)),
          STATE(controlEnabled, touching, i, currentTouchPosition, beginTouchPosition, currentAxisValue, lookAngle,
                zoomIn, zoomOut, touchPlatform, securityCameraManager, currentPlayer, playercontrollerManager,
                mainCamera, playerInput),
          CODE_ONLY(currentTouch, hit),
          METHODS(activateSecurityControl, deactivateSecurityCameraControl, setSecurityCameraControlState,
                  rotateCamera, getMainComponents));

namespace {

/// How far a zoom button sinks when pressed, in metres.
constexpr float buttonTravel = 0.03f;
/// Shares a second of the joystick's return and a button's travel.
constexpr float easeRate = 3;

} // namespace

void securityCameraControl::onEnable() { setSecurityCameraControlState(true); }
void securityCameraControl::onDisable() { setSecurityCameraControlState(false); }

void securityCameraControl::setSecurityCameraControlState(bool state) {
    controlEnabled = state;
    // The user is looked up anew at each enabling, since a different player may be at the console.
    if (state && deviceManager) takeCurrentUser();
    getMainComponents();
    if (securityCameraManager) securityCameraManager->changeCameraState(controlEnabled);
}

/// Nothing of an earlier user is kept: without one, no ray is cast and no key is read.
void securityCameraControl::takeCurrentUser() {
    currentPlayer = deviceManager->getCurrentPlayer();
    currentAxisValue = {};
    playercontrollerManager = {};
    mainCamera = {};
    playerInput = {};
    if (!currentPlayer) return;
    playercontrollerManager = currentPlayer->get<playerController>();
    // A user must have a `playerController`; the camera that rays are cast from is reached through
    // it.
    mainCamera = playercontrollerManager->getPlayerCameraManager()->getMainCamera();
    playerInput = currentPlayer->get<playerInputManager>();
}

void securityCameraControl::getMainComponents() {
    // The lookup is done once. Later calls return here, so calling this at every switch costs
    // nothing.
    if (securityCameraManager || !securityCameraSceneObject) return;
    securityCameraManager = securityCameraSceneObject->get<securityCamera>();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

/// Without a user at the console the camera is given no axes, and keeps its angles.
void securityCameraControl::onFrame() {
    if (controlEnabled) {
        readFingers();
        // Keys are read only while no drag is on, or they would overwrite the axis that the finger
        // has just set.
        if (!touching && playerInput) {
            currentAxisValue = playerInput->getPlayerMovementAxis("keys");
            rotateCamera(currentAxisValue);
        }
        // Zero axes are passed on too. The camera adds its last axes every frame, so without this
        // it would go on turning after the key is let go.
        securityCameraManager->getLookValue(currentAxisValue);
    }
    // The flags stay set while a button is held, giving one zoom step a frame. With both held, the
    // steps cancel out away from the zoom limits.
    if (zoomIn) securityCameraManager->setZoom(-1);
    if (zoomOut) securityCameraManager->setZoom(1);
}

void securityCameraControl::readFingers() {
    const List<Touch> fingers = touchJoystick::touchesAndMouse();
    for (i = 0; i < fingers.size(); ++i) {
        currentTouch = fingers[i];
        currentTouchPosition = currentTouch.position;
        // A new finger is ignored during a drag, so a zoom button cannot be pressed then. Holding
        // a zoom button leaves `touching` false, and a second finger can still take the joystick.
        if (currentTouch.phase == TouchPhase::began && !touching) {
            fingerBegan(currentTouch);
        } else if (currentTouch.isOver()) {
            // Fingers are not told apart: the end of any one ends the drag and releases both zoom
            // buttons.
            fingerEnded();
        } else if (touching && currentTouch.isHeld()) {
            Vec2 drag = currentTouchPosition - beginTouchPosition;
            if (drag.length() > dragDistance) drag = drag.normalized();
            currentAxisValue = drag;
            rotateCamera(currentAxisValue);
        }
    }
}

void securityCameraControl::fingerBegan(const Touch& finger) {
    if (!mainCamera) return;
    // The ray starts from the user's own camera, because the console is seen through that one and
    // not through the security camera.
    hit = Physics::castRay(mainCamera->screenToRay(finger.position), infinity, layer);
    if (!hit) return;
    if (joystick && hit.object == joystick) {
        touching = true;
        // Every later drag is measured from this point, not from the previous frame.
        beginTouchPosition = finger.position;
    }
    if (zoomInButton && hit.object == zoomInButton) {
        zoomIn = true;
        checkButtonTranslation(true, zoomInButton, true);
    }
    if (zoomOutButton && hit.object == zoomOutButton) {
        zoomOut = true;
        checkButtonTranslation(false, zoomOutButton, true);
    }
}

/// The camera stops at once; the joystick eases upright.
void securityCameraControl::fingerEnded() {
    touching = false;
    currentAxisValue = {};
    // Matches the upright pose that the joystick returns to, so the next drag starts from zero
    // instead of jumping to the old tilt.
    lookAngle = {};
    restart(joystickReturn, returnJoystick());
    // Only a pressed button is raised; raising one at rest would lift it above its place.
    if (zoomIn) {
        zoomIn = false;
        checkButtonTranslation(true, zoomInButton, false);
    }
    if (zoomOut) {
        zoomOut = false;
        checkButtonTranslation(false, zoomOutButton, false);
    }
}

// Turns only the model joystick, within the console's own limits but at the camera's sensitivity.
// From zero, with sensitivity 2 and limits that allow it, axis (0.5, 1) gives `lookAngle` (1, 2):
// -1 degree about z on one pivot and 2 about x on the other.
void securityCameraControl::rotateCamera(Vec2 axis) {
    const float sensitivity = securityCameraManager->sensitivity;
    lookAngle += axis * sensitivity;
    lookAngle.y = clamp(lookAngle.y, -clampTiltX.x, clampTiltX.y);
    lookAngle.x = clamp(lookAngle.x, -clampTiltZ.x, clampTiltZ.y);
    joystickAxisX->setLocalRotation(Quat::euler(0, 0, -lookAngle.x));
    joystickAxisZ->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
}

Sequence securityCameraControl::returnJoystick() {
    for (float t = 0; t < 1;) {
        // With 0.02 s frames `t` grows by 0.06, so the return takes 17 steps, about a third of a
        // second. Each step starts from the present rotation, not the first one.
        t += Clock::frameTime() * easeRate;
        joystickAxisX->setLocalRotation(slerp(joystickAxisX->localRotation(), Quat::identity, t));
        joystickAxisZ->setLocalRotation(slerp(joystickAxisZ->localRotation(), Quat::identity, t));
        co_await nextFrame();
    }
}

void securityCameraControl::checkButtonTranslation(bool state, Ref<SceneObject> button, bool value) {
    // `state` tells the buttons apart, true for zooming in; `value` is the press. A routine for
    // each lets one button move without cutting off the other.
    restart(state ? inRoutine : outRoutine, pressButton(button, value));
}

/// Pressing sinks the button, releasing raises it, from where it is.
Sequence securityCameraControl::pressButton(Ref<SceneObject> button, bool value) {
    const Vec3 start = button->localPosition();
    // The button's own up axis, expressed in its parent's space like `localPosition`, so a tilted
    // button sinks along its own axis. Unrotated at (0, 1, 0), it is pressed towards (0, 0.97, 0).
    const Vec3 up = button->localRotation() * Vec3::up;
    const Vec3 target = start + up * buttonTravel * (value ? -1.0f : 1.0f);
    for (float t = 0; t < 1;) {
        t += Clock::frameTime() * easeRate;
        button->setLocalPosition(moveToward(start, target, t));
        co_await nextFrame();
    }
}

} // namespace game
