// The hovercraft's listing, its start, its engine switch and the driver's inputs.

#include "vehicles/hover/hover_craft_controller.h"

#include "foundation/touch/touch_joystick.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/core/vehicle_controller.h"
#include "vehicles/driving/controller_steps.h"
#include "vehicles/hover/craft_parts.h"
#include "vehicles/hover/driving_steps.h"

namespace game {

// Holds the hovercraft's switchable state and translates driver input, engine switching and
// collisions into calls on the step functions shared with other vehicles. onStart prepares sounds
// and remembers the starting jump power before any input is handled. turnOnOrOff records the
// engine state and passes on to setTurnOnState or setTurnOffState, which handle the sounds and,
// when switching off, the controls. The input methods check that state themselves or leave the
// decision to the helper they call. Most helpers receive the controller itself and work directly
// on its fields.
COMPONENT(hoverCraftController,
          FIELDS((maxSteeringTorque, "N m"), (rollOnTurns, "degrees"), rollOnTurnsTorque, (steerBrakingTorque, "N m s"),
                 (brakingTorque, "N m s"), pitchCompensationTorque, rollCompensationTorque, (timeToFlip, "s", 0),
                 (audioEngineSpeed, "", 0, 1), (engineMinVolume, "", 0, 1), (engineMaxVolume, "", 0, 1),
                 (minAudioPitch, "", 0), (maxAudioPitch, "", 0), (maxForwardAcceleration, "m/s^2", 0),
                 (maxReverseAcceleration, "m/s^2", 0), (maxBrakingDeceleration, "m/s^2", 0),
                 (autoBrakingDeceleration, "m/s^2", 0), (maxSpeed, "m/s", 0), accelerationCurve,
                 (verticalReduction, "", 0), (maxPitchAngle, "degrees", 0), extraRigidbodyForce, useHorizontalInputLerp,
                 (minSteerInputIdle, "", 0, 1), (minSteerInputMoving, "", 0, 1), hoverEngineList, otherCarParts,
                 settings, mainRigidbody, IKDrivingManager, actionManager, vCamera, hudManager,
                 vehicleGravityControlManager, (collisionForceLimit, "m/s")),
          STATE(currentMinSteerInput, normal, audioPower, maxEnginePower, boostInput, (resetTimer, "s"), motorInput,
                horizontalAxis, verticalAxis, steerInput, forwardInput, (currentSpeed, "m/s"), originalJumpPower, i,
                driving, jump, moving, usingBoost, usingGravityControl, anyOnGround, rotating, leftInput, rightInput,
                isTurnedOn, axisValues, braking, rawAxisValues, touchPlatform, steering, localLook),
          METHODS(changeVehicleState, setNormal, changeGravityControlUse, useVehicleJumpPlatform,
                  useJumpPlatformParable, setNewJumpPower, setOriginalJumpPower, disableVehicle, setTurnOnState,
                  setTurnOffState, usingBoosting, inputJump, inputHoldOrReleaseTurbo, inputSetTurnOnState,
                  inputHoldOrReleaseBrake, inputHorn));

// Stops the build here, with one clear failure, if the class no longer meets what the shared
// vehicle steps ask of it.
static_assert(drivesVehicle<hoverCraftController>);

RECORD(hoverCraftController::hoverEngineSettings, BASE(hoverEngine));
RECORD(hoverCraftController::OtherCarParts,
       FIELDS(rightHandLebar, leftHandLebar, COM, chassis, engineStartClip, engineClip, engineEndClip, crashClips,
              hornClip, normalExhaust, heavyExhaust, engineStartAudio, engineAudio, crashAudio, hornAudio,
              boostingParticles));
RECORD(hoverCraftController::hoverCraftSettings,
       FIELDS(layer, (steerAngleLimit, "degrees"), (maxBoostMultiplier, "", 0), (inAirMovementMultiplier, "", 0),
              vehicleCamera, (jumpPower, "m/s"), canJump, canUseBoost));

hoverCraftController::hoverEngineSettings::hoverEngineSettings() {
    maxEmission = 250;
    engineForce = 4000;
    damping = 150;
    maxEngineAngle = 10;
    maxRPM = 150;
}

void hoverCraftController::onStart() {
    // The emitters' whole scene objects are switched off, so no boost effect shows before the
    // first boost.
    for (const Ref<ParticleEmitter>& effect : otherCarParts.boostingParticles)
        effect->object->setActive(false);
    prepareEngineSounds(otherCarParts);
    // Taken before a jump platform or other caller can change settings.jumpPower, so the starting
    // value stays available.
    originalJumpPower = settings.jumpPower;
    // Looked up once; the answer is kept for the whole life of the controller.
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Getting on and off.

void hoverCraftController::changeVehicleState() {
    vehicleSteps::toggleDriving(*this);
    // driving is read after the toggle, so the gravity control manager is told the state the craft
    // ends up in.
    vehicleGravityControlManager->changeGravityControlState(driving);
}

void hoverCraftController::disableVehicle() {
    silenceEngineSounds(otherCarParts);
    // Passing false skips the engine's closing sound, which would otherwise start right after
    // everything was silenced. The controls are still zeroed and a running boost still ends.
    setTurnOffState(false);
    stopExhausts(otherCarParts);
    setEnabled(false);
}

void hoverCraftController::useVehicleJumpPlatform(Vec3 direction) {
    useJumpPlatformOf(Ref<hoverCraftController>(this), direction);
}

void hoverCraftController::useJumpPlatformParable(Vec3 direction) { useJumpPlatformParableOf(*this, direction); }

// The engine.

void hoverCraftController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    // The two methods below do not write this flag themselves, so calling either directly leaves
    // isTurnedOn as it was.
    isTurnedOn = state;
    if (state)
        setTurnOnState();
    else
        setTurnOffState(previouslyTurnedOn);
}

void hoverCraftController::setTurnOnState() { playEngineStart(otherCarParts); }

void hoverCraftController::setTurnOffState(bool previouslyTurnedOn) {
    // An engine that was not running has no shutdown to be heard.
    if (previouslyTurnedOn) playEngineEnd(otherCarParts);
    // The levers drift back to rest.
    boostInput = 1;
    // Clears every drive value, so nothing held at the moment of switching off goes on acting.
    // boostInput rests at 1 instead, and the axes at 0.
    horizontalAxis = verticalAxis = steerInput = motorInput = 0;
    // Ends a boost only if one is running, so switching off twice does not end it twice.
    if (usingBoost) endBoostOf(*this);
}

// Shows whatever usingBoost says at the time of the call, so the flag must be changed first.
void hoverCraftController::usingBoosting() { showBoostParticles(otherCarParts.boostingParticles, usingBoost); }

void hoverCraftController::setAudioState(Ref<SoundSource> source, float distance, float volume, Asset<SoundClip> clip,
                                         bool loop, bool play, bool stop) {
    setVehicleAudio(source, distance, volume, clip, loop, play, stop);
}

// The driver's inputs.

void hoverCraftController::inputJump() {
    // A jump needs a driver in control, a running engine, permission in the settings and at least
    // one engine over ground. The last test refuses a second jump while the first is still in
    // progress.
    if (!canDrive() || !isTurnedOn || !settings.canJump || !anyOnGround || jump) return;
    // The sequence can run on after this method returns, so it is handed a Ref instead of a plain
    // reference.
    startSequence(jumpWindowOf(Ref<hoverCraftController>(this)));
    // Multiplying by mass makes jumpPower a take-off speed: 500 kg with jumpPower 6 is an impulse
    // of 3000, or 6 m/s along a unit normal, whatever the craft weighs.
    mainRigidbody->addForce(normal * mainRigidbody->mass() * settings.jumpPower, ForceMode::impulse);
}

void hoverCraftController::inputHoldOrReleaseTurbo(bool held) { holdOrReleaseTurboOf(*this, held); }

void hoverCraftController::inputSetTurnOnState() { turnOnOrOffWithFuelOf(*this); }

void hoverCraftController::inputHoldOrReleaseBrake(bool held) { vehicleSteps::holdOrReleaseBrake(*this, held); }

void hoverCraftController::inputHorn() {
    // The horn needs only a driver; unlike the jump, it also works with the engine off.
    if (driving) playHorn(otherCarParts);
}

void hoverCraftController::onContactEnter(const Contact& contact) {
    // Despite its name, collisionForceLimit is a speed in m/s, as the listing above declares.
    playCrashSound(contact, collisionForceLimit, otherCarParts.crashClips, otherCarParts.crashAudio);
}

} // namespace game
