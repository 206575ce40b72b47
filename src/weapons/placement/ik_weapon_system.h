#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

#include <optional>
#include "weapons/placement/ik_weapon_info.h"
#include "weapons/placement/placement_settings.h"

namespace game {

class playerWeaponSystem;
class playerWeaponsManager;
class weaponAttachmentSystem;

/// Where a weapon sits on its character and how it gets there: holstered, in the hands, aimed, pulled back from a wall,
/// lowered to run, lifted at a jump, and along the draw, keep and reload paths, with recoil, sway, blows and the
/// hands that edit attachments. It also owns the hand and elbow goals that the body IK reads.
///
/// The weapons manager drives it; it never reads input. Movements share one slot, `weaponMovement`: starting one stops
/// the one under way, and the new one starts from wherever the weapon is. Speeds are shares of the way a second unless
/// a field says metres a second; times are scaled seconds.
class IKWeaponSystem : public Component,
                       public placement::PlacementSettings,
                       public placement::SwaySettings,
                       public placement::ShakeSettings,
                       public placement::DualSettings,
                       public placement::GizmoSettings {
public:
    using weaponShotShakeInfo = placement::weaponShotShakeInfo;

    // State of the weapon in the hands (placement.cpp).

    bool weaponEnabled = false;  ///< The character owns it.
    bool currentWeapon = false;  ///< It is the character's current weapon; per-step placement acts only then.
    bool carrying = false;       ///< In hand, or on its way there.
    bool carryingWeapon = false; ///< Arrived in hand.
    bool aiming = false;
    bool moving = false;                ///< A draw, keep, aim or reload movement is under way.
    bool aimingWeaponInProcess = false; ///< A third-person aim or lower is under way.
    bool surfaceDetected = false;       ///< Pulled back, or lowered, because its ray meets a surface.
    bool weaponInRunPosition = false;
    bool playerRunning = false; ///< Its run field of view is applied.
    bool jumpingOnProcess = false;
    bool weaponInJumpStart = false;
    bool weaponInJumpEnd = false;
    bool playerOnJumpStart = false; ///< A jump start still to be applied by a step.
    bool playerOnJumpEnd = false;   ///< A landing still to be applied by a step.
    bool crouchingActive = false;   ///< First person: the crouch pose is in force.
    bool reloadingWeapon = false;   ///< First person: the reload movement is under way.
    bool meleeAtacking = false;
    bool cursorHidden = false; ///< This weapon hid the weapon cursor.
    bool startInitialized = false;
    // Copies taken before the first frame.
    bool useRunPositionThirdPerson = false;
    bool useRunPositionFirstPerson = false;
    bool useNewFovOnRunThirdPerson = false;
    bool useNewFovOnRunFirstPerson = false;
    bool usingWeaponRotationPoint = false; ///< The third-person record's `useWeaponRotationPoint`.
    // Copies of the active view's movement values, taken by `setPlayerControllerMovementValues`.
    bool canRunWhileCarrying = false;
    bool canRunWhileAiming = false;
    bool useNewCarrySpeed = false;
    float newCarrySpeed = 0;
    bool useNewAimSpeed = false;
    float newAimSpeed = 0;

    // References, filled before the first frame or by the manager.

    Ref<playerWeaponSystem> weaponSystemManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<Transform> weaponTransform;         ///< `weaponSceneObject`, which every movement moves.
    Ref<Transform> mainWeaponMeshTransform; ///< The mesh, which sway moves.
    Ref<weaponAttachmentSystem> mainWeaponAttachmentSystem;

    // What the movements aim at.

    SequenceHandle weaponMovement;
    Vec3 weaponPositionTarget; ///< Local.
    Quat weaponRotationTarget; ///< Local.
    List<Ref<Transform>> inverseKeepPath;
    List<Ref<Transform>> currentKeepPath;
    // The marker chosen by the last operation of each kind.
    Ref<Transform> currentAimPositionTransform;
    Ref<Transform> currentDrawPositionTransform;
    Ref<Transform> currentCollisionPositionTransform;
    Ref<Transform> currentCollisionRayPositionTransform;
    Ref<Transform> currentWalkOrRunPositionTransform;
    Ref<Transform> currentJumpPositionTransform; ///< Also the crouch change's.
    Ref<Transform> currentMeleeAttackPositionTransform;
    Ref<Transform> currentEditAttachmentPositionTransform;
    Ref<Transform> currentReloadPosition;
    Ref<Transform> currentAimRecoilPositionTransform;
    float currentCollisionRayDistance = 0; ///< Metres.
    RayHit hit;                            ///< The last surface or melee ray.
    float lastTimeMoved = 0;               ///< When it last moved, fired or changed stance.
    Ref<Transform> currentHeadLookTarget;
    Shared<IKWeaponsPosition> currentIKWeaponsPosition;
    Shared<IKWeaponsPosition> currentGizmoIKWeaponPosition;
    // The curve of the path movement under way.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0; ///< Seconds.
    float lookDirectionSpeed = 0;

    // Recoil and sway (recoil.cpp, sway.cpp).

    weaponSwayInfo currentSwayInfo;
    bool currentlyUsingSway = false;
    bool weaponOnRecoil = false;
    bool resetingWeaponSwayValue = false;
    bool idleActive = false;
    bool playerMoving = false;
    float currentRecoilSpeed = 0;
    Vec3 recoilExtraPosition;
    Vec3 recoilRandomPosition;  ///< Metres.
    Vec3 recoilExtraRotatation;
    Vec3 recoilRandomRotation; ///< Degrees.
    Ref<Transform> weaponSwayTransform;
    Vec3 swayPosition;
    Vec3 swayExtraPosition;
    Quat swayTargetRotation;
    Vec3 mainSwayTargetPosition; ///< The bob's offset.
    Vec3 currentSwayPosition;    ///< The last wave.
    Vec3 swayRotation;           ///< Degrees.
    Vec3 swayTilt;               ///< Degrees.
    // Taken from the sway record while running and not aiming, else 1.
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;
    float currentSwayRotationSmooth = 0;
    float currentSwayPositionSmooth = 0;
    bool usingPositionSway = false;
    bool usingRotationSway = false;
    SequenceHandle swayValueRoutine;

    // Pairs and one-hand wield (dual_wield.cpp).

    bool usingDualWeapon = false;
    bool disablingDualWeapon = false; ///< Leaving a pair; it still counts as dual until no movement is under way.
    bool usingRightHandDualWeapon = false;
    bool usingWeaponAsOneHandWield = false;
    bool weaponConfiguredAsDualWeaponPreviously = false;

    // Editing attachments (edit_hands.cpp).

    bool editingAttachments = false;
    SequenceHandle handAttachmentRoutine;

    // Set-up, called by the manager's weapon list.

    void setWeaponSystemManager();
    void updateComponent() {}

    // Queries and plain setters.

    bool isWeaponMoving() const { return moving; }
    /// False only while it is pulled back from a surface and aimed in third person.
    bool weaponCanFire() const;
    bool isWeaponSurfaceDetected() const { return surfaceDetected; }
    bool isWeaponInRunPosition() const { return weaponInRunPosition; }
    Ref<playerWeaponSystem> getWeaponSystemManager() const { return weaponSystemManager; }
    int getWeaponSystemKeyNumber() const;
    /// The key by which inventory, pickups, saves and the wheel find the weapon.
    std::string getWeaponSystemName() const;
    bool isWeaponEnabled() const { return weaponEnabled; }
    void setWeaponEnabledState(bool state) { weaponEnabled = state; }
    bool isUsingDualWeapon() const { return usingDualWeapon || disablingDualWeapon; }
    bool useRunPositionOnThirdPerson() const { return useRunPositionThirdPerson; }
    bool useRunPositionOnFirstPerson() const { return useRunPositionFirstPerson; }
    bool isPlayerRunning() const { return playerRunning; }
    void setPlayerRunningState(bool state) { playerRunning = state; }
    bool isWeaponItJumpStart() const { return weaponInJumpStart; }
    bool isWeaponItJumpEnd() const { return weaponInJumpEnd; }
    bool isjumpingOnProcess() const { return jumpingOnProcess; }
    void setPlayerOnJumpStartState(bool state) { playerOnJumpStart = state; }
    void setPlayerOnJumpEndState(bool state) { playerOnJumpEnd = state; }
    bool weaponUseJumpPositions() const;
    bool useNewFovOnRunOnThirdPerson() const { return useNewFovOnRunThirdPerson; }
    bool useNewFovOnRunOnFirstPerson() const { return useNewFovOnRunFirstPerson; }
    bool isCursorHidden() const { return cursorHidden; }
    void setCursorHiddenState(bool state) { cursorHidden = state; }
    bool isHideCursorOnAimingEnabled() const;
    bool isReloadingWeapon() const { return reloadingWeapon; }
    void setLastTimeMoved() { lastTimeMoved = Clock::now(); }
    void enableOrDisableWeaponMesh(bool state);

    // Hand and elbow goals. They act on the third-person hands, and on one hand of a pair.

    void setHandsIKTargetValue(float leftValue, float rightValue);
    void setElbowsIKTargetValue(float leftValue, float rightValue);
    /// Sets the weights at once, skipping the body IK's blend.
    void setIKWeight(float leftValue, float rightValue);
    void setHandTargetValue(Shared<IKWeaponsPosition> hand, float newValue) { hand->targetValue = newValue; }
    void setElbowTargetValue(Shared<IKWeaponsPosition> hand, float newValue) {
        hand->elbowInfo.targetValue = newValue;
    }
    void resetElbowIKPositions();
    /// Puts the hand in `currentIKWeaponsPosition` straight onto its grip, at full weight.
    void setHandDeactivateIKStateToDisable();

    // Poses that follow the character's state, chosen by each physics step (placement.cpp).

    void walkOrSurfaceCollision(bool detected);
    void walkOrRunWeaponPosition(bool run);
    void setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd);
    void setCrouchStatetWeaponPosition(bool crouch);
    /// From the pose it has now to the targets, in 1 / `movementSpeed` seconds whatever the distance.
    Sequence moveWeaponToPositionRoutine(float movementSpeed);
    /// To the landing pose, a wait, and back to the carry pose.
    Sequence weaponEndJumpRoutine(float movementSpeed, float delayAtJumpEnd);

