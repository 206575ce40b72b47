#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Camera;
class Collider;
class RigidBody;
class SoundSource;
struct FrictionMaterial;
struct SoundClip;
} // namespace platform

namespace game {

class deviceStringAction;
class electronicDevice;
class playerInputManager;
class puzzleSystemPlayerManagement;

/// A puzzle of loose pieces: while a player uses it, a finger (or the mouse) drags the pieces about at their depth in
/// front of the view, pushes them nearer or farther, turns them, and turns the view around the puzzle. Sockets wired
/// to `increaseNumberObjectsPlaced` count the pieces in; the count reaching `numberObjectsToPlace` solves it.
/// The device's use list calls `startOrStopPuzzle` at both ends of a use.
class puzzleSystem : public Component {
public:
    /// The start pose of one piece, recorded before the first frame.
    struct grabableObjectsInfo {
        Ref<SceneObject> grabableSceneObject;
        Ref<Transform> grabableTransform;
        Vec3 originalPosition; ///< World space.
        Quat originalRotation; ///< World space.
    };

    // The pieces. Each has a rigid body and a collider on its own object; its parts may be children.

    List<Ref<SceneObject>> dragableElements;
    float dragVelocity = 8; ///< 1/s: the held piece's velocity for each metre that it lags behind the pointer.
    bool respawnDragableElements = false;                   ///< A piece that leaves the puzzle's trigger comes back...
    bool respawnDragableElementsInOriginalPosition = false; ///< ...at its start pose, or else...
    Ref<Transform> respawnPosition;                         ///< ...here.

    // The pointer.

    LayerMask layer;              ///< What the pointer's ray can hit.
    float maxRaycastDistance = 0; ///< Metres.

    // Turning and pushing the held piece.

    bool freezeRotationWhenGrabbed = false; ///< Physics does not turn a held piece.
    bool objectCanBeRotated = false;        ///< The rotate input may turn it.
    float rotateSpeed = 0; ///< Degrees a frame for a unit of the movement axes; also the rate of the rotation reset.
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    bool rotateToCameraInFixedPosition = false; ///< Otherwise the held piece turns toward the view's facing...
    float rotationSpeed = 0;                    ///< ...at this rate, 1/s.
    float changeHoldDistanceSpeed = 2;          ///< Metres a second of pushing away or pulling near.
    bool useColliderMaterialWhileGrabbed = false;
    Asset<FrictionMaterial> grabbedColliderMaterial; ///< Worn by the held piece's collider.

    // Putting the pieces back.

    bool resetObjectsWhenStopUse = false; ///< Stopping an unsolved puzzle puts the pieces back; start poses are kept.
    bool canResetObjectsWhileUsing = false;
    bool useEventOnResetPuzzle = false;
    EventList resetPuzzleEvent;

    // The view rig, turned by the movement axes while no piece turns.

    bool rotateAroundPointEnabled = false;
    float rotateAroundPointSpeed = 0;   ///< Degrees a frame for a unit of the movement axes.
    Ref<Transform> rotationPointPivot;  ///< The yaw joint.
    Ref<Transform> rotationPointCamera; ///< The pitch joint, under the yaw joint.
    Ref<Transform> cameraPosition;      ///< Where the view stands; for the gizmo only.
    bool useVerticalRotationLimit = false;
    bool useHorizontalRotationLimit = false;
    Vec2 verticalRotationLimit{-90, 90};   ///< Degrees: the lowest and highest pitch.
    Vec2 horizontalRotationLimit{-90, 90}; ///< Degrees: the lowest and highest yaw.

    // Solving.

    int numberObjectsToPlace = 0; ///< The placed count that solves it, exactly.
    EventList puzzleSolvedEvent;
    bool disableObjectActionAfterResolve = false;   ///< Solved, it leaves the player's reach and its use ends...
    float waitDelayToStopUsePuzzleAfterResolve = 0; ///< ...this many seconds later.
    bool useEventAfterResolveDelay = false;
    EventList eventAfterResolveDelay;
    bool usePuzzleSolvedSound = false;
    Asset<SoundClip> puzzleSolvedSound;

    // What the player sees while using it.

