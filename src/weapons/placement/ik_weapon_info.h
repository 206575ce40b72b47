#pragma once

// The records of a weapon's placement: one per view, one per hand of a pair, the hands and elbows that the body IK
// reads, and the sway and rotation-point settings. Markers are transforms of the weapon's tree; a pose means a
// marker's local position and rotation, which the movements copy onto the weapon object.

#include "game.h"
#include "platform/animation/humanoid.h"
#include "platform/audio/sound_clip.h"
#include "platform/physics/rigid_body.h"

namespace game {

class BezierSpline;

/// One elbow's hint while its hand holds a weapon.
struct IKWeaponsPositionElbow {
    std::string Name;
    IKHint elbow{};
    Ref<Transform> position; ///< The hint point.
    float elbowIKWeight = 0; ///< 0..1.
    float targetValue = 0;   ///< What the weight moves toward, 0..1.
    Ref<Transform> elbowOriginalPosition; ///< The parent that the hint point returns to.
};

/// One hand's goal on a weapon. The body IK reads it in every animation pass and eases the weights.
struct IKWeaponsPosition {
    std::string Name;
    Ref<Transform> handTransform; ///< The bone.
    IKGoal limb{};                ///< Left or right hand.
    Ref<Transform> position;      ///< The grip.
    float HandIKWeight = 0;       ///< 0..1.
    float targetValue = 0;        ///< What the weight moves toward, 0..1.
    float handMovementSpeed = 2;  ///< Metres a second along `wayPoints`.
    Ref<Transform> waypointFollower;
    List<Ref<Transform>> wayPoints; ///< From the hand's rest to the grip.
    bool handInPositionToAim = false;
    Ref<Transform> transformFollowByHand; ///< The follower or the grip.
    bool usedToDrawWeapon = false;        ///< This hand fetches and carries the weapon.
    IKWeaponsPositionElbow elbowInfo;
    bool showElbowInfo = false;
    SequenceHandle handMovementRoutine;
    bool handUsedInWeapon = true;
    bool ignoreIKWeight = false; ///< The weights only ease toward 0.
    // Kept for the editor; play reads none of them.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f; ///< Seconds.
    float lookDirectionSpeed = 11;
};

/// A weapon's layout when it is one of a pair, for one hand and one view. Speeds and switches stay with the view's
/// `IKWeaponInfo`.
struct dualWeaponInfo {
    // Poses.
    Ref<Transform> aimPosition;
    Ref<Transform> aimRecoilPosition;
    Ref<Transform> walkPosition; ///< Also the pose after a change to one-hand wield.
    Ref<Transform> walkRecoilPosition;
    Ref<Transform> keepPosition;
    Ref<Transform> crouchPosition;
    Ref<Transform> crouchRecoilPosition;
    float collisionRayDistance = 0.54f; ///< Metres.
    Ref<Transform> surfaceCollisionPosition;
    Ref<Transform> surfaceCollisionRayPosition;
    Ref<Transform> lowerWeaponPosition;
    Ref<Transform> runPosition;
    Ref<Transform> jumpStartPosition;
    Ref<Transform> jumpEndPosition;
    Ref<Transform> meleeAttackPosition;
    Ref<Transform> meleeAttackRaycastPosition; ///< The hit test uses the view's own.
    Ref<SceneObject> firstPersonHandMesh;
    Ref<Transform> editAttachmentPosition;
    Ref<Transform> attachmentCameraPosition;

    // Drawing and keeping.
    List<Ref<Transform>> deactivateIKDrawPath;
    Ref<Transform> weaponPositionInHandForDeactivateIK;
    bool placeWeaponOnWalkPositionBeforeDeactivateIK = true;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f; ///< Seconds.
    float lookDirectionSpeed = 11;
    List<Ref<Transform>> keepPath;
    List<Shared<IKWeaponsPosition>> handsInfo; ///< The first entry is this side's hand.
    bool handsInPosition = false;
    bool useQuickDrawKeepWeapon = false;
    bool placeWeaponOnKeepPositionSideBeforeDraw = false;

    // Reloading.
    bool useReloadMovement = false;
    Ref<BezierSpline> reloadSpline;
    float reloadDuration = 1; ///< Seconds.
    float reloadLookDirectionSpeed = 11;
};

/// How the camera's pitch turns an aimed weapon about its rotation point. Angles are in degrees.
struct weaponRotationPointInfo {
    float rotationUpPointAmountMultiplier = 1.5f;
    float rotationDownPointAmountMultiplier = 1.5f;
    float rotationPointSpeed = 20;
    bool useRotationUpClamp = true;
    float rotationUpClampAmount = 50;
    bool useRotationDownClamp = true;
    float rotationDownClamp = 31;
};

/// How the weapon mesh sways with the camera, bobs with walking, and idles. Lengths are metres, angles degrees.
struct weaponSwayInfo {
    bool useSway = false;