    // Steps that every movement shares.

    void stopWeaponMovement();
    void resetSwayValue();
    void resetOtherWeaponsStates();
    void disableOtherWeaponsStates();
    void setPlayerControllerMovementValues();
    /// The walk (true) or run sway record of the active view, when that record is used.
    void setCurrentSwayInfo(bool walk);
    void checkCursorState(bool firstPersonActive);
    void setWeaponRegularCursorState(bool firstPersonActive);

    // Third person: drawing, keeping and aiming (third_person.cpp).

    void checkWeaponSidePosition();
    void drawOrKeepWeaponThirdPerson(bool state);
    /// Draws or keeps through the drawing hand, without a path.
    void placeWeaponDirectlyOnDrawHand(bool state);
    void aimOrDrawWeaponThirdPerson(bool state);
    void quickDrawWeaponThirdPerson();
    void quickDrawWeaponThirdPersonAction() { quickDrawWeaponThirdPerson(); }
    /// Into the holster at once, with the hands' followers on the hand bones.
    void quickKeepWeaponThirdPerson();
    /// Into the holster at once, with the hands' weights at 0.
    void quickKeepWeaponThirdPersonAction();
    void checkDeactivateIKIfNotAiming();
    /// Exactly two hands are on the weapon.
    bool isWeaponHandsOnPositionToAim() const;
    bool isRightWeaponHandOnPositionToAim() const;
    bool isLeftWeaponHandOnPositionToAim() const;

