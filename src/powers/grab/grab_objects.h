#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"
#include "platform/physics/ray_hit.h"
#include "powers/grab/grab_settings.h"

namespace platform {
class Camera;
class RigidBody;
} // namespace platform

namespace game {

class artificialObjectGravity;
class gravitySystem;
class grabPhysicalObjectSystem;
class IKSystem;
class menuPause;
class otherPowers;
class outlineObjectSystem;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class railMechanism;
class usingDevicesSystem;
class vehicleGravityControl;

/// The character's grab: while aiming, a ray from the camera finds a grabbable object; the grab input then holds it
/// floating ahead of the camera, pulled to its hold point by its velocity, to be turned, zoomed, thrown or dropped.
/// Objects with a `grabPhysicalObjectSystem` are carried in the hands instead.
class grabObjects : public Component,
                    public grab::HoldSettings,
                    public grab::GrabSettings,
                    public grab::CursorSettings,
                    public grab::ThrowSettings,
                    public grab::CarrySettings {
public:
    /// One hand on a carried object, for the body IK.
    struct handInfo {
        std::string Name;
        platform::IKGoal IKGoal{};
        platform::IKHint IKHint{};
        float currentHandWeight = 0; ///< 0..1.
        float weightLerpSpeed = 0;
        bool useHand = false;
        Ref<Transform> handTransform;
        Vec3 handPosition;
        Quat handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vec3 elbowPosition;
    };

    // Collaborators, found at the start when the scene leaves them out.

    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> playerCameraManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKManager;
    Ref<Collider> mainCollider;
    Ref<menuPause> pauseManager;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;

    // The hold.

    bool aiming = false;  ///< The grab ray is cast.
    bool grabbed = false; ///< The hold is established: half a second after the grab, once near enough.
    Ref<SceneObject> objectHeld;
    Ref<RigidBody> objectHeldRigidbody;
    bool regularObject = false; ///< A free body held at the hold point.
    bool gear = false;          ///< The "rotatoryGear", which spins.
    bool rail = false;          ///< Slides on its rail.
    bool usingDoor = false;     ///< Hinged: the vertical look swings it.
    bool rotatingObject = false;
    float timer = 0; ///< Seconds since the grab, until the hold is established.
    float railAngle = 0; ///< Degrees between object and camera forward that the rail holds still at.
    float orignalHoldDistance = 0; ///< Metres: `holdDistance` before the first frame.
    float currentMaxDistanceHeld = 0;
    float currentDistanceToGrabbedObject = 0;
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;
    Vec2 axisValues; ///< The last look input that turned the object.
    Ref<Transform> currentHoldTransform;
    Ref<Transform> fixedGrabedTransform; ///< The fixed hold point, under the camera.
    Ref<Transform> objectHeldFollowTransform; ///< Unread.
    FrozenAxes objectHeldRigidbodyConstraints = FrozenAxes::none;
    bool grabbedObjectTagLayerStored = false;
    std::string originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    Ref<railMechanism> currentRailMechanism;
    Ref<artificialObjectGravity> currentArtificialObjectGravity;
    Ref<vehicleGravityControl> currentVehicleGravityControl;
    Ref<grabPhysicalObjectSystem> currentgrabPhysicalObjectSystem;
    bool currentObjectWasInsideGravityRoom = false;
    SequenceHandle setFixedGrabbedTransformRoutine;

    // What the ray finds.

    Ref<SceneObject> currentObjectToGrabFound;
    bool objectFocus = false; ///< The ray is on something grabbable.
    RayHit hit;
    Vec3 centerScreen; ///< Pixels.
    Ref<outlineObjectSystem> currentOutlineObjectSystem;

    // Throwing.

    float holdTimer = 0; ///< The charge.
    Ref<SceneObject> currentObjectToThrow; ///< Kept across the drop.
    Ref<SceneObject> smoke;
    Vec3 throwObjectDirection; ///< Unit, from the object to where the camera looks; zero when none.

    // Carrying in the hands.

    List<handInfo> handInfoList;
    bool carryingPhysicalObject = false;
    Ref<SceneObject> currentPhysicalObjectGrabbed;
    Ref<SceneObject> currentPhysicalObjectToGrabFound; ///< The chosen candidate.
    Ref<SceneObject> currentPhysicsObjectElement;      ///< The candidate under the icon.
    List<Ref<SceneObject>> physicalObjectToGrabFoundList;
    SequenceHandle droppingRoutine;
    SequenceHandle translateGrabbedPhysicalObject;
    SequenceHandle grabbingRoutine;
    List<Ref<Collider>> grabeObjectColliderList; ///< Whose contacts with the character are off.
    Ref<Transform> currentReferencePosition;     ///< The pose in the carry place.
    Vec3 currentIconPosition;
    int currentPhysicalObjectIndex = 0;
    float minDistanceToTarget = 0;
    Vec3 currentPosition;
    Vec3 objectPosition;
    float currentDistanceToTarget = 0;
    Vec3 screenPoint;
    bool deviceCloseEnoughToScreenCenter = false;
    Vec2 mainCanvasSizeDelta; ///< Pixels.
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;

    void onStart() override;
    void onFrame() override;
    void onStep() override;

    // Input. grabbing.cpp, throwing.cpp, hold.cpp.

    void inputGrabObject();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void inputSetRotateObjectState(bool rotationEnabled);
    void inputZoomObject(bool zoomIn);
    void inputResetFixedGrabedTransformPosition();

    // Grabbing. grabbing.cpp.

    void grabObject();
    void grabCurrenObject(Ref<SceneObject> objectToGrab);
    bool checkTypeObject(Ref<SceneObject> objectToCheck) const;
    bool isGrabbedObject() const { return grabbed; }
    Ref<SceneObject> getGrabbedObject() const { return objectHeld; }
    bool isCurrentObjectToGrabFound(Ref<SceneObject> other) const;
    void setAimingState(bool state);

    // The hold. hold.cpp.

    void changeGrabbedZoom(int zoomType);
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPositionRoutine();

    // Throwing and the fire action. throwing.cpp.

    void addForceToLaunchObject();
    void launchObject();
    void checkJointsInObject(Ref<SceneObject> objectToThrow, float force);
    void addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force);
    void checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToCheck, float launchSpeed);
    /// The powers' fire while an object is held: a change of its gravity, or the realistic throw.
    void checkGrabbedObjectAction();

    // Dropping. dropping.cpp.

    /// Safe with nothing held: then only the cursors, flags and effects are reset.
    void dropObject();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    void checkIfDropObjectIfNotPhysical(bool disableAimState);

    // Cursors and outline. cursor.cpp.

    void enableOrDisableGeneralCursor(bool state);
    void enableOrDisableGrabObjectCursor(bool state);
    bool grabObjectCursorState() const;
    void setGrabObjectCursorScale(float scale);
    bool isPauseCameraMouseWheelWhileObjectGrabbedActive() const { return pauseCameraMouseWheelWhileObjectGrabbed; }
    void checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> objectToCheck);
    void checkIfSetOriginalShaderToPreviousObjectToGrabFound();

    // Carrying in the hands. physical_carry.cpp.

    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    bool physicalObjectToGrabFound() const { return bool(currentPhysicalObjectToGrabFound); }
    /// The index of the candidate to take, or -1.
    int getClosesPhysicalObjectToGrab();
    void enableOrDisableIconButton(bool state);
    bool objectInphysicalObjectToGrabFoundList(Ref<SceneObject> objectToCheck) const;
    void addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab);
    void removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab);
    void setKeyText(bool state);
    void grabPhysicalObject(bool IKSystemEnabled, Ref<SceneObject> objectToGrab, Ref<Transform> rightHandPosition,
                            Ref<Transform> lefHandPosition, Ref<Transform> referencePosition, bool useRightHand,
                            bool useLeftHand, float animationSpeed, bool useRightElbow, bool useLeftElbow,
                            Ref<Transform> rightElbowPosition, Ref<Transform> lefElbowPosition);
    void dropPhysicalObject();
    void translatePhysicalObject(Vec3 worldPosition);
    void stopTranslatePhysicalObject();
    /// Moves a carried object to the carry place of the view that is now on.
    void checkPhysicalObjectGrabbedPosition(bool firstPersonActive);

