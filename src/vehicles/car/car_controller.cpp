#include "vehicles/car/car_controller.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_emitter.h"

namespace game {

RECORD(carController::Wheels,
       FIELDS(Name, wheelCollider, wheelMesh, mudGuard, suspension, steerable, powered, leftSide, rightSide,
              wheelParticleSystem, reverseSteer),
       STATE(mudGuardOriginalRotation, mudGuardOffset, suspensionOffset, (suspensionSpringPos, "m"),
             (rotationValue, "degrees"), wheelSlipAmountSideways, wheelSlipAmountForward, lastSkidmark));
RECORD(carController::Gears, FIELDS(Name, engineTorqueCurve, gearSpeed, gearShiftingClip));
RECORD(carController::OtherCarParts,
       FIELDS(SteeringWheel, COM, wheelSlipTemplate, chassis, engineStartClip, engineClip, engineEndClip, skidClip,
              crashClips, hornClip, normalExhaust, heavyExhaust, engineStartAudio, engineAudio, skidAudio, crashAudio,
              gearShiftingSound, hornAudio, boostParticles));
RECORD(carController::carSettings,
       FIELDS(layer, (engineTorque, "N m"), (maxRPM, "rpm", 0), (minRPM, "rpm", 0), (steerAngleLimit, "degrees"),
              (highSpeedSteerAngle, "degrees"), highSpeedSteerAngleAtSpeed, (driftAngleLimit, "degrees"),
              (steerWheelRotationPercentage, "N"), (steeringAssistanceDivider, "", 1), (steerInputSpeed, "1/s", 0),
              (brake, "N m", 0), maxForwardSpeed, maxBackWardSpeed, (maxBoostMultiplier, "", 0), gearShiftRate,
              chassisLean, (chassisLeanLimit, "degrees", 0), (antiRoll, "N", 0), vehicleCamera,
              preserveDirectionWhileInAir, (jumpPower, "N/kg"), canJump, canImpulseHoldingJump,
              (impulseForce, "N/kg"), impulseUseEnergy, (impulseUseEnergyRate, "s", 0), impulseUseEnergyAmount,
              canUseBoost, useCurves, (horizontalLeanPassengerAmount, "degrees"),
              (verticalLeanPassengerAmount, "degrees"), (leanPassengerSpeed, "1/s", 0)));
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

} // namespace game


// Pending.
namespace game {
void carController::changeVehicleState() { notBuilt("carController::changeVehicleState"); }
void carController::passengerGettingOnOff() { notBuilt("carController::passengerGettingOnOff"); }
void carController::changeGravityControlUse(bool) { notBuilt("carController::changeGravityControlUse"); }
void carController::useVehicleJumpPlatform(Vec3) { notBuilt("carController::useVehicleJumpPlatform"); }
void carController::useJumpPlatformParable(Vec3) { notBuilt("carController::useJumpPlatformParable"); }
void carController::disableVehicle() { notBuilt("carController::disableVehicle"); }
void carController::turnOnOrOff(bool, bool) { notBuilt("carController::turnOnOrOff"); }
void carController::setEngineOnOrOffState() { notBuilt("carController::setEngineOnOrOffState"); }
void carController::setTurnOnState() { notBuilt("carController::setTurnOnState"); }
void carController::setTurnOffState(bool) { notBuilt("carController::setTurnOffState"); }
void carController::pressHorn() { notBuilt("carController::pressHorn"); }
void carController::usingBoosting() { notBuilt("carController::usingBoosting"); }
void carController::rotateVehicle() { notBuilt("carController::rotateVehicle"); }
void carController::vehicleBounceMovement(float, float) { notBuilt("carController::vehicleBounceMovement"); }
Sequence carController::changeGear(int) { notBuilt("carController::changeGear"); co_return; }
void carController::inputJump() { notBuilt("carController::inputJump"); }
void carController::inputHoldOrReleaseJump(bool) { notBuilt("carController::inputHoldOrReleaseJump"); }
void carController::inputHoldOrReleaseTurbo(bool) { notBuilt("carController::inputHoldOrReleaseTurbo"); }
void carController::inputSetTurnOnState() { notBuilt("carController::inputSetTurnOnState"); }
void carController::inputHorn() { notBuilt("carController::inputHorn"); }
void carController::inputHoldOrReleaseBrake(bool) { notBuilt("carController::inputHoldOrReleaseBrake"); }
void carController::onStart() { notBuilt("carController::onStart"); }
void carController::onFrame() { notBuilt("carController::onFrame"); }
void carController::onStep() { notBuilt("carController::onStep"); }
void carController::onContactEnter(const Contact&) { notBuilt("carController::onContactEnter"); }
void carController::onContactStay(const Contact&) { notBuilt("carController::onContactStay"); }
void carController::onContactExit(const Contact&) { notBuilt("carController::onContactExit"); }
} // namespace game
