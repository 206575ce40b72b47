// What is under the feet, the slopes and steps ahead, and the room overhead. Every probe passes triggers: the reach of
// a pickup or a device on the motor's layers is neither ground, a step, an obstacle nor a ceiling.

#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "foundation/motor/player_controller.h"
#include "foundation/surfaces/stair_adherence_system.h"
#include "movement/ik/ik_system.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// motor::GroundSettings and the results of the ground check.
CONCERN(playerController,
        FIELDS(layer, (rayDistance, "m", 0), (regularGroundAdherence, "m/s"), (slopesGroundAdherence, "m/s"),
               (stairsGroundAdherence, "m/s"), (noAnimatorSlopesGroundAdherence, "m/s"),
               (noAnimatorStairsGroundAdherence, "m/s"), useMaxWalkSurfaceAngle, (maxWalkSurfaceAngle, "degrees"),
               maxRayDistanceRange, maxSlopeRayDistance, maxStairsRayDistance, checkForStairAdherenceSystem,
               (stairsMaxValue, "m"), (stairsMinValue, "m"), checkStairsWithInclination,
               (minStairInclination, "degrees"), (maxStairInclination, "degrees"), useMaxAngleToCheckOnGroundStateZGFF,
               (maxAngleToChekOnGroundStateZGFF, "degrees")),
        STATE(playerOnGround, checkOnGroungPaused, checkOnGroundStatePaused, checkOnGroundStatePausedFFOrZG,
              currentSurfaceBelowPlayer, hitPoint, (hitAngle, "degrees"), slopeFound, stairsFound, stairStepDetected,
              (currentGroundAdherence, "m/s")),
        METHODS(checkOnGround, setPlayerOnGroundState, setOnGroundState, setcheckOnGroundStatePausedState));

// motor::CrouchSettings.
CONCERN(playerController,
        FIELDS((capsuleHeightOnCrouch, "m"), useAutoCrouch, (raycastDistanceToAutoCrouch, "m", 0),
               autoCrouchRayPosition, secondRaycastOffset, layerToCrouch),
        STATE(crouching), METHODS(inputCrouch, crouch, scaleCapsule));

// Decides whether the character stands, keeps it on slopes and stairs, and handles crouching where
// the room overhead demands it. checkOnGround runs the chain: findGround casts below the feet and
// fills hitPoint and hitAngle, then adhereToGround moves the body toward hitPoint at a chosen
// speed. chooseAdherence may replace both fields with what lies ahead, so they must be read in
// that order. stairStepDetected lasts from one check to the next, which lets a climb continue over
// treads that a fresh probe would reject.
void playerController::checkOnGround() {
    // A paused check leaves playerOnGround and lastTimeAir as they were and forgets just the
    // surface.
    if (checkOnGroungPaused) {
        currentSurfaceBelowPlayer = nullptr;
        return;
    }
    if (gravityPowerActive || isFlying()) {
        playerOnGround = false;
    } else if (dot(mainRigidbody->velocity(), object->up()) < jumpPower / 2) { // Else it is rising from a jump.
        // Adds a further pull to a jump once it rises slower than jumpPower / 2, so it comes down
        // faster than it went up.
        if ((jump || slowingFall) && feelsGravity())
            mainRigidbody->addForce(currentNormal * gravityForce * mainRigidbody->mass());
        findGround();
        if (playerOnGround) adhereToGround();
    }
    // Stamped throughout the time off the ground, so after landing it holds the last moment in the
    // air, from which checkJumpStart counts.
    if (!playerOnGround) lastTimeAir = Clock::now();
}

void playerController::findGround() {
    // The flag is cleared first, so a miss below can return early with the character in the air.
    // The old value is needed for the floating test.
    const bool previouslyOnGround = std::exchange(playerOnGround, false);
    const RayHit hit = castDown(rayPos(), rayDistance);
    hitPoint = hit.point;
    hitAngle = angleBetween(currentNormal, hit.normal);
    currentSurfaceBelowPlayer = hit.object;
    if (!hit) return;

    // Any surface in reach resets these, even one that turns out too steep to stand on below.
    jump = slowingFall = false;
    currentNumberOfDash = 0;
    const bool floatsIn = isPlayerOnFFOrZeroGravityModeOn() && !previouslyOnGround;
    // A character floating in from the air may refuse to stand on a wall: with a limit of 30
    // degrees, a surface at 45 doesn't count. One already on the ground isn't tested.
    const bool canSetGroundState =
        !(floatsIn && useMaxAngleToCheckOnGroundStateZGFF && hitAngle >= maxAngleToChekOnGroundStateZGFF);
    // A ray that meets the edge of a step can report a steep normal, so the angle limit is waived
    // while stairs are being climbed. The flag comes from the previous check.
    const bool tooSteep = useMaxWalkSurfaceAngle && !stairStepDetected && hitAngle > maxWalkSurfaceAngle;
    setOnGroundState(canSetGroundState && !tooSteep);
}

