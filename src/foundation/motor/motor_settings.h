#pragma once

// The motor's settings, a record for each concern. `playerController` derives from them all, so callers keep the
// flat names that scenes spell, and each record is listed in the .cpp of its concern.

#include "game.h"

namespace game::motor {

/// Walking, its speed increase and the sprint values. services.cpp.
struct WalkSettings {
    float walkSpeed = 1; ///< Scale of the move vector, 0..1; also bounds the forward amount in a free view.
    bool increaseWalkSpeedEnabled = false; ///< The speed-increase input is honoured.
    float increaseWalkSpeedValue = 1;      ///< The walk speed while the increase is on.
    /// The increase lasts while held; otherwise each press toggles it.
    bool holdButtonToKeepIncreasedWalkSpeed = false;
    bool canRunThirdPersonActive = true;
    bool sprintEnabled = true;           ///< Running doubles "Forward".
    bool changeCameraFovOnSprint = true; ///< Running widens the third-person field of view.
    bool shakeCameraOnSprintThirdPerson = true;
    std::string sprintThirdPersonCameraShakeName = "Sprint Shake"; ///< The camera shake state while running.
    bool useSecondarySprintValues = true;                          ///< Running swaps in the four values below.
    float sprintVelocity = 1;                                      ///< Both speed multipliers while running.
    float sprintJumpPower = 15;                                    ///< Metres a second.
    float sprintAirSpeed = 20; ///< Metres a second; also the air speed without an animator.
    float sprintAirControl = 4;
    float moveSpeedMultiplier = 1.5f; ///< Scales root motion. The start sets it to 1.2.
    float animSpeedMultiplier = 1.5f; ///< The animator's speed while moving on the ground. Likewise.
};

/// Turning the body and facing the view. steering.cpp.
struct TurnSettings {
    float stationaryTurnSpeed = 180;    ///< Turn rate standing still.
    float movingTurnSpeed = 200;        ///< Turn rate at full forward amount.
    float autoTurnSpeed = 2;            ///< Toward the view, beyond the threshold angle.
    float aimTurnSpeed = 10;            ///< Toward the view, within it.
    float thresholdAngleDifference = 5; ///< Between body and view, under which the body does not turn to the view.
    bool rotateDirectlyTowardCameraOnStrafe = false;     ///< Keep the turn amount at 0 while facing the view.
    bool lookAlwaysInCameraDirection = false;            ///< Face the view on the ground.
    bool lookInCameraDirectionIfLookingAtTarget = false; ///< Face the view while the camera is locked on a target.
    bool lookOnlyIfMoving = false;               ///< With `lookAlwaysInCameraDirection`: only while moving or aiming.
    bool lookInCameraDirectionOnFreeFire = true; ///< Face the view also while firing without aiming.
    bool canMoveWhileAimFirstPerson = true;
    bool canMoveWhileAimThirdPerson = true;
    bool canMoveWhileAimLockedCamera = true;
    float tankModeRotationSpeed = 0;             ///< Scales the turn rate under tank controls.
    bool crouchVerticalInput2_5dEnabled = false; ///< In 2.5D movement, down crouches and up stands.
};

/// The ground check, slopes and stairs. Its rays start one metre above the feet. ground_check.cpp.
struct GroundSettings {
    LayerMask layer;       ///< What the ground rays, the landing marker and the standing-up test hit.
    float rayDistance = 0; ///< Length of the ground ray.
    // Speeds at which the body is pulled onto flat ground, slopes and stair steps.
    float regularGroundAdherence = 5;
    float slopesGroundAdherence = 1;
    float stairsGroundAdherence = 8;
    float noAnimatorSlopesGroundAdherence = 2;
    float noAnimatorStairsGroundAdherence = 2;
    bool useMaxWalkSurfaceAngle = false;
    float maxWalkSurfaceAngle = 0; ///< To the up normal; steeper surfaces are not ground.
    // How far ahead, times the move vector, the forward, slope and step rays start.
    float maxRayDistanceRange = 0.5f;
    float maxSlopeRayDistance = 0.5f;
    float maxStairsRayDistance = 0.5f;
    bool checkForStairAdherenceSystem = false; ///< Look for stair markers under the step ray.
    // Step heights that count as a stair step.
    float stairsMaxValue = 0.25f;
    float stairsMinValue = 0.2f;
    bool checkStairsWithInclination = false; ///< Accept steps on surfaces inclined within the two angles below.
    float minStairInclination = -10;
    float maxStairInclination = 10;
    bool useMaxAngleToCheckOnGroundStateZGFF = false;
    float maxAngleToChekOnGroundStateZGFF = 0; ///< Floating, land only on surfaces within this angle.
};

/// Crouching, by hand and under low obstacles. ground_check.cpp.
struct CrouchSettings {
    float capsuleHeightOnCrouch = 1;
    bool useAutoCrouch = false;
    float raycastDistanceToAutoCrouch = 0; ///< Length of both auto-crouch rays.
    Ref<Transform> autoCrouchRayPosition;  ///< Where the way must be free...
    Vec3 secondRaycastOffset;              ///< ...and from there to where it must be barred.
    LayerMask layerToCrouch;
};

/// Jumps, slowed falls and fall damage. air.cpp.
struct JumpSettings {
    float jumpPower = 12;               ///< Upward speed of a jump and of a double jump.
    float readyToJumpTime = 0.25f;      ///< On the ground after the last step in the air, before the next jump.
    float readyToDoubleJumpTime = 0.2f; ///< After the jump, before a double jump is taken.
    bool enabledRegularJump = false;    ///< The jump input asks for a jump.
    bool enabledDoubleJump = false;
    int maxNumberJumpsInAir = 0;         ///< Double jumps in one flight.
    bool canJumpActive = true;           ///< Jumping is allowed at all.
    bool holdJumpSlowDownFall = false;   ///< Holding the jump input slows the fall.
    float slowDownGravityMultiplier = 0; ///< The gravity factor while the fall is slowed.
    bool damageFallEnabled = false;
    float maxTimeInAirDamage = 0;      ///< Shorter falls are harmless.
    float fallindDamageMultiplier = 0; ///< Fall damage is the air time times the landing speed times this.
    bool callEventOnFallDamage = false;
    float minDamageToCallFunction = 0; ///< The least fall damage that runs `eventOnFallDamage`.
    EventList eventOnFallDamage;
};

/// Moving through the air, and the motor's gravity. air.cpp.
struct AirSettings {
    float airSpeed = 6;   ///< Horizontal speed of the jump and of air control.
    float airControl = 2; ///< How fast the velocity follows the air move.
    float noAnimatorAirSpeed = 11;
    float gravityForce = -9.8f;  ///< Along the character's up.
    float gravityMultiplier = 2; ///< The part above 1 is a further force, whatever the mass.
};

/// The air dash. air.cpp.
struct DashSettings {
    bool airDashEnabled = false;
    float airDashForce = 20;              ///< Impulse per unit of mass.
    float airDashColdDown = 0.5f;         ///< Between dashes.
    bool resetGravityForceOnDash = false; ///< Stop the body first.
    bool pauseGravityForce = false;
    float gravityForcePausedTime = 1; ///< How long a dash pauses the motor's gravity.
    bool useDashLimit = false;
    int dashLimit = 0; ///< In one flight.
    // A kick of the field of view on a dash: its angle, and how fast it is reached.
    bool changeCameraFovOnDash = false;
    float cameraFovOnDash = 0;
    float cameraFovOnDashSpeed = 0;
};

/// The landing marker. air.cpp.
struct LandMarkSettings {
    bool useLandMark = false;
    Ref<SceneObject> landMark;
    Ref<Transform> landMark1; ///< Two rings that spin against each other.
    Ref<Transform> landMark2;
    float maxLandDistance = 0;                ///< Length of the marker's ray.
    float minDistanceShowLandMark = 0;        ///< Nearer ground shows no marker.
    bool useGravityDirectionLandMark = false; ///< In zero gravity, mark what the view points at...
    Ref<Transform> forwardSurfaceRayPosition; ///< ...from here in third person...
    float maxDistanceToAdjust = 0;            ///< ...this far.
};

/// Zero gravity (ZG) and free floating (FF). flight.cpp.
struct FloatingSettings {
    float zeroGravityMovementSpeed = 0;
    float zeroGravityControlSpeed = 0;       ///< How fast the velocity follows the move.
    float zeroGravityLookCameraSpeed = 0;    ///< How fast the body turns to the view.
    float zeroGravitySpeedMultiplier = 1.4f; ///< The speed boost.
    bool pauseCheckOnGroundStateZG = false;  ///< Leaving the ground suspends the ground check.
    bool pushPlayerWhenZeroGravityModeIsEnabled = false;
    float pushZeroGravityEnabledAmount = 0; ///< Along up, when zero gravity starts.
    bool canMoveVerticallyOnZeroGravity = false;
    bool canMoveVerticallyAndHorizontalZG = false; ///< Up and down together with the horizontal move.
    float freeFloatingMovementSpeed = 0;
    float freeFloatingControlSpeed = 0;
    float freeFloatingSpeedMultiplier = 1.4f;
    bool pauseCheckOnGroundStateFF = false;
    float pushFreeFloatingModeEnabledAmount = 0; ///< Along up, when free floating starts.
    bool canMoveVerticallyOnFreeFloating = false;
    bool canMoveVerticallyAndHorizontalFF = false;
};

/// The animation parameters and root motion. animation.cpp.
struct AnimationSettings {
    bool usingAnimatorInFirstMode = false; ///< Keep the animator on in first person.
    float inputLerpSpeed = 0.4f;           ///< Damping of "Horizontal" and "Vertical".
    float strafeLerpSpeed = 0.1f;          ///< The same for "Movement Speed".
    float defaultStrafeWalkSpeed = 1;      ///< "Movement Speed" but when strafing and running.
    float defaultStrafeRunSpeed = 2;       ///< "Movement Speed" when strafing and running.
    int baseLayerIndex = 0;                ///< The animation layer whose state is read.
    float runCycleLegOffset = 0.2f;        ///< Phase of the leg cycle for "JumpLeg".
    bool useRootMotionActive = true;       ///< Move by root motion on the ground.
    // While root motion is off.
    float noRootWalkMovementSpeed = 0;
    float noRootRunMovementSpeed = 0;
    float noRootSprintMovementSpeed = 0;
    float noRootCrouchMovementSpeed = 0;
    float noRootWalkStrafeMovementSpeed = 0;
    float noRootRunStrafeMovementSpeed = 0;
};

/// Moving without an animator, as in first person. no_animator.cpp.
struct NoAnimatorSettings {
    float noAnimatorSpeed = 0; ///< Scales all of the speeds below.
    float noAnimatorWalkMovementSpeed = 0;
    float noAnimatorRunMovementSpeed = 0;
    float noAnimatorCrouchMovementSpeed = 0;
    float noAnimatorRunCrouchMovementSpeed = 0;
    float noAnimatorStrafeMovementSpeed = 0;
    float noAnimatorWalkBackwardMovementSpeed = 0;
    float noAnimatorRunBackwardMovementSpeed = 0;
    float noAnimatorCrouchBackwardMovementSpeed = 0;
    float noAnimatorRunCrouchBackwardMovementSpeed = 0;
    float noAnimatorStrafeBackwardMovementSpeed = 0;
    bool noAnimatorCanRun = false;
    bool noAnimatorCanRunBackwards = false;
    float maxVelocityChange = 0; ///< In one step.
};

} // namespace game::motor
