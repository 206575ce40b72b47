#pragma once

#include "camera/rig/smooth_rotation_settings.h"
#include "foundation/feedback/external_shake_info.h"
#include "game.h"

namespace platform {
class Camera;
class RigidBody;
} // namespace platform

namespace game {

class IKDrivingSystem;
class inputActionManager;
class playerCamera;
class playerController;
class vehicleCameraShake;
class vehicleGravityControl;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// The camera rig of one vehicle. It follows the vehicle, and while a player drives, the player's main camera hangs
/// from the current state's camera: the rig turns by the look input or follows the vehicle's heading, keeps the view
/// within the state's limits, pulls the camera in before obstacles, cycles its states, zooms, moves back while boosting
/// and starts the shakes of its shake component. Its eased turn is set as the player's camera's is.
class vehicleCameraController : public Component, public SmoothRotationSettings {
public:
    /// One view: a pivot under the rig with the camera on the pivot's backward axis.
    struct vehicleCameraStateInfo {
        std::string name;
        Ref<Transform> pivotTransform;
        Ref<Transform> cameraTransform;
        bool useRotationInput = false; ///< The look input turns the view.
        Vec2 xLimits;                  ///< Pitch stays in -x..y degrees.
        Vec2 yLimits;                  ///< First-person yaw stays in -x..y degrees.
        bool useNewCameraFov = false;
        float newCameraFov = 0; ///< Degrees.
        bool enabled = false;   ///< The change-camera cycle may reach it.
        bool firstPersonCamera = false;
        bool cameraFixed = false;      ///< No look input; the view follows the vehicle's heading.
        /// First person: the rig takes the vehicle's rotation, so that the eyes stay in the seat as it turns. Off
        /// for a vehicle that rolls over as it goes, such as the sphere, whose view would roll with it; the look then
        /// turns the rig itself, without the seat's limits.
        bool turnsWithVehicle = true;
        bool smoothTransition = false; ///< A change to it glides there.
        bool useIdentityRotation = false;
        bool canUnlockCursor = false; ///< Read by the vehicle core.
        bool useCameraSteer = false;  ///< Read by the controllers: with no steering input, steer to the view.
        bool canUseZoom = true;
        float zoomSpeed = 120;            ///< Field-of-view degrees a second.
        float zoomFovValue = 17;          ///< Degrees while zoomed.
        float rotationSpeedZoomIn = 2.5f; ///< `rotationSpeed` while zoomed.
        // Editor drawing; a copy in play leaves them at their defaults.
        bool showGizmo = false;
        Color gizmoColor = Color::white;
        Vec3 labelGizmoOffset;
        bool gizmoSettings = false;
        float originalDist = 0;     ///< Metres from pivot to camera, taken before the first frame.
        Vec3 originalPivotPosition; ///< The pivot's local position, taken before the first frame.

        /// What the rig plays by: every field but the editor's drawing.
        vehicleCameraStateInfo playCopy() const;
    };

    /// The shake of damage, or of a weapon's shot, in each view.
    struct shakeSettingsInfo {
        bool useDamageShake = false;
        bool sameValueBothViews = false; ///< Editor only; a shot's shake reads it.
        bool useDamageShakeInThirdPerson = false;
        externalShakeInfo thirdPersonDamageShake;
        bool useDamageShakeInFirstPerson = false;
        externalShakeInfo firstPersonDamageShake;
    };

    // Settings.

    float rotationSpeed = 10;       ///< Degrees of view turn for each unit of look input, a frame.
    float clipCastRadius = 0.16f;   ///< Metres, of the sphere that finds obstacles.
    float backClipSpeed = 0;        ///< Seconds of smoothing as the camera moves back out.
    float maximumBoostDistance = 0; ///< Metres added behind the camera while boosting.
    float cameraBoostSpeed = 0;     ///< Metres a second.
    float smoothBetweenState = 0;   ///< Progress a second of a change of state.
    std::string defaultStateName = "Third Person";
    std::string currentStateName;                     ///< The state at start; afterwards the current one.
    List<vehicleCameraStateInfo> vehicleCameraStates; ///< In cycling order.
    shakeSettingsInfo shakeSettings;                  ///< Of damage.
    float gizmoRadius = 0;
    bool showGizmo = false;
    Color labelGizmoColor = Color::white;
    Ref<SceneObject> vehicle;
    LayerMask layer; ///< What pulls the camera in.
    bool cameraChangeEnabled = false;
    float rotationDamping = 3; ///< Follow rate of fixed states.
    bool zoomEnabled = false;
    bool smoothTransitionsInNewCameraFov = false;
    bool showCameraDirectionGizmo = false;
    float gizmoArrowLenght = 1;
    float gizmoArrowLineLenght = 2.5f;
    float gizmoArrowAngle = 20; ///< Degrees.
    bool showShakeSettings = false;
    // The vehicle's parts; weapons and gravity may be missing.
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleWeaponSystem> weaponManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<inputActionManager> actionManager;
    Ref<vehicleGravityControl> gravityControl;
    Ref<RigidBody> mainRigidbody;
    Ref<vehicleCameraShake> shakingManager;

