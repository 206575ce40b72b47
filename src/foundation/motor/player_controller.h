#pragma once

#include "ai/navigation/ai_nav_mesh_move_info.h"
#include "foundation/motor/motor_settings.h"
#include "game.h"
#include "platform/animation/humanoid.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Animator;
class CapsuleCollider;
struct FrictionMaterial;
enum class ForceMode;
} // namespace platform

namespace game {

class characterStateIconSystem;
class footStepManager;
class GrapplingHook;
class gravitySystem;
class headBob;
class health;
class IKSystem;
class otherPowers;
class playerCamera;
class playerInputManager;
class playerWeaponsManager;
class switch_;

/// The motor of the player and of AI characters. Each physics step it turns the movement axes into a move relative to
/// the view, checks the ground and feeds the animator, whose root motion comes back as the body's velocity.
class playerController : public Component,
                         public motor::WalkSettings,
                         public motor::TurnSettings,
                         public motor::GroundSettings,
                         public motor::CrouchSettings,
                         public motor::JumpSettings,
                         public motor::AirSettings,
                         public motor::DashSettings,
                         public motor::LandMarkSettings,
                         public motor::FloatingSettings,
                         public motor::AnimationSettings,
                         public motor::NoAnimatorSettings {
public:
    enum class lockedPlayerMovementMode { world3d, world2_5d };

    // The character's other pieces. The scene sets them; none is searched for.

    Ref<playerInputManager> playerInput; ///< An AI character may have none.
    Ref<SceneObject> playerCameraSceneObject;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCameraTransform;
    Ref<Animator> animator;
    Ref<RigidBody> mainRigidbody;
    Ref<CapsuleCollider> capsule;
    Ref<Collider> mainCollider;
    Asset<FrictionMaterial> zeroFrictionMaterial;
    Asset<FrictionMaterial> highFrictionMaterial;
    Ref<gravitySystem> gravityManager;
    Ref<headBob> headBobManager;
    Ref<footStepManager> stepManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<health> healthManager;
    Ref<IKSystem> IKSystemManager;
    Ref<characterStateIconSystem> characterStateIconManager; ///< Optional.
    Ref<SceneObject> characterMeshSceneObject;
    List<Ref<SceneObject>> extraCharacterMeshSceneObject;

    // Found at the start.
    Ref<Transform> playerCameraTransform;
    Ref<Transform> head;
    Ref<SceneObject> playerManagersParentSceneObject;

    // Identity and body.

    int playerID = 0; ///< Selects the gamepad.
    bool isDead = false;
    bool visibleToAI = true;
    bool playerSetAsChildOfParent = false; ///< It rides a moving object.
    bool physicMaterialAssigmentPaused = false;
    float originalHeight = 0;
    float originalRadius = 0;

    void setPlayerID(int newID) { playerID = newID; }
    int getPlayerID() const { return playerID; }
    void setPlayerDeadState(bool state) { isDead = state; }
    bool isPlayerDead() const { return isDead; }
    void setVisibleToAIState(bool state) { visibleToAI = state; }
    bool isCharacterVisibleToAI() const { return visibleToAI; }
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    float getCharacterHeight() const { return originalHeight; }
    Ref<Collider> getMainCollider() const { return mainCollider; }
    void setMainColliderState(bool state);
    void setPhysicMaterialAssigmentPausedState(bool state) { physicMaterialAssigmentPaused = state; }
    void setHighFrictionMaterial();
    void setZeroFrictionMaterial();
    void setCharacterMeshSceneObject(Ref<SceneObject> characterMesh) { characterMeshSceneObject = characterMesh; }
    Ref<SceneObject> getCharacterMeshSceneObject() const { return characterMeshSceneObject; }
    void setCharacterMeshSceneObjectState(bool state);
    Ref<Transform> getCharacterHumanBone(HumanBone boneToFind) const;
    void setAnimatorState(bool state);
    /// True silences the steps; false brings them back.
    void setFootStepManagerState(bool state);
    Ref<SceneObject> getPlayerManagersParentSceneObject() const { return playerManagersParentSceneObject; }
    void setPlayerAndCameraParent(Ref<Transform> newParent);
    void setPlayerSetAsChildOfParentState(bool state) { playerSetAsChildOfParent = state; }
    bool isPlayerSetAsChildOfParent() const { return playerSetAsChildOfParent; }
    void destroyCharacterAtOnce();

    // Freezing and pausing. While `canMove` is false the axes are not read, but gravity and root motion still act.

    bool regularMovementOnBulletTime = false; ///< Keep full speed while time is slowed.
    bool canMove = true;
    bool inputCanBeUsed = false;
    bool usingDevice = false;
    bool gamePaused = false;
    bool headBobPaused = false;
    bool setHeadbodStatesPaused = false; ///< The sprint shake has the camera.
    float lastTimeMoved = 0;
    float currentDeltaTime = 0;

    /// In both directions it also drops the movement inputs and every pending jump.
    void changeScriptState(bool state);
    /// Freezing this way lets the inputs run out over half a second.
    void smoothChangeScriptState(bool state);
    void smoothResetPlayerControllerInput();
    void resetPlayerControllerInput();
    bool canPlayerMove() const { return canMove; }
    bool canUseInput() const;
    void enableOrDisablePlayerControllerScript(bool state);
    void setGamePausedState(bool state);
    void setHeadBobPausedState(bool state) { headBobPaused = state; }
    void setLastTimeMoved() { lastTimeMoved = Clock::now(); }
    void setUsingDeviceState(bool state);
    bool isUsingDevice() const { return usingDevice; }
    /// One over the time scale.
    float getCurrentScaleTime() const;
    /// The length of this frame or step as the motor lives it.
    float getCurrentDeltaTime();
    /// A hook for authoring tools; the motor has nothing to refresh.
    void updateComponent() {}

    // Movement input.

    float horizontalInput = 0;
    float verticalInput = 0;
    Vec2 axisValues;
    Vec2 rawAxisValues; ///< Each -1, 0 or 1.
    Vec3 moveInput;     ///< In the world, at most 1 long.
    Vec3 currentForwardDirection;
    Vec3 currentRightDirection;
    bool isMoving = false;
    bool playerUsingInput = false;

    bool isPlayerMoving(float movingTolerance) const;
    bool isPlayerMovingHorizontal(float movingTolerance) const { return std::abs(horizontalInput) > movingTolerance; }
    bool isPlayerMovingVertical(float movingTolerance) const { return std::abs(verticalInput) > movingTolerance; }
    bool isPlayerUsingInput() const { return isPlayerUsingHorizontalInput() || isPlayerUsingVerticalInput(); }
    bool isPlayerUsingHorizontalInput() const { return rawAxisValues.x != 0; }
    bool isPlayerUsingVerticalInput() const { return rawAxisValues.y != 0; }
    Vec2 getRawAxisValues() const { return rawAxisValues; }
    Vec2 getAxisValues() const { return axisValues; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }
    Vec3 getMoveInputDirection() const { return moveInput; }
    Vec3 getCurrentForwardDirection() const { return currentForwardDirection; }
    Vec3 getCurrentRightDirection() const { return currentRightDirection; }
    Ref<playerInputManager> getPlayerInput() const { return playerInput; }

    // Walking and running.

    bool running = false;
    bool increaseWalkSpeedActive = false;

    void inputSetIncreaseMovementSpeedState(bool state);
    void setIncreaseMovementSpeedState(bool state);
    void setWalkSpeedValue(float newValue) { walkSpeed = clamp01(newValue); }
    void setOriginalWalkSpeed() { setWalkSpeedValue(originalWalkSpeedValue); }
    void setWalkByDefaultState(bool state) { walkSpeed = state ? 0.5f : 1; }
    void setAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue);
    void setAnimatorCanRunState(bool newState, bool setOriginalValue);
    void setPlayerControllerMovementValues(float moveSpeedMultiplierValue, float animSpeedMultiplierValue,
                                           float jumpPowerValue, float airSpeedValue, float airControlValue);
    void resetPlayerControllerMovementValues();
    void setReducedVelocity(float newValue) { animSpeedMultiplier = newValue; }
    void setNormalVelocity() { animSpeedMultiplier = originalAnimationSpeed; }
    void setRunnningState(bool state);
    bool isPlayerRunning() const { return running; }
    void setSprintEnabledState(bool state) { sprintEnabled = state; }
    bool isSprintEnabled() const { return sprintEnabled; }
    bool playerCanRunNow() const;
    void changeSprintFovThirdPerson(bool value);

