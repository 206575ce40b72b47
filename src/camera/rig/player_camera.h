#pragma once

#include "camera/locked/camera_axis.h"
#include "camera/rig/focus_area.h"
#include "camera/rig/rig_settings.h"
#include "platform/physics/ray_hit.h"
#include "powers/controller/other_powers.h"

namespace platform {
class Widget;
} // namespace platform

namespace game {

class outlineObjectSystem;

/// A character's camera rig: it stands on its target and yaws, its pivot pitches, and the node under that carries the
/// camera. A locked camera takes the camera into a second chain. See docs/camera.md. Angles are in degrees.
///
/// The settings are records by concern in rig_settings.h; the data declared here is kept by the code.
class playerCamera : public Component,
                     public rig::RigSettings,
                     public rig::TurnSettings,
                     public rig::StateSettings,
                     public rig::ZoomSettings,
                     public rig::LockedChainSettings,
                     public rig::LockedEventSettings,
                     public rig::LockedAimSettings,
                     public rig::AimAssistSettings,
                     public rig::TargetSearchSettings,
                     public rig::AuthoringSettings {
public:
    enum class typeOfCamera { free, locked };
    using cameraSettings = rig::cameraSettings;
    using cameraRotationType = rig::cameraRotationType;
    using lockedCameraTemplatesTypes = rig::lockedCameraTemplatesTypes;

    // ---- The rig ----

    Ref<Transform> targetToFollow; ///< What the rig stands on: the player, or the hips of a dead body.
    Ref<Transform> hips;           ///< Found at creation.

    // What the character is doing.
    bool onGround = false;
    bool crouching = false;
    bool driving = false;
    bool dead = false;
    bool playerAiming = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool playerNavMeshEnabled = false;
    std::string currentCameraShakeStateName;

    Ref<Transform> getCameraTransform() const { return mainCameraTransform; }
    Ref<Camera> getMainCamera() const { return mainCamera; }
    Ref<Transform> getPivotCameraTransform() const { return pivotCameraTransform; }
    Ref<headBob> getHeadBobManager() const { return headBobManager; }
    const List<Ref<Camera>>& getCameraList() const { return cameraList; }
    bool isUsingScreenSpaceCamera() const { return usingScreenSpaceCamera; }
    bool isCameraPlacedInFirstPerson() const;
    /// The frame's length, at normal speed in bullet time with `regularMovementOnBulletTime`.
    float getCurrentDeltaTime();

    void pauseOrPlayCamera(bool state) { cameraCanBeUsed = state; }
    void changeCameraRotationState(bool state) { cameraCanRotate = state; }
    void setDrivingState(bool state) { driving = state; }
    void setZeroGravityModeOnState(bool state) { zeroGravityModeOn = state; }
    void setfreeFloatingModeOnState(bool state) { freeFloatingModeOn = state; }
    void setPlayerNavMeshEnabledState(bool state) { playerNavMeshEnabled = state; }
    void onGroundOrOnAir(bool state);
    void setTargetToFollow(Ref<Transform> newTargetToFollow);
    void setOriginalTargetToFollow() { setTargetToFollow(playerControllerSceneObject); }
    void death(bool state, bool followHips);
    /// Pulls the camera in front of whatever is between it and the pivot.
    void checkCameraPosition();
    SequenceHandle getVehicleCameraMovementRoutine() const { return vehicleCameraMovementRoutine; }
    void setVehicleCameraMovementRoutine(SequenceHandle routine) { vehicleCameraMovementRoutine = routine; }

    bool isCameraShaking() const { return settings.shake; }
    void shakeCamera() { setShakeCameraState(true, "Shaking"); }
    void setShakeCameraState(bool state, const std::string& stateName);
    void accelerateShake(bool value) { settings.accelerateShaking = value; }
    void stopShakeCamera();
    void playOrPauseHeadBob(bool state);
    void setFirstOrThirdHeadBobView(bool state);

    // A player takes over an AI character's rig, and gives it back.
    void startOverride() { usedByAI = false; }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state);
    void setOverrideCameraPosition(bool state);

    // ---- Turning ----

    float currentVerticalRotationSpeed = 0; ///< The pair of the active view.
    float currentHorizontalRotationSpeed = 0;
    bool resetingCameraActive = false; ///< Swinging back behind the player.
    bool adjustPivotAngle = false; ///< After a landing the pitch is brought back inside the limits, not cut to them.

