#pragma once

#include "platform/physics/ray_hit.h"
#include "vehicles/hover/hover_craft_controller.h"

namespace game {

/// Drives a seated hovering flyer. One ground ray gives a hover term toward the vehicle camera's up with a slow bob,
/// and every physics step the velocity is blended toward what the throttle, the sideways, height and turn inputs
/// ask for. In the air it pauses the vehicle gravity's pull so that it keeps its height. Levers, exhausts, sounds,
/// fuel, boost and the flip recovery are the hovercraft's.
class flyingController : public Component {
public:
    struct otherVehicleParts : hoverCraftController::OtherCarParts {};

    struct vehicletSettings {
        LayerMask layer;           ///< What the ground ray hits.
        float steerAngleLimit = 0; ///< Degrees: half a lever's angle at its full position.
        float maxBoostMultiplier = 0;
        bool canUseBoost = false;      ///< Kept; boost is always allowed.
        float increaseHeightSpeed = 2; ///< Kept; the height input moves at `upSpeed`.
        float decreaseHeightSpeed = 2;
    };

    // Settings.

    float timeToFlip = 2;       ///< s slow and tilted, added up, before it rights itself.
    float audioEngineSpeed = 0; ///< Blend from speed (0) to throttle (1) for the sound.
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1;
    float minAudioPitch = 0.5f;
    float maxAudioPitch = 1.2f;
    float maxSpeed = 30;                      ///< Shown in the speed text.
    float velocityChangeSpeed = 10;           ///< Rate of the velocity blend, per second.
    float stabilityForce = 2;                 ///< Look-ahead of the stability torque.
    float stabilitySpeed = 2;                 ///< Applied squared; also divides the look-ahead.
    float forwardSpeed = 15;                  ///< m/s per unit of throttle...
    float rightSpeed = 15;                    ///< ...of sideways input...
    float upSpeed = 15;                       ///< ...and of height input.
    float rollRotationSpeed = 5;              ///< Degrees a physics step per unit of turn input.
    float engineArmRotationAmountForward = 0; ///< Degrees of arm tilt per unit of input about the arms' z...
    float engineArmRotationAmountRight = 0;   ///< ...and about their x.
    float engineArmExtraRotationAmount = 0;   ///< Further tilt allowed beyond those.
    float engineArmRotationSpeed = 0;
    float engineRotationSpeed = 10;  ///< Degrees a second of engine spin.
    float groundRaycastDistance = 0; ///< m: the ground ray; the hover term is zero there.
    float hoverForce = 5;            ///< m/s of hover term at zero height.
    float hoverFoeceOnAir = 2;       ///< Bob amplitude factor in the air.
    float rotateForce = 5;           ///< Kept with the settings.
    float extraHoverSpeed = 2;       ///< Bob frequency, radians a second.
    bool useHorizontalInputLerp = true;
    Ref<Transform> leftEngineTransform;
    Ref<Transform> rightEngineTransform;
    Ref<Transform> leftEngineArmTransform;
    Ref<Transform> rightEngineArmTransform;
    Ref<vehicleCameraController> vCamera;
    Ref<Transform> groundRaycastPosition;
    Ref<inputActionManager> actionManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<vehicleGravityControl> vehicleGravityControlManager;
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<RigidBody> mainRigidbody;
    otherVehicleParts otherCarParts;
    vehicletSettings settings;
    int collisionForceLimit = 5; ///< m/s

    // What it keeps.

    float motorInput = 0;
    float heightInput = 0;   ///< -1, 0 or 1.
    float rollDirection = 0; ///< -1..1: turn about the up axis.
    bool groundFound = false;
    Vec3 normal;
    float audioPower = 0;
    float maxEnginePower = 0; ///< Holds the current speed.
    float boostInput = 1;
    float resetTimer = 0;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float steerInput = 0;
    float forwardInput = 0;
    float currentSpeed = 0; ///< m/s, while the flyer moves itself.
    int i = 0;
    bool driving = false;
    bool moving = false;
    bool usingBoost = false;
    bool usingGravityControl = false;
    bool rotating = false;
    Ref<Transform> vehicleCameraTransform; ///< The vehicle camera's rig.
    float leftInput = 0;
    float rightInput = 0;
    bool isTurnedOn = false;
    bool checkVehicleTurnedOn = false; ///< Effects still to stop after turning off.
    Vec3 currenLeftEngineArmRotation;
    Vec3 currenRightEngineArmRotation;
    Vec3 currenLeftEngineRotation;
    Vec3 currenRightEngineRotation;
    Vec2 axisValues;
    Vec3 appliedHoverForce; ///< The hover term of the last step.
    RayHit hit;
    Vec2 rawAxisValues;
    bool touchPlatform = false;
    float steering = 0;
    Vec3 localLook;
    bool usingRollInput = false;

    // Through the vehicle core's and the vehicle gravity's event lists.

    void changeVehicleState();
    void setNormal(Vec3 value) { normal = value; }
    void changeGravityControlUse(bool state) { usingGravityControl = state; }
    void disableVehicle();

    // The engine.

    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setTurnOnState();
    void setTurnOffState(bool previouslyTurnedOn);
    void stopVehicleParticles();
    void usingBoosting();
    static void setAudioState(Ref<SoundSource> source, float distance, float volume, Asset<SoundClip> clip, bool loop,
                              bool play, bool stop);

    // The driver's inputs.

    void inputHoldOrReleaseTurbo(bool held);
    void inputSetTurnOnState();
    void inputHorn();
    void inputIncreaseHeightState(bool state);
    void inputDecreaseHeightState(bool state);
    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    bool canDrive() const { return driving && !usingGravityControl; }

    // Every frame.
    void readInput();
    void spendFuel();
    void playEngineSound();

    // Every physics step.
    void findHoverTerm();
    void blendVelocity();
    void stabilise();
    void tiltArms();
};

} // namespace game
