#pragma once

#include "game.h"
#include "movement/ledge/ledge_settings.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class Animator;
class Camera;
class Widget;
} // namespace platform

namespace game {

class gravitySystem;
class headBob;
class menuPause;
class otherPowers;
class parentAssignedSystem;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class usingDevicesSystem;

/// Catches ledges in the air, hangs from them and climbs them; clings to walls; and steps down from a floor to hang
/// from its edge. In third person a clip does the climbing; in first person the body is simply moved.
class climbLedgeSystem : public Component,
                         public ledge::CatchSettings,
                         public ledge::ClingSettings,
                         public ledge::HangSettings,
                         public ledge::ClimbSettings,
                         public ledge::StepDownSettings {
public:
    bool climbLedgeActive = false;

    // Left empty, these are taken from the same object or through the motor. Weapons and powers are optional.
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<headBob> headBobManager;
    Ref<gravitySystem> gravityManager;
    Ref<Camera> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<playerCamera> playerCameraManager;
    Ref<RigidBody> mainRigidbody;
    Ref<Animator> animator;
    Ref<Collider> MainCollider;
    Ref<usingDevicesSystem> usingDevicesManager;

    bool useEvents = false;
    EventList eventOnLedgeGrabbed;
    EventList eventOnLedgeLose;
    EventList eventOnLedgeClimbed; ///< At every end of a hang, also before `eventOnLedgeLose`.
    bool showGizmo = false;
    Color gizmoColor;
    float gizmoRadius = 0;

    /// Switching off lets go of whatever is held.
    void setClimbLedgeActiveState(bool state);

    // Catching a ledge.

    bool climbingLedge = false; ///< Hanging from a ledge, or climbing it.

    void activateGrabLedge();

    // Hanging.

    void inputJumpOnHoldLedge();
    void startLoseLedgeAction();
    /// Ends a hang or a climb where it is, and gives control back.
    void resumePlayer();
    void stopAdjustHoldOnLedgeRoutine() { holdAdjustment.stop(); }

    // Climbing.

    bool activateClimbAction = false; ///< The hang is over.
    bool canStartToClimbLedge = false;

    void startClimbLedgeAction();
    void stopClimbLedgeOnFirstPersonMovementRoutine() { firstPersonClimb.stop(); }

    // Clinging to any wall.

    int currentGrabSurfaceAmount = 0;
    bool grabbingSurface = false;

    /// Grabs the wall ahead, or lets go of it.
    void inputGrabSurface();

    // What ledge zones change.

    bool checkForLedgeZonesActive = true;
    bool ledgeZoneFound = false;
    bool avoidPlayerGrabLedge = false;
    bool canClimbCurrentLedgeZone = true;
    bool canGrabAnySurfaceOnAirActive = true;
    bool canCheckForHangFromLedgeOnGround = true;

    void setAvoidPlayerGrabLedgeValue(bool state) { avoidPlayerGrabLedge = state; }
    void setCanClimbCurrentLedgeZoneState(bool state) { canClimbCurrentLedgeZone = state; }
    void setCanGrabAnySurfaceOnAirActiveState(bool state) { canGrabAnySurfaceOnAirActive = state; }
    void setCanCheckForHangFromLedgeOnGroundState(bool state) { canCheckForHangFromLedgeOnGround = state; }
    void setOnlyHangFromLedgeIfPlayerIsNotMovingValue(bool state) { onlyHangFromLedgeIfPlayerIsNotMoving = state; }
    void setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue();
    void setLedgeZoneFoundState(bool state);
    void setNewRaycastDistance(float forwardDistance, float downDistance, Vec3 newCheckDownRaycastOffset);
    void setOriginalRaycastDistance();

    // Stepping down from a floor.

    bool surfaceToHangOnGroundFound = false;
    bool movingTowardSurfaceToHang = false;

    void stopHangFromLedge();
    void rotateTowardLedgeOnFirstPerson() { restart(firstPersonTurn, turnViewToWall()); }
    void stopRotateTowardLedgeOnFirstPersonRoutine() { firstPersonTurn.stop(); }
    void enableOrDisableHangFromLedgeIcon(bool state) { hangFromLedgeIcon->setActive(state); }

    void onStart() override;
    void onFrame() override;
    void onStep() override;

private:
    static constexpr int maxSearchRays = 100;
    static constexpr float searchStride = 0.05f;

    void findCollaborators();
    /// Whether the player's state lets a ledge be caught or stepped down to now.
    bool canUseClimbLedge() const;
    bool readZone(Ref<SceneObject>& previousSurface, bool& forbidden, Ref<SceneObject> surface);
    RayHit castAtWall(float height, float length) const;
    void lookForLedge();
    void placeHoldZone(int maxRays);
    void placeClimbZone();

    void freezeBody(bool frozen);
    void takeHold();
    void settleOnWall();
    void rideSurface();
    void leaveSurface();
    Sequence adjustToHold();
    void hang();
    void climb();
    Sequence climbInFirstPerson();

    void watchEdge();
    void lookForEdge();
    RayHit findFloorEdge() const;
    void waitForTap();
    void startSteering();
    void steer();
    bool isSteeringCancelled() const;
    Sequence turnViewToWall();
    void markEdge();
    bool placeIcon();

    bool playerOnGround = false;
    bool firstPersonActive = false;
    RayHit heldSurface;
    Vec3 surfaceFoundNormal;
    // The objects that the wall ray and the edge search last met, and whether their zones forbid the ledge.
    Ref<SceneObject> previousSurfaceFound;
    bool stopGrabLedge = false;
    Ref<SceneObject> previousSurfaceFoundBelow;
    bool stopHangFromLedgeAction = false;
    Quat playerTargetRotation;
    bool carryingWeaponsPreviously = false;
    Ref<parentAssignedSystem> currentParentAssignedSystem;
    Ref<Transform> previousParent;
    float lastTimeHoldOnEdge = 0;
    float lastTimeLedgeChecked = 0; ///< The end of the last hang.
    float lastTimClimbLedge = 0;
    SequenceHandle holdAdjustment;
    SequenceHandle firstPersonClimb;

    Vec3 checkDownRaycastOffset;
    float originalClimbLedgeRayForwardDistance = 0;
    float originalClimbLedgeRayDownDistance = 0;
    bool originalOnlyHangFromLedgeIfPlayerIsNotMovingValue = false;

    Vec3 surfaceToHangNormal;
    Vec3 lastMovementDirection;
    bool movementInputPressed = false;
    bool previouslyMovingTowardSurfaceToHang = false;
    bool onAirWhileSearchingLedgeToHang = false;
    bool ledgeZoneCloseEnoughToScreenCenter = false;
    bool targetOnScreen = false;
    bool playerRotatedToLedgeOnFirstPerson = false;
    float lastTimeVerticalInputPressed = 0;
    float lastTimeMovingTowardSurfaceToHang = 0;
    float lastTimeLedgeToHangFound = 0;
    SequenceHandle firstPersonTurn;
};

} // namespace game
