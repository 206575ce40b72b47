/*
 * Sets up the car at the start and answers what happens to it from outside: drivers getting in or
 * out, gravity control, jump pads, engine switches, destruction and collisions. Much of the work
 * goes to the vehicleSteps functions, which get the controller or its parts passed in, while the
 * methods here add what is the car's own, such as ending the jump impulse. onStart has to run
 * first, because it records the rest poses and the original settings that later code works from.
 */
#include "vehicles/car/car_controller.h"

#include "vehicles/core/vehicle_controller.h"

#include "common/references.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/aircraft/ship_interface_info.h"
#include "vehicles/driving/controller_steps.h"

namespace game {

// The STATE entries are measurements: onStart takes them from the wheel's parts in the scene, so a
// value entered by hand would be replaced wherever the part exists.
RECORD(carController::Wheels, BASE(wheeledWheel), FIELDS(steerable, powered, leftSide, rightSide, reverseSteer),
       STATE(mudGuardOriginalRotation, mudGuardOffset, suspensionOffset));
RECORD(carController::Gears, BASE(wheeledGear));
RECORD(carController::OtherCarParts, BASE(wheeledParts), FIELDS(SteeringWheel));
RECORD(carController::carSettings,
       FIELDS(layer, (engineTorque, "N m"), (maxRPM, "rpm", 0), (minRPM, "rpm", 0), (steerAngleLimit, "degrees"),
              (highSpeedSteerAngle, "degrees"), highSpeedSteerAngleAtSpeed, (driftAngleLimit, "degrees"),
              (steerWheelRotationPercentage, "N"), (steeringAssistanceDivider, "", 1), (steerInputSpeed, "1/s", 0),
              (brake, "N m", 0), maxForwardSpeed, maxBackWardSpeed, (maxBoostMultiplier, "", 0), gearShiftRate,
              chassisLean, (chassisLeanLimit, "degrees", 0), (antiRoll, "N", 0), vehicleCamera,
              preserveDirectionWhileInAir, (jumpPower, "N/kg"), canJump, canImpulseHoldingJump, (impulseForce, "N/kg"),
              impulseUseEnergy, (impulseUseEnergyRate, "s", 0), impulseUseEnergyAmount, canUseBoost, useCurves,
              (horizontalLeanPassengerAmount, "degrees"), (verticalLeanPassengerAmount, "degrees"),
              (leanPassengerSpeed, "1/s", 0)));
COMPONENT(carController,
          FIELDS(wheelsList, gearsList, otherCarParts, settings, rotateVehicleUpward, useHorizontalInputLerp,
                 IKDrivingManager, mainRigidbody, vCamera, hudManager, skidMarksManager, actionManager,
                 vehicleGravityControlManager, interfaceInfo, (collisionForceLimit, "m/s", 0)),
          STATE(currentGear, currentSpeed, currentRearRPM, (currentRPM, "rpm"), anyOnGround, boostingParticles, driving,
                isTurnedOn, reversing, changingGear, jump, colliding, moving, usingBoost, vehicleDestroyed,
                usingGravityControl, rotating, braking, (horizontalLean, "degrees"), (verticalLean, "degrees"),
                (resetTimer, "s"), motorInput, steerInput, boostInput, (acceleration, "m/s2"), (lastVelocity, "m/s"),
                (defSteerAngle, "degrees"), (driftAngle, "degrees"), (timeToStabilize, "s"), horizontalAxis,
                verticalAxis, originalJumpPower, normal, axisValues, rawAxisValues, usingImpulse,
                (lastTimeImpulseUsed, "s"), (lastTimeJump, "s"), bouncingVehicle, touchPlatform, steering, localLook,
                vehicleAI),
          CODE_ONLY(hit, bounceRoutine, rotatingVehicleRoutine),
          METHODS(changeVehicleState, passengerGettingOnOff, setNormal, changeGravityControlUse, useVehicleJumpPlatform,
                  useJumpPlatformParable, setNewJumpPower, setOriginalJumpPower, setJumpPower, setMaxSpeed,
                  setMaxAcceleration, setMaxBrakePower, setMaxTurboPower, Move, disableVehicle, setEngineOnOrOffState,
                  setTurnOnState, setTurnOffState, pressHorn, rotateVehicle, usingBoosting, inputJump,
                  inputHoldOrReleaseJump, inputHoldOrReleaseTurbo, inputSetTurnOnState, inputHorn,
                  inputHoldOrReleaseBrake));
// Stops the build here if a change to the class breaks what drivesVehicle requires.
static_assert(drivesVehicle<carController>);

void carController::onStart() {
    // Comes before the rest because mainRigidbody is dereferenced further down.
    fillFrom(object, mainRigidbody, hudManager, actionManager, vehicleGravityControlManager);
    fillFromScene(skidMarksManager);
    for (Wheels& wheel : wheelsList) {
        // The parts must still be in their rest pose here, since placeWheel adds these offsets
        // back to the moving mesh. A guard at height 0.7 over a mesh at 0.3 gives 0.4. The loop
        // takes each wheel by reference, or the measurements would be lost with a copy.
        const Vec3 meshPosition = wheel.wheelMesh->localPosition();
        if (wheel.mudGuard) {
            wheel.mudGuardOriginalRotation = wheel.mudGuard->localRotation();
            wheel.mudGuardOffset = wheel.mudGuard->localPosition() - meshPosition;
        }
        if (wheel.suspension) wheel.suspensionOffset = wheel.suspension->localPosition() - meshPosition;
    }
    vehicleSteps::setEngineSounds(otherCarParts, true, false);
    mainRigidbody->maxAngularVelocity = 5;
    // settings.steerAngleLimit is lowered with speed while driving, so the full angle has to be
    // kept apart, before the first physics step changes it.
    defSteerAngle = settings.steerAngleLimit;
    boostingParticles = wheeled::collectBoostParticles(otherCarParts.boostParticles);
    // Lets setOriginalJumpPower undo a temporary change: setNewJumpPower(3) sets 300, and the
    // value saved here brings the old power back.
    originalJumpPower = settings.jumpPower;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Wired from the vehicle's event lists and messages.

void carController::changeVehicleState() {
    // Must run before the two calls below, which pass on `driving` as it stands afterwards. The
    // gravity control is used without a check, so a car needs one; the interface is optional.
    vehicleSteps::toggleDriving(*this);
    vehicleGravityControlManager->changeGravityControlState(driving);
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(driving);
}

void carController::changeGravityControlUse(bool state) {
    usingGravityControl = state;
    // Gears are listed lowest first, so the car drops to its lowest gear as gravity control
    // begins. When it ends, the gear is left alone. canDrive is false in between.
    if (state) startGearChange(0);
    usingImpulse = false;
}

void carController::useVehicleJumpPlatform(Vec3 direction) { vehicleSteps::useJumpPad(*mainRigidbody, direction); }

void carController::useJumpPlatformParable(Vec3 direction) {
    vehicleSteps::throwFromJumpPad(*object, *mainRigidbody, direction);
}

// The seats say so once the vehicle is destroyed: everything stops for good.
void carController::disableVehicle() {
    vehicleSteps::setEngineSounds(otherCarParts, false, false);
    // Set before the engine is turned off, so that whatever runs during the shutdown already finds
    // the vehicle marked as destroyed.
    vehicleDestroyed = true;
    setTurnOffState(false);
    vehicleSteps::stopEffects(*this);
    setEnabled(false);
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(false);
}

// Engine.

void carController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    vehicleSteps::turnOnOrOff(*this, state, previouslyTurnedOn);
}

void carController::setEngineOnOrOffState() { vehicleSteps::switchEngine(*this); }

// The skid loops silently from here on; only its volume changes.
void carController::setTurnOnState() { vehicleSteps::setEngineSounds(otherCarParts, true, true); }

void carController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleSteps::turnOff(*this, previouslyTurnedOn);
    // The jump impulse is cleared here, after the shared steps, so every path through this method
    // ends it, including disableVehicle.
    usingImpulse = false;
}

void carController::pressHorn() { vehicleSteps::pressHorn(*this); }

void carController::usingBoosting() { vehicleSteps::showBoost(*this); }

// Contacts.

void carController::onContactEnter(const Contact& contact) {
    // The limit is a contact speed: at 5, a touch at 4 metres a second stays silent and one at 6
    // plays a crash clip.
    if (isHardKnock(contact, collisionForceLimit))
        wheeled::playCrash(*otherCarParts.crashAudio, otherCarParts.crashClips);
    // Gives the first moment of contact the same treatment as the later ones, without waiting for
    // the next report.
    onContactStay(contact);
}

void carController::onContactStay(const Contact&) {
    // While the car touches something, physics may turn the body again, and the time counted
    // towards levelling it in the air starts over.
    mainRigidbody->setRotationFrozen(false);
    colliding = true;
    timeToStabilize = 0;
}

// Clears the flag even if another object still touches the car; the next onContactStay for that
// one sets it again.
void carController::onContactExit(const Contact&) { colliding = false; }

} // namespace game
