#pragma once

// The camera rig's settings, a record for each concern. `playerCamera` derives from them all, so callers keep the flat
// names that scenes spell, and each record is listed in the .cpp of its concern. Angles are in degrees.

#include "camera/rig/camera_state_info.h"
#include "camera/rig/smooth_rotation_settings.h"
#include "game.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace platform {
class Animator;
} // namespace platform

namespace game {

class characterStateIconSystem;
class gameManager;
class grabObjects;
class gravitySystem;
class headBob;
class menuPause;
class otherPowers;
class playerController;
class playerInputManager;
class playerNavMeshSystem;
class playerWeaponsManager;
class scannerSystem;
class setTransparentSurfaces;

namespace rig {

/// One per rig. player_camera.cpp.
struct cameraSettings {
    LayerMask layer;              ///< What the camera's collision cast hits, so what the camera stays out of.
    bool useAcelerometer = false; ///< Tilting a phone steers the view while aiming.
    bool zoomEnabled = false;     ///< The zoom input is allowed.
    bool moveAwayCameraEnabled = false;
    bool enableMoveAwayInAir = true; ///< Speed may widen the view.
    bool enableShakeCamera = true;
    bool showCameraGizmo = true;
    float gizmoRadius = 0;
    Color linesColor = Color::clear;
    bool shake = false; ///< The head bob shakes the camera now.
    bool accelerateShaking = false;
};

/// A template that the authoring call places in a level. player_camera.cpp.
struct lockedCameraTemplatesTypes {
    std::string Name;
    Ref<SceneObject> lockedCameraTemplate;
};

/// The rig's chain, its collaborators and its collision. player_camera.cpp.
struct RigSettings {
    bool cameraCanBeUsed = false; ///< The master switch of all that input does; the pause menu writes it too.
    bool cameraCanRotate = true;
    /// An AI character's rig, or one handed to remote control: it only stands on its target and turns toward
    /// `navMeshCurrentLookPos`.
    bool usedByAI = false;
    bool regularMovementOnBulletTime = true; ///< Keep the camera at normal speed while time is slowed.
    bool showDebugPrint = false;             ///< Logs changes of locked camera, waypoint, target and roll.
    cameraSettings settings;

    Ref<Transform> pivotCameraTransform; ///< A child of the rig; it pitches.
    Ref<Transform> mainCameraTransform;  ///< A child of the pivot, at the state's camera offset; above the camera.
    Ref<Camera> mainCamera;
    List<Ref<Camera>> cameraList; ///< The player's other cameras.
    Ref<SceneObject> playerControllerSceneObject;

    // The player's other pieces. Those that the scene leaves empty are looked for at creation.
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<otherPowers> powersManager;
    Ref<gravitySystem> gravityManager;
    Ref<headBob> headBobManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<scannerSystem> scannerManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerNavMeshSystem> playerNavMeshManager;
    Ref<characterStateIconSystem> characterStateIconManager;
    Ref<setTransparentSurfaces> setTransparentSurfacesManager;
    Ref<gameManager> mainGameManager;
    Ref<menuPause> pauseManager;
    Ref<Collider> mainCollider;
    Ref<Animator> mainAnimator;

    float maxCheckDist = 0.1f;              ///< Radius of the collision sphere; it should cover the near plane.
    float extraCameraCollisionDistance = 0; ///< Added to the length of the collision cast.
    float movementLerpSpeed = 5;            ///< Of pivot and camera toward their offsets, per second.
};

/// The axes that a turn may take. Scenes may name one; the rig turns the same way whatever it says.
enum class cameraRotationType { vertical, horizontal, free };

/// Turning by input and on its own, eased as its base says. turning.cpp.
struct TurnSettings : SmoothRotationSettings {
    cameraRotationType cameraRotationMode = cameraRotationType::vertical;

    // Degrees per unit of camera input.
    float firstPersonVerticalRotationSpeed = 5;
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;

