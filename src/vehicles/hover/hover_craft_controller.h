#pragma once

#include "vehicles/hover/hover_engine.h"

namespace platform {
class SoundClip;
class SoundSource;
struct Contact;
} // namespace platform

namespace game {

class IKDrivingSystem;
class inputActionManager;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// Drives a seated hovercraft on the hover board's engines. Instead of a torque toward the camera, each main engine
/// levels the craft with pitch and roll torques. It leans the driver through the seats, works two hand levers, runs
/// two sets of exhausts, sounds its start, end and horn, and needs fuel to be turned on.
class hoverCraftController : public Component {
public:
    struct hoverEngineSettings : hoverEngine {
        hoverEngineSettings();
    };

    struct OtherCarParts {
        Ref<Transform> rightHandLebar;
        Ref<Transform> leftHandLebar;
        Ref<Transform> COM;
        Ref<SceneObject> chassis;
        Asset<SoundClip> engineStartClip;
        Asset<SoundClip> engineClip;
        Asset<SoundClip> engineEndClip;
        List<Asset<SoundClip>> crashClips;
        Asset<SoundClip> hornClip;
        List<Ref<ParticleEmitter>> normalExhaust; ///< Below 20 m/s.
        List<Ref<ParticleEmitter>> heavyExhaust;  ///< Above 10 m/s under throttle.
        Ref<SoundSource> engineStartAudio;
        Ref<SoundSource> engineAudio;
        Ref<SoundSource> crashAudio;
        Ref<SoundSource> hornAudio;
        List<Ref<ParticleEmitter>> boostingParticles;
    };

    struct hoverCraftSettings {
        LayerMask layer;           ///< What the engine rays hit.
        float steerAngleLimit = 0; ///< Degrees: half a lever's angle at its full position.
        float maxBoostMultiplier = 0;
        float inAirMovementMultiplier = 0;
        Ref<SceneObject> vehicleCamera; ///< Whose forward steers.
        float jumpPower = 0;            ///< Impulse per kilogram.
        bool canJump = false;
        bool canUseBoost = false; ///< Kept with the settings; boost is always allowed.
    };

    // Settings.

    float maxSteeringTorque = 1400; ///< N m per unit of steering.
    float rollOnTurns = 10;         ///< Degrees of roll per unit of steering.
    float rollOnTurnsTorque = 20;
    float steerBrakingTorque = 1400;   ///< Yaw damping without steering.
    float brakingTorque = 0;           ///< Extra yaw damping while braking.
    float pitchCompensationTorque = 0; ///< Kept with the levelling tuning; the pitch term has no factor.
    float rollCompensationTorque = 10;
    float timeToFlip = 2; ///< s slow and tilted, added up, before it rights itself.
    float audioEngineSpeed = 0;
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1;
    float minAudioPitch = 0.5f;
    float maxAudioPitch = 1.2f;
    float maxForwardAcceleration = 20; ///< m/s^2
    float maxReverseAcceleration = 15;
    float maxBrakingDeceleration = 30;
    float autoBrakingDeceleration = 0;
    float maxSpeed = 30; ///< m/s
    Curve accelerationCurve;
    float verticalReduction = 10; ///< Strength of the slope limit.
    float maxPitchAngle = 45;     ///< Degrees of slope above which the push is reduced.
    Vec3 extraRigidbodyForce;
    bool useHorizontalInputLerp = true; ///< When off, away from touch platforms, the raw axis steers.
    float minSteerInputIdle = 0.4f;
    float minSteerInputMoving = 0.4f;
    List<hoverEngineSettings> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    Ref<RigidBody> mainRigidbody;
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vCamera;
    Ref<vehicleHUDManager> hudManager;
    Ref<vehicleGravityControl> vehicleGravityControlManager;
    int collisionForceLimit = 5; ///< m/s

    // What it keeps.

    float currentMinSteerInput = 0;
    Vec3 normal;
    float audioPower = 0;
    float maxEnginePower = 0;
    float boostInput = 1;
    float resetTimer = 0;
    float motorInput = 0;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float steerInput = 0;   ///< Smoothed, for the levers.
    float forwardInput = 0; ///< Smoothed, for the levers.
    float currentSpeed = 0;
    float originalJumpPower = 0;
    int i = 0;
    bool driving = false;
    bool jump = false;
    bool moving = false;
    bool usingBoost = false;
    bool usingGravityControl = false;
    bool anyOnGround = false;
    bool rotating = false;
    float leftInput = 0; ///< Lever positions.
    float rightInput = 0;
    bool isTurnedOn = false;
    Vec2 axisValues;
    bool braking = false;
    Vec2 rawAxisValues;
    bool touchPlatform = false;
    float steering = 0;
    Vec3 localLook;

    // Through the vehicle core's and the vehicle gravity's event lists.

    void changeVehicleState();
    void setNormal(Vec3 value) { normal = value; }
    void changeGravityControlUse(bool state) { usingGravityControl = state; }
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float value) { settings.jumpPower = value * 100; }
    void setOriginalJumpPower() { settings.jumpPower = originalJumpPower; }
    void disableVehicle();

    // The engine.

    void turnOnOrOff(bool state, bool previouslyTurnedOn);
    void setTurnOnState();
    void setTurnOffState(bool previouslyTurnedOn);
    void usingBoosting();
    static void setAudioState(Ref<SoundSource> source, float distance, float volume, Asset<SoundClip> clip, bool loop,
                              bool play, bool stop);

    // The driver's inputs.

    void inputJump();
    void inputHoldOrReleaseTurbo(bool held);
    void inputSetTurnOnState();
    void inputHoldOrReleaseBrake(bool held);
    void inputHorn();

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    bool canDrive() const { return driving && !usingGravityControl; }

    // Every frame.
    void readInput();
    void showEngines();

    // Every physics step.
    void level();
    void propelOrBrake();
};

} // namespace game