    bool activateActionScreen = true;
    std::string actionScreenName = "Use Puzzle System";
    bool useMeshTextForClues = false;
    Ref<SceneObject> meshTextSceneObject; ///< Shown only while in use.

    // The gizmo.

    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.1f;
    float gizmoArrowLenght = 1;
    float gizmoArrowLineLenght = 2.5f;
    float gizmoArrowAngle = 20; ///< Degrees.
    Color gizmoArrowColor = Color::white;

    // State.

    bool usingPuzzle = false;
    bool puzzleSolved = false;
    int currentNumberObjectsPlaced = 0;

    Ref<SceneObject> currentPlayer;
    Ref<playerInputManager> playerInput;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<puzzleSystemPlayerManagement> puzzleSystemPlayerManager;

    bool touchPlatform = false;
    Touch currentTouch;
    bool touching = false;     ///< A pointer took a piece and has not ended.
    int grabbingFingerId = 0;  ///< Of the pointer that took the piece.
    bool movingObject = false; ///< A pointer drags the held piece.
    RayHit hit;

    Ref<SceneObject> currentGrabbedObject;
    Ref<RigidBody> currentGrabbedObjectRigidbody;
    Ref<Collider> grabbedObjectCollider;
    Asset<FrictionMaterial> originalGrabbedColliderMaterial;
    float currentDistanceGrabbedObject = 0; ///< Metres in front of the camera.
    Vec3 nextPosition;                      ///< Where the pointer drags the held piece.

    bool rotatingObject = false;
    bool increaseHoldObjectDistance = false;
    bool decreaseHoldObjectDistance = false;
    bool mouseWheelUsedPreviously = false;
    float lastTimeMouseWheelUsed = 0; ///< Seconds of game time.

    Vec2 lookAngle; ///< Degrees: x the yaw, y the pitch of the view rig.
    Quat originalRotationPointPivotRotation;
    Quat oriinalRotationPointCameraRotation;

    List<Shared<grabableObjectsInfo>> grabableObjectsInfoList;
    Ref<SceneObject> currentDragableElement; ///< The last piece that left the play area.

    Ref<electronicDevice> electronicDeviceManager;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<SoundSource> mainAudioSource;

    // Use.

    void startOrStopPuzzle();
    void setCurrentPlayer(Ref<SceneObject> player);

    // Solving.

    void increaseNumberObjectsPlaced();
    void resetNumberObjectsPlaced() { currentNumberObjectsPlaced = 0; }
    void solvePuzzle();
    void removeDeviceFromList();
    /// One shot on the puzzle's source, pitched to the time scale.
    void playSound(Asset<SoundClip> clip);

    // The pieces.

    /// A socket took `objectToCheck`: the pointer lets go of it.
    void checkIfObjectGrabbed(Ref<SceneObject> objectToCheck);
    void dropObject();
    /// The piece that `objectToCheck` is or belongs to, or none.
    Ref<SceneObject> canBeDragged(Ref<SceneObject> objectToCheck) const;
    /// Every recorded piece back to its start pose, and the count to 0.
    void resetObjects();
    /// Turns the held piece back toward its start rotation, for at least 3 s.
    void resetCurrentObjectRotation();

    // The input, through the player's router.

    void inputSetRotateObjectState(bool state);
    void inputIncreaseObjectHolDistanceByButton(bool state);
    void inputDecreaseObjectHolDistanceByButton(bool state);
    /// One step of the wheel pushes away (true) or pulls near (false) for 0.1 s.
    void inputSetObjectHolDistanceByMouseWheel(bool forward);
    void inputResetPuzzle();

    void onStart() override;
    void onFrame() override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(puzzleSystem);

    // puzzle_pieces.cpp
    void recordStartPoses();
    void handlePointer();
    void grabAt(const Touch& touch);
    void dragHeldPiece();
    void turnHeldPiece();
    void changeHoldDistance();
    void respawn(Ref<SceneObject> piece);
    Shared<grabableObjectsInfo> recordOf(Ref<SceneObject> piece) const;
    Sequence resetRotation(Ref<SceneObject> piece, Quat target);

    // puzzle_view.cpp
    void turnViewRig();
    void resetViewRig();
    void drawGizmo() const;

    Sequence stopUseAfterSolving();

    SequenceHandle resetObjectRotationRoutine;
};

} // namespace game
