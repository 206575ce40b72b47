#pragma once

#include "game.h"

namespace game {

class inputActionManager;
class vehicleCameraController;

/// The controller of a turret that stands still and turns its upper part about its vertical axis: by the driver's
/// horizontal movement, or after the camera when its state steers by it and there is no input. Left, it turns back
/// to rest.
class turretController : public Component {
public:
    struct otherVehicleParts {
        Ref<SceneObject> chassis; ///< The part that turns.
    };

    struct vehicleSettings {
        bool turretCanRotate = false;
        bool rotationLimited = false;
        float rotationSpeed = 0; ///< Degrees a frame at full input.
        Vec2 clampTiltXTurret;   ///< Degrees: x the most to the right, y to the left.
        Ref<SceneObject> vehicleCamera;
    };

    // Settings.

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vCamera;
    bool useHorizontalInputLerp = true; ///< Off, the raw axis turns it, except on touch platforms.

    // State.

    bool driving = false;
    float horizontalAxis = 0;
    float lookAngle = 0; ///< Degrees; the chassis's local yaw is its negative.
    Vec2 rawAxisValues;
    bool touchPlatform = false;
    float steering = 0;
    Vec3 localLook;
    Ref<Transform> vehicleCameraTransform;

    void changeVehicleState();
    void disableVehicle() { setEnabled(false); }

    void onStart() override;
    void onFrame() override;

private:
    float cameraSteer();
    Sequence returnToRest();

    SequenceHandle rest;
};

} // namespace game
