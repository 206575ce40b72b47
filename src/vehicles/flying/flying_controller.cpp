// The flyer's listing, its start, its engine switch and the driver's inputs.

#include "vehicles/flying/flying_controller.h"

namespace game {

COMPONENT(flyingController,
          FIELDS((timeToFlip, "s", 0), (audioEngineSpeed, "", 0, 1), (engineMinVolume, "", 0, 1),
                 (engineMaxVolume, "", 0, 1), (minAudioPitch, "", 0), (maxAudioPitch, "", 0), (maxSpeed, "m/s", 0),
                 (velocityChangeSpeed, "1/s", 0), stabilityForce, stabilitySpeed, (forwardSpeed, "m/s"),
                 (rightSpeed, "m/s"), (upSpeed, "m/s"), (rollRotationSpeed, "degrees"),
                 (engineArmRotationAmountForward, "degrees"), (engineArmRotationAmountRight, "degrees"),
                 (engineArmExtraRotationAmount, "degrees"), (engineArmRotationSpeed, "1/s", 0),
                 (engineRotationSpeed, "degrees/s"), (groundRaycastDistance, "m", 0), (hoverForce, "m/s"),
                 hoverFoeceOnAir, rotateForce, (extraHoverSpeed, "1/s"), useHorizontalInputLerp, leftEngineTransform,
                 rightEngineTransform, leftEngineArmTransform, rightEngineArmTransform, vCamera,
                 groundRaycastPosition, actionManager, hudManager, vehicleGravityControlManager, IKDrivingManager,
                 mainRigidbody, otherCarParts, settings, (collisionForceLimit, "m/s")),
          STATE(motorInput, heightInput, rollDirection, groundFound, normal, audioPower, maxEnginePower, boostInput,
                (resetTimer, "s"), horizontalAxis, verticalAxis, steerInput, forwardInput, (currentSpeed, "m/s"), i,
                driving, moving, usingBoost, usingGravityControl, rotating, vehicleCameraTransform, leftInput,
                rightInput, isTurnedOn, checkVehicleTurnedOn, currenLeftEngineArmRotation,
                currenRightEngineArmRotation, currenLeftEngineRotation, currenRightEngineRotation, axisValues,
                appliedHoverForce, hit, rawAxisValues, touchPlatform, steering, localLook, usingRollInput),
          METHODS(changeVehicleState, setNormal, changeGravityControlUse, disableVehicle, setTurnOnState,
                  setTurnOffState, stopVehicleParticles, usingBoosting, inputHoldOrReleaseTurbo, inputSetTurnOnState,
                  inputHorn, inputIncreaseHeightState, inputDecreaseHeightState, inputSetRotateToLeftState,
                  inputSetRotateToRightState));

RECORD(flyingController::otherVehicleParts, BASE(hoverCraftController::OtherCarParts));
RECORD(flyingController::vehicletSettings,
       FIELDS(layer, (steerAngleLimit, "degrees"), (maxBoostMultiplier, "", 0), canUseBoost,
              (increaseHeightSpeed, "m/s"), (decreaseHeightSpeed, "m/s")));

void flyingController::onStart() { notBuilt("flyingController::onStart"); }
void flyingController::changeVehicleState() { notBuilt("flyingController::changeVehicleState"); }
void flyingController::disableVehicle() { notBuilt("flyingController::disableVehicle"); }
void flyingController::turnOnOrOff(bool, bool) { notBuilt("flyingController::turnOnOrOff"); }
void flyingController::setTurnOnState() { notBuilt("flyingController::setTurnOnState"); }
void flyingController::setTurnOffState(bool) { notBuilt("flyingController::setTurnOffState"); }
void flyingController::stopVehicleParticles() { notBuilt("flyingController::stopVehicleParticles"); }
void flyingController::usingBoosting() { notBuilt("flyingController::usingBoosting"); }
void flyingController::setAudioState(Ref<SoundSource>, float, float, Asset<SoundClip>, bool, bool, bool) {
    notBuilt("flyingController::setAudioState");
}
void flyingController::inputHoldOrReleaseTurbo(bool) { notBuilt("flyingController::inputHoldOrReleaseTurbo"); }
void flyingController::inputSetTurnOnState() { notBuilt("flyingController::inputSetTurnOnState"); }
void flyingController::inputHorn() { notBuilt("flyingController::inputHorn"); }
void flyingController::inputIncreaseHeightState(bool) { notBuilt("flyingController::inputIncreaseHeightState"); }
void flyingController::inputDecreaseHeightState(bool) { notBuilt("flyingController::inputDecreaseHeightState"); }
void flyingController::inputSetRotateToLeftState(bool) { notBuilt("flyingController::inputSetRotateToLeftState"); }
void flyingController::inputSetRotateToRightState(bool) { notBuilt("flyingController::inputSetRotateToRightState"); }
void flyingController::onFrame() { notBuilt("flyingController::onFrame"); }
void flyingController::onStep() { notBuilt("flyingController::onStep"); }
void flyingController::onContactEnter(const Contact&) { notBuilt("flyingController::onContactEnter"); }

} // namespace game