    /// A scene starts the pitch with the authoring call `setLookAngleValue`.
    Vec2 lookAngle;  ///< x is a turn, not a heading; y is the pivot's pitch.
    Vec2 axisValues; ///< The camera axes sampled in the physics step.
    float horizontalInput = 0;
    float verticalInput = 0;
    bool isMoving = false;
    float lastTimeMoved = 0;
    bool usingAutoCameraRotation = false;
    Vec3 navMeshCurrentLookPos; ///< The direction that automatic turning seeks.
    Vec2 acelerationAxis;       ///< The tilt added to the input: the phone's sideways pull, its filtered forward one.

    bool isCameraRotating() const { return isMoving; }
    float getLastTimeMoved() const { return lastTimeMoved; }
    float getHorizontalInput() const { return horizontalInput; }
    float getVerticalInput() const { return verticalInput; }

    void setLookAngleValue(Vec2 newValue) { lookAngle = newValue; }
    void setCurrentCameraUpRotationValue(float newRotation) { currentCameraUpRotation = newRotation; }
    void setLastTimeMoved() { lastTimeMoved = Clock::now(); }
    void sethorizontalCameraLimitActiveOnAirState(bool state) { horizontalCameraLimitActiveOnAir = state; }
    void Rotate(Vec3 currentLookPost) { navMeshCurrentLookPos = currentLookPost; }
    /// Recoil: look input that is applied once.
    void setShotCameraNoise(Vec2 noiseAmount);
    /// Turns the present input into `lookAngle`, within the limits.
    void clampLookAngle(float deltaTimeToUse);
    void resetCameraRotation();
    void inputResetCameraRotation() { resetCameraRotation(); }
    void setForwardRotationValue(float value) { targetForwardRotationAngle = value; }
    void inputMoveSetRotateToLeftState(bool keyDown) { rollByInput(keyDown ? 1 : 0); }
    void inputMoveSetRotateToRightState(bool keyDown) { rollByInput(keyDown ? -1 : 0); }

    void changeRotationSpeedValue(float newVerticalRotationValue, float newHorizontalRotationValue);
    void setOriginalRotationSpeed();
    void checkCurrentRotationSpeed();

    void setUseAcelerometerState(bool state) { settings.useAcelerometer = state; }
    /// Takes the phone's present tilt as its rest.
    void calibrateAccelerometer();
    Vec3 getAccelerometer(Vec3 accelerator) const { return calibrationMatrix.transformVector(accelerator); }
    Vec3 lowpass();

    // ---- Camera states ----

    std::string defaultStateName; ///< The starting state's name, taken at creation.
    cameraStateInfo currentState; ///< What the rig uses now; it trails `lerpState`.
    cameraStateInfo lerpState;    ///< A copy of the selected state.

    bool firstPersonActive = false;
    bool aimingInThirdPerson = false;
    bool moveAwayActive = false;
    int currentMouseWheelStateIndex = 0;

    bool isFirstPersonActive() const { return firstPersonActive; }
    bool isMoveAwayCameraActive() const { return moveAwayActive; }
    bool isChangeCameraViewEnabled() const { return changeCameraViewEnabled; }
    void enableOrDisableChangeCameraView(bool state) { changeCameraViewEnabled = state; }