    // Turning, aiming and facing the view.

    bool aimingInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool playerIsAiming = false;
    bool usingFreeFireMode = false; ///< Firing without aiming.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    float lastTimeCheckToKeepWeapon = 0;
    bool lookInCameraDirection = false; ///< The AI's request.
    bool lookInCameraDirectionActive = false;
    bool lookInCameraDirectionOnFreeFireActive = false;
    bool strafeModeActive = false;
    float turnAmount = 0; ///< Radians.
    float forwardAmount = 0;

    void enableOrDisableAiminig(bool state);
    void enableOrDisableAimingInFirstPerson(bool state) { aimingInFirstPerson = state; }
    void enableOrDisableAimingInThirdPerson(bool state) { aimingInThirdPerson = state; }
    bool isPlayerAiming() const { return aimingInFirstPerson || aimingInThirdPerson; }
    bool isPlayerAimingInFirstPerson() const { return aimingInFirstPerson; }
    bool isPlayerAimingInThirdPerson() const { return aimingInThirdPerson; }
    void setUsingFreeFireModeState(bool state) { usingFreeFireMode = state; }
    void setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state);
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const;
    void setLookAlwaysInCameraDirectionState(bool state) { lookAlwaysInCameraDirection = state; }
    void setOriginalLookAlwaysInCameraDirectionState();
    void setLookInCameraDirectionIfLookingAtTargetState(bool state) { lookInCameraDirectionIfLookingAtTarget = state; }
    void setLookOnlyIfMovingState(bool state) { lookOnlyIfMoving = state; }
    void setLookInCameraDirectionState(bool state) { lookInCameraDirection = state; }
    bool hasToLookInCameraDirection() const;
    bool hasToLookInCameraDirectionOnFreeFire() const;
    bool isLookingInCameraDirection() const;

    // The view.

    bool usingAnimator = false;
    bool firstPersonActive = false;
    bool lockedCameraActive = false;
    bool useTankControls = false;
    bool tankModeCurrentlyEnabled = false;
    bool useRelativeMovementToLockedCamera = false;
    bool checkCameraDirectionFromLockedToFree = false; ///< A held direction keeps its meaning until it is let go.
    lockedPlayerMovementMode lockedPlayerMovement = lockedPlayerMovementMode::world3d;
    bool overrideMainCameraTransformActive = false;
    Ref<Transform> overrideMainCameraTransform;

    void setFirstPersonViewActiveState(bool state) { firstPersonActive = state; }
    bool isPlayerOnFirstPerson() const { return firstPersonActive; }
    /// `state` is true for the first-person view.
    void checkAnimatorIsEnabled(bool state);
    void setLockedCameraState(bool state, bool useTankControlsValue, bool useRelativeMovementToLockedCameraValue);
    bool isLockedCameraStateActive() const { return lockedCameraActive; }
    void set3dOr2_5dWorldType(bool movingOn3dWorld);
    bool isPlayerMovingOn3dWorld() const { return lockedPlayerMovement == lockedPlayerMovementMode::world3d; }
    bool isTankModeActive() const { return useTankControls && lockedCameraActive; }
    void overrideMainCameraTransformDirection(Ref<Transform> newCameraDirection, bool overrideState);
    Ref<playerCamera> getPlayerCameraManager() const { return playerCameraManager; }
    Ref<SceneObject> getPlayerCameraSceneObject() const { return playerCameraSceneObject; }

    // The ground; its settings are `motor::GroundSettings`.

    bool playerOnGround = false;
    bool checkOnGroungPaused = false;            ///< The check is skipped, and its last result stands.
    bool checkOnGroundStatePaused = false;       ///< The check finds no ground.
    bool checkOnGroundStatePausedFFOrZG = false; ///< The same, asked for by a floating mode.
    Ref<SceneObject> currentSurfaceBelowPlayer;
    Vec3 hitPoint;      ///< Where the body is pulled to.
    float hitAngle = 0; ///< Degrees between the ground and `currentNormal`.
    bool slopeFound = false;
    bool stairsFound = false;
    bool stairStepDetected = false; ///< A step is being climbed.
    float currentGroundAdherence = 0;

    void checkOnGround();
    bool isPlayerOnGround() const { return playerOnGround; }
    void setPlayerOnGroundState(bool state) { playerOnGround = state; }
    /// Unlike `setPlayerOnGroundState`, it obeys the pauses.
    void setOnGroundState(bool state);
    Ref<SceneObject> getCurrentSurfaceBelowPlayer() const { return currentSurfaceBelowPlayer; }
    void setcheckOnGroundStatePausedState(bool state) { checkOnGroundStatePaused = state; }
    void setCheckOnGrundStatePausedFFOrZGState(bool state);
    void setStairsValues(float stairsMin, float stairsMax, float stairsAhderence);

    // Crouching.

    bool crouching = false;

    void inputCrouch();
    /// Toggles, if there is room and the hands are free.
    void crouch();
    bool isCrouching() const { return crouching; }
    bool checkWeaponsState() const;
    bool playerCanGetUpFromCrouch() const;
    void scaleCapsule(bool state);

    // Gravity and forces.

    Vec3 currentNormal = Vec3::up;
    Vec3 currentVelocity;            ///< What the step writes back to the body.
    bool gravityPowerActive = false; ///< The gravity power drives the body, and the motor leaves its velocity alone.
    bool characterRotatingToSurface = false;
    bool gravityForcePaused = false;

    void setCurrentNormalCharacter(Vec3 newNormal) { currentNormal = newNormal; }
    void setGravityPowerActiveState(bool state) { gravityPowerActive = state; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    bool isPlayerRotatingToSurface() const { return characterRotatingToSurface; }
    void setGravityForcePuase(bool state) { gravityForcePaused = state; }
    void setGravityMultiplierValue(bool setOriginal, float newValue);
    void setGravityForceValue(bool setOriginal, float newValue);
    float getGravityForce() const { return gravityForce; }
    void setRigidbodyVelocityToZero();
    void setPlayerVelocityToZero();
    void addExternalForce(Vec3 forceDireciton);
    /// Added to the velocity once, at the end of the next step.
    void externalForce(Vec3 direction);
    void useJumpPlatform(Vec3 direction, ForceMode forceMode);
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);
    void ejectPlayerFromVehicle(float force);

    // Jumping and falling.

    bool jump = false;       ///< A jump is in flight.
    bool jumpInput = false;  ///< A jump is asked for, and waits until it can be made.
    bool doubleJump = false; ///< A jump in the air is asked for.
    int jumpsAmount = 0;     ///< Made in the air, in this flight.
    bool slowingFall = false;
    bool slowingFallInput = false;
    float lastTimeFalling = 0;

    void inputJump();
    void inputStartSlowDownFall();
    void inputStopSlowDownFall();
    void enableOrDisableJump(bool state) { enabledRegularJump = state; }
    void enableOrDisableDoubleJump(bool state) { enabledDoubleJump = state; }
    void setMaxNumberJumpsInAir(float amount) { maxNumberJumpsInAir = static_cast<int>(amount); }
    void setcanJumpActiveState(bool state) { canJumpActive = state; }
    void setLastTimeFalling() { lastTimeFalling = Clock::now(); }

    // The air dash.

    int currentNumberOfDash = 0;

    void inputAirDash();
    void doAirDash();
    void setAirDashEnabledState(bool state) { airDashEnabled = state; }

    // Zero gravity (ZG) and free floating (FF).

    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool movingVertically = false;
    bool movementSpeedIncreased = false; ///< The floating boost, not the walk speed.

    void inputSetMoveVerticallyState(bool state);
    void inputSetChangeZeroGravityMovementSpeeState(bool state);
    void inputSetChangeFreeFloatingMovementSpeeState(bool state);
    void changeZeroGravityMovementVelocity(bool value);
    void changeFreeFloatingMovementVelocity(bool value);
    bool isMovementSpeedIncreased() const { return movementSpeedIncreased; }
    void setZeroGravityModeOnState(bool state);
    bool isPlayerOnZeroGravityMode() const { return zeroGravityModeOn; }
    void setPushPlayerWhenZeroGravityModeIsEnabledState(bool state) { pushPlayerWhenZeroGravityModeIsEnabled = state; }
    bool isPauseCheckOnGroundStateZGActive() const { return pauseCheckOnGroundStateZG; }
    void setfreeFloatingModeOnState(bool state);
    bool isPlayerOnFreeFloatingMode() const { return freeFloatingModeOn; }
    bool isPlayerOnFFOrZeroGravityModeOn() const { return zeroGravityModeOn || freeFloatingModeOn; }

    // Jetpack, flight and the sphere, each set up by its own component.

    bool canUseSphereMode = false;
    bool sphereModeActive = false;
    bool jetPackEquiped = false;
    bool usingJetpack = false;
    float jetpackForce = 0;
    float jetpackAirControl = 0;
    float jetpackAirSpeed = 0;
    bool flyModeActive = false;
    bool flyModeTurboActive = false;
    float flyModeForce = 0;
    float flyModeAirControl = 0;
    float flyModeAirSpeed = 0;
    float flyModeTurboSpeed = 0;

    void equipJetpack(bool state, float force, float newAirControl, float newAirSpeed);
    void enableOrDisableFlyingMode(bool state, float force, float newAirControl, float newAirSpeed, float turboSpeed);
    void enableOrDisableFlyModeTurbo(bool state);
    void enableOrDisableSphereMode(bool state);

    // Driving, and control by something other than the player's input.

    bool canGetOnVehicles = false;
    bool canDrive = false;
    bool driving = false;
    Ref<SceneObject> currentVehicle;
    bool drivingRemotely = false;
    bool overridingElement = false; ///< It controls another object from afar.
    bool usedByAI = false;
    bool characterControlOverrideActive = false;
    bool playerNavMeshEnabled = false;
    Vec3 navMeshMoveInput;

    void setDrivingState(bool state, Ref<SceneObject> vehicle);
    bool isPlayerDriving() const { return driving; }
    Ref<SceneObject> getCurrentVehicle() const { return currentVehicle; }
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    bool isDrivingRemotely() const { return drivingRemotely; }
    void setOverridingElementState(bool state) { overridingElement = state; }
    bool isOverridingElement() const { return overridingElement; }
    bool canCharacterGetOnVehicles() const { return canGetOnVehicles; }
    bool canCharacterDrive() const { return canDrive; }
    /// True shrinks the head away, for a view from inside it.
    void changeHeadScale(bool state);
    void changeControlInputType(bool value);
    void overrideCharacterControlState(bool state);
    void startOverride() { overrideCharacterControlState(true); }
    void stopOverride() { overrideCharacterControlState(false); }
    bool isCharacterUsedByAI() const { return usedByAI; }
    bool isCharacterControlOverrideActive() const { return characterControlOverrideActive; }
    /// One frame of input from navigation. Its crouch flag is not used.
    void Move(const AINavMeshMoveInfo& inputInfo);
    void setPlayerNavMeshEnabledState(bool state);

    // Animation and root motion.

    bool applyRootMotionAlwaysActive = false;
    bool actionActive = false; ///< A clip, such as a ledge climb, moves the body, also in the air.
    Vec3 characterVelocity;
    float currentVelocityChangeMagnitude = 0;

    void overrideOnGroundAnimatorValue(float newOverrideOnGrounDuration);
    void setApplyRootMotionAlwaysActiveState(bool state) { applyRootMotionAlwaysActive = state; }
    void setUseRootMotionActiveState(bool state) { useRootMotionActive = state; }
    void setOriginalUseRootMotionActiveState() { useRootMotionActive = originalSetUseRootMotionActiveState; }

    // Moving without an animator, as in first person.

    // Each sets a speed to `newValue` times its value at the start.
    void setNoAnimatorWalkMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorRunMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorCrouchMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorStrafeMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorWalkBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorRunBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorCrouchBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorStrafeBackwardMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue);
    void setNoAnimatorCanRunState(bool newState, bool setOriginalValue);

    // Debug lines for the ground and auto-crouch rays.

    bool showGizmo = false;
    Color gizmoColor;
    Color gizmoLabelColor;
    float gizmoRadius = 0;

    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onRootMotion(const RootMotion& motion) override;

