// Jumps, air control, dashes, falls and the forces that others apply.

#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Turns jump, dash and slow-fall input into velocity and forces on the character. Jump and
// slow-fall presses leave flags behind, which checkJumpStart and updateAirVelocity consume later,
// so input and motion need not run in the same step. The speed being steered lives in
// currentVelocity, while gravity, dashes and platforms push mainRigidbody directly; a full stop
// therefore has to clear both. findGround ends what happens here: a ground hit resets jump,
// slowingFall and the dash count. The rest measures a fall for its damage and places a marker
// where the character would land.
constexpr float slowFallDelay = 0.2f;    // seconds after a jump
constexpr float harmlessFallSpeed = 15;  // metres a second
constexpr float landMarkSpinSpeed = 100; // degrees a second

} // namespace

// motor::JumpSettings; jumps, slowed falls and fall damage.
CONCERN(playerController,
        FIELDS((jumpPower, "m/s"), (readyToJumpTime, "s", 0), (readyToDoubleJumpTime, "s", 0), enabledRegularJump,
               enabledDoubleJump, (maxNumberJumpsInAir, "", 0), canJumpActive, holdJumpSlowDownFall,
               slowDownGravityMultiplier, damageFallEnabled, (maxTimeInAirDamage, "s", 0), fallindDamageMultiplier,
               callEventOnFallDamage, minDamageToCallFunction, eventOnFallDamage),
        STATE(jump, jumpInput, doubleJump, jumpsAmount, slowingFall, slowingFallInput, (lastTimeFalling, "s")),
        METHODS(inputJump, inputStartSlowDownFall, inputStopSlowDownFall, enableOrDisableJump,
                enableOrDisableDoubleJump, setMaxNumberJumpsInAir, setcanJumpActiveState, setLastTimeFalling));

// motor::AirSettings; the motor's gravity and the forces that others apply.
CONCERN(playerController,
        FIELDS((airSpeed, "m/s"), airControl, (noAnimatorAirSpeed, "m/s"), (gravityForce, "m/s/s"), gravityMultiplier),
        STATE(currentNormal, currentVelocity, gravityPowerActive, characterRotatingToSurface, gravityForcePaused),
        METHODS(setCurrentNormalCharacter, setGravityPowerActiveState, setGravityForcePuase, setRigidbodyVelocityToZero,
                setPlayerVelocityToZero, addExternalForce, externalForce, ejectPlayerFromVehicle));

// motor::DashSettings.
CONCERN(playerController,
        FIELDS(airDashEnabled, (airDashForce, "m/s"), (airDashColdDown, "s", 0), resetGravityForceOnDash,
               pauseGravityForce, (gravityForcePausedTime, "s", 0), useDashLimit, (dashLimit, "", 0),
               changeCameraFovOnDash, (cameraFovOnDash, "degrees"), cameraFovOnDashSpeed),
        STATE(currentNumberOfDash), METHODS(inputAirDash, doAirDash, setAirDashEnabledState));

// motor::LandMarkSettings.
CONCERN(playerController, FIELDS(useLandMark, landMark, landMark1, landMark2, (maxLandDistance, "m", 0),
                                 (minDistanceShowLandMark, "m", 0), useGravityDirectionLandMark,
                                 forwardSurfaceRayPosition, (maxDistanceToAdjust, "m", 0)));

// One press can raise two flags. jumpInput is set even in the air and waits for checkJumpStart,
// while doubleJump also needs the character to be off the ground, the delay since the last jump to
// be over and an air jump to be left.
void playerController::inputJump() {
    if (!acceptsInput() || !canJumpActive) return;
    if (enabledRegularJump) jumpInput = true;
    if (playerOnGround || gravityPowerActive || !enabledDoubleJump || isPlayerOnFFOrZeroGravityModeOn()) return;
    if (Clock::now() > lastJumpTime + readyToDoubleJumpTime && jumpsAmount < maxNumberJumpsInAir) doubleJump = true;
}