private:
    Ref<SceneObject> findTargetOf(Ref<SceneObject> hitObject) const;
    bool resolveObjectHeld(Ref<SceneObject> objectToGrab);
    void replaceTagAndLayer();
    void setUpHoldKind(bool isVehicle);
    void showHoldFeedback();
    void changeHeldObjectGravity();
    void throwRealistically();
    void releaseHeldObjectState();
    bool firstPersonActive() const;
    Vec3 cameraForward() const;
    void castGrabRay();
    void updateHold();
    void turnHeldObject();
    void moveRegularObject();
    void moveOnRail();
    void swingDoor();
    void aimSmoke();
    void updatePhysicalCarry();
    void updateCandidateIcon();

    /// The hand targets and elbow hints that a carried object gives.
    struct CarriedHands {
        Ref<Transform> rightHand, leftHand, rightElbow, leftElbow;
        bool useRightHand = false, useLeftHand = false, useRightElbow = false, useLeftElbow = false;
    };
    Sequence pickUpSteps(bool IKSystemEnabled, Ref<SceneObject> objectToGrab, Ref<Transform> referencePosition,
                         float animationSpeed, CarriedHands hands);
    Sequence settleSteps(Vec3 worldPosition);
    Sequence putDownSteps();
    Ref<Transform> handBone(bool rightHand) const;
    void placeInCarryPlace(Ref<SceneObject> carried) const;
};

} // namespace game
