#pragma once

#include "platform/animation/humanoid.h"
#include "vehicles/hover/hover_engine.h"

namespace platform {
class Animator;
class Collider;
class SoundClip;
class SoundSource;
struct Contact;
} // namespace platform

namespace game {

class hoverBoardWayPoints;
class inputActionManager;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// Drives a hover board: hover engines hold it above the ground, main engines push it along its forward, a yaw
/// torque steers it with roll into the turns, and a torque toward the vehicle camera's up keeps it upright. The rider
/// standing on it leans against the board's tilt, bends with the direction of travel and swings the arms. A rail can
/// catch the board and carry it; a jump leaves the rail.
class hoverBoardController : public Component {
public:
    struct hoverEngineSettings : hoverEngine {};

    struct OtherCarParts {
        Ref<Transform> COM;
        Ref<Transform> playerGravityCenter; ///< Its local rotation carries the rider's body lean.
        Ref<SceneObject> chassis;
        Asset<SoundClip> engineClip;
        List<Asset<SoundClip>> crashClips;
        Ref<SoundSource> engineAudio;
        Ref<SoundSource> crashAudio;
        List<Ref<ParticleEmitter>> boostingParticles;
        Ref<Collider> gravityCenterCollider; ///< Enabled only while driven.
    };

    /// Driving tuning.
    struct hoverCraftSettings {
        LayerMask layer;                    ///< What the engine rays hit.
        float steeringTorque = 120;         ///< N m per unit of steering.
        float brakingTorque = 200;          ///< Yaw damping without steering.
        float maxSpeed = 30;                ///< m/s forward above which the main engines stop pushing.
        float maxForwardAcceleration = 20;  ///< m/s^2, with positive throttle...
        float maxReverseAcceleration = 15;  ///< ...with negative throttle...
        float maxBrakingDeceleration = 30;  ///< ...and with the throttle against the motion.
        float autoBrakingDeceleration = 20; ///< m/s^2 without throttle; 0 lets the board coast.
        float rollOnTurns = 10;             ///< Degrees of roll per unit of steering.
        float rollOnTurnsTorque = 10;       ///< Per degree of roll error.
        float timeToFlip = 2;               ///< s slow and tilted before it rights itself.
        float audioEngineSpeed = 0.5f;      ///< Blend from engine power (0) to throttle (1) for the sound.
        float engineMinVolume = 0.5f;
        float engineMaxVolume = 1;
        float minAudioPitch = 0.4f;
        float maxAudioPitch = 1;
        Curve accelerationCurve;
        float maxSurfaceVerticalReduction = 10;
        float maxSurfaceAngle = 110;             ///< Degrees; 90 or more switches the slope limit off.
        Vec3 extraRigidbodyForce{2, 0.1f, 0.2f}; ///< Extra drag per axis of the local velocity.
        Vec3 centerOfMassOffset;
        float maxBoostMultiplier = 0;
        float inAirMovementMultiplier = 0;
        Ref<SceneObject> vehicleCamera; ///< Whose forward steers the board.
        float jumpPower = 0;            ///< Impulse per kilogram.
        bool canJump = false;
        bool canUseBoost = false;
    };

    /// How the rider is posed.
    struct playerMovementSettings {
        float extraBodyRotation = -20; ///< Degrees of body yaw; its sign flips when riding backward.
        float extraSpineRotation = 30; ///< Degrees of spine roll; likewise.
        float limitBodyRotationX = 30;
        float limitBodyRotationZ = 30;
        float minSpineRotationX = 20;  ///< Degrees: the spine bends up to this in 0..180...
        float maxSpineRotationX = 330; ///< ...and down to this in 180..360.
        float maxArmsRotation = 25;
        HumanBone playerSpine = HumanBone::Spine;
        Ref<Transform> headLookCenter;
        float maxHeadRotationBackward = 0; ///< Degrees of head turn when riding backward.
        float headRotationSpeed = 0;
        float minBackwardVelocityToHeadRotation = 0; ///< m/s
    };

    // Settings.

    List<hoverEngineSettings> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    playerMovementSettings playerSettings;
    float stabilityForce = 1;           ///< Kept with the stability tuning; the torque uses `stabilitySpeed` only.
    float stabilitySpeed = 2;           ///< Applied squared.
    bool useHorizontalInputLerp = true; ///< When off on a touch platform, the raw axis steers.
    float minSteerInputIdle = 0.4f;     ///< Dead zone of camera steering while standing...
    float minSteerInputMoving = 0.4f;   ///< ...and while moving.
    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vCamera;
    Ref<vehicleHUDManager> hudManager;
    Ref<RigidBody> mainRigidbody;
    Ref<vehicleGravityControl> vehicleGravityControlManager;
    int collisionForceLimit = 5; ///< m/s of relative speed above which a contact sounds.

    // What it keeps.

    float currentMinSteerInput = 0;
    Vec3 normal;              ///< The gravity up, as the vehicle gravity reports it.
    float audioPower = 0;     ///< 0..1, for the engine's volume and pitch.
    float maxEnginePower = 0; ///< The largest engine power of the frame.
    float boostInput = 1;     ///< Of the push: `maxBoostMultiplier` while boosting.
    float resetTimer = 0;     ///< s spent slow and tilted.
    float motorInput = 0;     ///< -1..1
    float horizontalAxis = 0;
    float verticalAxis = 0;
    float currentSpeed = 0;        ///< m/s
    float gravityCenterAngleX = 0; ///< Degrees of the rider's body lean.
    float gravityCenterAngleZ = 0;
    float angleZ = 0; ///< Degrees of the board's sideways tilt against the gravity up.
    float currentExtraBodyRotation = 0;
    float currentExtraSpineRotation = 0;
    float originalJumpPower = 0;
    float headLookCenterCurrentRotation = 0;
    int i = 0;
    bool driving = false;
    bool jump = false; ///< Inside the jump window, when the board leaves its springs alone.
    bool moving = false;
    bool usingBoost = false;
    bool usingGravityControl = false;
    bool anyOnGround = false;
    bool rotating = false; ///< Righting itself.
    bool usingHoverBoardWaypoint = false;
    Ref<Animator> animator; ///< The rider's, found on getting on.
    Ref<Transform> playerSpine;
    Ref<Transform> rightArm;
    Ref<Transform> leftArm;
    Ref<hoverBoardWayPoints> wayPointsManager; ///< The rail that last carried it.
    bool isTurnedOn = false;
    Vec2 axisValues;
    bool braking = false;
    Vec3 gravityForce;
    bool firstPersonActive = false;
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
    void setNewJumpPower(float value) { settings.jumpPower = value; }
    void setOriginalJumpPower() { settings.jumpPower = originalJumpPower; }
    /// The seats' message when the vehicle is destroyed: quiet and off for good.
    void disableVehicle();

    // From a rail.

    void enterOrExitFromWayPoint(bool state);
    void receiveWayPoints(Ref<hoverBoardWayPoints> rail) { wayPointsManager = rail; }
    float getVerticalAxis() const { return verticalAxis; }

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

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onLateFrame() override;
    void onContactEnter(const Contact& contact) override;

private:
    bool canDrive() const { return driving && !usingGravityControl; }

    // Every frame.
    void leanRider();
    void readInput();
    void showEngines();
    void playEngineSound();

    // Every physics step.
    void hover();
    void propel();
    void checkGround();
    hoverPropulsion propulsion() const;

    // The rider's pose, after every frame.
    void bendSpine();
    void swingArms();
    void turnHead();

    void findRider();
    void countFlipTime();
};

} // namespace game
