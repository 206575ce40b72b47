#pragma once

#include "game.h"

namespace platform {
class RigidBody;
}

namespace game {

class inputActionManager;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// Rolls a ball, pushed every frame along the vehicle camera's forward and right by the driver's input, with a speed
/// cap, boost, a jump off the ground and a brake across the camera's up. What it strikes hard, it damages.
class sphereController : public Component {
public:
    struct otherVehicleParts {
        Ref<Transform> COM;
        Ref<SceneObject> chassis; ///< Where the ground ray starts.
    };

    struct vehicleSettings {
        LayerMask layer;           ///< What the ground ray finds.
        float maxForwardSpeed = 0; ///< Metres a second above which it is not pushed; also the HUD's maximum.
        float maxBoostMultiplier = 0;
        float moveSpeedMultiplier = 0;  ///< Newtons for each unit of input.
        Ref<SceneObject> vehicleCamera; ///< Its axes orient the input.
        float jumpPower = 0;            ///< Newtons a kilogram.
        bool canJump = false;
        bool canUseBoost = false;
        float brakeForce = 5; ///< How fast the brake takes the speed, a second.
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float currentSpeed = 0; ///< Metres a second.
    bool anyOnGround = false;
    bool driving = false;
    bool isTurnedOn = false; ///< Input is taken only then.

    // Collaborators, set in the scene.
    Ref<RigidBody> mainRigidbody;
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vCamera;
    Ref<vehicleHUDManager> hudManager;
    Ref<vehicleGravityControl> gravityManager;

    bool jump = false;
    bool moving = false;
    bool usingBoost = false;
    bool usingGravityControl = false;
    bool rotating = false;
    int collisionForceLimit = 5; ///< Metres a second of contact speed above which it deals damage.
    float boostInput = 1;        ///< Factor of the push.
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float originalJumpPower = 0;
    Vec3 moveInput; ///< This frame's input along the camera's axes.
    Vec3 normal;    ///< Its up, as its gravity has it.
    Ref<Transform> vehicleCameraTransform;
    Vec2 axisValues;

    // Wired from the vehicle's event lists and messages.

    void changeVehicleState();
    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setTurnOnState() {}
    void setTurnOffState(bool previouslyTurnedOn);
    void usingBoosting() {}
    void disableVehicle();
    void setNormal(Vec3 value) { normal = value; }
    void changeGravityControlUse(bool state) { usingGravityControl = state; }
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float value) { settings.jumpPower = value * 100; }
    void setOriginalJumpPower() { settings.jumpPower = originalJumpPower; }

    // Bound to the vehicle's actions.

    void inputJump();
    void inputHoldOrReleaseTurbo(bool holding);
    void inputBrake();
    void inputSetTurnOnState();

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

private:
    bool takesInput() const { return driving && !usingGravityControl && isTurnedOn; }
    void readDriverInput();
    void keepBoosting();
    void push();
    void checkGround();
    void endBoost();
};

} // namespace game
