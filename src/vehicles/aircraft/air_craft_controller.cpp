// The aircraft's listing, its start, its engine switch, the driver's inputs and its sounds.

#include "vehicles/aircraft/air_craft_controller.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/aircraft/ship_interface_info.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/driving/controller_steps.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/hover/ride_effects.h"

namespace game {

COMPONENT(airCraftController,
          FIELDS(vehicleParts, settings, nonRealisticSettings, realisticSettings, (accelerationSpeed, "m/s^2", 0),
                 realisticMovements, (maxEnginePower, "m/s^2"), liftAmount, (stopLiftAtSpeed, "m/s", 0), pitchForce,
                 yawForce, rollForce, bankedTurnForce, aeroDynamicForce, bankedTurnPitch, bankedRollForce,
                 bankedPitchForce, (brakesForce, "", 0), (throttleChangeSpeed, "1/s", 0), dragIncreaseFactor,
                 boostMultiplier, (boostAccelerationSpeed, "1/s", 0), mainRigidbody, actionManager, vCamera, hudManager,
                 vehicleGravityManager, interfaceInfo, boostingParticles, (collisionForceLimit, "m/s"),
                 (engineMasterVolume, "", 0, 1), (windMasterVolume, "", 0, 1), (m_EngineMinThrottlePitch, "", 0),
                 (m_EngineMaxThrottlePitch, "", 0), m_EngineFwdSpeedMultiplier, (m_WindBasePitch, "", 0),
                 m_WindSpeedPitchFactor, (m_WindMaxSpeedVolume, "m/s")),
          STATE(landing, takeOff, enginesOn, canLand, braking, usingBoost, currentBoost, isTurnedOn, exhaustParticles,
                airCraftVelocity, rightJoystickAngle, leftJoystickAngle, i, horizontalAxis, verticalAxis,
                (currentVelocity, "m/s"), rollInput, pitchInput, yawInput, boostInput, (currentSpeed, "m/s"),
                rollDirection, originalDrag, originalAngularDrag, driving, moving, hit, Throttle, (ForwardSpeed, "m/s"),
                EnginePower, (RollAngle, "radians"), (PitchAngle, "radians"), ThrottleInput, m_AeroFactor,
                m_BankedTurnAmount, axisValues, steering, localLook),
          METHODS(changeVehicleState, setTurnOffState, disableVehicle, landingOrTakeOffAirCraft, inputSetTurnOnState,
                  inputLandOrTakeOff, inputHoldOrReleaseTurbo, inputHoldOrReleaseBrake, inputSetRotateToLeftState,
                  inputSetRotateToRightState));

// Stops the build if the class no longer meets what `drivesVehicle` asks of it.
static_assert(drivesVehicle<airCraftController>);

RECORD(airCraftController::otherVehicleParts,
       FIELDS(wings, landingGear, rightJoystick, leftJoystick, COM, chassis, engineStartClip, engineClip, windClip,
              engineEndClip, crashClips, engineStartAudio, engineAudio, windAudio, crashAudio, exhausts, trails,
              landMark));
RECORD(airCraftController::airCraftSettings,
       FIELDS(layer, wingsAnimation, landingGearAnimation, (maxForwardSpeed, "m/s", 0), (maxBoostMultiplier, "", 0),
              vehicleCamera, canUseBoost, canRoll, (extraTakeOffForce, "m/s"), (waitTimeToTakeOff, "s", 0),
              (joystickClamps, "degrees"), (joysticksSensitivity, "", 0), (trailsTime, "s", 0),
              (distanceToLand, "m", 0), useLandMark, rotateToSurfaceInLand));
// Both this record and the realistic one carry initial drags; `onStart` applies those of the style
// chosen by `realisticMovements`.
RECORD(airCraftController::airCraftNonRealisticSettings,
       FIELDS((maxForwardSpeed, "m/s", 0), (maxBoostSpeed, "m/s", 0), (brakeSpeed, "m/s", 0),
              (boostAccelerationSpeed, "1/s", 0), pitchForce, yawForce, rollForce, (initialDrag, "", 0),
              (initialAngularDrag, "", 0)));
RECORD(airCraftController::airCraftRealisticSettings, FIELDS((initialDrag, "", 0), (initialAngularDrag, "", 0)));
RECORD(airCraftController::exhaustsParticlesInfo, FIELDS(particles, startSpeed, currentSpeed));

namespace {

/// The start sound's volume.
constexpr float startVolume = 0.7f;

} // namespace

// Puts the aircraft in its parked state: exhausts hidden, sounds prepared, wings spread, trails
// without length and the landing mark off.
void airCraftController::onStart() {
    for (const Ref<ParticleEmitter>& exhaust :
         vehicleParts.exhausts->getAllInChildren<ParticleEmitter>(Search::includeHidden)) {
        // The emitter's own speed must be saved before the next line sets it to 0, or there would
        // be nothing left to restore it from.
        exhaustParticles.add({exhaust, exhaust->startSpeed, 0});
        exhaust->startSpeed = 0;
        exhaust->object->setActive(false);
    }
    prepareSounds(false);
    spreadWings();
    for (const Ref<TrailRenderer>& trail : vehicleParts.trails)
        trail->time = 0;
    // The style is read once here, so changing `realisticMovements` later does not change the drag
    // through this method.
    mainRigidbody->drag = realisticMovements ? realisticSettings.initialDrag : nonRealisticSettings.initialDrag;
    mainRigidbody->angularDrag =
        realisticMovements ? realisticSettings.initialAngularDrag : nonRealisticSettings.initialAngularDrag;
    // Read back after the choice above, so the originals hold the drag from the settings and not
    // the one the body was set up with.
    originalDrag = mainRigidbody->drag;
    originalAngularDrag = mainRigidbody->angularDrag;
    vehicleParts.landMark->setActive(false);
}

// Getting on and off.

void airCraftController::changeVehicleState() {
    // The steps below read `driving`, so the toggle has to come first; after them, they would act
    // on the old state.
    vehicleSteps::toggleDriving(*this);
    if (!driving) takeOff = false;
    vehicleGravityManager->changeGravityControlState(driving);
    // The interface is optional and checked before use; the gravity manager and the camera are
    // used unchecked and must be set.
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(driving);
}

void airCraftController::disableVehicle() {
    // Passing true here prepares the engine and wind sources with the opposite flag to the one
    // `onStart` gives them.
    prepareSounds(true);
    if (interfaceInfo) interfaceInfo->enableOrDisableInterface(false);
    if (usingBoost) {
        endBoost();
        resetInputs();
    }
    for (const exhaustsParticlesInfo& exhaust : exhaustParticles)
        exhaust.particles->stop();
    fadeTrails();
    // Comes last, when the sounds, interface, boost, exhausts and trails have been dealt with.
    setEnabled(false);
}

// The engine switch.

void airCraftController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    isTurnedOn = state;
    // Switching on only sets the flag here; the rest of this method is the way down.
    if (state) return;
    setTurnOffState(previouslyTurnedOn);
    // Must follow `setTurnOffState`, which reads `takeOff` to recognise a take-off still waiting.
    // Cleared earlier, the wait would go on running with the engine off.
    takeOff = false;
}

