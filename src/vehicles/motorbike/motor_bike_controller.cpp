#include "vehicles/motorbike/motor_bike_controller.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_emitter.h"

namespace game {

ENUM(motorBikeController::wheelType, front, rear);
RECORD(motorBikeController::Wheels,
       FIELDS(Name, wheelCollider, wheelMesh, mudGuard, suspension, wheelSide, wheelParticleSystem),
       STATE((suspensionSpringPos, "m"), (rotationValue, "degrees"), wheelSlipAmountSideways, wheelSlipAmountForward,
             lastSkidmark));
RECORD(motorBikeController::Gears, FIELDS(Name, engineTorqueCurve, gearSpeed, gearShiftingClip));
RECORD(motorBikeController::OtherCarParts,
       FIELDS(steeringHandlebar, COM, wheelSlipTemplate, chassis, engineStartClip, engineClip, engineEndClip, skidClip,
              crashClips, hornClip, normalExhaust, heavyExhaust, engineStartAudio, engineAudio, skidAudio, crashAudio,
              gearShiftingSound, hornAudio, boostParticles));
RECORD(motorBikeController::motorBikeSettings,
       FIELDS(layer, (engineTorque, "N m"), (maxRPM, "rpm", 0), (minRPM, "rpm", 0), (steerInputSpeed, "1/s", 0),
              (steerAngleLimit, "degrees"), (highSpeedSteerAngle, "degrees"), highSpeedSteerAngleAtSpeed,
              (brake, "N m", 0), maxForwardSpeed, maxBackwardSpeed, (maxBoostMultiplier, "", 0), gearShiftRate,
              chassisLean, (chassisLeanLimit, "degrees", 0), vehicleCamera, preserveDirectionWhileInAir,
              (jumpPower, "N/kg"), canJump, canUseBoost, useCurves));
COMPONENT(motorBikeController,
          FIELDS(wheelsList, gearsList, otherCarParts, settings, stabilitySpeed, stabilityForce, useHorizontalInputLerp,
                 placeDriverFeetOnGroundOnLowSpeed, (lowSpeedChassisRotationAmount, "degrees"), minimumLowSpeed,
                 (chassisRotationSpeed, "1/s", 0), rightRaycastPositionToFeet, leftRaycastPositionToFeet,
                 (footOnGroundPositionOffset, "m"), (adjustFeetToGroundSpeed, "m/s", 0), rightFootTransform,
                 lefFootTransform, originalRightFootPosition, originalLeftFootPosition, footPositionOnGroundParent,
                 footPositionOnGround, useStandAnimation, standAnimationName, mainAnimation, mainRigidbody,
                 actionManager, vCamera, hudManager, skidMarksManager, vehicleGravityControlManager, IKDrivingManager,
                 (collisionForceLimit, "m/s", 0)),
          STATE(currentGear, currentSpeed, (currentRPM, "rpm"), anyOnGround, isTurnedOn, useRightFootForGround,
                raycastPositionFoundForFeet, lowSpeedDetected, previoslyLowSpeedDetected, adjustChassisLean,
                boostingParticles, driving, reversing, changingGear, jump, moving, usingBoost, vehicleDestroyed,
                usingGravityControl, (horizontalLean, "degrees"), (verticalLean, "degrees"), steerInput, motorInput,
                (defSteerAngle, "degrees"), boostInput, horizontalAxis, verticalAxis, originalJumpPower, frontWheel,
                rearWheel, normal, axisValues, rawAxisValues, braking, ColliderCenterPoint, currentWheelCollider,
                currentWheelTransform, currentWheelMeshTransform, newRotation, normalizedLeanAngle,
                currentAngularVelocity, totalWheelsOnAir, checkVehicleTurnedOn, speedMultiplier, predictedUp,
                torqueVector, touchPlatform, steering, localLook),
          CODE_ONLY(hit, wheelGroundHit, wheelGroundHitFront, wheelGroundHitRear, chassisRotationRoutine,
                    adjustFeetRoutine),
          METHODS(changeVehicleState, playStandAnimation, setNormal, changeGravityControlUse, useVehicleJumpPlatform,
                  useJumpPlatformParable, setNewJumpPower, setOriginalJumpPower, disableVehicle, setEngineOnOrOffState,
                  setTurnOnState, setTurnOffState, pressHorn, usingBoosting, stopVehicleParticles,
                  checkDriverFootPosition, setChassisRotation, adjustFeetToGround, stopSetChassisRotationRoutine,
                  stopAdjustHoldOnLedgeRoutine, inputJump, inputHoldOrReleaseTurbo, inputSetTurnOnState, inputHorn,
                  inputHoldOrReleaseBrake));

} // namespace game

