// Zero gravity, free floating, the jetpack and the fly mode.

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/physics/rigid_body.h"

namespace game {

// motor::FloatingSettings; the floating and flying modes.
CONCERN(playerController,
        FIELDS(zeroGravityMovementSpeed, zeroGravityControlSpeed, zeroGravityLookCameraSpeed,
               zeroGravitySpeedMultiplier, pauseCheckOnGroundStateZG, pushPlayerWhenZeroGravityModeIsEnabled,
               pushZeroGravityEnabledAmount, canMoveVerticallyOnZeroGravity, canMoveVerticallyAndHorizontalZG,
               freeFloatingMovementSpeed, freeFloatingControlSpeed, freeFloatingSpeedMultiplier,
               pauseCheckOnGroundStateFF, pushFreeFloatingModeEnabledAmount, canMoveVerticallyOnFreeFloating,
               canMoveVerticallyAndHorizontalFF, canUseSphereMode),
        STATE(zeroGravityModeOn, freeFloatingModeOn, movingVertically, movementSpeedIncreased, sphereModeActive,
              jetPackEquiped, usingJetpack, jetpackForce, jetpackAirControl, jetpackAirSpeed, flyModeActive,
              flyModeTurboActive, flyModeForce, flyModeAirControl, flyModeAirSpeed, flyModeTurboSpeed),
        METHODS(setCheckOnGrundStatePausedFFOrZGState, inputSetMoveVerticallyState,
                inputSetChangeZeroGravityMovementSpeeState, inputSetChangeFreeFloatingMovementSpeeState,
                changeZeroGravityMovementVelocity, changeFreeFloatingMovementVelocity, setZeroGravityModeOnState,
                setPushPlayerWhenZeroGravityModeIsEnabledState, setfreeFloatingModeOnState, enableOrDisableFlyModeTurbo,
                enableOrDisableSphereMode));

// Switches the character between gravity, floating and powered flight, and moves it while it
// floats or flies. The two floating modes share one path: their setters store the flag, may push
// the character off and then call settleFloatingMode, which reads that flag to decide whether the
// ground check pauses. floatInAir then blends currentVelocity toward the input at each air step.
// The jetpack and the fly mode instead push mainRigidbody with forces, using numbers handed over
// when they are switched on.
void playerController::setZeroGravityModeOnState(bool state) {
    zeroGravityModeOn = state;
    // The push goes through useJumpPlatform, which also requests a jump, so that the character
    // leaves the ground it stands on.
    if (state && pushPlayerWhenZeroGravityModeIsEnabled)
        useJumpPlatform(object->up() * pushZeroGravityEnabledAmount, ForceMode::impulse);
    settleFloatingMode(state, "Zero Gravity Mode");
}

void playerController::setfreeFloatingModeOnState(bool state) {
    // Has to be set before settleFloatingMode, which looks at both mode flags through the ground
    // check pause.
    freeFloatingModeOn = state;
    // Unlike zero gravity, this mode has no switch for the push. ForceMode::force makes it depend
    // on mass and step length, so its amount isn't comparable with the impulse used there.
    if (state) useJumpPlatform(object->up() * pushFreeFloatingModeEnabledAmount, ForceMode::force);
    playerCameraManager->changeCameraFov(false);
    settleFloatingMode(state, "Free Floating Mode");
}

void playerController::settleFloatingMode(bool state, const std::string& bodyState) {
    // Entering a mode on the ground leaves the ground check running, so the character still counts
    // as standing until it lifts off. Leaving a mode lifts the pause in any case.
    if (!state || !playerOnGround) setCheckOnGrundStatePausedFFOrZGState(state);
    // A vertical key still held from before must not carry over into the new mode.
    movingVertically = false;
    setLastTimeFalling();
    if (IKSystemManager) IKSystemManager->setIKBodyState(state, bodyState);
    setFootStepManagerState(state);
}

// Clearing works in any case, but setting needs an active mode that asks for the pause. Without
// one, a call with true leaves the flag as it was.
void playerController::setCheckOnGrundStatePausedFFOrZGState(bool state) {
    const bool modePauses =
        (zeroGravityModeOn && pauseCheckOnGroundStateZG) || (freeFloatingModeOn && pauseCheckOnGroundStateFF);
    if (!state || modePauses) checkOnGroundStatePausedFFOrZG = state;
}

// Each permission counts just for its own mode: the zero gravity option does nothing while only
// free floating is on.
bool playerController::canMoveVertically() const {
    return (zeroGravityModeOn && canMoveVerticallyOnZeroGravity) ||
           (freeFloatingModeOn && canMoveVerticallyOnFreeFloating);
}

void playerController::inputSetMoveVerticallyState(bool state) {
    // Vertical movement is left out when play is bound to a plane, where isPlayerMovingOn3dWorld()
    // doesn't hold.
    if (acceptsInput() && canMoveVertically() && isPlayerMovingOn3dWorld()) movingVertically = state;
}

void playerController::inputSetChangeZeroGravityMovementSpeeState(bool state) {
    if (acceptsInput() && zeroGravityModeOn) changeZeroGravityMovementVelocity(state);
}

void playerController::inputSetChangeFreeFloatingMovementSpeeState(bool state) {
    if (acceptsInput() && freeFloatingModeOn) changeFreeFloatingMovementVelocity(state);
}

// Switching off returns the multiplier to 1, the plain speed, so repeated calls can't stack the
// boost. The camera's field of view follows the same value.
void playerController::changeZeroGravityMovementVelocity(bool value) {
    currentZeroGravitySpeedMultiplier = value ? zeroGravitySpeedMultiplier : 1;
    playerCameraManager->changeCameraFov(value);
    movementSpeedIncreased = value;
}

// Keeps its own multiplier but shares movementSpeedIncreased with zero gravity, so that flag tells
// of the latest change in either mode.
void playerController::changeFreeFloatingMovementVelocity(bool value) {
    currentFreeFloatingSpeedMultiplier = value ? freeFloatingSpeedMultiplier : 1;
    playerCameraManager->changeCameraFov(value);
    movementSpeedIncreased = value;
}

void playerController::floatInAir() {
    Vec3 secondaryMoveInput = moveInput;
    if (movingVertically) {
        const bool canMoveVerticallyAndHorizontal = (zeroGravityModeOn && canMoveVerticallyAndHorizontalZG) ||
                                                    (freeFloatingModeOn && canMoveVerticallyAndHorizontalFF);
        // The vertical axis now drives up and down, so its forward part is dropped and just the
        // sideways part is rebuilt. Where both are allowed, the same axis moves the character
        // forward and up at once.
        if (!canMoveVerticallyAndHorizontal)
            secondaryMoveInput = mainCameraTransform->right() * horizontalInput * walkSpeed;
        secondaryMoveInput += playerCameraTransform->up() * verticalInput * walkSpeed;
    }
    const auto follow = [&](float speed, float control) {
        // Blends the whole velocity, unlike steerInAir, which preserves speed along up. Without
        // input the character therefore slows to rest in every direction, including a fall it
        // brought along.
        currentVelocity = lerp(currentVelocity, secondaryMoveInput * speed, stepTime * control);
    };
    // These are two separate tests, so with both modes on the velocity is blended twice in one
    // step, toward free floating last.
    if (zeroGravityModeOn)
        follow(zeroGravityMovementSpeed * currentZeroGravitySpeedMultiplier, zeroGravityControlSpeed);
    if (freeFloatingModeOn)
        follow(freeFloatingMovementSpeed * currentFreeFloatingSpeedMultiplier, freeFloatingControlSpeed);
}

// Stores the equipment and its numbers but starts no thrust; usingJetpack is a separate state.
void playerController::equipJetpack(bool state, float force, float newAirControl, float newAirSpeed) {
    jetPackEquiped = state;
    jetpackForce = force;
    jetpackAirControl = newAirControl;
    jetpackAirSpeed = newAirSpeed;
}

void playerController::applyJetpack() {
    steerInAir(jetpackAirSpeed, jetpackAirControl);
    // gravityForce is negative for a downward pull, so the minus turns the thrust upward.
    // jetpackForce is thus a multiple of the character's weight: 1 equals it, 1.5 is half as much
    // again, whatever the mass.
    mainRigidbody->addForce(object->up() * (-gravityForce * mainRigidbody->mass() * jetpackForce));
}

// Overwrites the numbers when switching off too, so a caller must pass its values again at the
// next start.
void playerController::enableOrDisableFlyingMode(bool state, float force, float newAirControl, float newAirSpeed,
                                                 float turboSpeed) {
    flyModeActive = state;
    flyModeForce = force;
    flyModeAirControl = newAirControl;
    flyModeAirSpeed = newAirSpeed;
    flyModeTurboSpeed = turboSpeed;
}

// Field of view and shake are tied to the turbo, so each call with true needs a later one with
// false to end the shake.
void playerController::enableOrDisableFlyModeTurbo(bool state) {
    flyModeTurboActive = state;
    playerCameraManager->changeCameraFov(state);
    playerCameraManager->accelerateShake(state);
    if (state)
        playerCameraManager->shakeCamera();
    else
        playerCameraManager->stopShakeCamera();
}

void playerController::applyFlyMode() {
    // Uses the camera's full direction, so looking up and pressing forward climbs. The sum isn't
    // normalized: forward and right together have a length of about 1.41 and push harder than one
    // alone.
    const Vec3 move = verticalInput * mainCameraTransform->forward() + horizontalInput * mainCameraTransform->right();
    const auto leanToward = [&](Vec3 direction, float pitch) {
        // The pitch is applied in the frame of the look rotation, so 90 degrees tips the upright
        // body until it lies along the flight direction, and 0 leaves it standing.
        const Quat target = Quat::look(direction, playerCameraTransform->up()) * Quat::euler(pitch, 0, 0);
        object->setRotation(slerp(object->rotation(), target, flyModeAirControl * stepTime));
    };
    // Opposite or absent input makes move zero, which gives Quat::look no direction to face, so
    // the last lean is kept.
    if (isMoving && move != Vec3::zero) {
        leanToward(move, 90);
        lastDirection = move;
    }
    // As the input eases off, the body rights itself while facing the way it last flew. Dropping
    // the height keeps a climb or dive from tilting it.
    if (!isPlayerMoving(0.9f) && lastDirection != Vec3::zero) leanToward(lastDirection.withY(0), 0);
    // The push is applied whether or not the body has finished turning, so steering responds
    // before the lean catches up.
    mainRigidbody->addForce(move * flyModeForce * (flyModeTurboActive ? flyModeTurboSpeed : 1));
}

void playerController::enableOrDisableSphereMode(bool state) {
    // Without the permission the call is ignored for both values of state, and the mode stays as
    // it is.
    if (canUseSphereMode) sphereModeActive = state;
}

} // namespace game
