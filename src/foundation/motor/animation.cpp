// The parameters that the motor writes for the animator, and the root motion that it gets back.

#include "foundation/feedback/foot_step_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Feeds the motor's state to the animator and turns the animation's root motion back into body
// velocity. updateAnimator writes the parameters in a fixed order, because its steps share fields:
// writeForward may double forwardAmount before writeJump reads it, and writeTurn settles
// tankModeActive for the steps after it. writeStrafeAxes also leaves currentLockedInput for
// noRootVelocity and for the ground check. In the other direction, onRootMotion takes the
// animation's displacement as velocity, or a speed chosen from the movement settings when root
// motion is off.
constexpr float damping = 0.1f; // seconds

} // namespace

// motor::AnimationSettings and root motion.
CONCERN(playerController,
        FIELDS(usingAnimator, usingAnimatorInFirstMode, (inputLerpSpeed, "s", 0), (strafeLerpSpeed, "s", 0),
               defaultStrafeWalkSpeed, defaultStrafeRunSpeed, (baseLayerIndex, "", 0), runCycleLegOffset,
               useRootMotionActive, (noRootWalkMovementSpeed, "m/s"), (noRootRunMovementSpeed, "m/s"),
               (noRootSprintMovementSpeed, "m/s"), (noRootCrouchMovementSpeed, "m/s"),
               (noRootWalkStrafeMovementSpeed, "m/s"), (noRootRunStrafeMovementSpeed, "m/s")),
        STATE(applyRootMotionAlwaysActive, actionActive, characterVelocity, currentVelocityChangeMagnitude),
        METHODS(setAnimatorState, checkAnimatorIsEnabled, overrideOnGroundAnimatorValue,
                setApplyRootMotionAlwaysActiveState, setUseRootMotionActiveState, setOriginalUseRootMotionActiveState));

void playerController::updateAnimator() {
    // Root motion normally needs ground, so that an animation can't drive the body through a jump;
    // applyRootMotionAlwaysActive lifts that limit.
    animator->applyRootMotion = applyRootMotionAlwaysActive || (useRootMotionActive && playerOnGround);
    writeForward();
    writeTurn();
    writeModes();
    writeStrafeAxes();
    // Has to follow the writes above, since it overwrites their Forward and Turn with zero.
    if (isFlying()) stopAnimatorSteering();
    writeJump();

    animator->speed = playerOnGround && moveInput != Vec3::zero ? animSpeedMultiplier : 1;
    if (regularMovementOnBulletTime) animator->speed *= getCurrentScaleTime();
}

void playerController::writeForward() {
    // Doubles the field in place, so forwardAmount must be computed anew before each call;
    // otherwise 1 would grow to 2, then 4.
    if (running && sprintEnabled) forwardAmount *= 2;
    // The 0.2 s of grace bridges the moment after lastTimeCheckToKeepWeapon, so Forward doesn't
    // drop to zero between shots.
    const bool firesOnTheRun = usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting ||
                               Clock::now() < lastTimeCheckToKeepWeapon + 0.2f;
    if (!playerIsAiming || isOnViewPlane() || (!lookInCameraDirectionActive && firesOnTheRun))
        animator->setFloat("Forward", forwardAmount, damping, stepTime);
    else
        animator->setFloat("Forward", 0);
}

void playerController::writeTurn() {
    // Narrower than isTankModeActive(): aiming suspends the mode, and writeModes and
    // writeStrafeAxes go by this field.
    tankModeActive = isTankModeActive() && !playerIsAiming && tankModeCurrentlyEnabled;
    if (isTankModeActive()) {
        if (!playerIsAiming) return animator->setFloat("Turn", 0);
        if (isMoving) turnAmount = 0;
    } else {
        const bool waitsForInput = lookAlwaysInCameraDirection && lookOnlyIfMoving && !playerIsAiming;
        if (strafeModeActive && (waitsForInput || playerUsingInput)) {
            turnAmount = 0;
            lastTimePlayerUserInput = Clock::now();
        }
        // The input eases out after a strafe, and must not read as a turn meanwhile.
        if (!isPlayerMoving(0)) lastTimePlayerUserInput = 0;
        // Here the stamp works as a flag and not as a timer: it is non-zero from a strafe with
        // input until the input has fully eased out.
        if (lastTimePlayerUserInput > 0) turnAmount = 0;
    }
    animator->setFloat("Turn", turnAmount, damping, stepTime);
}

