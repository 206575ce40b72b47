// The hover board's listing, its start, its engine switch and the driver's inputs.

#include "vehicles/hover/hover_board_controller.h"

#include "foundation/touch/touch_joystick.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/core/vehicle_controller.h"
#include "vehicles/driving/controller_steps.h"
#include "vehicles/hover/driving_steps.h"
#include "vehicles/hover/hover_board_way_points.h"
#include "vehicles/hover/ride_effects.h"

namespace game {

COMPONENT(hoverBoardController,
          FIELDS(hoverEngineList, otherCarParts, settings, playerSettings, stabilityForce, stabilitySpeed,
                 useHorizontalInputLerp, (minSteerInputIdle, "", 0, 1), (minSteerInputMoving, "", 0, 1), actionManager,
                 vCamera, hudManager, mainRigidbody, vehicleGravityControlManager, (collisionForceLimit, "m/s")),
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

// The build stops here if the controller no longer meets what the shared vehicle steps ask of a
// driven vehicle.
static_assert(drivesVehicle<hoverBoardController>);

RECORD(hoverBoardController::hoverEngineSettings, BASE(hoverEngine));
RECORD(hoverBoardController::OtherCarParts, FIELDS(COM, playerGravityCenter, chassis, engineClip, crashClips,
                                                   engineAudio, crashAudio, boostingParticles, gravityCenterCollider));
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

// Brings the board to its undriven state: boost effects inactive, the engine clip set to loop but
// not playing until setTurnOnState, and the gravity centre collider off until changeVehicleState
// enables it.
void hoverBoardController::onStart() {
    for (const Ref<ParticleEmitter>& effect : otherCarParts.boostingParticles)
        effect->object->setActive(false);
    setAudioState(otherCarParts.engineAudio, vehicleSoundDistance, 0, otherCarParts.engineClip, true, false, false);
    currentExtraBodyRotation = playerSettings.extraBodyRotation;
    currentExtraSpineRotation = playerSettings.extraSpineRotation;
    otherCarParts.gravityCenterCollider->setEnabled(false);
    // Read once, so that setOriginalJumpPower can undo setNewJumpPower. A jump power changed
    // before this point would itself count as the original.
    originalJumpPower = settings.jumpPower;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Getting on and off.

void hoverBoardController::changeVehicleState() {
    // The toggle comes first because the collider, the rider's pose and the gravity control below
    // all take the new value of driving.
    vehicleSteps::toggleDriving(*this);
    otherCarParts.gravityCenterCollider->setEnabled(driving);
    findRider();
    vehicleGravityControlManager->changeGravityControlState(driving);
}

// A board's rider stands on it, where other seats sit theirs; the one who got off is let go of that first.
void hoverBoardController::findRider() {
    if (animator) animator->setBool("Standing Rider", false);
    animator = object->getInChildren<Animator>();
    // With no animator under the board the method ends with animator null, while playerSpine and
    // both arms still hold the bones found last time.
    if (!animator) return;
    animator->setBool("Standing Rider", driving);
    playerSpine = animator->bone(playerSettings.playerSpine);
    rightArm = animator->bone(HumanBone::RightUpperArm);
    leftArm = animator->bone(HumanBone::LeftUpperArm);
}

void hoverBoardController::disableVehicle() {
    setAudioState(otherCarParts.engineAudio, vehicleSoundDistance, 0, otherCarParts.engineClip, false, false, false);
    // Passing false skips the request to stop the sound; the call is here to clear the throttle
    // and end a running boost.
    setTurnOffState(false);
    otherCarParts.gravityCenterCollider->setEnabled(false);
    setEnabled(false);
}

// Jump pads.

void hoverBoardController::useVehicleJumpPlatform(Vec3 direction) {
    // The push is multiplied by the body's mass and applied as an impulse, so direction acts as a
    // change of velocity in m/s. It also opens the half-second jump window, which the parable
    // variant below does not.
    useJumpPlatformOf(Ref<hoverBoardController>(this), direction);
}

void hoverBoardController::useJumpPlatformParable(Vec3 direction) { useJumpPlatformParableOf(*this, direction); }

// Rails.

void hoverBoardController::enterOrExitFromWayPoint(bool state) {
    // On the rail the body is kinematic, so forces and impulses do not move it, and the vehicle's
    // own gravity is switched off. Leaving reverses both.
    usingHoverBoardWaypoint = state;
    vehicleGravityControlManager->setEnabled(!state);
    mainRigidbody->setKinematic(state);
}

// The engine.

void hoverBoardController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    // The flag is overwritten here, so setTurnOffState cannot learn from it whether the engine was
    // running; that is why the earlier state travels as an argument.
    isTurnedOn = state;
    if (state)
        setTurnOnState();
    else
        setTurnOffState(previouslyTurnedOn);
}

void hoverBoardController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudio, vehicleSoundDistance, 0, otherCarParts.engineClip, true, true, false);
}