    // Camera turning shifts the mesh.
    bool usePositionSway = false;
    float swayPositionVertical = 0.02f;   ///< Shift on x per unit of horizontal camera input.
    float swayPositionHorizontal = 0.03f; ///< Shift on y per unit of vertical camera input.
    float swayPositionMaxAmount = 0.03f;  ///< Limit of that shift on x and on y.
    float swayPositionSmooth = 2;         ///< Follow rate, 1/s, while the player moves.
    float resetSwayPositionSmooth = 2;    ///< Follow rate, 1/s, while the player stands.

    // Camera turning tilts the mesh.
    bool useRotationSway = false;
    float swayRotationVertical = 20;   ///< About x per unit of vertical camera input.
    float swayRotationHorizontal = 30; ///< About z per unit of horizontal camera input.
    float swayRotationSmooth = 3;      ///< 1/s while the player moves.
    float resetSwayRotationSmooth = 3; ///< 1/s while the player stands; also a dual weapon's return.

    // Walking.
    bool useBobPosition = false;
    Vec3 bobPositionSpeed{5, 10, 3};            ///< Radians a second, per axis.
    Vec3 bobPositionAmount{0.01f, 0.05f, 0.05f}; ///< Amplitude per axis.
    bool useBobRotation = false;
    float bobRotationVertical = 15;   ///< About x per unit of forward input.
    float bobRotationHorizontal = 10; ///< About z per unit of sideways input.
    Vec3 movingExtraPosition;         ///< z for forward or backward input, x for sideways; y unused.

    // Factors while running and while aiming.
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;
    float swayPositionPercentageAiming = 0; ///< Also on the first-person random recoil position.
    float swayRotationPercentageAiming = 0; ///< Also on the first-person random recoil rotation.
    float bobPositionPercentageAiming = 0;
    float bobRotationPercentageAiming = 0;

    // Limits of the final offset; each vector is (minimum, maximum).
    bool useSwayPositionClamp = false;
    Vec2 swayPositionHorizontalClamp;
    Vec2 swayPositionVerticalClamp;
    bool useSwayRotationClamp = false;
    Vec2 swayRotationClampX{-20, 20};
    Vec2 swayRotationClampY; ///< Kept; nothing turns about y.
    Vec2 swayRotationClampZ{-15, 15};
    float minMouseAmountForSway = 0.2f; ///< Camera input up to this gives no camera sway.
};

/// How a weapon is held in one view. Held as `Shared`: the weapon and the body IK both write to it.
struct IKWeaponInfo {
    // Basic poses.
    Ref<SceneObject> weapon; ///< The weapon object, filled before the first frame.
    Ref<Transform> aimPosition;
    Ref<Transform> walkPosition; ///< In the hands, not aimed.
    Ref<Transform> keepPosition; ///< In the holster.
    Ref<Transform> aimRecoilPosition;
    Ref<Transform> walkRecoilPosition;
    bool hideCursorOnAming = false;

    // Pulled back when the muzzle's ray meets a surface.
    bool checkSurfaceCollision = false;
    float collisionRayDistance = 0.54f; ///< Metres.
    float collisionMovementSpeed = 10;  ///< Shares of the way a second.
    Ref<Transform> surfaceCollisionPosition;
    Ref<Transform> surfaceCollisionRayPosition; ///< The ray leaves along its forward axis.
    bool hideCursorOnCollision = false;
    Ref<Transform> lowerWeaponPosition; ///< First person, while the manager carries weapons low.

    // Sway and run.
    bool useSwayInfo = true;
    bool useRunPosition = false;
    float runMovementSpeed = 10; ///< Shares of the way a second.
    Ref<Transform> runPosition;
    bool hideCursorOnRun = false;
    bool useRunSwayInfo = false; ///< Read by nothing.

    // Jumps.
    bool useJumpPositions = false;
    Ref<Transform> jumpStartPosition;
    Ref<Transform> jumpEndPosition;
    float jumpStartMovementSpeed = 3; ///< Shares of the way a second, as the two below.
    float jumpEndtMovementSpeed = 3;
    float resetJumpMovementSped = 3;
    float delayAtJumpEnd = 0.4f; ///< Seconds in the landing pose.

    // Reloading, first person.
    bool useReloadMovement = false;
    Ref<BezierSpline> reloadSpline;
    float reloadDuration = 1; ///< Seconds along the curve.
    float reloadLookDirectionSpeed = 11;

    // Field of view while running.
    bool useNewFovOnRun = false;
    float changeFovSpeed = 0;
    float newFovOnRun = 0; ///< Degrees.