// Pending.
namespace game {
void motorBikeController::changeVehicleState() { notBuilt("motorBikeController::changeVehicleState"); }
void motorBikeController::playStandAnimation(bool) { notBuilt("motorBikeController::playStandAnimation"); }
void motorBikeController::changeGravityControlUse(bool) { notBuilt("motorBikeController::changeGravityControlUse"); }
void motorBikeController::useVehicleJumpPlatform(Vec3) { notBuilt("motorBikeController::useVehicleJumpPlatform"); }
void motorBikeController::useJumpPlatformParable(Vec3) { notBuilt("motorBikeController::useJumpPlatformParable"); }
void motorBikeController::disableVehicle() { notBuilt("motorBikeController::disableVehicle"); }
void motorBikeController::turnOnOrOff(bool, bool) { notBuilt("motorBikeController::turnOnOrOff"); }
void motorBikeController::setEngineOnOrOffState() { notBuilt("motorBikeController::setEngineOnOrOffState"); }
void motorBikeController::setTurnOnState() { notBuilt("motorBikeController::setTurnOnState"); }
void motorBikeController::setTurnOffState(bool) { notBuilt("motorBikeController::setTurnOffState"); }
void motorBikeController::pressHorn() { notBuilt("motorBikeController::pressHorn"); }
void motorBikeController::usingBoosting() { notBuilt("motorBikeController::usingBoosting"); }
void motorBikeController::stopVehicleParticles() { notBuilt("motorBikeController::stopVehicleParticles"); }
Sequence motorBikeController::changeGear(int) { notBuilt("motorBikeController::changeGear"); co_return; }
void motorBikeController::checkDriverFootPosition() { notBuilt("motorBikeController::checkDriverFootPosition"); }
void motorBikeController::setChassisRotation(Vec3) { notBuilt("motorBikeController::setChassisRotation"); }
void motorBikeController::adjustFeetToGround(bool) { notBuilt("motorBikeController::adjustFeetToGround"); }
void motorBikeController::stopSetChassisRotationRoutine() { notBuilt("motorBikeController::stopSetChassisRotationRoutine"); }
void motorBikeController::stopAdjustHoldOnLedgeRoutine() { notBuilt("motorBikeController::stopAdjustHoldOnLedgeRoutine"); }
void motorBikeController::inputJump() { notBuilt("motorBikeController::inputJump"); }
void motorBikeController::inputHoldOrReleaseTurbo(bool) { notBuilt("motorBikeController::inputHoldOrReleaseTurbo"); }
void motorBikeController::inputSetTurnOnState() { notBuilt("motorBikeController::inputSetTurnOnState"); }
void motorBikeController::inputHorn() { notBuilt("motorBikeController::inputHorn"); }
void motorBikeController::inputHoldOrReleaseBrake(bool) { notBuilt("motorBikeController::inputHoldOrReleaseBrake"); }
void motorBikeController::onStart() { notBuilt("motorBikeController::onStart"); }
void motorBikeController::onFrame() { notBuilt("motorBikeController::onFrame"); }
void motorBikeController::onStep() { notBuilt("motorBikeController::onStep"); }
void motorBikeController::onContactEnter(const Contact&) { notBuilt("motorBikeController::onContactEnter"); }
} // namespace game
