#pragma once

#include "game.h"

namespace platform {
class Camera;
}

namespace game {

class overrideInputManager;

/// A camera on two pivots, one turning about the vertical and one tilting, that draws its own view and zooms. A
/// console steers it, or the player takes it over by remote control through its own `overrideInputManager`.
class securityCamera : public Component {
public:
    // Settings. Angles are degrees; limits run from -x to +y.

    Ref<Transform> baseX;       ///< The tilting pivot, turned about its local x.
    Ref<Transform> baseY;       ///< The turning pivot, turned about its local y.
    float sensitivity = 0;      ///< Degrees a frame for a full axis, from a console.
    Vec2 clampTiltX;
    Vec2 clampTiltY;
    Vec2 zoomLimit;             ///< Field of view from x to y.
    float zoomSpeed = 0;        ///< Degrees a second.
    float inputRotationSpeed = 5;    ///< Degrees a frame for a full axis, by remote control.
    float overrideRotationSpeed = 10; ///< How fast the pivots follow under remote control.

    // State.

    bool activated = false;       ///< A console steers it.
    bool controlOverriden = false; ///< Remote control steers it.
    Vec2 lookAngle;               ///< x turn, y tilt: a console's.
    Vec2 axisValues;
    Vec2 currentLookAngle;        ///< x tilt, y turn: remote control's.
    float horizontalInput = 0;
    float verticalInput = 0;
    Quat currentBaseXRotation;
    Quat currentBaseYRotation;
    Ref<Camera> cam;              ///< Off until a console switches it on.
    float originalFov = 0;
    Ref<overrideInputManager> overrideInput;

    void changeCameraState(bool state);
    /// -1 zooms in, +1 out.
    void setZoom(int mult);
    void getLookValue(Vec2 values) { axisValues = values; }
    void startOverride() { overrideControlState(true); }
    void stopOverride() { overrideControlState(false); }
    void overrideControlState(bool state);

    void onStart() override;
    void onFrame() override;

private:
    void followConsole();
    void followRemoteControl();
};

} // namespace game