void playerController::adhereToGround() {
    // Must come before the move below, since it sets both the target point and the speed.
    if (isMoving) chooseAdherence();
    // Called here because crouch() refuses a character that is off the ground.
    checkAutoCrouch();
    if (!isMoving) {
        if (hitAngle != 0) return; // Friction holds it on a slope, and a pull would make it creep.
        currentGroundAdherence = regularGroundAdherence;
    }
    // The adherence is a speed and bounds each step: at 10 m/s and a stepTime of 0.02 the body
    // moves at most 0.2 m, so it glides onto a step instead of snapping.
    object->setPosition(moveToward(object->position(), hitPoint, stepTime * currentGroundAdherence));
}

void playerController::chooseAdherence() {
    slopeFound = stairsFound = false;
    currentGroundAdherence = regularGroundAdherence;
    const Vec3 currentAdherenceInput = movesRelativeToLockedCamera() ? currentLockedInput : moveInput;
    const RayHit forwardHit = castDown(rayPos() + currentAdherenceInput * maxRayDistanceRange, raycastDistance());
    if (hitAngle != 0 && (isFacingView() || firstPersonActive) && !playerCameraManager->using2_5ViewActive)
        probeSlope(currentAdherenceInput);

    // Dividing by walkSpeed undoes the scale in the input, so the probe reaches equally far at a
    // walk and a run. Without movement speed it stays under the body.
    const Vec3 stairsMoveInput = walkSpeed > 0 ? currentAdherenceInput / walkSpeed : Vec3::zero;
    const RayHit ahead = castDown(rayPos() + stairsMoveInput, raycastDistance());
    if (ahead) {
        // From here on hitAngle is the slope ahead and not the one under the feet.
        hitAngle = angleBetween(currentNormal, ahead.normal);
        if (checkStairsWithInclination)
            stairInclinationDetected = (stairInclinationDetected && stairStepDetected) ||
                                       (minStairInclination <= hitAngle && hitAngle <= maxStairInclination);
    }
    // Stairs are sought on level ground, or on a tilt accepted as stairs. Other slopes keep the
    // adherence chosen so far.
    if (!forwardHit || (hitAngle != 0 && !stairInclinationDetected)) return;
    if (checkForStairAdherenceSystem) findStairMarker(ahead.object);
    probeStairStep(stairsMoveInput);
}

void playerController::probeSlope(Vec3 currentAdherenceInput) {
    // The extra half metre finds ground that drops away, so walking downhill doesn't lose the
    // slope.
    const RayHit hit = castDown(rayPos() + currentAdherenceInput * maxSlopeRayDistance, rayDistance + 0.5f);
    if (!hit || object->pointToLocal(hit.point).y == 0) return;
    hitPoint = hit.point;
    slopeFound = true;
    currentGroundAdherence = usingAnimator ? slopesGroundAdherence : noAnimatorSlopesGroundAdherence;
}

void playerController::findStairMarker(Ref<SceneObject> currentDetectedSurface) {
    // The marker is looked up once for each new surface, so staying on the same one costs nothing
    // and doesn't reread its values.
    if (currentDetectedSurface == currentTargetDetected) return;
    currentTargetDetected = currentDetectedSurface;
    stairAdherenceSystemDetected = false;
    if (!currentDetectedSurface) return;

    Ref<stairAdherenceSystem> marker = currentDetectedSurface->get<stairAdherenceSystem>();
    // The surface ahead may have no marker although the one underfoot does, as at the last step of
    // a flight.
    if (!marker) marker = currentSurfaceBelowPlayer->get<stairAdherenceSystem>();
    if (!marker) return;
    if (marker->modifyStairsValuesOnPlayer) marker->setStairsValuesOnPlayer(this);
    stairAdherenceSystemDetected = true;
}