    // Striking with the weapon.
    bool useMeleeAttack = false;
    Ref<Transform> meleeAttackPosition;
    float meleeAttackStartMovementSpeed = 0; ///< Shares of the way a second, as the one below.
    float meleeAttackEndMovementSpeed = 0;
    float meleeAttackEndDelay = 0; ///< Seconds at the end of the swing.
    Ref<Transform> meleeAttackRaycastPosition; ///< Origin of the hit ray in third person.
    float meleeAttackRaycastDistance = 0;     ///< Metres.
    float meleeAttackRaycastRadius = 0;       ///< Metres around the hit point.
    float meleeAttackDamageAmount = 0;
    bool useMeleeAttackShakeInfo = false;
    bool applyMeleeAtackForce = false;
    float meleeAttackForceAmount = 0; ///< Times the body's mass.
    ForceMode meleeAttackForceMode{};
    bool meleeAttackApplyForceToVehicles = false;
    float meleAttackForceToVehicles = 0; ///< Times a quarter of the vehicle's mass.
    bool useMeleeAttackSound = false;
    Asset<SoundClip> meleeAttackSurfaceSound;
    Asset<SoundClip> meleeAttackAirSound;
    bool useMeleeAttackParticles = false;
    Ref<SceneObject> meleeAttackParticles; ///< A template.

    // Editing attachments.
    bool hasAttachments = false;
    Ref<Transform> editAttachmentPosition;
    Ref<SceneObject> leftHandMesh; ///< The visible left hand, which leaves the weapon while editing.
    Ref<Transform> leftHandEditPosition;
    Ref<Transform> attachmentCameraPosition;
    Ref<Transform> leftHandParent;
    float editAttachmentMovementSpeed = 2; ///< Metres a second.
    float editAttachmentHandSpeed = 6;     ///< Metres a second.
    bool usingSecondPositionForHand = false;
    Ref<Transform> secondPositionForHand; ///< A grip that an attachment brings, such as a fore grip.

    // Sights, and the character's movement.
    bool useSightPosition = false;
    Ref<Transform> sightPosition;
    Ref<Transform> sightRecoilPosition;
    bool canRunWhileCarrying = true;
    bool canRunWhileAiming = true;
    bool useNewCarrySpeed = false;
    float newCarrySpeed = 0;
    bool useNewAimSpeed = false;
    float newAimSpeed = 0;

    // Hands, and the draw and keep paths.
    bool deactivateIKIfNotAiming = false; ///< Third person: carried, it hangs from the drawing hand's bone.
    bool placeWeaponOnWalkPositionBeforeDeactivateIK = true;
    List<Ref<Transform>> deactivateIKDrawPath;
    Ref<Transform> weaponPositionInHandForDeactivateIK;
    float drawWeaponMovementSpeed = 2; ///< Metres a second.
    float aimMovementSpeed = 0;        ///< Shares of the way a second.
    bool weaponHasRecoil = false;
    float recoilSpeed = 5;    ///< The kick takes 1 / (2 x this) seconds.
    float endRecoilSpeed = 4; ///< Likewise the return.
    bool useExtraRandomRecoil = false;
    bool useExtraRandomRecoilPosition = true;
    Vec3 extraRandomRecoilPosition; ///< Metres: x either way, y up, z back.
    bool useExtraRandomRecoilRotation = true;
    Vec3 extraRandomRecoilRotation; ///< Degrees: x up, y and z either way.
    bool useQuickDrawKeepWeapon = false;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0.5f; ///< Seconds.
    float lookDirectionSpeed = 11;
    List<Ref<Transform>> keepPath; ///< Drawn in order, kept in reverse.
    List<Shared<IKWeaponsPosition>> handsInfo;
    bool handsInPosition = false; ///< Written by the body IK.

    // Rotation point, crouching, the editor and pairs.
    bool useWeaponRotationPoint = false;
    Ref<Transform> weaponRotationPoint;
    Ref<Transform> weaponRotationPointHolder;
    Ref<Transform> weaponRotationPointHeadLookTarget;
    weaponRotationPointInfo rotationPointInfo;
    Ref<Transform> weaponPivotPoint;
    bool useCrouchPosition = false;
    Ref<Transform> crouchPosition;
    Ref<Transform> crouchRecoilPosition;
    float crouchMovementSpeed = 5; ///< Shares of the way a second.
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor;
    bool usePositionHandle = true;
    bool dualWeaponActive = false;
    bool usedOnRightHand = false;
    bool canBeUsedAsDualWeapon = false;
    dualWeaponInfo rightHandDualWeaopnInfo;
    dualWeaponInfo leftHandDualWeaponInfo;
    float changeOneOrTwoHandWieldSpeed = 5; ///< Shares of the way a second.
    bool usingWeaponAsOneHandWield = false;
    bool showSingleWeaponSettings = false;
    bool showDualWeaponSettings = false;
};

} // namespace game