    // These need smooth rotation.
    bool resetCameraRotationAfterTime = false; ///< Left alone, it swings back behind the player.
    float timeToResetCameraRotation = 0;       ///< Without camera input or player movement, before it swings back.
    float resetCameraRotationSpeed = 0;        ///< Interpolation factor per second of the swing.
    bool canRotateForwardOnZeroGravityModeOn = false; ///< Floating, the roll input rolls the rig.
    float rotateForwardOnZeroGravitySpeed = 0;

    bool horizontalCameraLimitActiveOnGround = true; ///< On the ground the state's limits hold the pitch, else ±85.
    bool horizontalCameraLimitActiveOnAir = true;    ///< In the air the state's limits hold the pitch.
    // The tilt's low-pass filter follows by their ratio.
    float AccelerometerUpdateInterval = 0.01f;
    float LowPassKernelWidthInSeconds = 0.001f;
};

/// The named framings, the views and the scrolled distance. states.cpp.
struct StateSettings {
    List<cameraStateInfo> playerCameraStates;
    std::string currentStateName; ///< The selected state; in a scene, the one to start with.
    std::string defaultThirdPersonStateName = "Third Person";
    std::string defaultFirstPersonStateName = "First Person";
    std::string defaultThirdPersonCrouchStateName = "Third Person Crouch";
    std::string defaultFirstPersonCrouchStateName = "First Person Crouch";
    std::string defaultThirdPersonAimRightStateName = "Aim Right";
    std::string defaultThirdPersonAimLeftStateName = "Aim Left";
    std::string defaultMoveCameraAwayStateName = "Move Away";
    std::string defaultLockedCameraStateName = "Locked Camera";
    /// The share of the way to the selected state that the current one goes in each physics step.
    float smoothBetweenState = 0;

    bool changeCameraViewEnabled = true; ///< The input may toggle first and third person.
    bool useEventOnThirdFirstPersonViewChange = false;
    EventList setThirdPersonEvent;
    EventList setFirstPersonEvent;

    // Scrolling the distance, in metres a notch.
    bool moveCameraPositionWithMouseWheelActive = false;
    float moveCameraPositionBackwardWithMouseWheelSpeed = 0.3f;
    float moveCameraPositionForwardWithMouseWheelSpeed = 0.3f;
    float minDistanceToChangeToFirstPerson = 0.1f; ///< Scrolled this close to the pivot, the view goes first person.
    float maxExtraDistanceOnThirdPerson = 1;       ///< Beyond the state's designed distance.
    bool useCameraMouseWheelStates = false;        ///< The distance also selects states by its bands below.
    List<cameraMouseWheelStates> cameraMouseWheelStatesList;
};

/// Zoom and the widening at speed; degrees per second. field_of_view.cpp.
struct ZoomSettings {
    float zoomSpeed = 120;    ///< Of zooming, and of most changes that others ask for.
    float fovChangeSpeed = 0; ///< Of the widening at speed.
    // Rotation speeds while zoomed, per unit of input.
    float firstPersonVerticalRotationSpeedZoomIn = 2.5f;
    float firstPersonHorizontalRotationSpeedZoomIn = 2.5f;
    float thirdPersonVerticalRotationSpeedZoomIn = 2.5f;
    float thirdPersonHorizontalRotationSpeedZoomIn = 2.5f;
};

/// The chain that locked cameras use, detached from the rig at creation. locking.cpp.
struct LockedChainSettings {
    Ref<Transform> lockedCameraElementsParent; ///< Its root, at the world origin.
    Ref<Transform> lockedCameraPivot;          ///< Follows the player.
    Ref<Transform> lockedCameraAxis;           ///< The view's axis; input turns and shifts it.
    Ref<Transform> lockedCameraPosition;       ///< The camera is its child while locked.
    Ref<Transform> auxLockedCameraAxis;        ///< A sibling of the axis, to measure with.
    Ref<Transform> lockedMainCameraTransform;  ///< The frame in which the player moves.
};

/// The events of moving a locked camera by input. locked_control.cpp.
struct LockedEventSettings {
    bool useEventOnMovingLockedCamera = false;
    bool useEventOnFreeCamereToo = false; ///< The free camera's input calls them as well.
    EventList eventOnStartMovingLockedCamera;
    EventList eventOnKeepMovingLockedCamera;
    EventList eventOnStopMovingLockedCamera;
};

/// Aiming in side and top-down views. locked_aiming.cpp.
struct LockedAimSettings {
    // Under the locked pivot: parent > pivot > the look point and its snapped twin.
    Ref<Transform> lookCameraParent;
    Ref<Transform> lookCameraPivot;
    Ref<Transform> lookCameraDirection;        ///< The look point.
    Ref<Transform> clampAimDirectionTransform; ///< The look point snapped to one of the aim directions.
    Ref<Transform> lookDirectionTransform;     ///< Faces along the line, to the side of the look point.
    float minDistanceToCenterClampAim = 1.2f;  ///< A look point nearer than this snaps straight ahead.
};

/// Turning toward a target. aim_assist.cpp.
struct AimAssistSettings {
    bool lookAtTargetEnabled = false;           ///< The assist is available.
    bool canActivateLookAtTargetEnabled = true; ///< The input may start it.
    Ref<Transform> lookAtTargetTransform;       ///< Detached at creation; its forward is the direction turned to.
    // Multiply the automatic input; the second within half a degree of the target.
    float lookAtTargetSpeed = 0;
    float lookCloserAtTargetSpeed = 3;
    float lookAtTargetSpeed2_5dView = 5;
    bool activeLookAtTargetOnLockedCamera = false;    ///< A locked camera searches; cleared when it finds nothing.
    bool canActiveLookAtTargetOnLockedCamera = false; ///< Scenes may carry it; nothing reads it.