void playerController::checkJumpStart() {
    const float now = Clock::now();
    // checkOnGround renews lastTimeAir at each check made off the ground, so this counts time
    // since landing. With readyToJumpTime at 0.25, a landing at 10.0 allows the next jump after
    // 10.25, and a press made before that stays pending.
    if (!jumpInput || now <= lastTimeAir + readyToJumpTime) return;
    // With an animator the jump waits for the Grounded state, but no longer than half a second
    // past lastTimeGround, so a slow landing animation can't hold the press back for good.
    if (usingAnimator && !animator->isInState("Grounded", baseLayerIndex) && now <= lastTimeGround + 0.5f) return;

    if (stepManager) stepManager->setFootStepState("Jumping");
    playerOnGround = false;
    // Replaces the velocity instead of adding to it, so each ground jump starts at the same upward
    // speed. That speed is above jumpPower / 2, the limit under which checkOnGround looks for
    // ground again.
    currentVelocity = jumpVelocity();
    jump = true;
    jumpInput = false;
    lastJumpTime = now;
    waitTimeToSlowDown = now + slowFallDelay;
    setHeadBobState("Jump Start");
    if (weaponsManager) weaponsManager->setWeaponsJumpStartPositionState(true);
}

// The first jump assigns this and a double jump adds it. With jumpPower 6, a double jump made
// while currentVelocity falls at 4 m/s leaves 2 m/s upward.
Vec3 playerController::jumpVelocity() const {
    return moveInput * (usingAnimator ? airSpeed : noAnimatorAirSpeed) + object->up() * jumpPower;
}

// The order matters: a turn to a new surface stops everything, and gravity power or flight leaves
// before the flags are read, so a pending slow fall or double jump stays pending through them.
void playerController::updateAirVelocity() {
    if (characterRotatingToSurface) {
        setRigidbodyVelocityToZero();
        currentVelocity = Vec3::zero;
        return;
    }
    if (gravityPowerActive || isFlying()) return;

    if (isPlayerOnFFOrZeroGravityModeOn())
        floatInAir();
    else if (usingAnimator)
        steerInAir(airSpeed, airControl);

    if (std::exchange(slowingFallInput, false)) slowingFall = true;
    if (feelsGravity()) {
        // gravityForce is measured along the character's own up, so a negative value pulls toward
        // its feet however it is oriented.
        const Vec3 gravity = object->up() * gravityForce;
        // Only the part beyond normal gravity: a multiplier of 1 makes it zero and leaves the
        // plain weight.
        const Vec3 extraGravityForce = gravity * (gravityMultiplier - 1);
        mainRigidbody->addForce(gravity * mainRigidbody->mass() + extraGravityForce);
    }

    // The exchange reads and clears the flag at once, so one press gives one double jump.
    if (!std::exchange(doubleJump, false)) return;
    currentVelocity += jumpVelocity();
    jumpInput = false; // That press is spent, and must not jump again on landing.
    ++jumpsAmount;
    lastDoubleJumpTime = Clock::now();
}

void playerController::steerInAir(float speed, float control) {
    // The target keeps the current speed along up, so with a level moveInput the blend changes
    // sideways speed and leaves rise and fall alone. At stepTime 0.02 and control 2, each step
    // closes 4% of the gap.
    const Vec3 airMove = moveInput * speed + project(currentVelocity, object->up());
    currentVelocity = lerp(currentVelocity, airMove, stepTime * control);
}

void playerController::updateSlowDownWait() {
    if (!inputCanBeUsed || playerOnGround || gravityPowerActive || !holdJumpSlowDownFall) return;
    // With no double jump pending, the wait ends slowFallDelay after the last jump: one at 10.0
    // lets a press slow the fall after 10.2.
    waitTimeToSlowDown = enabledDoubleJump && doubleJump ? lastDoubleJumpTime + 1 : lastJumpTime + slowFallDelay;
}