void playerController::writeModes() {
    if (isPlayerMoving(0)) lastTimeInput = Clock::now();
    // Turns true half a second after the last input, so a short gap between two key presses
    // doesn't count as a stop.
    animator->setBool("Last Time Input Pressed", Clock::now() > lastTimeInput + 0.5f);
    animator->setBool("OnGround", animatorSeesGround());
    animator->setBool("Crouch", crouching);
    animator->setBool("Strafe Mode Active", strafeModeActive && !isOnViewPlane());
    animator->setBool("Moving", isMoving);
    animator->setBool("Movement Input Active", playerUsingInput);
    animator->setBool("Movement Relative To Camera", movesRelativeToLockedCamera());
    animator->setBool("Carrying Weapon", weaponsManager && weaponsManager->isUsingWeapons());
    animator->setBool("Aiming Mode Active",
                      playerIsAiming && !usingFreeFireMode && !checkToKeepWeaponAfterAimingWeaponFromShooting);

    if (lockedCameraActive) scrollModeActive = !isPlayerMovingOn3dWorld();
    const float currentMovementID = playerIsAiming ? 1 : 0;
    // Scroll mode wins over tank mode when both are on. The value is damped, so a change from 0 to
    // 2 passes through 1 on its way.
    const float currentPlayerModeID = scrollModeActive ? 2 : tankModeActive ? 1 : 0;
    animator->setFloat("Movement ID", currentMovementID, damping, stepTime);
    animator->setFloat("Player Mode ID", currentPlayerModeID, damping, stepTime);
}

bool playerController::animatorSeesGround() {
    // The override expires when it is read, so it needs no timer of its own.
    if (Clock::now() > lastTimeOverrideOnGroundAnimator + overrideOnGrounDuration)
        overrideOnGroundAnimatorValueActive = false;
    // Flight counts as ground for the animator, although checkOnGround holds playerOnGround false
    // then. This keeps the airborne pose out of flight.
    return playerOnGround || isFlying() || overrideOnGroundAnimatorValueActive;
}

// A new call restarts the clock and replaces the duration, even with a shorter one.
void playerController::overrideOnGroundAnimatorValue(float newOverrideOnGrounDuration) {
    overrideOnGroundAnimatorValueActive = true;
    overrideOnGrounDuration = newOverrideOnGrounDuration;
    lastTimeOverrideOnGroundAnimator = Clock::now();
}

void playerController::writeStrafeAxes() {
    float currentHorizontalValue = horizontalInput;
    float currentVerticalValue = verticalInput;
    if (movesRelativeToLockedCamera()) {
        const Ref<Transform> view = currentLockedCameraTransform ? currentLockedCameraTransform : playerCameraTransform;
        // A direction in world space, already scaled by walkSpeed. chooseAdherence divides that
        // scale out again, so the two must agree.
        currentLockedInput = (verticalInput * view->forward() + horizontalInput * view->right()) * walkSpeed;
        // The animator's axes are relative to the body. If the character faces the view's right
        // and forward is pressed at walkSpeed 1, Horizontal becomes -1: a step to its left.
        const Vec3 lockedMove = object->directionToLocal(currentLockedInput);
        currentHorizontalValue = lockedMove.x;
        currentVerticalValue = lockedMove.z;
    } else if (tankModeActive) {
        // Running doubles the input. Otherwise walkSpeed caps it from above, which leaves backward
        // input untouched: min(-1, 0.5) is -1.
        currentVerticalValue = running && sprintEnabled ? verticalInput * 2 : std::min(verticalInput, walkSpeed);
    }
    animator->setFloat("Horizontal", currentHorizontalValue, inputLerpSpeed, stepTime);
    animator->setFloat("Vertical", currentVerticalValue, inputLerpSpeed, stepTime);

    currentMovementSpeed = strafeModeActive && running ? defaultStrafeRunSpeed : defaultStrafeWalkSpeed;
    animator->setFloat("Movement Speed", currentMovementSpeed, strafeLerpSpeed, stepTime);
}

