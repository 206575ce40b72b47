#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/driving/wheeled_parts.h"

namespace platform {
class ClipPlayer;
class ParticleEmitter;
class RigidBody;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class IKDrivingSystem;
class inputActionManager;
class skidsManager;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// Drives a motorbike on two physics wheels. A torque toward a predicted up keeps it from falling over, the chassis
/// leans into turns, and at walking pace the rider puts a foot down while the chassis tilts to that side (stance.cpp).
///
/// Speeds are speed values, 3.6 x metres a second. Angles are degrees.
class motorBikeController : public Component {
public:
    enum class wheelType { front, rear };

    struct Wheels : wheeledWheel {
        wheelType wheelSide = wheelType::front;
    };

    struct Gears : wheeledGear {};

    struct OtherCarParts : wheeledParts {
        Ref<Transform> steeringHandlebar; ///< Turns with the front wheel.
    };

    struct motorBikeSettings {
        LayerMask layer;           ///< What the wheels' and the feet's rays find.
        float engineTorque = 1500; ///< Newton metres on the rear wheel at full throttle.
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerInputSpeed = 10;
        float steerAngleLimit = 0; ///< Kept in `defSteerAngle`; lowered with speed every physics step.
        float highSpeedSteerAngle = 5;
        float highSpeedSteerAngleAtSpeed = 80;
        float brake = 0; ///< Newton metres.
        float maxForwardSpeed = 0;
        float maxBackwardSpeed = 0;
        float maxBoostMultiplier = 0;
        float gearShiftRate = 10;
        Vec2 chassisLean;      ///< Degrees of roll per yaw rate, and of pitch per pitch rate.
        Vec2 chassisLeanLimit; ///< Of roll, and of pitch.
        Ref<SceneObject> vehicleCamera;
        bool preserveDirectionWhileInAir = false; ///< Levels the pitch in the air.
        float jumpPower = 0;                      ///< Newtons a kilogram.
        bool canJump = false;
        bool canUseBoost = false;
        bool useCurves = false;
    };

    List<Shared<Wheels>> wheelsList; ///< A front and a rear one.
    List<Gears> gearsList;           ///< Lowest first; at least one.
    OtherCarParts otherCarParts;
    motorBikeSettings settings;
    float stabilitySpeed = 220; ///< Gain of the upright torque, squared; also divides its prediction.
    float stabilityForce = 36;  ///< How far ahead the upright torque predicts the roll.
    int currentGear = 0;
    float currentSpeed = 0;
    float currentRPM = 0;
    bool anyOnGround = false;
    bool useHorizontalInputLerp = true;
    bool isTurnedOn = false;

    // The foot on the ground at walking pace (stance.cpp).
    bool placeDriverFeetOnGroundOnLowSpeed = false;
    float lowSpeedChassisRotationAmount = 20; ///< Degrees of tilt toward the foot.
    float minimumLowSpeed = 5;
    float chassisRotationSpeed = 1;
    Ref<Transform> rightRaycastPositionToFeet;
    Ref<Transform> leftRaycastPositionToFeet;
    Vec3 footOnGroundPositionOffset; ///< Along the bike's right, the ground's normal and the bike's forward.
    float adjustFeetToGroundSpeed = 4;
    Ref<Transform> rightFootTransform; ///< The rider's foot targets.
    Ref<Transform> lefFootTransform;
    Ref<Transform> originalRightFootPosition; ///< Where the feet rest on the bike.
    Ref<Transform> originalLeftFootPosition;
    Ref<Transform> footPositionOnGroundParent;
    Ref<Transform> footPositionOnGround;

    bool useStandAnimation = false;
    std::string standAnimationName;
    Ref<ClipPlayer> mainAnimation;

    // Collaborators, set in the scene.
    Ref<RigidBody> mainRigidbody;
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vCamera;
    Ref<vehicleHUDManager> hudManager;
    Ref<skidsManager> skidMarksManager;
    Ref<vehicleGravityControl> vehicleGravityControlManager;
    Ref<IKDrivingSystem> IKDrivingManager;