    // First person: drawing, keeping, aiming and reloading (first_person.cpp).

    void drawOrKeepWeaponFirstPerson(bool state);
    void resetWeaponPositionInFirstPerson();
    void aimOrDrawWeaponFirstPerson(bool state);
    void reloadWeaponFirstPerson();

    // Recoil, sway and the camera's shake (recoil.cpp, sway.cpp).

    void startRecoil(bool isThirdPersonView);
    void startRecoilFromExternalFunction();
    void endRecoil(bool isThirdPersonView);
    void setWeaponHasRecoilState(bool state);
    bool isWeaponOnRecoil() const { return weaponOnRecoil; }
    /// One sway step. `mouseX`, `mouseY`: camera input; `vertical`, `horizontal`: movement input.
    void currentWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running, bool shooting,
                           bool onGround, bool externalShakingActive, bool usingDevice, bool isThirdPersonView);
    /// amount x sin(speed x game time), per axis, times `multiplier`.
    Vec3 getSwayPosition(Vec3 speed, Vec3 amount, float multiplier);
    /// Brings the mesh back to its rest pose.
    Sequence resetSwayValueRoutine();
    void stopResetSwayValue();
    /// One random kick of the camera's look input.
    void setShotCameraNoise();
    void checkWeaponCameraShake();

    // Striking with the weapon (melee.cpp).

    void walkOrMeleeAttackWeaponPosition();
    Sequence weaponStartMeleeAttack(float movementSpeed, float delayEndMeleeAttack);
    void checkMeleeAttackDamage();
    void checkMeleeAttackShakeInfo();
    bool isMeleeAtacking() const { return meleeAtacking; }

    // Pairs, one-hand wield and the first-person arms (dual_wield.cpp).

    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState() { disablingDualWeapon = true; }
    void setDisablingDualWeaponState(bool state) { disablingDualWeapon = state; }
    void setUsingRightHandDualWeaponState(bool state);
    bool isQuickDrawKeepDualWeaponActive() const;
    void setWeaponConfiguredAsDualWepaonState(bool state, const std::string& newWeaponName);
    bool isWeaponConfiguredAsDualWepaon() const { return weaponConfiguredAsDualWepaon; }
    std::string getLinkedDualWeaponName() const { return linkedDualWeaponName; }
    void setCurrentWeaponState(bool state) { currentWeapon = state; }
    bool isCurrentWeapon() const { return currentWeapon; }
    bool isPlayerCarringWeapon() const { return carryingWeapon; }
    bool getUsingWeaponAsOneHandWieldState() const { return usingWeaponAsOneHandWield; }
    void setPlayerControllerMovementOriginalValues();
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();
    void enableOrDisableFirstPersonArms(bool state);
    /// Binds the character's hand bones to the hand entries.
    void setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand);
    void quickKeepWeaponFirstPerson();

    // Authoring (gizmos.cpp). They do nothing in play but for the clipboard.

    void createWeaponTemplate() {}
    /// Writes the marker's local position and angles as "(x, y, z)_(x, y, z)".
    void copyTransformValuesToBuffer(Ref<Transform> transformToCopyValues);
    void pasteTransformValuesToBuffer(Ref<Transform> transformToPasteValues);

    // The hands while attachments are edited (edit_hands.cpp).

    void enableOrDisableEditAttachment(bool state);
    void quickEnableOrDisableEditAttachment(bool state);
    void stopEditAttachment();
    void moveHandForAttachment();
    /// Whether arm IK holds the weapon now.
    bool checkIfIKHandsIsActive() const;
    void setUsingSecondPositionHandState(bool state);
    void setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform);
    void setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform);
    /// Puts the visible left hand on its grip.
    void checkHandsPosition();
    Ref<Transform> getThirdPersonAttachmentCameraPosition() const;
    void setWeaponAttachmentSystem(Ref<weaponAttachmentSystem> attachmentSystem) {
        mainWeaponAttachmentSystem = attachmentSystem;
    }
    Ref<weaponAttachmentSystem> getWeaponAttachmentSystem() const { return mainWeaponAttachmentSystem; }
    bool pickupAttachment(const std::string& attachmentName);
    bool checkAttachmentsHUD();
    void enableAllAttachments();

    void onStart() override;
    void onStep() override;
    void onFrame() override;