void playerController::writeJump() {
    // Finds which leg leads from the place in the run cycle: a time of 0.8 with an offset of 0.4
    // wraps to 0.2, in the first half, so the sign is positive.
    const float cycle = repeat(animator->normalizedTime(baseLayerIndex) + runCycleLegOffset, 1);
    const float leg = cycle < 0.5f ? forwardAmount : -forwardAmount;
    // On the ground the leg is kept up to date and Jump isn't written, so a take-off starts from
    // the leg of the last stride.
    if (playerOnGround) return animator->setFloat("JumpLeg", leg);

    // Damped values in the air advance by half a step and so take about twice as long to settle.
    const float halfStep = stepTime / 2;
    const bool floating = isPlayerOnFFOrZeroGravityModeOn();
    if (gravityPowerActive || floating)
        animator->setFloat("Jump", 0);
    else
        animator->setFloat("Jump", dot(mainRigidbody->velocity(), object->up()), damping, halfStep);

    if (floating) {
        // Zero means that no leg is chosen yet. Once chosen, it eases toward 1 or -1 by its own
        // sign and doesn't swap legs while floating.
        if (currentJumpLeg == 0) currentJumpLeg = leg;
        currentJumpLeg = lerp(currentJumpLeg, sign(currentJumpLeg), halfStep);
        animator->setFloat("JumpLeg", currentJumpLeg);
    }
    if (gravityPowerActive) animator->setFloat("JumpLeg", currentJumpLeg, damping, halfStep);
}

// Writes without damping, so both values drop at once instead of fading.
void playerController::stopAnimatorSteering() {
    if (!usingAnimator) return;
    animator->setFloat("Forward", 0);
    animator->setFloat("Turn", 0);
}

void playerController::checkAnimatorIsEnabled(bool state) {
    if (!usingAnimatorInFirstMode) setAnimatorState(!state);
    // Read back from the animator instead of derived from state, since the line above may have
    // left it alone. The field then selects air speeds and ground adherence elsewhere in the
    // motor.
    usingAnimator = animator->isEnabled();
    if (stepManager) stepManager->changeFootStespType(usingAnimator);
}

void playerController::setAnimatorState(bool state) { animator->setEnabled(state); }

Ref<Transform> playerController::getCharacterHumanBone(HumanBone boneToFind) const {
    return animator->bone(boneToFind);
}

void playerController::onRootMotion(const RootMotion& motion) {
    if (!usingAnimator || gravityPowerActive) return;
    // Rotation is taken even in the air; only the velocity below needs ground or an action.
    object->setRotation(motion.rotation);
    // A frame time of zero, as in a paused game, would divide by zero below.
    if ((!playerOnGround && !actionActive) || Clock::frameTime() == 0) return;

    // Displacement over frame time gives speed: 0.05 m in a frame of 0.02 s is 2.5 m/s.
    characterVelocity = useRootMotionActive || actionActive
                            ? motion.displacement * moveSpeedMultiplier / Clock::frameTime()
                            : noRootVelocity();
    // An action may lift the body but not press it down along the world's y axis.
    if (actionActive) characterVelocity.y = std::max(characterVelocity.y, 0.f);
    mainRigidbody->setVelocity(characterVelocity);
    currentVelocityChangeMagnitude = characterVelocity.length();
}

Vec3 playerController::noRootVelocity() {
    // For 0.2 s after lastTimeGround the target is zero, so the character loses pace after a
    // landing before it speeds up again.
    const float currentNoRootMovementSpeed = Clock::now() < lastTimeGround + 0.2f ? 0 : chooseNoRootSpeed();
    lerpNoRootMovementSpeed =
        lerp(lerpNoRootMovementSpeed, currentNoRootMovementSpeed, getCurrentDeltaTime() * noRootRunMovementSpeed);
    if (!movesRelativeToLockedCamera()) return moveInput * lerpNoRootMovementSpeed;
    // The clamp uses the target speed and not the eased one, so a target of zero stops this path
    // at once, while the path above slows gradually.
    return clampLength(currentLockedInput * lerpNoRootMovementSpeed, currentNoRootMovementSpeed);
}

float playerController::chooseNoRootSpeed() const {
    // A sharp turn costs speed: at currentMovementSpeed 1 and turnAmount 0.5, a run of 5 m/s
    // becomes 4.5. Strafing doesn't turn the body into its path and loses nothing.
    const float lostInTurn = strafeModeActive ? 0 : currentMovementSpeed * std::abs(turnAmount);
    if (crouching) return noRootCrouchMovementSpeed - lostInTurn;
    if (strafeModeActive) return running ? noRootRunStrafeMovementSpeed : noRootWalkStrafeMovementSpeed;
    if (running) return noRootSprintMovementSpeed - lostInTurn;
    if (walkSpeed < 0.5f) return noRootWalkMovementSpeed - lostInTurn;
    // walkSpeed is at least 0.5 here because of the line above, so the division can't meet zero
    // and at most doubles the walking speed.
    if (forwardAmount < 0.5f) return noRootWalkMovementSpeed / walkSpeed - lostInTurn;
    return walkSpeed * noRootRunMovementSpeed - lostInTurn;
}

} // namespace game