    // The stance's state.
    bool useRightFootForGround = false;
    Vec3 raycastPositionFoundForFeet;
    bool lowSpeedDetected = false;
    bool previoslyLowSpeedDetected = false;
    bool adjustChassisLean = true; ///< False while the stance tilts the chassis.

    List<Ref<ParticleEmitter>> boostingParticles;
    bool driving = false;
    bool reversing = false;
    bool changingGear = false;
    bool jump = false;
    bool moving = false;
    bool usingBoost = false;
    bool vehicleDestroyed = false;
    bool usingGravityControl = false;
    int collisionForceLimit = 10; ///< Metres a second of contact speed above which a crash sounds.
    float horizontalLean = 0;
    float verticalLean = 0;
    float steerInput = 0;
    float motorInput = 0;
    float defSteerAngle = 0;
    float boostInput = 1;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float originalJumpPower = 0;
    Shared<Wheels> frontWheel; ///< The last front and the last rear wheel of the list, found at the start.
    Shared<Wheels> rearWheel;
    RayHit hit;
    Vec3 normal; ///< The bike's up, as its gravity has it.
    Vec2 axisValues;
    Vec2 rawAxisValues;
    bool braking = false;
    Vec3 ColliderCenterPoint;
    Ref<WheelCollider> currentWheelCollider;
    Ref<Transform> currentWheelTransform;
    Ref<Transform> currentWheelMeshTransform;
    WheelContact wheelGroundHit;
    WheelContact wheelGroundHitFront;
    WheelContact wheelGroundHitRear;
    Quat newRotation;
    float normalizedLeanAngle = 0; ///< -1 while rolling forward, else 1.
    Vec3 currentAngularVelocity;
    int totalWheelsOnAir = 0;
    bool checkVehicleTurnedOn = false; ///< The exhausts ran since the engine went on.
    float speedMultiplier = 0;
    Vec3 predictedUp;
    Vec3 torqueVector;
    bool touchPlatform = false;
    float steering = 0;
    Vec3 localLook;
    SequenceHandle chassisRotationRoutine;
    SequenceHandle adjustFeetRoutine;

    // Wired from the vehicle's event lists and messages.

    void changeVehicleState();
    void playStandAnimation(bool forward);
    void setNormal(Vec3 value) { normal = value; }
    void changeGravityControlUse(bool state);
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float value) { settings.jumpPower = value * 100; }
    void setOriginalJumpPower() { settings.jumpPower = originalJumpPower; }
    void disableVehicle();

    // Engine.

    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setEngineOnOrOffState();
    void setTurnOnState();
    void setTurnOffState(bool previouslyTurnedOn);
    void pressHorn();
    void usingBoosting();
    void stopVehicleParticles();
    Sequence changeGear(int gear);

    // The stance.

    void checkDriverFootPosition();
    void setChassisRotation(Vec3 amount);
    void adjustFeetToGround(bool adjustToGround);
    void stopSetChassisRotationRoutine();
    void stopAdjustHoldOnLedgeRoutine();

    // Bound to the vehicle's actions.

    void inputJump();
    void inputHoldOrReleaseTurbo(bool holding);
    void inputSetTurnOnState();
    void inputHorn();
    void inputHoldOrReleaseBrake(bool holding);

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    // The frame.
    void readDriverInput();
    void chooseGear();
    void placeWheel(Wheels& wheel);
    void leanChassis();
    bool canDrive() const { return driving && !usingGravityControl; }
    void startGearChange(int gear);

    // The physics step.
    void levelInAir();
    void steer();
    void playEngineSound();
    void applyMotorTorque();
    void applyBrakes();
    void playSkidSound();
    void readWheels();
    void runExhaust();
    void jumpFromGround();
    void keepUpright();

    // The stance.
    void putFootDown();
    Sequence setChassisRotationRoutine(Vec3 rotationAmount);
    Sequence adjustFeetToGroundRoutine(bool adjustToGround);
};

} // namespace game
