// The hovercraft's listing, its start, its engine switch and the driver's inputs.

#include "vehicles/hover/hover_craft_controller.h"

namespace game {

COMPONENT(hoverCraftController,
          FIELDS((maxSteeringTorque, "N m"), (rollOnTurns, "degrees"), rollOnTurnsTorque,
                 (steerBrakingTorque, "N m s"), (brakingTorque, "N m s"), pitchCompensationTorque,
                 rollCompensationTorque, (timeToFlip, "s", 0), (audioEngineSpeed, "", 0, 1),
                 (engineMinVolume, "", 0, 1), (engineMaxVolume, "", 0, 1), (minAudioPitch, "", 0),
                 (maxAudioPitch, "", 0), (maxForwardAcceleration, "m/s^2", 0), (maxReverseAcceleration, "m/s^2", 0),
                 (maxBrakingDeceleration, "m/s^2", 0), (autoBrakingDeceleration, "m/s^2", 0), (maxSpeed, "m/s", 0),
                 accelerationCurve, (verticalReduction, "", 0), (maxPitchAngle, "degrees", 0), extraRigidbodyForce,
                 useHorizontalInputLerp, (minSteerInputIdle, "", 0, 1), (minSteerInputMoving, "", 0, 1),
                 hoverEngineList, otherCarParts, settings, mainRigidbody, IKDrivingManager, actionManager, vCamera,
                 hudManager, vehicleGravityControlManager, (collisionForceLimit, "m/s")),
          STATE(currentMinSteerInput, normal, audioPower, maxEnginePower, boostInput, (resetTimer, "s"), motorInput,
                horizontalAxis, verticalAxis, steerInput, forwardInput, (currentSpeed, "m/s"), originalJumpPower, i,
                driving, jump, moving, usingBoost, usingGravityControl, anyOnGround, rotating, leftInput, rightInput,
                isTurnedOn, axisValues, braking, rawAxisValues, touchPlatform, steering, localLook),
          METHODS(changeVehicleState, setNormal, changeGravityControlUse, useVehicleJumpPlatform,
                  useJumpPlatformParable, setNewJumpPower, setOriginalJumpPower, disableVehicle, setTurnOnState,
                  setTurnOffState, usingBoosting, inputJump, inputHoldOrReleaseTurbo, inputSetTurnOnState,
                  inputHoldOrReleaseBrake, inputHorn));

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

void hoverCraftController::onStart() { notBuilt("hoverCraftController::onStart"); }
void hoverCraftController::changeVehicleState() { notBuilt("hoverCraftController::changeVehicleState"); }
void hoverCraftController::useVehicleJumpPlatform(Vec3) { notBuilt("hoverCraftController::useVehicleJumpPlatform"); }
void hoverCraftController::useJumpPlatformParable(Vec3) { notBuilt("hoverCraftController::useJumpPlatformParable"); }
void hoverCraftController::disableVehicle() { notBuilt("hoverCraftController::disableVehicle"); }
void hoverCraftController::turnOnOrOff(bool, bool) { notBuilt("hoverCraftController::turnOnOrOff"); }
void hoverCraftController::setTurnOnState() { notBuilt("hoverCraftController::setTurnOnState"); }
void hoverCraftController::setTurnOffState(bool) { notBuilt("hoverCraftController::setTurnOffState"); }
void hoverCraftController::usingBoosting() { notBuilt("hoverCraftController::usingBoosting"); }
void hoverCraftController::setAudioState(Ref<SoundSource>, float, float, Asset<SoundClip>, bool, bool, bool) {
    notBuilt("hoverCraftController::setAudioState");
}
void hoverCraftController::inputJump() { notBuilt("hoverCraftController::inputJump"); }
void hoverCraftController::inputHoldOrReleaseTurbo(bool) { notBuilt("hoverCraftController::inputHoldOrReleaseTurbo"); }
void hoverCraftController::inputSetTurnOnState() { notBuilt("hoverCraftController::inputSetTurnOnState"); }
void hoverCraftController::inputHoldOrReleaseBrake(bool) { notBuilt("hoverCraftController::inputHoldOrReleaseBrake"); }
void hoverCraftController::inputHorn() { notBuilt("hoverCraftController::inputHorn"); }
void hoverCraftController::onFrame() { notBuilt("hoverCraftController::onFrame"); }
void hoverCraftController::onStep() { notBuilt("hoverCraftController::onStep"); }
void hoverCraftController::onContactEnter(const Contact&) { notBuilt("hoverCraftController::onContactEnter"); }

} // namespace game
