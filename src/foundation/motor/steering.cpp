// From the movement axes to a move vector, and from that to the way the body faces.

#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"

namespace game {

// motor::TurnSettings; the move vector, aiming and facing the view.
CONCERN(playerController,
        FIELDS(stationaryTurnSpeed, movingTurnSpeed, autoTurnSpeed, aimTurnSpeed, (thresholdAngleDifference, "degrees"),
               rotateDirectlyTowardCameraOnStrafe, lookAlwaysInCameraDirection, lookInCameraDirectionIfLookingAtTarget,
               lookOnlyIfMoving, lookInCameraDirectionOnFreeFire, canMoveWhileAimFirstPerson,
               canMoveWhileAimThirdPerson, canMoveWhileAimLockedCamera, tankModeRotationSpeed,
               crouchVerticalInput2_5dEnabled),
        STATE(horizontalInput, verticalInput, axisValues, rawAxisValues, moveInput, currentForwardDirection,
              currentRightDirection, isMoving, playerUsingInput, aimingInFirstPerson, aimingInThirdPerson,
              playerIsAiming, usingFreeFireMode, checkToKeepWeaponAfterAimingWeaponFromShooting,
              (lastTimeCheckToKeepWeapon, "s"), lookInCameraDirection, lookInCameraDirectionActive,
              lookInCameraDirectionOnFreeFireActive, strafeModeActive, (turnAmount, "radians"), forwardAmount),
        METHODS(smoothResetPlayerControllerInput, resetPlayerControllerInput, enableOrDisableAiminig,
                enableOrDisableAimingInFirstPerson, enableOrDisableAimingInThirdPerson, setUsingFreeFireModeState,
                setCheckToKeepWeaponAfterAimingWeaponFromShootingState, setLookAlwaysInCameraDirectionState,
                setOriginalLookAlwaysInCameraDirectionState, setLookInCameraDirectionIfLookingAtTargetState,
                setLookOnlyIfMovingState, setLookInCameraDirectionState));

// axisValues starts at zero and stays there when input may not be read, but horizontalInput and
// verticalInput then keep their last values. That is what lets smoothResetPlayerControllerInput
// fade them out: a frame that does read the keys overwrites whatever the fade had reached.
void playerController::readAxes() {
    axisValues = Vec2::zero;
    if (canMove && !usedByAI && !playerNavMeshEnabled && playerInput) {
        axisValues = playerInput->getPlayerMovementAxis("keys");
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
    }
    // The raw axes follow a looser rule than the ones above: AI and nav mesh control do not stop
    // them from being read. On those paths followNavigation writes its own rawAxisValues.
    if (!canMove)
        rawAxisValues = Vec2::zero;
    else if (playerInput)
        rawAxisValues = playerInput->getPlayerRawMovementAxis();
}

// Turns the inputs into a world-space moveInput no longer than 1. The direction choosers run first
// because they may also zero horizontalInput and verticalInput, which the product below then picks
// up.
void playerController::updateMoveInput() {
    if (usedByAI || playerNavMeshEnabled) {
        followNavigation();
    } else {
        if (lockedCameraActive)
            chooseLockedDirections();
        else
            chooseFreeDirections();
        // Must come after both choosers, since each of them writes the directions. They still run
        // under an override, so their input resets while aiming keep working.
        if (overrideMainCameraTransformActive) takeDirections(overrideMainCameraTransform, overrideMainCameraTransform);
        moveInput = (verticalInput * currentForwardDirection + horizontalInput * currentRightDirection) * walkSpeed;
    }
    isMoving = isPlayerMoving(0.1f);
    // walkSpeed is applied before this limit. Full input on two perpendicular axes has length
    // 1.41: at a walkSpeed of 1 it is cut to 1, while at 0.5 it is 0.71 and passes unchanged.
    moveInput = clampLength(moveInput, 1);
}

// Here the move vector comes first and the axes are derived from it, the reverse of the player's
// path. While aiming, all movement is reported as forward input: a navMeshMoveInput of (0.6, 0,
// 0.8) at walkSpeed 1 gives horizontal 0 and vertical 1, otherwise 0.6 and 0.8.
void playerController::followNavigation() {
    // chooseLockedDirections does not run on this path, yet steerOn2_5dWorld needs the locked
    // camera's right axis.
    if (playerNavMeshEnabled) currentLockedCameraTransform = playerCameraManager->lockedMainCameraTransform;
    axisValues = {navMeshMoveInput.x, navMeshMoveInput.z};
    rawAxisValues = axisValues.normalized();
    moveInput = navMeshMoveInput * walkSpeed;
    horizontalInput = playerIsAiming ? 0 : moveInput.x;
    verticalInput = playerIsAiming ? moveInput.length() : moveInput.z;
}

// Starts from the locked camera's axes and lets special cases replace them. Tank controls win over
// looking at a target, because only one of the two branches runs.
void playerController::chooseLockedDirections() {
    currentLockedCameraTransform = playerCameraManager->lockedMainCameraTransform;
    takeDirections(currentLockedCameraTransform, currentLockedCameraTransform);
    if (!isPlayerMovingOn3dWorld()) {
        // With a zero forward direction, vertical input adds nothing to moveInput, so movement
        // stays on the camera's right axis. The early return also keeps the aiming reset and tank
        // controls out of 2.5D.
        currentForwardDirection = Vec3::zero;
        return;
    }
    if (playerIsAiming && !canMoveWhileAimLockedCamera) resetPlayerControllerInput();
    if (useTankControls)
        takeDirections(object, object);
    else if (playerCameraManager->isPlayerLookingAtTarget())
        takeDirections(playerCameraTransform, mainCameraTransform);
}

// Free camera: forward comes from playerCameraTransform and right from mainCameraTransform. Just
// after a locked camera, the old view's directions are kept so that a held stick does not suddenly
// mean another direction.
void playerController::chooseFreeDirections() {
    const bool mayMoveWhileAiming = firstPersonActive ? canMoveWhileAimFirstPerson : canMoveWhileAimThirdPerson;
    if (playerIsAiming && !usingFreeFireMode && !mayMoveWhileAiming) resetPlayerControllerInput();

    if (!checkCameraDirectionFromLockedToFree) return takeDirections(playerCameraTransform, mainCameraTransform);

    const Ref<Transform> lockedView = playerCameraManager->lockedMainCameraTransform;
    takeDirections(lockedView, lockedView);
    // Leaving the locked directions takes two steps. Once the input is released and movement is
    // within 0.6, inputNotPressed is set; a new press, or movement reaching zero, then clears both
    // flags. The directions for this call are already taken, so the free camera's apply from the
    // next one.
    if (!isPlayerMoving(0.6f) && !isPlayerUsingInput()) inputNotPressed = true;
    if (inputNotPressed && (isPlayerUsingInput() || !isPlayerMoving(0)))
        inputNotPressed = checkCameraDirectionFromLockedToFree = false;
}

void playerController::takeDirections(Ref<Transform> forwardFrom, Ref<Transform> rightFrom) {
    currentForwardDirection = forwardFrom->forward();
    currentRightDirection = rightFrom->right();
}

// turnAmount is the angle from the body's forward to the move vector: local (1, 0, 0) gives about
// 1.57 and (0, 0, -1) gives about 3.14 in size. The zero test matters because atan2 returns pi
// when z is negative zero. The 2.5D step comes afterwards, as it may replace this angle.
void playerController::updateTurnAndForwardAmounts() {
    const Vec3 local = object->directionToLocal(moveInput);
    turnAmount = moveInput == Vec3::zero ? 0 : std::atan2(local.x, local.z);
    if (!isPlayerMovingOn3dWorld()) steerOn2_5dWorld();
    forwardAmount = lockedCameraActive ? local.z : clamp(local.z, -walkSpeed, walkSpeed);
}

void playerController::steerOn2_5dWorld() {
    if (horizontalInput != 0) {
        // A tap is enough to turn all the way round; under full input the move vector does the turning.
        const bool needsFinishing = std::abs(horizontalInput) != 1;
        // An input of 0.4 sets the right flag and clears the left one, and the flag outlives the
        // key press. An input of exactly 1 or -1 clears both, and zero input leaves them as they
        // are.
        rotatingPlayerIn2_5dToRight = needsFinishing && horizontalInput > 0;
        rotatingPlayerIn2_5dToRLeft = needsFinishing && horizontalInput < 0;
    }
    if (rotatingPlayerIn2_5dToRight)
        finishTurnToward(currentLockedCameraTransform->right(), rotatingPlayerIn2_5dToRight);
    if (rotatingPlayerIn2_5dToRLeft)
        finishTurnToward(-currentLockedCameraTransform->right(), rotatingPlayerIn2_5dToRLeft);
    // Aiming with input cancels an unfinished turn. This has to follow the two calls above, which
    // would otherwise write turnAmount again.
    if (playerIsAiming && horizontalInput != 0) {
        turnAmount = 0;
        rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
    }

    // Only input against the present stance counts: down while standing, up while crouching. Once
    // crouching is true, holding down no longer passes the test.
    if (crouchVerticalInput2_5dEnabled && (crouching ? verticalInput > 0 : verticalInput < 0)) crouch();
    if (isPlayerOnFFOrZeroGravityModeOn()) movingVertically = isPlayerUsingVerticalInput();
}

// The flag is passed by reference, so the turn ends itself within 5 degrees. At 90 degrees
// turnAmount becomes 1.57 and the flag stays set; at 4 degrees both are cleared.
void playerController::finishTurnToward(Vec3 direction, bool& turning) {
    const float angle = signedAngle(object->forward(), direction, object->up());
    turning = std::abs(angle) > 5;
    turnAmount = turning ? angle * degreesToRadians : 0;
}

// Handles bodies without an animator first, then the gradual turn on the ground or while aiming in
// the air, and last free floating in third person, where the body may take the view's full
// rotation, pitch included.
void playerController::faceView() {
    const Quat view = playerCameraTransform->rotation();
    if (!usingAnimator) {
        if (!characterRotatingToSurface) object->setRotation(view);
        return;
    }

    const bool floating = isPlayerOnFFOrZeroGravityModeOn();
    if (playerOnGround ? isFacingView() || lookInCameraDirection : playerIsAiming && !usingFreeFireMode && !floating)
        turnToView();

    if (!floating || firstPersonActive || playerOnGround || characterRotatingToSurface) return;
    // While floating, aiming snaps to the view and moving eases toward it. With neither, the body
    // keeps its rotation.
    if (playerIsAiming)
        object->setRotation(view);
    else if (isPlayerMovingOn3dWorld())
        object->setRotation(lerp(object->rotation(), view, zeroGravityLookCameraSpeed * stepTime));
}

// Turns the body toward the view and adjusts turnAmount to go with it. The alignment is measured
// before the body rotates and includes the view's pitch, whereas the turn itself uses only the
// direction flattened against the body's up axis, so the body does not tip over.
void playerController::turnToView() {
    const Vec3 viewForward = playerCameraTransform->forward();
    const bool aligned = angleBetween(viewForward, object->forward()) < std::abs(thresholdAngleDifference);
    // Only the combination of lookAlwaysInCameraDirection and lookOnlyIfMoving holds the body
    // still, and then only without input or aiming.
    const bool mayTurn = !(lookAlwaysInCameraDirection && lookOnlyIfMoving) || playerUsingInput || playerIsAiming;
    const Vec3 direction = projectOnPlane(viewForward, object->up()).normalized();

    if (mayTurn) {
        const float rate = aligned ? aimTurnSpeed : autoTurnSpeed;
        object->setRotation(lerp(object->rotation(), Quat::look(direction, object->up()), rate * stepTime));
    }
    if (aligned) {
        // Fades at 2 per second, so a turnAmount of 1 needs half a second to reach zero.
        turnAmount = moveToward(turnAmount, 0, 2 * stepTime);
    } else if (mayTurn) {
        constexpr float turnAmountPerDegree = 0.06f;
        const Vec3 local = object->directionToLocal(direction);
        // Adds to the present turnAmount, using the angle left after the rotation above: 30
        // degrees remaining adds 1.8.
        turnAmount += std::atan2(local.x, local.z) * radiansToDegrees * turnAmountPerDegree;
    }
    if (rotateDirectlyTowardCameraOnStrafe) turnAmount = 0;
}

// Applies turnAmount to the body unless the body is facing the view. In 3D a floating body off the
// ground is left to faceView, while in 2.5D the turn also works without gravity.
void playerController::turn() {
    if (!usingAnimator || isFacingView()) return;
    const bool canRotateOn2_5dWorld = !isPlayerMovingOn3dWorld();
    const bool canRotateOn3dWorld = !canRotateOn2_5dWorld && (!isPlayerOnFFOrZeroGravityModeOn() || playerOnGround);
    if (!canRotateOn3dWorld && !canRotateOn2_5dWorld) return;

    // The rate follows forwardAmount: speeds of 180 and 360 give 270 at 0.5. Outside tank mode the
    // step shrinks with the remaining angle, so the turn slows as it nears its goal.
    const float rate = lerp(stationaryTurnSpeed, movingTurnSpeed, forwardAmount);
    const float amount = isTankModeActive() ? horizontalInput * tankModeRotationSpeed : turnAmount;
    object->turnLocally({0, rate * amount * stepTime * 1.5f, 0});
}

// Either wish is enough, but free fire permission and standing on the ground are both required.
bool playerController::hasToLookInCameraDirection() const {
    const bool wanted = lookAlwaysInCameraDirection ||
                        (lookInCameraDirectionIfLookingAtTarget && playerCameraManager->isPlayerLookingAtTarget());
    return wanted && lookInCameraDirectionOnFreeFireActive && playerOnGround;
}

// Outside free fire, and with no weapon being kept up after it, the answer is true at once.
// Otherwise one of the two settings must allow it.
bool playerController::hasToLookInCameraDirectionOnFreeFire() const {
    return (!usingFreeFireMode && !checkToKeepWeaponAfterAimingWeaponFromShooting) || lookInCameraDirectionOnFreeFire ||
           useRelativeMovementToLockedCamera;
}

// The free fire rule limits only the aiming case; the active look state and first person count
// without it.
bool playerController::isLookingInCameraDirection() const {
    return (isPlayerAiming() && hasToLookInCameraDirectionOnFreeFire()) || lookInCameraDirectionActive ||
           firstPersonActive;
}

bool playerController::isPlayerMoving(float movingTolerance) const {
    return isPlayerMovingHorizontal(movingTolerance) || isPlayerMovingVertical(movingTolerance);
}

void playerController::resetPlayerControllerInput() { horizontalInput = verticalInput = 0; }

void playerController::smoothResetPlayerControllerInput() {
    restart(resetInputRoutine, smoothResetPlayerControllerInputRoutine());
}

// Fades both axes linearly by 2 per second, so 1 takes half a second and 0.5 a quarter. moveToward
// stops exactly at its target, which lets the loop test with a tolerance of 0. Waiting for the
// next frame spreads the steps over time.
Sequence playerController::smoothResetPlayerControllerInputRoutine() {
    while (isPlayerMoving(0)) {
        const float change = 2 * getCurrentDeltaTime();
        horizontalInput = moveToward(horizontalInput, 0, change);
        verticalInput = moveToward(verticalInput, 0, change);
        co_await nextFrame();
    }
}

} // namespace game