void playerController::inputStartSlowDownFall() {
    // On the ground the wait is that of an earlier jump, and the press that starts the next would already slow it.
    if (!acceptsInput() || !holdJumpSlowDownFall || playerOnGround || Clock::now() <= waitTimeToSlowDown) return;
    // Only gravityMultiplier changes; currentGravityMultiplier keeps the value that
    // inputStopSlowDownFall puts back.
    gravityMultiplier = slowDownGravityMultiplier;
    // Handed to updateAirVelocity, which turns it into slowingFall at its next step. Presses
    // during a slowed fall add nothing.
    if (!slowingFall) slowingFallInput = true;
}

void playerController::inputStopSlowDownFall() {
    if (acceptsInput() && holdJumpSlowDownFall) gravityMultiplier = currentGravityMultiplier;
}

// These guards belong to the button. A direct call of doAirDash skips them and meets just the
// limit, the cooldown and the turn to a surface.
void playerController::inputAirDash() {
    if (!acceptsInput() || gravityPowerActive || playerOnGround) return;
    if (gravityManager && gravityManager->isSearchingSurface()) return;
    if (powersManager && powersManager->getteleportCanBeExecutedState()) return;
    doAirDash();
}

void playerController::doAirDash() {
    if (!airDashEnabled || characterRotatingToSurface || (useDashLimit && currentNumberOfDash >= dashLimit)) return;
    if (Clock::now() <= lastTimeDash + airDashColdDown) return;

    const Vec3 ahead = (firstPersonActive ? playerCameraTransform : object)->forward();
    // Clearing the fall first lets the dash set the whole velocity; otherwise a fast fall would
    // bend it downward.
    if (resetGravityForceOnDash) setRigidbodyVelocityToZero();
    // Below 0.1 the input counts as none and the dash goes where the view or body faces. Above
    // that its length scales the dash: an input of 0.5 with airDashForce 20 gives 10 m/s.
    addExternalForce((moveInput.length() < 0.1f ? ahead : moveInput) * airDashForce);
    lastTimeDash = Clock::now();

    if (pauseGravityForce) {
        // The second flag marks this pause as timed, so that endGravityPause may lift it.
        gravityForcePaused = unpauseGravityForceActive = true;
        lastTimeGravityForcePaused = Clock::now();
    }
    // findGround sets the count back to zero on a ground hit, so dashLimit applies to one stay in
    // the air.
    if (useDashLimit) ++currentNumberOfDash;
    if (changeCameraFovOnDash)
        playerCameraManager->setMainCameraFovStartAndEnd(cameraFovOnDash, playerCameraManager->getOriginalCameraFov(),
                                                         cameraFovOnDashSpeed);
}

// Ends just the pauses that doAirDash began. gravityForcePaused set without
// unpauseGravityForceActive isn't timed out here.
void playerController::endGravityPause() {
    if (unpauseGravityForceActive && Clock::now() > lastTimeGravityForcePaused + gravityForcePausedTime)
        gravityForcePaused = unpauseGravityForceActive = false;
}

void playerController::checkFallDamage() {
    if (!damageFallEnabled || gravityPowerActive || !healthManager || healthManager->isDead()) return;
    const Vec3 velocity = mainRigidbody->velocity();
    const float timeInAir = Clock::now() - lastTimeFalling;
    // Both limits must be passed: a long but slow descent does no harm, nor does a fast but short
    // drop.
    if (timeInAir <= maxTimeInAirDamage || velocity.length() <= harmlessFallSpeed) return;

    // Damage grows with time and speed together: 2 s at 20 m/s with a multiplier of 1 gives 40. It
    // is capped at the health left.
    const float amount =
        std::min(timeInAir * velocity.length() * fallindDamageMultiplier, healthManager->getCurrentHealthAmount());
    healthManager->setDamage(amount, -velocity.normalized(), rayPos(), object, object, false, false);
    // Compares the capped amount, so with 5 health left and a minimum of 10 even a deadly fall
    // doesn't raise the event.
    if (callEventOnFallDamage && amount >= minDamageToCallFunction) eventOnFallDamage();
}