void playerController::probeStairStep(Vec3 stairsMoveInput) {
    const bool marked = stairAdherenceSystemDetected;
    const float currentStairMinValue = marked ? currentStairAdherenceSystemMinValue : stairsMinValue;
    const float currentStairMaxValue = marked ? currentStairAdherenceSystemMaxValue : stairsMaxValue;
    const float currentStairAdherenceValue = marked ? currentStairAdherenceSystemAdherenceValue : stairsGroundAdherence;

    // Starts about a metre up, so the ray comes down onto the step. The clamp shortens height and
    // reach together: with 1 m ahead the length of 1.41 shrinks to 1.1, or about 0.78 m each way.
    const Vec3 reach = clampLength(object->up() + stairsMoveInput * maxStairsRayDistance, 1.1f);
    const RayHit hit = castDown(object->position() + reach, raycastDistance());
    if (!hit) {
        stairStepDetected = false;
        return;
    }
    const float height = object->pointToLocal(hit.point).y;
    const bool isStep = height > 0 && currentStairMinValue <= height && height <= currentStairMaxValue;
    // Starting a climb needs a height within the limits. Once on stairs, any hit is followed,
    // which also covers steps that lead down.
    if (!stairStepDetected && !isStep) return;

    hitPoint = hit.point;
    stairsFound = true;
    // A point within 2 cm of the feet counts as level and ends the climb; the next step must pass
    // the height limits again.
    stairStepDetected = std::abs(height) >= 0.02f;
    currentGroundAdherence =
        usingAnimator ? currentStairAdherenceValue * clamp01(walkSpeed + 0.3f) : noAnimatorStairsGroundAdherence;
}

RayHit playerController::castDown(Vec3 origin, float length) const {
    // Down means toward the character's own feet, so the same probes work on walls and ceilings
    // under changed gravity.
    return Physics::castRay(origin, -object->up(), length, layer, Triggers::pass);
}

void playerController::setOnGroundState(bool state) {
    // Either pause can veto standing, but neither can force it: false passes through unchanged.
    playerOnGround = state && !checkOnGroundStatePaused && !checkOnGroundStatePausedFFOrZG;
}

// Used by probeStairStep in place of the general settings while a stair marker is detected.
void playerController::setStairsValues(float stairsMin, float stairsMax, float stairsAhderence) {
    currentStairAdherenceSystemMinValue = stairsMin;
    currentStairAdherenceSystemMaxValue = stairsMax;
    currentStairAdherenceSystemAdherenceValue = stairsAhderence;
}

void playerController::checkAutoCrouch() {
    if (!useAutoCrouch || crouching) return;
    const auto isBarred = [&](Vec3 offset) -> bool {
        const Vec3 origin = autoCrouchRayPosition->position() + offset;
        return !!Physics::castRay(origin, object->forward(), raycastDistanceToAutoCrouch, layerToCrouch,
                                  Triggers::pass);
    };
    // A bar at the offset with free space at the base position means that a crouched body fits
    // through. If the base is blocked too, it is a wall and crouching wouldn't help.
    if (!isBarred(Vec3::zero) && isBarred(secondRaycastOffset)) crouch();
}

void playerController::inputCrouch() {
    if (acceptsInput()) crouch();
}

void playerController::crouch() {
    if (gravityPowerActive || !playerOnGround || !checkWeaponsState()) return;
    // A toggle with one exception: standing becomes crouched, crouched becomes standing if there
    // is room, and crouched under a low ceiling stays crouched.
    crouching = !crouching || !playerCanGetUpFromCrouch();
    playerCameraManager->crouch(crouching);
    if (healthManager) healthManager->changePlaceToShootPosition(crouching);
    scaleCapsule(crouching);
    setLastTimeMoved();
}

bool playerController::checkWeaponsState() const {
    const bool handsBusy = (powersManager && powersManager->isAimingPower()) ||
                           (weaponsManager && weaponsManager->isUsingWeapons()) ||
                           (IKSystemManager && IKSystemManager->usingWeapons);
    // Busy hands prevent just the start of a crouch in third person. A crouched character passes,
    // so it can still try to stand up.
    return firstPersonActive || crouching || !handsBusy;
}

bool playerController::playerCanGetUpFromCrouch() const {
    // Half the capsule's radius, so a wall that the character brushes against doesn't count as a
    // ceiling.
    const float radius = originalRadius / 2;
    return !Physics::castSphere(object->position() + object->up() * radius, radius, object->up(),
                                originalHeight - radius, layer, Triggers::pass);
}

void playerController::scaleCapsule(bool state) {
    const float height = state ? capsuleHeightOnCrouch : originalHeight;
    capsule->setHeight(height);
    // The centre moves with the height so that the feet stay put: from 1.8 to 1.0 m it goes from
    // 0.9 to 0.5, and the bottom remains at 0.
    capsule->setCenter(Vec3::up * (height / 2));
}

} // namespace game
