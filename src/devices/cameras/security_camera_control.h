#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Camera;
}

namespace game {

class electronicDevice;
class playerController;
class playerInputManager;
class securityCamera;

/// A console with a joystick and two zoom buttons that steers a security camera while it is in use: drag the joystick
/// on screen, or use the movement keys; hold a button to zoom. The joystick and buttons are 3D parts hit by a ray.
class securityCameraControl : public Component {
public:
    // Settings. Tilt limits are degrees, from -x to +y.

    Ref<SceneObject> securityCameraSceneObject;
    Ref<electronicDevice> deviceManager;
    Ref<SceneObject> joystick;
    Ref<SceneObject> zoomInButton;
    Ref<SceneObject> zoomOutButton;
    LayerMask layer;
    Ref<Transform> joystickAxisX;
    Ref<Transform> joystickAxisZ;
    Vec2 clampTiltX;
    Vec2 clampTiltZ;
    float dragDistance = 1; ///< Screen pixels of drag for a full deflection.

    // State.

    bool controlEnabled = false;
    bool touching = false;
    Touch currentTouch;
    int i = 0; ///< The finger.
    Vec2 currentTouchPosition;
    Vec2 beginTouchPosition;
    Vec2 currentAxisValue;
    Vec2 lookAngle; ///< The joystick's tilt: x about z, y about x.
    bool zoomIn = false;
    bool zoomOut = false;
    RayHit hit;
    bool touchPlatform = false;
    Ref<securityCamera> securityCameraManager;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playercontrollerManager;
    Ref<Camera> mainCamera;
    Ref<playerInputManager> playerInput;

    void activateSecurityControl() { setSecurityCameraControlState(true); }
    void deactivateSecurityCameraControl() { setSecurityCameraControlState(false); }
    void setSecurityCameraControlState(bool state);
    void rotateCamera(Vec2 axis);
    /// Sinks a zoom button (value true) or raises it; state picks the zoom-in slot.
    void checkButtonTranslation(bool state, Ref<SceneObject> button, bool value);
    void getMainComponents();

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void takeCurrentUser();
    void readFingers();
    void fingerBegan(const Touch& finger);
    void fingerEnded();
    Sequence returnJoystick();
    Sequence pressButton(Ref<SceneObject> button, bool value);

    SequenceHandle joystickReturn;
    SequenceHandle inRoutine;
    SequenceHandle outRoutine;
};

} // namespace game
