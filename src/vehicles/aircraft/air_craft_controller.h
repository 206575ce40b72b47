#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class ParticleEmitter;
class SoundClip;
class SoundSource;
class TrailRenderer;
struct Contact;
} // namespace platform

namespace game {

class inputActionManager;
class shipInterfaceInfo;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// Flies an aircraft with one of two models: a realistic one (throttle, lift with the square of the forward speed,
/// drag growing with speed, the velocity turned toward the nose, banked turns and levelling) or a simple one (a
/// target speed and direct torques). Around it: the engine switch, take-off with a lift and a wait, landing on a mark
/// found by a ground ray, landing gear and wings, cockpit sticks, engine and wind sounds, exhausts and trails.
class airCraftController : public Component {
public:
    struct otherVehicleParts {
        Ref<SceneObject> wings;       ///< With a clip player.
        Ref<SceneObject> landingGear; ///< With a clip player.
        Ref<Transform> rightJoystick;
        Ref<Transform> leftJoystick;
        Ref<Transform> COM; ///< Where the ground ray starts.
        Ref<SceneObject> chassis;
        Asset<SoundClip> engineStartClip;
        Asset<SoundClip> engineClip;
        Asset<SoundClip> windClip;
        Asset<SoundClip> engineEndClip;
        List<Asset<SoundClip>> crashClips;
        Ref<SoundSource> engineStartAudio;
        Ref<SoundSource> engineAudio;
        Ref<SoundSource> windAudio;
        Ref<SoundSource> crashAudio;
        Ref<SceneObject> exhausts; ///< Its child particle emitters are the exhausts.
        List<Ref<TrailRenderer>> trails;
        Ref<SceneObject> landMark; ///< Shown on the ground below; its first child spins.
    };

    struct airCraftSettings {
        LayerMask layer; ///< What the ground ray hits.
        std::string wingsAnimation;
        std::string landingGearAnimation;
        float maxForwardSpeed = 0;      ///< The speed read-out's maximum.
        float maxBoostMultiplier = 0;   ///< Of the exhausts while boosting.
        Ref<SceneObject> vehicleCamera; ///< The camera rig, for the camera steer.
        bool canUseBoost = false;
        bool canRoll = false;
        float extraTakeOffForce = 10; ///< Upward impulse per kilogram at take-off.
        float waitTimeToTakeOff = 2;  ///< s from the lift to the engines.
        Vec2 joystickClamps{30, 30};  ///< Degrees: sticks stay in -x..y.
        float joysticksSensitivity = 5;
        float trailsTime = 5;     ///< s of trail while flying.
        float distanceToLand = 0; ///< m: the ground ray.
        bool useLandMark = false;
        bool rotateToSurfaceInLand = false;
    };

    struct airCraftNonRealisticSettings {
        float maxForwardSpeed = 50; ///< m/s
        float maxBoostSpeed = 200;
        float brakeSpeed = 0;
        float boostAccelerationSpeed = 20; ///< Rate of the speed change, per second.
        float pitchForce = 4;
        float yawForce = 4;
        float rollForce = 2;
        float initialDrag = 0;
        float initialAngularDrag = 0;
    };

    struct airCraftRealisticSettings {
        float initialDrag = 0;
        float initialAngularDrag = 0;
    };

    struct exhaustsParticlesInfo {
        Ref<ParticleEmitter> particles;
        float startSpeed = 0;   ///< Its emission speed as the scene set it.
        float currentSpeed = 0; ///< The emission speed in force.
    };

    // Settings.

