// The flyer's listing, its start, its engine switch and the driver's inputs.

#include "vehicles/flying/flying_controller.h"

#include "foundation/touch/touch_joystick.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/core/vehicle_controller.h"
#include "vehicles/hover/craft_parts.h"
#include "vehicles/hover/driving_steps.h"

namespace game {

// FIELDS repeats the settings of the header and STATE what the flyer keeps while it runs, so a
// member added to or renamed in the class needs the same change here. turnOnOrOff and
// setAudioState are not in METHODS.
COMPONENT(flyingController,
          FIELDS((timeToFlip, "s", 0), (audioEngineSpeed, "", 0, 1), (engineMinVolume, "", 0, 1),
                 (engineMaxVolume, "", 0, 1), (minAudioPitch, "", 0), (maxAudioPitch, "", 0), (maxSpeed, "m/s", 0),
                 (velocityChangeSpeed, "1/s", 0), stabilityForce, stabilitySpeed, (forwardSpeed, "m/s"),
                 (rightSpeed, "m/s"), (upSpeed, "m/s"), (rollRotationSpeed, "degrees"),
                 (engineArmRotationAmountForward, "degrees"), (engineArmRotationAmountRight, "degrees"),
                 (engineArmExtraRotationAmount, "degrees"), (engineArmRotationSpeed, "1/s", 0),
                 (engineRotationSpeed, "degrees/s"), (groundRaycastDistance, "m", 0), (hoverForce, "m/s"),
                 hoverFoeceOnAir, rotateForce, (extraHoverSpeed, "1/s"), useHorizontalInputLerp, leftEngineTransform,
                 rightEngineTransform, leftEngineArmTransform, rightEngineArmTransform, vCamera, groundRaycastPosition,
                 actionManager, hudManager, vehicleGravityControlManager, IKDrivingManager, mainRigidbody,
                 otherCarParts, settings, (collisionForceLimit, "m/s")),
          STATE(motorInput, heightInput, rollDirection, groundFound, normal, audioPower, maxEnginePower, boostInput,
                (resetTimer, "s"), horizontalAxis, verticalAxis, steerInput, forwardInput, (currentSpeed, "m/s"), i,
                driving, moving, usingBoost, usingGravityControl, rotating, vehicleCameraTransform, leftInput,
                rightInput, isTurnedOn, checkVehicleTurnedOn, currenLeftEngineArmRotation, currenRightEngineArmRotation,
                currenLeftEngineRotation, currenRightEngineRotation, axisValues, appliedHoverForce, hit, rawAxisValues,
                touchPlatform, steering, localLook, usingRollInput),
          METHODS(changeVehicleState, setNormal, changeGravityControlUse, disableVehicle, setTurnOnState,
                  setTurnOffState, stopVehicleParticles, usingBoosting, inputHoldOrReleaseTurbo, inputSetTurnOnState,
                  inputHorn, inputIncreaseHeightState, inputDecreaseHeightState, inputSetRotateToLeftState,
                  inputSetRotateToRightState));

// The shared steps, such as endBoostOf and holdOrReleaseTurboOf, take the flyer itself. A flyer
// that no longer meets drivesVehicle stops the build here.
static_assert(drivesVehicle<flyingController>);

RECORD(flyingController::otherVehicleParts, BASE(hoverCraftController::OtherCarParts));
RECORD(flyingController::vehicletSettings,
       FIELDS(layer, (steerAngleLimit, "degrees"), (maxBoostMultiplier, "", 0), canUseBoost,
              (increaseHeightSpeed, "m/s"), (decreaseHeightSpeed, "m/s")));

void flyingController::onStart() {
    for (const Ref<ParticleEmitter>& effect : otherCarParts.boostingParticles)
        effect->object->setActive(false);
    prepareEngineSounds(otherCarParts);
    // Camera steering, the hover term and the stability torque read this transform, so vCamera has
    // to be assigned before the start.
    vehicleCameraTransform = vCamera->object;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Getting on and off.

void flyingController::changeVehicleState() {
    // One call toggles between getting on and getting off, so calls must come in pairs. isTurnedOn
    // is passed by value below, which hands over the engine's state from before the switch.
    driving = !driving;
    if (!driving)
        turnOnOrOff(false, isTurnedOn);
    else if (hudManager->autoTurnOnWhenGetOn)
        turnOnOrOff(true, isTurnedOn);
    // Getting off in mid-air ends the gravity power, while getting off on the ground leaves the
    // present normal, so a flyer can stay parked on a wall.
    vehicleGravityControlManager->changeGravityControlState(driving);
    vehicleGravityControlManager->setGravityForcePausedState(false);
}

// The sounds are silenced first and false is passed on, so that no engine end sound plays. The
// particles are stopped here directly rather than left to the next physics step, because the
// component is disabled last.
void flyingController::disableVehicle() {
    silenceEngineSounds(otherCarParts);
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

// The engine. While it runs, the vehicle gravity does not shake the camera for a fast fall.

void flyingController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    // The flag is set before the branches, so the earlier state has to come in as
    // previouslyTurnedOn. It decides whether the engine end sound plays.
    isTurnedOn = state;
    if (state)
        setTurnOnState();
    else
        setTurnOffState(previouslyTurnedOn);
    vehicleGravityControlManager->setCheckDownSpeedActiveState(!isTurnedOn);
}

void flyingController::setTurnOnState() { playEngineStart(otherCarParts); }

// Returns the inputs to rest and ends the boost. It leaves isTurnedOn as it is, since turnOnOrOff
// sets that.
void flyingController::setTurnOffState(bool previouslyTurnedOn) {
    // Getting off a flyer whose engine is already off passes false, so the end sound is not played
    // a second time.
    if (previouslyTurnedOn) playEngineEnd(otherCarParts);
    // verticalAxis must be cleared with motorInput, because spendFuel copies it into motorInput in
    // every frame, with or without a driver.
    motorInput = verticalAxis = steerInput = horizontalAxis = 0;
    // Held height and turn inputs would otherwise outlive the ride, and keep a parked flyer spending fuel.
    heightInput = rollDirection = 0;
    // While this is set, readInput does not let the camera steer. Left set, it would keep camera
    // steering off on the next ride.
    usingRollInput = false;
    // The boost multiplies the whole commanded velocity, so its rest value is 1 and not 0.
    boostInput = 1;
    if (usingBoost) endBoostOf(*this);
    // findHoverTerm pauses the pull in the air but runs only with the engine on. Without this line
    // a flyer turned off in mid-air would hang there instead of falling.
    vehicleGravityControlManager->setGravityForcePausedState(false);
}

// onStep calls this once after the engine goes off, using checkVehicleTurnedOn to remember that
// effects are still running.
void flyingController::stopVehicleParticles() {
    stopExhausts(otherCarParts);
    showBoostParticles(otherCarParts.boostingParticles, false);
}

// Reads usingBoost at the moment of the call, so the flag must be changed before this is called.
void flyingController::usingBoosting() { showBoostParticles(otherCarParts.boostingParticles, usingBoost); }

void flyingController::setAudioState(Ref<SoundSource> source, float distance, float volume, Asset<SoundClip> clip,
                                     bool loop, bool play, bool stop) {
    setVehicleAudio(source, distance, volume, clip, loop, play, stop);
}

// The driver's inputs.

void flyingController::inputHoldOrReleaseTurbo(bool held) { holdOrReleaseTurboOf(*this, held); }

void flyingController::inputSetTurnOnState() { turnOnOrOffWithFuelOf(*this); }

void flyingController::inputHorn() {
    if (driving) playHorn(otherCarParts);
}

void flyingController::inputIncreaseHeightState(bool state) {
    // Both height inputs write the same value, so the latest event wins and a release gives 0. At
    // the default upSpeed, 1 asks for 15 m/s along the flyer's up. Over ground, findHoverTerm
    // raises a negative value to 0.
    if (canDrive() && isTurnedOn) heightInput = state ? 1 : 0;
}

void flyingController::inputDecreaseHeightState(bool state) {
    if (canDrive() && isTurnedOn) heightInput = state ? -1 : 0;
}

void flyingController::inputSetRotateToLeftState(bool state) {
    if (!driving || !isTurnedOn) return;
    // onStep turns by minus this value times rollRotationSpeed about the local y axis: 1 at the
    // default 5 gives -5 degrees a physics step.
    rollDirection = state ? 1 : 0;
    // Keeps readInput from overwriting rollDirection with the camera's steering while the key is
    // held. After the release, camera steering takes over again if the camera state uses it.
    usingRollInput = state;
}

void flyingController::inputSetRotateToRightState(bool state) {
    if (!driving || !isTurnedOn) return;
    rollDirection = state ? -1 : 0;
    usingRollInput = state;
}

void flyingController::onContactEnter(const Contact& contact) {
    playCrashSound(contact, collisionForceLimit, otherCarParts.crashClips, otherCarParts.crashAudio);
}

} // namespace game