    /// Of several states with the name, the last.
    void setCameraState(const std::string& stateName);
    /// These move `to` toward `from`.
    static void slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float time);
    static void slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from);
    void resetCurrentCameraStateAtOnce() { slerpCameraStateAtOnce(currentState, lerpState); }
    void configureCurrentLerpState(Vec3 pivotOffset, Vec3 cameraOffset);
    void configureCameraAndPivotPositionAtOnce();
    void resetMainCameraTransformLocalPosition();
    void resetPivotCameraTransformLocalPosition();

    /// These ask the powers, which may refuse; if not, the gravity component calls the two after them.
    void changeCameraToThirdOrFirstView(bool firstPerson);
    void changeCameraToThirdOrFirstView();
    void activateFirstPersonCamera();
    void deactivateFirstPersonCamera();
    void updatePlayerStatesToView();

    void activateAiming(otherPowers::sideToAim side);
    void deactivateAiming();
    void changeAimSide(int value);
    void crouch(bool isCrouching);
    void moveAwayCamera();
    void inputMoveCamerAway();
    void inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection); ///< True moves it farther.

    // ---- Field of view; speeds are in degrees per second ----

    bool usingZoomOn = false;
    bool usingZoomOff = false; ///< Widened.
    bool usingLockedZoomOn = false;
    bool fieldOfViewChanging = false;

    float getMainCameraCurrentFov() const { return mainCamera->fieldOfView; }
    float getOriginalCameraFov() const { return currentState.initialFovValue; }
    bool isFOVChanging() const { return fieldOfViewChanging; }
    bool isUsingZoom() const { return usingZoomOn; }

    void setMainCameraFov(float targetValue, float speed);
    void setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed);
    void stopFovChangeRoutine() { changeFovRoutine.stop(); }
    void quickChangeFovValue(float targetValue) { mainCamera->fieldOfView = targetValue; }
    void setOriginalCameraFov() { setMainCameraFov(currentState.initialFovValue, zoomSpeed); }
    /// Widens the view for speed, or takes that back.
    void changeCameraFov(bool state);
    void setZoom(bool state);
    void inputZoom();
    /// Leaves the field of view to the caller.
    void disableZoom();
    void setUsingZoomOnValue(bool value);
    void setScannerManagerState(bool state);
    void setZoomStateDuration(bool stateNow, float duration, bool nextState);

    // ---- Locked cameras ----

    typeOfCamera cameraType = typeOfCamera::free; ///< Stays locked until the glide back has ended.
    bool cameraCurrentlyLocked = false;
    bool lockedCameraMoving = false;  ///< Gliding.
    bool lockedCameraChanged = false; ///< A new camera waits to become the frame of movement.
    // The active view's record and the one before it; records of a level's locked cameras, not the rig's own.
    Shared<cameraAxis> currentLockedCameraAxisInfo;
    Shared<cameraAxis> previousLockedCameraAxisInfo;
    Vec2 currentLockedLimitLookAngle; ///< Pitch and yaw toward the player.

    // How far the pivot may follow, around a zone's centre; a limit zone sets them.
    bool useCameraLimit = false;
    Vec3 currentCameraLimitPosition;
    bool useWidthLimit = false;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = false;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;

    bool isCameraTypeFree() const { return cameraType == typeOfCamera::free; }
    Ref<Transform> getLockedCameraTransform() const { return lockedMainCameraTransform; }
    Ref<Transform> getCurrentLockedCameraTransform() const { return lockedCameraPosition; }

    /// Going free, the record gives the direction in which the free camera starts.
    void setCameraToFreeOrLocked(typeOfCamera state, Shared<cameraAxis> lockedCameraInfo);
    /// Glides the camera onto its new parent.
    void lockedCameraMovement(bool isBeingSetToLocked);
    void setCurrentAxisTransformValues(Ref<Transform> newValues);
    void calculateLockedCameraLookAtPlayerPosition();
    void checkEventOnMoveCamera(Vec2 currentAxisValues);
    static void callLockedCameraEventOnEnter(Shared<cameraAxis> view);
    static void callLockedCameraEventOnExit(Shared<cameraAxis> view);
    void setLockedCameraRotationActiveToLeft(bool holdingButton);
    void setLockedCameraRotationActiveToRight(bool holdingButton);
    void inputRotateLockedCameraToLeft(bool holdingButton);
    void inputRotateLockedCameraToRight(bool holdingButton);

    void followPlayerPositionOnLockedCamera(float deltaTimeToUse);
    /// Where the pivot should be. Not at run time, it builds the focus box anew and leaves the offsets out.
    Vec3 getPositionToLimit(bool calculateOnRunTime);
    Vec3 calculateBoundPosition(bool calculateOnRunTime);
    void calcultateClosestWaypoint();
    void assignOriginAndTarget();
    void setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, float newWidthLimitRight,
                        float newWidthLimitLeft, bool useHeightLimitValue, float newHeightLimitUpper,
                        float newHeightLimitLower, Vec3 newCameraLimitPosition, bool depthLimitEnabled,
                        float newDepthLimitFront, float newDepthLimitBackward);
    /// Glides a side view to another distance from its line. Ignored unless locked.
    void setNewCameraForwardPosition(float newCameraForwardPosition);
    /// Turns a side view's frames to a new gravity normal.
    void setLockedMainCameraTransformRotation(Vec3 normal);
    void setLockedCameraAxisPositionOnGravityChange(Vec3 newPosition);
    /// For riding a moving platform; empty to get off.
    void setPlayerAndCameraParent(Ref<Transform> newParent);

    // ---- Aiming in a locked camera; the active view sets these ----

    bool using2_5ViewActive = false;
    bool moveInXAxisOn2_5d = false;         ///< The side view's line runs along x, else along z.
    Vec3 originalLockedCameraPivotPosition; ///< A point of the line.
    bool clampAimDirections = false;
    int numberOfAimDirections = 8; ///< 8, 4 or 2.
    bool useTopDownView = false;
    Ref<Widget> currentLockedCameraCursor;
    Vec3 pointTargetPosition; ///< What weapons and powers aim at.

    bool is2_5ViewActive() const { return using2_5ViewActive; }
    bool isTopdownViewEnabled() const { return useTopDownView; }
    bool isMoveInXAxisOn2_5d() const { return moveInXAxisOn2_5d; }
    Vec3 getOriginalLockedCameraPivotPosition() const { return originalLockedCameraPivotPosition; }
    Ref<Transform> getCurrentLookDirection2_5d() const { return lookCameraDirection; }
    Ref<Transform> getCurrentLookDirectionTopDown() const { return lookCameraDirection; }
    Vec3 getLookDirectionTransformRotationValue(Vec3 forwardDirection) const;
    /// On a camera canvas, from its centre.
    Vec2 getIconPosition(Vec3 worldObjectPosition) const;

    void setCurrentLockedCameraCursor(Ref<Widget> currentCursor);
    void setClampAimDirectionsState(bool state) { clampAimDirections = state; }
    void movePlayerToDefaultHorizontalValue2_5d();

    // ---- Aim assist ----

    bool lookingAtTarget = false;
    bool lookingAtPoint = false;       ///< At `pointTargetPosition`.
    bool lookingAtFixedTarget = false; ///< The cursor is held on the target.
    bool lookintAtTargetByInput = false;
    bool searchingToTargetOnLockedCamera = false;
    Ref<Transform> targetToLook;
    float currentLockedCameraAngle = 0;   ///< Degrees between the view and the direction turned to.
    float currentAxisValuesMagnitude = 0; ///< Of the camera input that may flick to another target.

    bool isPlayerLookingAtTarget() const { return lookingAtTarget; }
    /// Without an object, it searches.
    void setLookAtTargetState(bool state, Ref<Transform> objectToLook);
    void setLookAtTargetStateInput(bool state);
    void setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook);
    void inputLookAtTarget();
    void setLookAtTargetOnLockedCameraState() { searchingToTargetOnLockedCamera = true; }
    bool getClosestTargetToLook();
    bool getClosestTargetToLookOnLockedCamera();
    void checkChangeCurrentTargetToLook();
    void lookAtTarget();
    void checkTargetToLookShader(Ref<Transform> newObjectFound);
    void setTargetToLook(Ref<Transform> newTarget) { targetToLook = newTarget; }
    void setLookAtTargetEnabledState(bool state) { lookAtTargetEnabled = state; }
    void setLookAtTargetEnabledStateDuration(bool stateNow, float duration, bool nextState);
    void setLookAtTargetSpeedValue(float newValue) { lookAtTargetSpeed = newValue; }
    void setOriginallookAtTargetSpeedValue() { lookAtTargetSpeed = originalLookAtTargetSpeed; }
    void setMaxDistanceToFindTargetValue(float newValue) { maxDistanceToFindTarget = newValue; }
    void setOriginalmaxDistanceToFindTargetValue() { maxDistanceToFindTarget = originalMaxDistanceToFindTarget; }
    /// Until the assist ends.
    void setMaxDistanceToCameraCenter(bool useMaxDistance, float maxDistance);

    // ---- Authoring ----

    void setThirdPersonInEditor() { setThirdPersonInEditorEvent(); }
    void setFirstPersonInEditor() { setFirstPersonInEditorEvent(); }
    void addNewLockedCameraSystemToLevel();
    void addNewLockedCameraLimitSystemToLevel();
    void addNewLockedCameraTemplateTypeLevel(int cameraIndex);

    void onCreate() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    // player_camera.cpp
    void findCollaborators();
    void rememberDesignedValues();
    void readCanvas();
    void watchAiming();
    void updateFreeCamera();
    void placeOnTarget();
    void glideToTarget();
    void drawGizmos() const;
    void debugPrint(const std::string& text) const;

    Vec3 cameraInitialPosition;
    Vec3 offsetInitialPosition;
    bool smoothFollow = false; ///< On the hips of a dead body.
    bool smoothGo = false;     ///< Gliding to them.
    bool smoothReturn = false; ///< Gliding back.
    bool playerAimingPreviously = false;
    float lastTimeAiming = 0;
    float currentDeltaTime = 0;
    float currentUpdateDeltaTime = 0;
    float currentFixedUpdateDeltaTime = 0;
    float currentLateUpdateDeltaTime = 0;
    bool touchPlatform = false;
    bool usingScreenSpaceCamera = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    SequenceHandle vehicleCameraMovementRoutine;

    // turning.cpp
    Vec2 lookInput() const;
    void takeLookInput();
    void takePlayerInput();
    void takeAutomaticInput();
    void addTiltInput();
    void limitPitch(float deltaTime);
    float stepsOfTurn() const;
    void turn(float deltaTime, float steps);
    void turnSmoothly(float deltaTime, float steps);
    void turnInZeroGravity(float deltaTime, float steps);
    void swingBehindPlayer(float deltaTime);
    void rollByInput(float direction);

    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    float currentCameraUpRotation = 0;
    float lastTimeCameraRotated = 0;
    Vec2 shotCameraNoise;
    bool addNoiseToCamera = false;
    Vec2 playerLookAngle; ///< The unlimited turn in zero gravity.
    Quat currentCameraRotation;
    Quat currentForwardRotation;
    float forwardRotationAngle = 0;
    float targetForwardRotationAngle = 0;
    Vec3 lowPassValue;
    Mat4 calibrationMatrix;

    // states.cpp
    int lastStateNamed(const std::string& stateName) const;
    const std::string& standingStateName() const;
    const std::string& crouchingStateName() const;
    void scrollThroughStates(float cameraDistance);
    void updateCurrentMousWheelCameraState(int index);
    void markMouseWheelStates();

    // field_of_view.cpp
    void zoomToward(bool state, float target);
    Sequence moveFov(float target, float speed);
    Sequence changeFov(float target, float speed);
    Sequence moveFovThereAndOn(float first, float last, float speed);
    Sequence allowZoomAfter(float duration, bool allowed);

    SequenceHandle changeFovRoutine;
    SequenceHandle cameraFovStartAndEndRoutine;
    SequenceHandle zoomStateDurationRoutine;

    // locking.cpp
    void lockCamera(Shared<cameraAxis> view);
    void placeLockedChain(const cameraAxis& view);
    void keepMovementFrame();
    void takeViewKind(const cameraAxis& view);
    void enterLockedChain(const cameraAxis& view);
    void resetLockedInput();
    void restartFollowing(const cameraAxis& view);
    void freeCamera(Shared<cameraAxis> view);
    void enterFreeChain(const cameraAxis& view);
    void releaseMotor();
    void setPointAndClick(bool state);
    void setSeeThrough(bool state);
    void setFovForTransition(float target, bool smooth);
    void moveCameraOntoParent(bool smooth, bool toLocked);
    Sequence glideOntoParent(bool toLocked);
    void endTransition(bool toLocked);

    std::string previousFreeCameraStateName;
    bool previouslyInFirstPerson = false;
    bool usingPlayerNavMeshPreviously = false;
    bool usingSetTransparentSurfacesPreviously = false;
    SequenceHandle lockedCameraRoutine;

    // locked_control.cpp
    void updateLockedCamera();
    void handOverMovementFrame();
    void turnTowardPlayer(float share);
    void turnLockedCamera(Vec2 input);
    void panLockedCamera(Vec2 input);
    void turnByButtons();

    Ref<Transform> previousLockedCameraAxisTransform; ///< What the frame of movement was last taken from.
    bool lockedCameraCanFollow = false;
    bool inputNotPressed = false;
    Vec2 currentLockedLoonAngle;
    Vec2 currentLockedMoveCameraPosition;
    float lastTimeLockedSpringRotation = 0;
    float lastTimeLockedSpringMovement = 0;
    bool movingCameraState = false;
    bool rotatingLockedCameraToLeft = false;
    bool rotatingLockedCameraToRight = false;
    float lockedCameraRotationDirection = 0;

    // locked_following.cpp
    Vec3 smoothedPivotPosition(Vec3 target, float deltaTime);
    Vec3 walkWaypoints(float deltaTime);
    void chooseWaypoints();
    Vec3 faceSideOffset();
    Vec3 verticalInputOffset();
    Vec3 withinLimits(Vec3 position) const;
    Sequence glideLockedAxis(Vec3 target);

    Vec3 lockedCameraFollowPlayerPositionVelocity;
    float newVerticalPosition = 0;
    float newVerticalPositionVelocity = 0;
    float newHorizontalPosition = 0;
    float newHorizontalPositionVelocity = 0;
    Vec3 horizontalOffsetOnSide;
    Vec3 horizontalOffsetOnFaceSideSpeed;
    Vec3 horizontalOffsetOnSideOnMoving;
    Vec3 horizontalOffsetOnFaceSideOnMovingSpeed;
    Vec3 verticalOffsetOnMove;
    Vec3 verticalOffsetOnMoveSpeed;
    FocusArea focusArea;
    Vec3 focusTargetPosition;
    bool checkClosestWaypooints = false; ///< The first search on this rail is done.
    bool movingForwardClosestWaypoint = false;
    int closestWaypointIndex = 0;
    Ref<Transform> closestWaypoint;
    Ref<Transform> waypointForward;
    Ref<Transform> waypointBackward;
    Ref<Transform> originWaypoint;
    Ref<Transform> targetWaypoint;
    SequenceHandle adjustLockedCameraAxisPositionOnGravityChangeRoutine;

    // locked_aiming.cpp
    /// The index of the coordinate that runs along the side view's line, and of the one across it.
    int alongLine() const { return moveInXAxisOn2_5d ? 0 : 2; }
    int acrossLine() const { return 2 - alongLine(); }
    Vec3 lineDirection() const { return moveInXAxisOn2_5d ? Vec3::right : Vec3::forward; }
    void updateLockedAiming(Vec2 input);
    void stopLockedAiming();
    void faceAsPlayer();
    void levelPivot();
    void aimInSideView(Vec2 input);
    void startSideViewAim();
    void putLookPointOnTarget();
    void snapLookPoint();
    void aimTopDown(Vec2 input);
    void startTopDownAim();
    void aimAtTargetBelowCursor();
    void aimWithScreenCursor(Vec2 input);
    Vec2 screenCursorStart() const;
    Vec2 cursorOnScreen() const;
    void putCursorOnScreen(Vec2 point);
    void placeIcon(Ref<Widget> icon, Vec3 worldPosition) const;
    Sequence movePlayerOntoLine();

    bool setLookDirection = false; ///< The look point has been set up since aiming began.
    Vec2 moveCameraLimitsX2_5d;
    Vec2 moveCameraLimitsY2_5d;
    Vec2 moveCameraLimitsXTopDown;
    Vec2 moveCameraLimitsYTopDown;
    Vec3 currentCameraMovementPosition;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;
    Vec2 currentLockedCameraCursorSize;
    float horizontaLimit = 0; ///< Pixels.
    float verticalLimit = 0;
    SequenceHandle fixPlayerZPositionRoutine;

    // aim_assist.cpp, target_search.cpp
    void startFreeAssist(Ref<Transform> objectToLook);
    void updateFixedTarget(Ref<Transform> objectToLook);
    void dropTarget();
    void cycleTargets();
    void checkAssistTimeOuts();
    void flickToTarget();
    Sequence enableAssistAfter(float duration, bool enabled);
    List<Ref<Transform>> findCandidates() const;
    bool countsInFreeView(Ref<Transform> candidate) const;
    bool countsInLockedView(Ref<Transform> candidate) const;
    Ref<Transform> bestWeakSpot(Ref<Transform> character) const;
    Ref<Transform> targetInDirection(Vec2 direction) const;
    static Ref<Transform> aimPointOf(Ref<Transform> target);
    bool isOnScreen(Vec3 position) const;
    float distanceToScreenCenter(Vec3 position) const;

    List<Ref<Transform>> targetsListToLookTransform;
    int currentTargetToLookIndex = 0;
    Ref<Widget> lookAtTargetIconRectTransform;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;
    bool pauseOutlineShaderChecking = false;
    bool selectingTargetToLookWithMouseActive = false;
    float lastTimeChangeCurrentTargetToLook = 0;
    float lastTimeAimAsisst = 0;
    float originalLookAtTargetSpeed = 0;
    float originalMaxDistanceToFindTarget = 0;
    float originalMaxDistanceToCameraCenterValue = 0;
    bool originalUsemaxDistanceToCameraCenterValue = false;
    SequenceHandle lookAtTargetEnabledRoutine;
};

} // namespace game