    otherVehicleParts vehicleParts;
    airCraftSettings settings;
    airCraftNonRealisticSettings nonRealisticSettings;
    airCraftRealisticSettings realisticSettings;
    float accelerationSpeed = 0; ///< Simple model: m/s a second at which the velocity nears its target.
    bool realisticMovements = false;
    float maxEnginePower = 40;   ///< Thrust at full throttle, per kilogram.
    float liftAmount = 0.002f;   ///< Lift coefficient.
    float stopLiftAtSpeed = 300; ///< m/s of forward speed where lift has faded to nothing.
    float pitchForce = 0.75f;    ///< Realistic torque per unit of input...
    float yawForce = 0.75f;
    float rollForce = 0.75f;        ///< ...also the rate of the roll input.
    float bankedTurnForce = 0.5f;   ///< Yaw torque per unit of bank.
    float aeroDynamicForce = 0.02f; ///< How strongly velocity and nose are aligned.
    float bankedTurnPitch = 0.5f;
    float bankedRollForce = 0.1f;      ///< Automatic levelling of roll...
    float bankedPitchForce = 0.1f;     ///< ...and of pitch.
    float brakesForce = 20;            ///< Drag multiplier while braking.
    float throttleChangeSpeed = 0.3f;  ///< Throttle change a second.
    float dragIncreaseFactor = 0.001f; ///< Drag added per m/s.
    float boostMultiplier = 0;         ///< Realistic boost thrust.
    float boostAccelerationSpeed = 0;
    Ref<RigidBody> mainRigidbody;
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vCamera;
    Ref<vehicleHUDManager> hudManager;
    Ref<vehicleGravityControl> vehicleGravityManager;
    Ref<shipInterfaceInfo> interfaceInfo; ///< The cockpit display, if it has one.
    List<Ref<ParticleEmitter>> boostingParticles;
    int collisionForceLimit = 5; ///< m/s
    float engineMasterVolume = 0.5f;
    float windMasterVolume = 0.5f;
    float m_EngineMinThrottlePitch = 0.4f;
    float m_EngineMaxThrottlePitch = 2;
    float m_EngineFwdSpeedMultiplier = 0.002f; ///< Engine pitch per m/s forward.
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100; ///< m/s of full wind volume.

    // What it keeps.

    bool landing = false;
    bool takeOff = false;
    bool enginesOn = false; ///< Flying under power.
    bool canLand = false;   ///< Ground within `distanceToLand`.
    bool braking = false;
    bool usingBoost = false;
    float currentBoost = 0; ///< Boost thrust in force.
    bool isTurnedOn = false;
    List<exhaustsParticlesInfo> exhaustParticles;
    Vec3 airCraftVelocity; ///< Simple model: the velocity set on the body.
    Vec2 rightJoystickAngle;
    Vec2 leftJoystickAngle;
    int i = 0;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float currentVelocity = 0; ///< Simple model: the target speed.
    float rollInput = 0;
    float pitchInput = 0;
    float yawInput = 0;
    float boostInput = 1;
    float currentSpeed = 0;
    float rollDirection = 0; ///< 1 left, -1 right.
    float originalDrag = 0;
    float originalAngularDrag = 0;
    bool driving = false;
    bool moving = false;
    RayHit hit;
    float Throttle = 0;
    float ForwardSpeed = 0;
    float EnginePower = 0;
    float RollAngle = 0;  ///< Radians.
    float PitchAngle = 0; ///< Radians.
    float ThrottleInput = 0;
    float m_AeroFactor = 0;
    float m_BankedTurnAmount = 0;
    Vec2 axisValues;
    float steering = 0;
    Vec3 localLook;

    void changeVehicleState();
    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setTurnOffState(bool previouslyTurnedOn);
    void disableVehicle();
    void landingOrTakeOffAirCraft();

    // The driver's inputs.

    void inputSetTurnOnState();
    void inputLandOrTakeOff();
    void inputHoldOrReleaseTurbo(bool held);
    void inputHoldOrReleaseBrake(bool held);
    void inputSetRotateToLeftState(bool held);
    void inputSetRotateToRightState(bool held);

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    void prepareSounds(bool silenced);
    void setTurnOnStateSound();
    void setTurnOffStateSound(bool previouslyTurnedOn);
    void endBoost();
    void resetInputs();

    // The exhausts, trails, landing gear and wings.
    void startExhausts();
    void stopExhausts();
    void fadeTrails() { restart(trailsChange, changeTrails(false)); }
    void growTrails() { restart(trailsChange, changeTrails(true)); }
    /// The landing gear plays forward and the wings backward.
    void takeOffPose();
    /// The landing gear plays backward and the wings forward.
    void landingPose();
    void spreadWings();

    // Every frame.
    void readInput();
    void steerByCamera();
    void spendBoost();
    void moveSticks();
    void playSounds();

    // Every physics step.
    void findLandingPlace();
    void flyRealistic();
    void flySimple();
    void setExhaustSpeeds();

    Sequence placeAirCraft(bool rising);
    Sequence stopAirCraft();
    Sequence changeTrails(bool growing);

    SequenceHandle placing;
    SequenceHandle stopping;
    SequenceHandle trailsChange;
};

} // namespace game
