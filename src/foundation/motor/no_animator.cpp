// The body that has no animator, as in first person: speeds from the settings, reached by changes of velocity.

#include "foundation/motor/player_controller.h"
#include "platform/physics/rigid_body.h"
#include "powers/controller/other_powers.h"

namespace game {

// motor::NoAnimatorSettings.
CONCERN(playerController,
        FIELDS(noAnimatorSpeed, noAnimatorWalkMovementSpeed, noAnimatorRunMovementSpeed, noAnimatorCrouchMovementSpeed,
               noAnimatorRunCrouchMovementSpeed, noAnimatorStrafeMovementSpeed, noAnimatorWalkBackwardMovementSpeed,
               noAnimatorRunBackwardMovementSpeed, noAnimatorCrouchBackwardMovementSpeed,
               noAnimatorRunCrouchBackwardMovementSpeed, noAnimatorStrafeBackwardMovementSpeed, noAnimatorCanRun,
               noAnimatorCanRunBackwards, (maxVelocityChange, "m/s")));

// Works out the velocity the body should have and applies only the difference, at most
// maxVelocityChange in a step. With a wanted speed of 4, a body at 1 and a limit of 2, this step
// adds 2 and the next one, if nothing else acts, the last 1. onStep calls this before
// checkOnGround, so playerOnGround still holds the result of an earlier check.
void playerController::moveWithoutAnimator() {
    Vec3 noAnimatorCurrentForce;
    if (playerOnGround) {
        // With no movement the target is zero, so the body is braked under the same limit instead
        // of stopping at once.
        if (!isMoving) moveInput = Vec3::zero;
        chooseNoAnimatorSpeed();
        noAnimatorCurrentForce =
            projectOnPlane(moveInput * noAnimatorSpeed * noAnimatorCurrentMovementSpeed, object->up());
    } else {
        // Keeps the speed along the character's up, which onStep has read into currentVelocity;
        // with the move alone as target, the change would brake jumps and falls.
        noAnimatorCurrentForce = moveInput * noAnimatorAirSpeed + project(currentVelocity, object->up());
    }
    velocityChange = clampLength(noAnimatorCurrentForce - mainRigidbody->velocity(), maxVelocityChange);
    mainRigidbody->addForce(velocityChange, ForceMode::velocityChange);
    currentVelocity = mainRigidbody->velocity();
    currentVelocityChangeMagnitude = currentVelocity.length();
}

// Picks one speed from gait and direction, running before crouching before diagonal movement. A
// vertical input of 0 counts as ahead, so a purely sideways move gets a forward speed.
void playerController::chooseNoAnimatorSpeed() {
    const bool ahead = verticalInput >= 0;
    float& speed = noAnimatorCurrentMovementSpeed;
    if (running) {
        // A run that is not permitted is ended here and no speed is chosen, so this step still
        // uses the one from before. The run is ended through powersManager where there is one.
        if (!noAnimatorCanRun || (!ahead && !noAnimatorCanRunBackwards))
            powersManager ? powersManager->stopRun() : setRunnningState(false);
        else if (crouching)
            speed = ahead ? noAnimatorRunCrouchMovementSpeed : noAnimatorRunCrouchBackwardMovementSpeed;
        else
            speed = ahead ? noAnimatorRunMovementSpeed : noAnimatorRunBackwardMovementSpeed;
    } else if (crouching) {
        // Crouching is tested before the diagonal case, so a crouched diagonal move keeps the
        // crouch speed.
        speed = ahead ? noAnimatorCrouchMovementSpeed : noAnimatorCrouchBackwardMovementSpeed;
    } else if (isPlayerMovingHorizontal(0.5f) && isPlayerMovingVertical(0.5f)) {
        // The strafe speeds need both axes in use; a move along one axis falls through to the walk
        // speeds.
        speed = ahead ? noAnimatorStrafeMovementSpeed : noAnimatorStrafeBackwardMovementSpeed;
    } else {
        speed = ahead ? noAnimatorWalkMovementSpeed : noAnimatorWalkBackwardMovementSpeed;
    }
}

// Scales the value remembered at the start, not the current one, so calls do not compound: from 4,
// a factor of 1.5 gives 6, and a later 0.5 gives 2, not 3. With setOriginalValue the factor is
// ignored and 4 returns. The setters below follow the same rule, and all of them need
// rememberStartValues to have run.
void playerController::setNoAnimatorWalkMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorWalkMovementSpeed = originalNoAnimWalkMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorRunMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorRunMovementSpeed = originalNoAnimRunMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorCrouchMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorCrouchMovementSpeed = originalNoAnimCrouchMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorStrafeMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorStrafeMovementSpeed = originalNoAnimStrafeMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorWalkBackwardMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorWalkBackwardMovementSpeed = originalNoAnimWalkBackwardMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorRunBackwardMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorRunBackwardMovementSpeed = originalNoAnimRunBackwardMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorCrouchBackwardMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorCrouchBackwardMovementSpeed =
        originalNoAnimCrouchBackwardMovementSpeed * (setOriginalValue ? 1 : newValue);
}

void playerController::setNoAnimatorStrafeBackwardMovementSpeed(float newValue, bool setOriginalValue) {
    noAnimatorStrafeBackwardMovementSpeed =
        originalNoAnimStrafeBackwardMovementSpeed * (setOriginalValue ? 1 : newValue);
}

// Passes the one factor to each setter, so every speed keeps its own remembered base and the
// ratios between them hold.
void playerController::setNoAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue) {
    setNoAnimatorWalkMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorRunMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorCrouchMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorStrafeMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorWalkBackwardMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorRunBackwardMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorCrouchBackwardMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorStrafeBackwardMovementSpeed(newValue, setOriginalValue);
}

// Takes effect when chooseNoAnimatorSpeed next runs: turned off during a run, it ends that run.
// With setOriginalValue, newState is ignored.
void playerController::setNoAnimatorCanRunState(bool newState, bool setOriginalValue) {
    noAnimatorCanRun = setOriginalValue ? originalNoAnimCanRun : newState;
}

} // namespace game