// Handles two separate cases, a take-off still waiting and engines already running, and does the
// shared clean-up in either. `previouslyTurnedOn` decides only whether the shutdown sounds are
// set.
void airCraftController::setTurnOffState(bool previouslyTurnedOn) {
    // Switched off in the wait before take-off, it stays on the ground, its gear let down again.
    if (takeOff && placing.isRunning()) {
        // Ends the wait itself, so that it cannot carry on into a take-off after the switch.
        placing.stop();
        landingPose();
        // Lifts the pause on the down force, so that gravity control presses the aircraft to the
        // ground again.
        vehicleGravityManager->pauseDownForce(false);
    }
    setTurnOffStateSound(previouslyTurnedOn);
    resetInputs();
    // Switched off, or left by its pilot, it hears no held key let go: a brake or a roll held now would outlast the
    // switch and still brake or roll once the engine runs again.
    braking = false;
    rollDirection = 0;
    // Checked first because `endBoost` also calls the camera and the particles, which need no
    // change when no boost is on.
    if (usingBoost) endBoost();
    // Skipped when the engines never started, as when the switch comes during the wait; the branch
    // above has then restored the pose and the down force.
    if (enginesOn) {
        stopExhausts();
        enginesOn = false;
        landingPose();
        vehicleGravityManager->pauseDownForce(false);
    }
    fadeTrails();
}