// Also called directly, by spendFuelOf when the fuel runs out, after it has cleared isTurnedOn
// itself. This method does not touch that flag, so each caller has to.
void hoverBoardController::setTurnOffState(bool previouslyTurnedOn) {
    if (previouslyTurnedOn)
        setAudioState(otherCarParts.engineAudio, vehicleSoundDistance, 0, otherCarParts.engineClip, false, false, true);
    motorInput = 0;
    verticalAxis = 0;
    boostInput = 1;
    // endBoostOf clears usingBoost and then calls usingBoosting; the test keeps the camera from
    // being told about a boost that was not on.
    if (usingBoost) endBoostOf(*this);
}

// Shows whatever usingBoost says at that moment, so the flag has to be changed before this call.
void hoverBoardController::usingBoosting() { showBoostParticles(otherCarParts.boostingParticles, usingBoost); }

void hoverBoardController::setAudioState(Ref<SoundSource> source, float distance, float volume, Asset<SoundClip> clip,
                                         bool loop, bool play, bool stop) {
    setVehicleAudio(source, distance, volume, clip, loop, play, stop);
}

// The driver's inputs.

void hoverBoardController::inputJump() {
    // A jump has two sources, the ground and a rail, and each is tested on its own below.
    if (!canDrive() || !isTurnedOn || !settings.canJump) return;
    // Scaling by mass makes the take-off speed independent of it: 100 kg with a jumpPower of 5
    // gives an impulse of 500 N s, which adds 5 m/s along the normal.
    const float jumpImpulse = mainRigidbody->mass() * settings.jumpPower;
    // The jump flag blocks a second ground jump until the half-second window has closed, even if
    // an engine still reports ground.
    if (anyOnGround && !jump) {
        startSequence(jumpWindowOf(Ref<hoverBoardController>(this)));
        mainRigidbody->addForce(normal * jumpImpulse, ForceMode::impulse);
    }
    if (!usingHoverBoardWaypoint) return;
    startSequence(jumpWindowOf(Ref<hoverBoardController>(this)));
    // The rail gives the body back to physics before the push.
    if (wayPointsManager) wayPointsManager->pickOrReleaseVehicle(false, false);
    // The two directions are added without normalizing. When they are at right angles the sum is
    // about 1.41 long, so a jumpPower of 5 leaves the rail at about 7.1 m/s, 5 up and 5 forward.
    mainRigidbody->addForce((normal + object->forward()) * jumpImpulse, ForceMode::impulse);
}

void hoverBoardController::inputHoldOrReleaseTurbo(bool held) {
    if (!canDrive() || !isTurnedOn || usingHoverBoardWaypoint) return;
    // Release is handled before canUseBoost is looked at, so a boost already running can still be
    // ended after the setting is switched off.
    if (!held) {
        endBoostOf(*this);
    } else if (settings.canUseBoost) {
        // Holding only raises the flag and changes the camera view; boostInput, which scales the
        // push, is not set here.
        usingBoost = true;
        vCamera->usingBoost(true, "Boost");
    }
}

void hoverBoardController::inputSetTurnOnState() {
    // Unlike turnOnOrOffWithFuelOf, this switch does not ask for fuel. The second argument is read
    // before turnOnOrOff changes the flag, so it carries the old state.
    if (canDrive() && hudManager->canSetTurnOnState) turnOnOrOff(!isTurnedOn, isTurnedOn);
}

void hoverBoardController::inputHoldOrReleaseBrake(bool held) { vehicleSteps::holdOrReleaseBrake(*this, held); }

void hoverBoardController::onContactEnter(const Contact& contact) {
    playCrashSound(contact, collisionForceLimit, otherCarParts.crashClips, otherCarParts.crashAudio);
}

} // namespace game
