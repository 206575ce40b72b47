#pragma once

#include "platform/physics/ray_hit.h"
#include "vehicles/ai_driver/vehicle_ai_nav_mesh.h"
#include "vehicles/driving/wheeled_parts.h"

namespace platform {
class ParticleEmitter;
class RigidBody;
class SoundSource;
struct SoundClip;
class WheelCollider;
} // namespace platform

namespace game {

class IKDrivingSystem;
class inputActionManager;
class shipInterfaceInfo;
class skidsManager;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// Drives a car on physics wheels. Each physics step it writes torques and steer angles and adds the forces that keep
/// the car on course (physics_step.cpp); each frame it reads the driver, or the computer's driver, and moves what is
/// seen and heard from what the wheels report (driving.cpp, body_motion.cpp, engine.cpp).
///
/// Speeds are speed values, 3 x metres a second, as the HUD shows them. Angles are degrees.
class carController : public Component {
public:
    /// One wheel.
    struct Wheels : wheeledWheel {
        bool steerable = false;
        bool powered = false;
        bool leftSide = false; ///< Sides count for the anti-roll bar, the tilt of the wheel and the drift.
        bool rightSide = false;
        bool reverseSteer = false;

        // What the car keeps of it.
        Quat mudGuardOriginalRotation; ///< Local, at rest.
        Vec3 mudGuardOffset;           ///< From the wheel mesh, in the parent's space.
        Vec3 suspensionOffset;
    };

    struct Gears : wheeledGear {};

    struct OtherCarParts : wheeledParts {
        Ref<Transform> SteeringWheel; ///< Optional.
    };

    struct carSettings {
        LayerMask layer;           ///< What the wheels' rays find.
        float engineTorque = 2500; ///< Newton metres for each powered wheel at full throttle.
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerAngleLimit = 0; ///< Kept in `defSteerAngle`; lowered with speed every physics step.
        float highSpeedSteerAngle = 10;
        float highSpeedSteerAngleAtSpeed = 100;
        Vec2 driftAngleLimit{-35, 35};             ///< Bounds of the sideways slip that feeds `driftAngle`.
        float steerWheelRotationPercentage = 8000; ///< Newtons of load at which a wheel tilts by a degree.
        int steeringAssistanceDivider = 5;         ///< Of `driftAngle`, in what the wheels and steering wheel show.
        float steerInputSpeed = 10;                ///< How fast the steering follows its axis, a second.
        float brake = 4000;                        ///< Newton metres.
        float maxForwardSpeed = 0;                 ///< Above it the motor gives nothing; also the HUD's maximum.
        float maxBackWardSpeed = 0;
        float maxBoostMultiplier = 0;
        float gearShiftRate = 10; ///< From the wheels' turns a minute to the engine's.
        Vec2 chassisLean;         ///< Degrees of roll per yaw rate, and of pitch per pitch rate.
        float chassisLeanLimit = 0;
        float antiRoll = 10000;         ///< Newtons of the anti-roll bar for the whole difference in travel.
        Ref<SceneObject> vehicleCamera; ///< Camera steering follows its forward.
        bool preserveDirectionWhileInAir = false;
        float jumpPower = 0; ///< Newtons a kilogram.
        bool canJump = false;
        bool canImpulseHoldingJump = false;
        float impulseForce = 0; ///< Newtons a kilogram while jump is held.
        bool impulseUseEnergy = false;
        float impulseUseEnergyRate = 0; ///< Seconds between two charges.
        float impulseUseEnergyAmount = 0;
        bool canUseBoost = false;
        bool useCurves = false;
        float horizontalLeanPassengerAmount = 0; ///< Degrees that the chassis leans as a passenger gets on or off.
        float verticalLeanPassengerAmount = 0;
        float leanPassengerSpeed = 0;
    };

    List<Wheels> wheelsList; ///< Every loop goes through them in this order.
    List<Gears> gearsList;   ///< Lowest first; at least one.
    OtherCarParts otherCarParts;
    carSettings settings;
    bool rotateVehicleUpward = true; ///< An upturned, slow car is set upright after a while.
    bool useHorizontalInputLerp = true;

    // Collaborators, set in the scene.
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<RigidBody> mainRigidbody;
    Ref<vehicleCameraController> vCamera;
    Ref<vehicleHUDManager> hudManager;
    Ref<skidsManager> skidMarksManager;
    Ref<inputActionManager> actionManager;
    Ref<vehicleGravityControl> vehicleGravityControlManager;
    Ref<shipInterfaceInfo> interfaceInfo; ///< Optional cockpit display.

