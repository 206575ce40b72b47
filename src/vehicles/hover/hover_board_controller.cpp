// The hover board's listing, its start, its engine switch and the driver's inputs.

#include "vehicles/hover/hover_board_controller.h"

namespace game {

COMPONENT(hoverBoardController,
          FIELDS(hoverEngineList, otherCarParts, settings, playerSettings, stabilityForce, stabilitySpeed,
                 useHorizontalInputLerp, (minSteerInputIdle, "", 0, 1), (minSteerInputMoving, "", 0, 1),
                 actionManager, vCamera, hudManager, mainRigidbody, vehicleGravityControlManager,
                 (collisionForceLimit, "m/s")),
          STATE(currentMinSteerInput, normal, audioPower, maxEnginePower, boostInput, (resetTimer, "s"), motorInput,
                horizontalAxis, verticalAxis, (currentSpeed, "m/s"), (gravityCenterAngleX, "degrees"),
                (gravityCenterAngleZ, "degrees"), (angleZ, "degrees"), (currentExtraBodyRotation, "degrees"),
                (currentExtraSpineRotation, "degrees"), originalJumpPower, (headLookCenterCurrentRotation, "degrees"),
                i, driving, jump, moving, usingBoost, usingGravityControl, anyOnGround, rotating,
                usingHoverBoardWaypoint, animator, playerSpine, rightArm, leftArm, wayPointsManager, isTurnedOn,
                axisValues, braking, gravityForce, firstPersonActive, rawAxisValues, touchPlatform, steering,
                localLook),
          METHODS(changeVehicleState, setNormal, changeGravityControlUse, useVehicleJumpPlatform,
                  useJumpPlatformParable, setNewJumpPower, setOriginalJumpPower, disableVehicle,
                  enterOrExitFromWayPoint, receiveWayPoints, getVerticalAxis, setTurnOnState, setTurnOffState,
                  usingBoosting, inputJump, inputHoldOrReleaseTurbo, inputSetTurnOnState, inputHoldOrReleaseBrake));

RECORD(hoverBoardController::hoverEngineSettings, BASE(hoverEngine));
RECORD(hoverBoardController::OtherCarParts,
       FIELDS(COM, playerGravityCenter, chassis, engineClip, crashClips, engineAudio, crashAudio, boostingParticles,
              gravityCenterCollider));
RECORD(hoverBoardController::hoverCraftSettings,
       FIELDS(layer, (steeringTorque, "N m"), (brakingTorque, "N m s"), (maxSpeed, "m/s", 0),
              (maxForwardAcceleration, "m/s^2", 0), (maxReverseAcceleration, "m/s^2", 0),
              (maxBrakingDeceleration, "m/s^2", 0), (autoBrakingDeceleration, "m/s^2", 0), (rollOnTurns, "degrees"),
              rollOnTurnsTorque, (timeToFlip, "s", 0), (audioEngineSpeed, "", 0, 1), (engineMinVolume, "", 0, 1),
              (engineMaxVolume, "", 0, 1), (minAudioPitch, "", 0), (maxAudioPitch, "", 0), accelerationCurve,
              (maxSurfaceVerticalReduction, "", 0), (maxSurfaceAngle, "degrees", 0), extraRigidbodyForce,
              (centerOfMassOffset, "m"), (maxBoostMultiplier, "", 0), (inAirMovementMultiplier, "", 0), vehicleCamera,
              (jumpPower, "m/s"), canJump, canUseBoost));
RECORD(hoverBoardController::playerMovementSettings,
       FIELDS((extraBodyRotation, "degrees"), (extraSpineRotation, "degrees"), (limitBodyRotationX, "degrees", 0),
              (limitBodyRotationZ, "degrees", 0), (minSpineRotationX, "degrees", 0, 180),
              (maxSpineRotationX, "degrees", 180, 360), (maxArmsRotation, "degrees", 0), playerSpine, headLookCenter,
              (maxHeadRotationBackward, "degrees"), (headRotationSpeed, "1/s", 0),
              (minBackwardVelocityToHeadRotation, "m/s", 0)));

void hoverBoardController::onStart() { notBuilt("hoverBoardController::onStart"); }
void hoverBoardController::changeVehicleState() { notBuilt("hoverBoardController::changeVehicleState"); }
void hoverBoardController::useVehicleJumpPlatform(Vec3) { notBuilt("hoverBoardController::useVehicleJumpPlatform"); }
void hoverBoardController::useJumpPlatformParable(Vec3) { notBuilt("hoverBoardController::useJumpPlatformParable"); }
void hoverBoardController::disableVehicle() { notBuilt("hoverBoardController::disableVehicle"); }
void hoverBoardController::enterOrExitFromWayPoint(bool) { notBuilt("hoverBoardController::enterOrExitFromWayPoint"); }
void hoverBoardController::turnOnOrOff(bool, bool) { notBuilt("hoverBoardController::turnOnOrOff"); }
void hoverBoardController::setTurnOnState() { notBuilt("hoverBoardController::setTurnOnState"); }
void hoverBoardController::setTurnOffState(bool) { notBuilt("hoverBoardController::setTurnOffState"); }
void hoverBoardController::usingBoosting() { notBuilt("hoverBoardController::usingBoosting"); }
void hoverBoardController::setAudioState(Ref<SoundSource>, float, float, Asset<SoundClip>, bool, bool, bool) {
    notBuilt("hoverBoardController::setAudioState");
}
void hoverBoardController::inputJump() { notBuilt("hoverBoardController::inputJump"); }
void hoverBoardController::inputHoldOrReleaseTurbo(bool) { notBuilt("hoverBoardController::inputHoldOrReleaseTurbo"); }
void hoverBoardController::inputSetTurnOnState() { notBuilt("hoverBoardController::inputSetTurnOnState"); }
void hoverBoardController::inputHoldOrReleaseBrake(bool) { notBuilt("hoverBoardController::inputHoldOrReleaseBrake"); }
void hoverBoardController::onFrame() { notBuilt("hoverBoardController::onFrame"); }
void hoverBoardController::onStep() { notBuilt("hoverBoardController::onStep"); }
void hoverBoardController::onLateFrame() { notBuilt("hoverBoardController::onLateFrame"); }
void hoverBoardController::onContactEnter(const Contact&) { notBuilt("hoverBoardController::onContactEnter"); }

} // namespace game