    // When the player did not ask for it, the assist ends after these.
    bool useTimeToStopAimAssist = false;
    float timeToStopAimAssist = 0;
    bool useTimeToStopAimAssistLockedCamera = false;
    float timeToStopAimAssistLockedCamera = 0;

    // Flicking to another target.
    bool canChangeTargetToLookWithCameraAxis = false;
    float minimumCameraDragToChangeTargetToLook = 1; ///< The camera input's length that flicks.
    float waitTimeToNextChangeTargetToLook = 0.5f;
    bool useOnlyHorizontalCameraDragValue = false;

    // Marking the target.
    bool useLookTargetIcon = false;
    Ref<SceneObject> lookAtTargetIcon;
    bool useObjectToGrabFoundShader = false;
    Shader objectToGrabFoundShader = Shader::none;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor = Color::clear;
};

/// Which targets count. target_search.cpp.
struct TargetSearchSettings {
    float maxDistanceToFindTarget = 0; ///< Radius of the search around the rig.
    List<std::string> tagToLookList;
    LayerMask layerToLook;                    ///< Of searches, obstacles and aiming rays.
    bool useLayerToSearchTargets = false;     ///< Search by layer instead of by tag.
    bool searchPointToLookComponents = false; ///< Look-at markers count too.
    LayerMask pointToLookComponentsLayer;
    bool lookOnlyIfTargetOnScreen = false;
    bool checkObstaclesToTarget = false;
    bool getClosestToCameraCenter = false; ///< Otherwise the nearest to the rig.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    bool lookAtBodyPartsOnCharacters = false;
    List<std::string> bodyPartsToLook; ///< Names of weak spots, preferred on characters.
};

/// What an editor's buttons would use. player_camera.cpp.
struct AuthoringSettings {
    EventList setThirdPersonInEditorEvent;
    EventList setFirstPersonInEditorEvent;
    Ref<SceneObject> lockedCameraSystemTemplate;
    Ref<SceneObject> lockedCameraLimitSystemTemplate;
    List<lockedCameraTemplatesTypes> lockedCameraTemplatesTypesList;
};

} // namespace rig
} // namespace game