    // State.

    bool cameraPaused = false;  ///< No view input and no fixed follow.
    bool isFirstPerson = false; ///< The current state is first person; the controllers read it.
    bool usingZoomOn = false;
    vehicleCameraStateInfo currentState; ///< A copy of the active state.
    float currentCameraUpRotation = 0;   ///< Degrees: third person the yaw step, first person the pitch.
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    Quat currentPivotRotation;
    bool drivingVehicle = false;
    float currentCameraDistance = 0;    ///< Metres behind the pivot this frame.
    float originalCameraDistance = 0;   ///< Metres wanted: the state's, and the boost's.
    float currentOriginalDistValue = 0; ///< The new state's distance during a change.
    float cameraSpeed = 0;              ///< Velocity memory of the pull-in smoothing.
    float originalRotationSpeed = 0;
    float originalCameraFov = 0; ///< Degrees, to return to after zoom.
    Vec2 mouseAxis;
    Vec2 lookAngle; ///< Degrees: x yaw, y pitch.
    Vec3 currentPivotPosition;
    Vec3 nextPivotPositon; ///< Where the old state's pivot stood at a change.
    bool boosting = false;
    bool releaseCamera = false; ///< The boost distance grows.
    bool pickCamera = false;    ///< It shrinks.
    bool followVehiclePosition = true;
    bool firstCameraEnabled = false; ///< The driver came in in first person.
    int cameraStateIndex = 0;
    Ref<SceneObject> player;
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Vec2 axisValues;
    float fixedRotationAmount = 0; ///< Degrees this frame.
    float vehicleSpeed = 0;
    float forwadDirection = 0;
    float upRotationAmount = 0; ///< Degrees.
    bool playerCameraIsLocked = false;
    bool isGamePaused = false;
    bool checkCameraShakeActive = false; ///< `usingBoost` acts only while set.

    // States, zoom and the view's cycle.

    /// Makes a copy of the named state current (the last of equal names); unknown names change nothing. Either way
    /// the cursor is locked again, zoom ends and the seats learn the view.
    void setCameraState(const std::string& name);
    void changeCameraPosition();
    void inputChangeCamera();
    void inputZoom();
    void setZoom(bool state);
    void disableZoom();
    /// The first state in the list of that view, enabled or not.
    void setFirstOrThirdPerson(bool firstPerson);
    void setCameraPosition(bool firstPerson);
    /// Stops a running change of state and starts another.
    void checkCameraTranslation();
    void moveAwayCamera() {}

    // Boost and shakes.

    void usingBoost(bool state, std::string shakeName);
    void setCheckCameraShakeActiveState(bool state) { checkCameraShakeActive = state; }
    void setDamageCameraShake();
    void setCameraExternalShake(externalShakeInfo shake);

    // The driver.

    /// Takes the player, its motor, its camera rig and main camera, and hands the shakes that camera.
    void getPlayer(Ref<SceneObject> newPlayer);
    /// Getting on or off; `resetCameraRotationWhenGetOn` starts behind the vehicle instead of the player's view.
    void changeCameraDrivingState(bool state, bool resetCameraRotationWhenGetOn);
    void adjustCameraToCurrentCollisionDistance();
    void resetCameraRotation();
    void resetAxisCameraRotationToVehicleForwardDirection();
    /// Metres from the pivot the camera may stand this frame, smoothed.
    float checkCameraCollision();

    // What others read and set.

    Ref<Transform> getCurrentCameraPivot() const { return currentState.pivotTransform; }
    Ref<Transform> getCurrentCameraTransform() const { return currentState.cameraTransform; }
    Ref<Transform> getVehicleMainCameraTransform() const { return currentState.cameraTransform; }
    void setVehicleAndCameraParent(Ref<Transform> parent);
    void pauseOrPlayVehicleCamera(bool state) { cameraPaused = state; }
    bool isVehicleCameraPaused() const { return cameraPaused; }
    void startOrStopFollowVehiclePosition(bool state) { followVehiclePosition = state; }

    void onStart() override;
    void onFrame() override;
    void drawGizmos();

private:
    /// A rig without the state it starts in has no view to turn or hand over.
    bool hasView() const { return currentState.pivotTransform && currentState.cameraTransform; }
    void takeStateMeasures();
    void followFixedHeading();
    void turnFirstPerson();
    void turnThirdPerson();
    void applyCollisionDistance();
    void updateBoostDistance();
    void endZoom();
    void standRigUpright();
    int nextEnabledState() const;
    void takeViewFromPlayerCamera();
    void setFovOnGettingOn();
    Sequence moveToNewState();

    SequenceHandle moveCamera;
};

} // namespace game