    // Engine and drivetrain.
    int currentGear = 0;
    float currentSpeed = 0;   ///< Speed value, each physics step.
    float currentRearRPM = 0; ///< Sum of the powered wheels' turns a minute, each frame.
    float currentRPM = 0;
    bool anyOnGround = false; ///< As the last physics step ended.
    List<Ref<ParticleEmitter>> boostingParticles;
    bool driving = false;
    bool isTurnedOn = false;
    bool reversing = false;
    bool changingGear = false;
    bool jump = false; ///< Waits for every powered wheel to touch the ground.
    bool colliding = false;
    bool moving = false;
    bool usingBoost = false;
    bool vehicleDestroyed = false;
    bool usingGravityControl = false; ///< Driving input is ignored meanwhile.
    bool rotating = false;            ///< Being set upright.
    bool braking = false;
    int collisionForceLimit = 5; ///< Metres a second of contact speed above which a crash sounds.

    // Inputs and what follows them.
    float horizontalLean = 0; ///< Degrees of chassis roll.
    float verticalLean = 0;   ///< Degrees of chassis pitch.
    float resetTimer = 0;     ///< Seconds upturned at low speed; it is not cleared when the car rights itself.
    float motorInput = 0;     ///< -1..1
    float steerInput = 0;     ///< -1..1, smoothed.
    float boostInput = 1;     ///< Torque factor.
    float acceleration = 0;   ///< Metres a second squared, forward.
    float lastVelocity = 0;   ///< Metres a second, forward.
    float defSteerAngle = 0;
    float driftAngle = 0;
    float timeToStabilize = 0; ///< Seconds in the air before it is levelled.
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float originalJumpPower = 0;
    RayHit hit;
    Vec3 normal; ///< The car's up, as its gravity has it.
    Vec2 axisValues;
    Vec2 rawAxisValues;
    bool usingImpulse = false;
    float lastTimeImpulseUsed = 0;
    float lastTimeJump = 0;
    bool bouncingVehicle = false;
    SequenceHandle bounceRoutine;
    SequenceHandle rotatingVehicleRoutine;
    bool touchPlatform = false;
    float steering = 0; ///< From the camera's direction.
    Vec3 localLook;
    Shared<vehicleAINavMesh::movementInfo> vehicleAI; ///< Empty until the computer's driver sends one.

    // Wired from the vehicle's event lists and messages.

    void changeVehicleState();
    void passengerGettingOnOff();
    void setNormal(Vec3 value) { normal = value; }
    void changeGravityControlUse(bool state);
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float value) { settings.jumpPower = value * 100; }
    void setOriginalJumpPower() { settings.jumpPower = originalJumpPower; }
    void setJumpPower(float value) { settings.jumpPower = value; }
    void setMaxSpeed(float value) { settings.maxForwardSpeed = value; }
    void setMaxAcceleration(float value) { settings.engineTorque = value; }
    void setMaxBrakePower(float value) { settings.brake = value; }
    void setMaxTurboPower(float value) { settings.maxBoostMultiplier = value; }
    /// Keeps the computer's driver's record, which it goes on writing.
    void Move(Shared<vehicleAINavMesh::movementInfo> AI) { vehicleAI = AI; }
    void disableVehicle();

    // Engine.

    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setEngineOnOrOffState();
    void setTurnOnState();
    void setTurnOffState(bool previouslyTurnedOn);
    void pressHorn();
    void usingBoosting();

    // Body motion.

    void rotateVehicle();
    void vehicleBounceMovement(float horizontal, float vertical);
    Sequence changeGear(int gear);

    // Bound to the vehicle's actions.

    void inputJump();
    void inputHoldOrReleaseJump(bool holding);
    void inputHoldOrReleaseTurbo(bool holding);
    void inputSetTurnOnState();
    void inputHorn();
    void inputHoldOrReleaseBrake(bool holding);

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;

private:
    // The physics step.
    void stabilizeInAir();
    void applyBrakes();
    /// Pushes each grounded wheel of the group by the difference in travel; true when all of them touch the ground.
    bool applyAntiRoll(bool powered);
    void assistAndJump();
    void measureSpeed();
    void applyEngineRate();
    void applyMotorTorque();
    void holdWhenParked();
    void leaveSkidMarks();

    // The frame.
    void readDriverInput();
    void pushWhileHoldingJump();
    void steerWheels();
    void chooseGear();
    void checkUpright();
    void placeWheel(Wheels& wheel);
    void turnSteeringWheel();
    void playSkidSound();
    void leanChassis();
    bool canDrive() const { return driving && !usingGravityControl; }
    void startGearChange(int gear);

    Sequence rotateVehicleRoutine();
    Sequence vehicleBounceMovementRoutine(float horizontal, float vertical);
    /// The right-hand wheel that is powered, or steerable, last in the list; none when there is none.
    const Wheels* lastRightWheel(bool powered) const;
};

} // namespace game
