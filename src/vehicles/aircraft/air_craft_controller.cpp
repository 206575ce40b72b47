// The aircraft's listing, its start, its engine switch, the driver's inputs and its sounds.

#include "vehicles/aircraft/air_craft_controller.h"

namespace game {

COMPONENT(airCraftController,
          FIELDS(vehicleParts, settings, nonRealisticSettings, realisticSettings, (accelerationSpeed, "m/s^2", 0),
                 realisticMovements, (maxEnginePower, "m/s^2"), liftAmount, (stopLiftAtSpeed, "m/s", 0), pitchForce,
                 yawForce, rollForce, bankedTurnForce, aeroDynamicForce, bankedTurnPitch, bankedRollForce,
                 bankedPitchForce, (brakesForce, "", 0), (throttleChangeSpeed, "1/s", 0), dragIncreaseFactor,
                 boostMultiplier, (boostAccelerationSpeed, "1/s", 0), mainRigidbody, actionManager, vCamera,
                 hudManager, vehicleGravityManager, interfaceInfo, boostingParticles, (collisionForceLimit, "m/s"),
                 (engineMasterVolume, "", 0, 1), (windMasterVolume, "", 0, 1), (m_EngineMinThrottlePitch, "", 0),
                 (m_EngineMaxThrottlePitch, "", 0), m_EngineFwdSpeedMultiplier, (m_WindBasePitch, "", 0),
                 m_WindSpeedPitchFactor, (m_WindMaxSpeedVolume, "m/s")),
          STATE(landing, takeOff, enginesOn, canLand, braking, usingBoost, currentBoost, isTurnedOn, exhaustParticles,
                airCraftVelocity, rightJoystickAngle, leftJoystickAngle, i, horizontalAxis, verticalAxis,
                (currentVelocity, "m/s"), rollInput, pitchInput, yawInput, boostInput, (currentSpeed, "m/s"),
                rollDirection, originalDrag, originalAngularDrag, driving, moving, hit, Throttle,
                (ForwardSpeed, "m/s"), EnginePower, (RollAngle, "radians"), (PitchAngle, "radians"), ThrottleInput,
                m_AeroFactor, m_BankedTurnAmount, axisValues, steering, localLook),
          METHODS(changeVehicleState, setTurnOffState, disableVehicle, landingOrTakeOffAirCraft, inputSetTurnOnState,
                  inputLandOrTakeOff, inputHoldOrReleaseTurbo, inputHoldOrReleaseBrake, inputSetRotateToLeftState,
                  inputSetRotateToRightState));

RECORD(airCraftController::otherVehicleParts,
       FIELDS(wings, landingGear, rightJoystick, leftJoystick, COM, chassis, engineStartClip, engineClip, windClip,
              engineEndClip, crashClips, engineStartAudio, engineAudio, windAudio, crashAudio, exhausts, trails,
              landMark));
RECORD(airCraftController::airCraftSettings,
       FIELDS(layer, wingsAnimation, landingGearAnimation, (maxForwardSpeed, "m/s", 0), (maxBoostMultiplier, "", 0),
              vehicleCamera, canUseBoost, canRoll, (extraTakeOffForce, "m/s"), (waitTimeToTakeOff, "s", 0),
              (joystickClamps, "degrees"), (joysticksSensitivity, "", 0), (trailsTime, "s", 0),
              (distanceToLand, "m", 0), useLandMark, rotateToSurfaceInLand));
RECORD(airCraftController::airCraftNonRealisticSettings,
       FIELDS((maxForwardSpeed, "m/s", 0), (maxBoostSpeed, "m/s", 0), (brakeSpeed, "m/s", 0),
              (boostAccelerationSpeed, "1/s", 0), pitchForce, yawForce, rollForce, (initialDrag, "", 0),
              (initialAngularDrag, "", 0)));
RECORD(airCraftController::airCraftRealisticSettings, FIELDS((initialDrag, "", 0), (initialAngularDrag, "", 0)));
RECORD(airCraftController::exhaustsParticlesInfo, FIELDS(particles, startSpeed, currentSpeed));

void airCraftController::onStart() { notBuilt("airCraftController::onStart"); }
void airCraftController::changeVehicleState() { notBuilt("airCraftController::changeVehicleState"); }
void airCraftController::turnOnOrOff(bool, bool) { notBuilt("airCraftController::turnOnOrOff"); }
void airCraftController::setTurnOffState(bool) { notBuilt("airCraftController::setTurnOffState"); }
void airCraftController::disableVehicle() { notBuilt("airCraftController::disableVehicle"); }
void airCraftController::landingOrTakeOffAirCraft() { notBuilt("airCraftController::landingOrTakeOffAirCraft"); }
void airCraftController::inputSetTurnOnState() { notBuilt("airCraftController::inputSetTurnOnState"); }
void airCraftController::inputLandOrTakeOff() { notBuilt("airCraftController::inputLandOrTakeOff"); }
void airCraftController::inputHoldOrReleaseTurbo(bool) { notBuilt("airCraftController::inputHoldOrReleaseTurbo"); }
void airCraftController::inputHoldOrReleaseBrake(bool) { notBuilt("airCraftController::inputHoldOrReleaseBrake"); }
void airCraftController::inputSetRotateToLeftState(bool) {
    notBuilt("airCraftController::inputSetRotateToLeftState");
}
void airCraftController::inputSetRotateToRightState(bool) {
    notBuilt("airCraftController::inputSetRotateToRightState");
}
void airCraftController::onFrame() { notBuilt("airCraftController::onFrame"); }
void airCraftController::onStep() { notBuilt("airCraftController::onStep"); }
void airCraftController::onContactEnter(const Contact&) { notBuilt("airCraftController::onContactEnter"); }

} // namespace game