private:
    // player_controller.cpp
    void rememberStartValues();
    void swapCrawlAnimator();
    void holdOnViewPlane();
    void drawGizmos() const;
    void stepOnGround();
    void stepInAir();
    void land();
    void takeOff();
    /// False when head bob is off.
    bool setHeadBobState(const char* stateName);
    void updateHeadBobOnGround();
    bool isIdleForLong() const;
    const char* gaitName() const;
    bool acceptsInput() const { return inputCanBeUsed && isEnabled(); }

    bool onGroundChecked = false; ///< What the other components were last told.
    float lastTimeGround = 0;
    float stepTime = 0;
    bool OnceInStick = false;
    bool OnceInSimple = false;

    // The runner's parts on the body, which the crawl swaps the animator for. A look-up reads each of the body's
    // twenty components, and among many guards those reads missed the caches every frame, so they are looked for
    // again only when the body's components change.
    void findRunnerParts();
    Ref<switch_> runner;
    Ref<GrapplingHook> hook;
    bool runnerPartsLooked = false;
    std::uint32_t componentChangesSeen = 0;

    // steering.cpp
    void readAxes();
    void updateMoveInput();
    void followNavigation();
    void chooseLockedDirections();
    void chooseFreeDirections();
    void takeDirections(Ref<Transform> forwardFrom, Ref<Transform> rightFrom);
    void updateTurnAndForwardAmounts();
    void steerOn2_5dWorld();
    void finishTurnToward(Vec3 direction, bool& turning);
    void faceView();
    void turnToView();
    void turn();
    bool isAimingAtView() const { return playerIsAiming && lookInCameraDirectionOnFreeFireActive; }
    bool isFacingView() const { return isAimingAtView() || lookInCameraDirectionActive; }
    bool isOnViewPlane() const { return lockedCameraActive && !isPlayerMovingOn3dWorld(); }
    bool movesRelativeToLockedCamera() const { return lockedCameraActive && useRelativeMovementToLockedCamera; }
    Sequence smoothResetPlayerControllerInputRoutine();

    Ref<Transform> currentLockedCameraTransform;
    bool inputNotPressed = false;
    bool rotatingPlayerIn2_5dToRight = false;
    bool rotatingPlayerIn2_5dToRLeft = false;
    SequenceHandle resetInputRoutine;

    // ground_check.cpp
    void findGround();
    void adhereToGround();
    void chooseAdherence();
    void probeSlope(Vec3 currentAdherenceInput);
    void findStairMarker(Ref<SceneObject> currentDetectedSurface);
    void probeStairStep(Vec3 stairsMoveInput);
    void checkAutoCrouch();
    RayHit castDown(Vec3 origin, float length) const;
    Vec3 rayPos() const { return object->position() + object->up(); }
    float raycastDistance() const { return rayDistance - 0.2f; }

    float lastTimeAir = 0;
    bool stairInclinationDetected = false;
    Ref<SceneObject> currentTargetDetected;
    bool stairAdherenceSystemDetected = false;
    float currentStairAdherenceSystemMinValue = 0;
    float currentStairAdherenceSystemMaxValue = 0;
    float currentStairAdherenceSystemAdherenceValue = 0;

    // air.cpp
    void checkJumpStart();
    void updateAirVelocity();
    void steerInAir(float speed, float control);
    Vec3 jumpVelocity() const;
    void updateSlowDownWait();
    void endGravityPause();
    void checkFallDamage();
    void updateLandMark();
    RayHit castLandMarkRay() const;
    bool feelsGravity() const { return !gravityForcePaused && !isPlayerOnFFOrZeroGravityModeOn(); }
    bool isFlying() const { return usingJetpack || flyModeActive; }

    float lastJumpTime = 0;
    float lastDoubleJumpTime = 0;
    float waitTimeToSlowDown = 0;
    float currentGravityMultiplier = 0; ///< What a slowed fall returns to.
    bool unpauseGravityForceActive = false;
    float lastTimeGravityForcePaused = 0;
    float lastTimeDash = 0;
    bool externalForceActive = false;
    Vec3 externalForceValue;

    // flight.cpp
    void settleFloatingMode(bool state, const std::string& bodyState);
    void floatInAir();
    void applyJetpack();
    void applyFlyMode();
    bool canMoveVertically() const;

    float currentZeroGravitySpeedMultiplier = 1;
    float currentFreeFloatingSpeedMultiplier = 1;
    Vec3 lastDirection;

    // animation.cpp
    void updateAnimator();
    void writeForward();
    void writeTurn();
    void writeModes();
    void writeStrafeAxes();
    void writeJump();
    void stopAnimatorSteering();
    bool animatorSeesGround();
    float chooseNoRootSpeed() const;
    Vec3 noRootVelocity();

    bool tankModeActive = false;
    bool scrollModeActive = false;
    float lastTimeInput = 0;
    float lastTimePlayerUserInput = 0;
    float currentMovementSpeed = 0;
    float currentJumpLeg = 0;
    bool overrideOnGroundAnimatorValueActive = false;
    float overrideOnGrounDuration = 0;
    float lastTimeOverrideOnGroundAnimator = 0;
    Vec3 currentLockedInput;
    float lerpNoRootMovementSpeed = 0;

    // no_animator.cpp
    void moveWithoutAnimator();
    void chooseNoAnimatorSpeed();

    float noAnimatorCurrentMovementSpeed = 0;
    Vec3 velocityChange;

    // What the restoring calls go back to.
    float originalWalkSpeedValue = 1;
    float originalAnimationSpeed = 0;
    float originalMoveSpeedMultiplier = 0;
    float originalGravityMultiplier = 0;
    float originalGravityForce = 0;
    float originalJumpPower = 0;
    float originalAirSpeed = 0;
    float originalAirControl = 0;
    float originalNoAnimatorAirSpeed = 0;
    float originalNoAnimWalkMovementSpeed = 0;
    float originalNoAnimRunMovementSpeed = 0;
    float originalNoAnimCrouchMovementSpeed = 0;
    float originalNoAnimStrafeMovementSpeed = 0;
    float originalNoAnimWalkBackwardMovementSpeed = 0;
    float originalNoAnimRunBackwardMovementSpeed = 0;
    float originalNoAnimCrouchBackwardMovementSpeed = 0;
    float originalNoAnimStrafeBackwardMovementSpeed = 0;
    bool originalNoAnimCanRun = false;
    bool originalSetUseRootMotionActiveState = true;
    bool originalLookAlwaysInCameraDirection = false;
};

} // namespace game
