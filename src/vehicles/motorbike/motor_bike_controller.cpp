/*
 * Registers the motorbike's types and fields with the engine, prepares the bike when it starts,
 * and answers events and rider input. Most handlers check a condition and hand the controller to
 * shared vehicleSteps functions, or set a flag that the frame and physics code reads later. A
 * jump, for example, is requested here and spent in the physics step. onStart has to run before
 * the first frame or physics step, because both dereference the wheels it finds and steering
 * starts from the angle it saves. Gear changes run as a timed sequence, and changingGear tells the
 * other code that one is under way.
 */
#include "vehicles/motorbike/motor_bike_controller.h"

#include "common/references.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/animation/clip_player.h"
#include "vehicles/core/vehicle_controller.h"
#include "vehicles/driving/controller_steps.h"

namespace game {

ENUM(motorBikeController::wheelType, front, rear);
RECORD(motorBikeController::Wheels, BASE(wheeledWheel), FIELDS(wheelSide));
RECORD(motorBikeController::Gears, BASE(wheeledGear));
RECORD(motorBikeController::OtherCarParts, BASE(wheeledParts), FIELDS(steeringHandlebar));
RECORD(motorBikeController::motorBikeSettings,
       FIELDS(layer, (engineTorque, "N m"), (maxRPM, "rpm", 0), (minRPM, "rpm", 0), (steerInputSpeed, "1/s", 0),
              (steerAngleLimit, "degrees"), (highSpeedSteerAngle, "degrees"), highSpeedSteerAngleAtSpeed,
              (brake, "N m", 0), maxForwardSpeed, maxBackwardSpeed, (maxBoostMultiplier, "", 0), gearShiftRate,
              chassisLean, (chassisLeanLimit, "degrees", 0), vehicleCamera, preserveDirectionWhileInAir,
              (jumpPower, "N/kg"), canJump, canUseBoost, useCurves));
// Values worked out while riding stand under STATE; the ray hit, the wheel contacts and the two
// sequence handles are kept apart under CODE_ONLY.
COMPONENT(
    motorBikeController,
    FIELDS(wheelsList, gearsList, otherCarParts, settings, stabilitySpeed, stabilityForce, useHorizontalInputLerp,
           placeDriverFeetOnGroundOnLowSpeed, (lowSpeedChassisRotationAmount, "degrees"), minimumLowSpeed,
           (chassisRotationSpeed, "1/s", 0), rightRaycastPositionToFeet, leftRaycastPositionToFeet,
           (footOnGroundPositionOffset, "m"), (adjustFeetToGroundSpeed, "m/s", 0), rightFootTransform, lefFootTransform,
           originalRightFootPosition, originalLeftFootPosition, footPositionOnGroundParent, footPositionOnGround,
           useStandAnimation, standAnimationName, mainAnimation, mainRigidbody, actionManager, vCamera, hudManager,
           skidMarksManager, vehicleGravityControlManager, IKDrivingManager, (collisionForceLimit, "m/s", 0)),
    STATE(currentGear, currentSpeed, (currentRPM, "rpm"), anyOnGround, isTurnedOn, useRightFootForGround,
          raycastPositionFoundForFeet, lowSpeedDetected, previoslyLowSpeedDetected, adjustChassisLean,
          boostingParticles, driving, reversing, changingGear, jump, moving, usingBoost, vehicleDestroyed,
          usingGravityControl, (horizontalLean, "degrees"), (verticalLean, "degrees"), steerInput, motorInput,
          (defSteerAngle, "degrees"), boostInput, horizontalAxis, verticalAxis, originalJumpPower, frontWheel,
          rearWheel, normal, axisValues, rawAxisValues, braking, ColliderCenterPoint, currentWheelCollider,
          currentWheelTransform, currentWheelMeshTransform, newRotation, normalizedLeanAngle, currentAngularVelocity,
          totalWheelsOnAir, checkVehicleTurnedOn, speedMultiplier, predictedUp, torqueVector, touchPlatform, steering,
          localLook),
    CODE_ONLY(hit, wheelGroundHit, wheelGroundHitFront, wheelGroundHitRear, chassisRotationRoutine, adjustFeetRoutine),
    METHODS(changeVehicleState, playStandAnimation, setNormal, changeGravityControlUse, useVehicleJumpPlatform,
            useJumpPlatformParable, setNewJumpPower, setOriginalJumpPower, disableVehicle, setEngineOnOrOffState,
            setTurnOnState, setTurnOffState, pressHorn, usingBoosting, stopVehicleParticles, checkDriverFootPosition,
            setChassisRotation, adjustFeetToGround, stopSetChassisRotationRoutine, stopAdjustHoldOnLedgeRoutine,
            inputJump, inputHoldOrReleaseTurbo, inputSetTurnOnState, inputHorn, inputHoldOrReleaseBrake));
// The build stops here if a change to the class breaks what drivesVehicle asks of it.
static_assert(drivesVehicle<motorBikeController>);

void motorBikeController::onStart() {
    fillFrom(object, mainRigidbody, hudManager, actionManager, vehicleGravityControlManager);
    fillFromScene(skidMarksManager);
    // Any wheel not marked front counts as rear. The list needs one of each, since the physics
    // step dereferences both references without a check.
    for (const Shared<Wheels>& wheel : wheelsList)
        (wheel->wheelSide == wheelType::front ? frontWheel : rearWheel) = wheel;
    vehicleSteps::setEngineSounds(otherCarParts, true, false);
    mainRigidbody->setCenterOfMass(scaled(otherCarParts.COM->localPosition(), object->localScale()));
    // Caps the spin at 2 radians a second, about 115 degrees. With the default stability values
    // this also keeps the look-ahead in keepUpright below 19 degrees.
    mainRigidbody->maxAngularVelocity = 2;
    // Saved before the first physics step, because steer() overwrites settings.steerAngleLimit and
    // needs the configured angle to start from.
    defSteerAngle = settings.steerAngleLimit;
    boostingParticles = wheeled::collectBoostParticles(otherCarParts.boostParticles);
    // Lets setOriginalJumpPower undo setNewJumpPower, which overwrites the setting.
    originalJumpPower = settings.jumpPower;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Wired from the vehicle's event lists and messages.

void motorBikeController::changeVehicleState() {
    // Has to come first: the two calls below pass on the value of driving that it leaves behind.
    vehicleSteps::toggleDriving(*this);
    vehicleGravityControlManager->changeGravityControlState(driving);
    playStandAnimation(driving);
}

// The stand folds away as the rider gets on, and comes down as they get off.
void motorBikeController::playStandAnimation(bool forward) {
    if (!useStandAnimation) return;
    ClipPlayer& player = *mainAnimation;
    player.setSpeed(standAnimationName, forward ? 1 : -1);
    // Played backward, the clip has to start from its end; from time zero there would be nothing
    // left to play.
    if (!forward) player.setTime(standAnimationName, player.length(standAnimationName));
    player.play(standAnimationName);
}

void motorBikeController::changeGravityControlUse(bool state) {
    usingGravityControl = state;
    // Back to the lowest gear. onFrame skips chooseGear while gravity control is on, so no other
    // gear is picked until it ends.
    if (state) startGearChange(0);
}

void motorBikeController::useVehicleJumpPlatform(Vec3 direction) {
    vehicleSteps::useJumpPad(*mainRigidbody, direction);
}

void motorBikeController::useJumpPlatformParable(Vec3 direction) {
    // A velocity change ignores mass, so direction is the speed to add in metres a second: a
    // length of 10 adds 10 m/s to a light or a heavy bike alike.
    mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

void motorBikeController::disableVehicle() {
    vehicleSteps::setEngineSounds(otherCarParts, false, false);
    // From here on playEngineSound returns at once and leaves the engine's sounds alone.
    vehicleDestroyed = true;
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

// Engine.

void motorBikeController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    vehicleSteps::turnOnOrOff(*this, state, previouslyTurnedOn);
}

void motorBikeController::setEngineOnOrOffState() { vehicleSteps::switchEngine(*this); }

void motorBikeController::setTurnOnState() { vehicleSteps::setEngineSounds(otherCarParts, true, true); }

void motorBikeController::setTurnOffState(bool previouslyTurnedOn) { vehicleSteps::turnOff(*this, previouslyTurnedOn); }

void motorBikeController::pressHorn() { vehicleSteps::pressHorn(*this); }

void motorBikeController::usingBoosting() { vehicleSteps::showBoost(*this); }

void motorBikeController::stopVehicleParticles() { vehicleSteps::stopEffects(*this); }

void motorBikeController::startGearChange(int gear) { startSequence(changeGear(gear)); }

// The gear must be a valid index into gearsList, as it is not checked here. For the half second of
// the change, chooseGear is held off, the rear wheel keeps its forward torque and the coasting
// drag stays off. currentGear moves only at the end, so going from gear 1 to gear 2 the engine's
// rate is still divided by 2 during the wait and by 3 after it.
Sequence motorBikeController::changeGear(int gear) {
    changingGear = true;
    otherCarParts.gearShiftingSound->playOnce(gearsList[gear].gearShiftingClip, 0.3f);
    co_await seconds(0.5f);
    changingGear = false;
    currentGear = gear;
}

// Bound to the vehicle's actions.

void motorBikeController::inputJump() {
    // Only leaves a request, which jumpFromGround spends in a physics step. Several presses before
    // then still give one jump.
    if (canDrive() && isTurnedOn && settings.canJump) jump = true;
}

void motorBikeController::inputHoldOrReleaseTurbo(bool holding) {
    if (canDrive() && isTurnedOn) vehicleSteps::holdOrReleaseTurbo(*this, holding);
}

void motorBikeController::inputSetTurnOnState() {
    // isTurnedOn is not tested, unlike for the jump and the turbo, because this action also has to
    // start a stopped engine.
    if (canDrive() && hudManager->canSetTurnOnState) setEngineOnOrOffState();
}

void motorBikeController::inputHorn() {
    // Tests driving alone, so the horn also works with the engine off or under gravity control.
    if (driving) pressHorn();
}

void motorBikeController::inputHoldOrReleaseBrake(bool holding) { vehicleSteps::holdOrReleaseBrake(*this, holding); }

void motorBikeController::onContactEnter(const Contact& contact) {
    if (isHardKnock(contact, collisionForceLimit))
        wheeled::playCrash(*otherCarParts.crashAudio, otherCarParts.crashClips);
}

} // namespace game