void playerController::updateLandMark() {
    // An empty hit stands for "no marker", so being grounded, being unable to move and finding no
    // surface share the hiding path below.
    const RayHit hit = playerOnGround || !canMove ? RayHit{} : castLandMarkRay();
    const bool shown = hit && hit.distance >= minDistanceShowLandMark;
    landMark->setActive(shown);
    if (!shown) return;

    // The cross product of the marker's right and the normal lies in the surface, which lets the
    // marker tilt with a slope.
    const Vec3 landMarkForwardDirection = cross(landMark->right(), hit.normal);
    // The 2 cm lift keeps the marker from flickering inside the surface it lies on.
    landMark->setPose(hit.point + hit.normal * 0.02f, Quat::look(landMarkForwardDirection, hit.normal));
    landMark1->turnLocally({0, landMarkSpinSpeed * currentDeltaTime, 0});
    landMark2->turnLocally({0, -landMarkSpinSpeed * currentDeltaTime, 0});
}

/// Where a landing would be, past triggers as the ground check sees it.
RayHit playerController::castLandMarkRay() const {
    const auto castAhead = [&](Ref<Transform> from, float length) {
        return Physics::castRay(from->position(), from->forward(), length, layer, Triggers::pass);
    };
    // Without gravity a landing is where the character heads, not what is under its feet, so the
    // ray follows the view or the forward ray position.
    if (zeroGravityModeOn && useGravityDirectionLandMark)
        return castAhead(firstPersonActive ? mainCameraTransform : forwardSurfaceRayPosition, maxDistanceToAdjust);
    if (gravityManager && gravityManager->isPlayerSearchingGravitySurface())
        return castAhead(mainCameraTransform, maxLandDistance);
    return castDown(object->position(), maxLandDistance);
}

// Writes both values, because inputStopSlowDownFall restores currentGravityMultiplier and would
// otherwise bring back the old one.
void playerController::setGravityMultiplierValue(bool setOriginal, float newValue) {
    gravityMultiplier = currentGravityMultiplier = setOriginal ? originalGravityMultiplier : newValue;
}

void playerController::setGravityForceValue(bool setOriginal, float newValue) {
    gravityForce = setOriginal ? originalGravityForce : newValue;
}

void playerController::setRigidbodyVelocityToZero() { mainRigidbody->setVelocity(Vec3::zero); }

// Clears the body and the motor's own velocities together. If currentVelocity stayed, the next
// blend in steerInAir would start from the old speed.
void playerController::setPlayerVelocityToZero() {
    setRigidbodyVelocityToZero();
    currentVelocity = velocityChange = Vec3::zero;
}

void playerController::addExternalForce(Vec3 forceDireciton) {
    // Multiplying by mass cancels the mass in the impulse, so the argument is a change of speed: 5
    // adds 5 m/s to a body of any weight.
    mainRigidbody->addForce(forceDireciton * mainRigidbody->mass(), ForceMode::impulse);
}

// Just stores the force and flags it; a second call before it is used replaces the first.
void playerController::externalForce(Vec3 direction) {
    externalForceValue = direction;
    externalForceActive = true;
}

void playerController::useJumpPlatform(Vec3 direction, ForceMode forceMode) {
    // Requests a jump on top of the push, and does so even when enabledRegularJump is off.
    jumpInput = true;
    // A velocity change is meant as an exact launch speed, so what the character had before is
    // dropped first.
    if (forceMode == ForceMode::velocityChange) {
        setRigidbodyVelocityToZero();
        currentVelocity = Vec3::zero;
    }
    mainRigidbody->addForce(direction, forceMode);
}

// jumpPower also sets the limit of rising speed in checkOnGround, so a stronger platform jump
// moves that limit with it.
void playerController::useJumpPlatformWithKeyButton(bool state, float newJumpPower) {
    jumpPower = state ? newJumpPower : originalJumpPower;
}

// The force isn't scaled by mass as in addExternalForce, so a heavier character leaves more
// slowly.
void playerController::ejectPlayerFromVehicle(float force) {
    useJumpPlatform(currentNormal * force, ForceMode::impulse);
}

} // namespace game