private:
    // The layout in force: the view's record, or while it is one of a pair, its hand's layout of that view.
    bool firstPersonActive() const;
    IKWeaponInfo& viewInfo(bool firstPerson) const;
    dualWeaponInfo& dualLayout(IKWeaponInfo& view) const;
    /// `pick` takes the record or the layout and returns a field that both have.
    template <class Pick>
    auto layout(bool firstPerson, Pick pick) const {
        IKWeaponInfo& view = viewInfo(firstPerson);
        return isUsingDualWeapon() ? pick(dualLayout(view)) : pick(view);
    }
    Ref<Transform> carryPose(bool firstPerson) const;
    /// The hands that fetch and carry the weapon: the drawing hands, or the first hand of a pair's layout.
    List<Shared<IKWeaponsPosition>> drawingHands() const;
    List<Shared<IKWeaponsPosition>> heldHands() const;
    bool hangsWithoutIK(bool firstPerson) const;
    void aimAt(Ref<Transform> marker);
    /// A share of the way for this frame; a movement of no length arrives at once.
    static float stride(float duration);
    /// Seconds to go `metres` at `speed` metres a second; none at no speed, so that such a movement arrives at once.
    static float travelTime(float metres, float speed);
    float worldDistanceTo(Ref<Transform> marker) const;
    void glideLocalPose(Vec3 position, Quat rotation, float timer);
    void placeAtWorldPose(Ref<Transform> marker);
    void moveAgain(float movementSpeed);
    void leaveOtherStates();
    void showCursorUnless(bool hidden);
    bool bothDualWeaponsBlocked() const;

    // Hands.
    void holdGrip(Shared<IKWeaponsPosition> hand);
    void parkFollowerOnGrip(IKWeaponsPosition& hand);
    void hangFromHand(IKWeaponsPosition& hand);
    void takeWeaponFromHand();
    void giveWeaponToHand();

    // Per-step placement.
    bool pastShot(float wait) const;
    void checkThirdPersonSurface();
    void checkThirdPersonRun();
    void placeInFirstPerson();
    /// Whether the surface ray meets something solid; nothing when it meets a trigger.
    std::optional<bool> castSurfaceRay(bool firstPerson);

    // Path movements.
    void drawOrKeepWith(bool state, Sequence (IKWeaponSystem::*routine)());
    Sequence drawOrKeepWeaponThirdPersonRoutine();
    Sequence putInHolster();
    void takeCurve(bool use, Ref<BezierSpline> curve, float duration, float turnSpeed);
    Sequence reachLocalPose(Ref<Transform> marker, float duration);
    Sequence followCurveForward();
    Sequence followCurveBackward();
    Quat followCurveAt(float progress);
    Sequence placeWeaponDirectlyOnDrawHandRoutine();
    Sequence drawIntoHand();
    Sequence keepFromHand();
    void putAwayAtOnce();
    void finishQuickKeep();
    void stopWeaponReload();
    Sequence aimOrDrawWeaponThirdPersonRoutine();
    Sequence drawOrKeepWeaponFirstPersonRoutine();
    Sequence aimOrDrawWeaponFirstPersonRoutine();
    Sequence reloadWeaponFirstPersonRoutine();
    Sequence oneHandWieldRoutine();
    Sequence twoHandsWieldRoutine();

    // Recoil and sway.
    Sequence recoilBackRoutine(bool isThirdPersonView);
    Sequence recoilForwardRoutine(bool isThirdPersonView);
    Sequence kickToTarget();
    void addRandomKick(const IKWeaponInfo& view, bool isThirdPersonView);
    Ref<Transform> recoilMarker(bool isThirdPersonView, bool kicked) const;
    void checkIdle(bool still, bool externalShakingActive, bool usingDevice);
    void takeRunningMultipliers(bool runningUnaimed);

    // Melee.
    void pushAway(Ref<SceneObject> target, Vec3 forward, const IKWeaponInfo& view);

    // Editing attachments.
    Sequence editAttachmentRoutine(bool state);
    Sequence moveHandForAttachmentRoutine(bool entering);
    Ref<Transform> editMarker(bool entering, bool firstPerson) const;

    // Gizmos.
    void drawMarkers(const IKWeaponInfo& view) const;
};

} // namespace game