// Clears the steering inputs and this component's own velocity values. The rigid body is not
// touched, so its motion is not stopped here. `braking`, `rollDirection` and `boostInput` are left
// to the callers and to `endBoost`.
void airCraftController::resetInputs() {
    yawInput = rollInput = pitchInput = 0;
    airCraftVelocity = Vec3::zero;
    currentVelocity = 0;
}

void airCraftController::endBoost() {
    usingBoost = false;
    vCamera->usingBoost(false, "Boost");
    showBoostParticles(boostingParticles, false);
    // Rests at 1, unlike the steering inputs, which rest at 0.
    boostInput = 1;
}

// The driver's inputs.

void airCraftController::inputSetTurnOnState() {
    // The HUD can forbid the switch even while someone is driving.
    if (!driving || !hudManager->canSetTurnOnState) return;
    isTurnedOn = !isTurnedOn;
    if (isTurnedOn) return;
    // True because the engine was on until the toggle above, so the shutdown sounds are due. As in
    // `turnOnOrOff`, `takeOff` is cleared only afterwards.
    setTurnOffState(true);
    takeOff = false;
}

void airCraftController::inputLandOrTakeOff() {
    // With the engine off the key does nothing, so a take-off has to begin with
    // `inputSetTurnOnState` or `turnOnOrOff`.
    if (driving && isTurnedOn) landingOrTakeOffAirCraft();
}

void airCraftController::inputHoldOrReleaseTurbo(bool held) {
    // A release that arrives with the engine off is dropped here; that loses nothing, since
    // `setTurnOffState` has already ended the boost.
    if (!driving || !isTurnedOn) return;
    if (!held) {
        // Runs on any accepted release, even with no boost on, and then writes the resting values
        // again.
        endBoost();
        return;
    }
    // Only the flag and the camera change here, while `endBoost` also puts back the particles and
    // `boostInput`.
    usingBoost = true;
    vCamera->usingBoost(true, "Boost");
}

void airCraftController::inputHoldOrReleaseBrake(bool held) {
    if (driving && isTurnedOn) braking = held;
}

void airCraftController::inputSetRotateToLeftState(bool held) {
    // Left is 1 and right is -1 in one shared field, so the latest key event decides: pressing
    // right while left is held turns 1 into -1, and releasing either key gives 0.
    if (driving && isTurnedOn) rollDirection = held ? 1 : 0;
}

void airCraftController::inputSetRotateToRightState(bool held) {
    if (driving && isTurnedOn) rollDirection = held ? -1 : 0;
}

// Sounds.

void airCraftController::prepareSounds(bool silenced) {
    const otherVehicleParts& parts = vehicleParts;
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, !silenced, false, false);
    setVehicleAudio(parts.windAudio, vehicleSoundDistance, 0, parts.windClip, !silenced, false, false);
    setVehicleAudio(parts.engineStartAudio, vehicleSoundDistance, startVolume, parts.engineStartClip, false, false,
                    false);
}

void airCraftController::setTurnOnStateSound() {
    const otherVehicleParts& parts = vehicleParts;
    // Engine and wind begin at volume 0, so the start clip at 0.7 is what is heard at the moment
    // of switching on.
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, true, true, false);
    setVehicleAudio(parts.windAudio, vehicleSoundDistance, 0, parts.windClip, true, true, false);
    setVehicleAudio(parts.engineStartAudio, vehicleSoundDistance, startVolume, parts.engineStartClip, false, true,
                    false);
}

void airCraftController::setTurnOffStateSound(bool previouslyTurnedOn) {
    // An engine that was not running gets no shutdown sound, for instance when the pilot leaves
    // with it already off.
    if (!previouslyTurnedOn) return;
    const otherVehicleParts& parts = vehicleParts;
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, false, false, true);
    setVehicleAudio(parts.windAudio, vehicleSoundDistance, 0, parts.windClip, false, false, true);
    // Uses the same source as the engine loop, so it must come after the call for `engineClip`;
    // the other way round, that call would have the last word on the source.
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 1, parts.engineEndClip, false, true, false);
}

void airCraftController::onContactEnter(const Contact& contact) {
    // `collisionForceLimit` is listed in m/s, so tune it as a speed and not as a force.
    playCrashSound(contact, collisionForceLimit, vehicleParts.crashClips, vehicleParts.crashAudio);
}

} // namespace game
