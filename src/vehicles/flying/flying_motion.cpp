// How the flyer reads its driver every frame, and every physics step hovers, blends its velocity toward what the
// inputs ask, turns, keeps upright and tilts its engine arms.

#include "foundation/input/input_action_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "vehicles/flying/flying_controller.h"
#include "vehicles/hover/craft_parts.h"
#include "vehicles/hover/driving_steps.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

void flyingController::onFrame() {
    if (canDrive()) readInput();
    spendFuel();
    playEngineSound();
    moveLevers(*this);
    countTiltTime(Ref<flyingController>(this));
}

void flyingController::readInput() {
    axisValues = actionManager->getPlayerMovementAxis("keys");
    horizontalAxis = axisValues.x;
    if (!useHorizontalInputLerp && !touchPlatform) {
        rawAxisValues = actionManager->getPlayerRawMovementAxis();
        if (!hudManager->usedByAI) horizontalAxis = rawAxisValues.x;
    }
    // With no turn key held, the flyer turns after the camera, without a dead zone.
    if (vCamera->currentState.useCameraSteer && !usingRollInput) {
        localLook = object->directionToLocal(vehicleCameraTransform->forward());
        steering = -cameraSteering(localLook);
        rollDirection = steering;
    }
    if (isTurnedOn) verticalAxis = axisValues.y;
    spendBoostOf(*this);
    hudManager->getSpeed(currentSpeed, maxSpeed);
    IKDrivingManager->setNewAngularDirection({horizontalAxis, rollDirection, verticalAxis + heightInput});
}

void flyingController::spendFuel() {
    moving = verticalAxis != 0 || horizontalAxis != 0 || heightInput != 0 || rollDirection != 0;
    motorInput = verticalAxis;
    // A flyer that is off spends nothing, whatever its camera asks.
    if (!moving || !isTurnedOn || hudManager->useFuel()) return;
    motorInput = 0;
    turnOnOrOff(false, true);
}

void flyingController::playEngineSound() {
    maxEnginePower = currentSpeed;
    audioPower = lerp(currentSpeed, motorInput, audioEngineSpeed);
    otherCarParts.engineAudio->volume = lerp(engineMinVolume, engineMaxVolume, audioPower);
    otherCarParts.engineAudio->pitch = lerp(minAudioPitch, maxAudioPitch, audioPower);
}

// Every physics step.

void flyingController::onStep() {
    if (!usingGravityControl && isTurnedOn) {
        findHoverTerm();
        blendVelocity();
        if (rollDirection != 0) object->turnLocally({0, -(rollDirection * rollRotationSpeed), 0});
        stabilise();
        currentSpeed = mainRigidbody->velocity().length();
        tiltArms();
        const float spin = engineRotationSpeed * Clock::frameTime();
        leftEngineTransform->turnLocally({0, spin, 0});
        rightEngineTransform->turnLocally({0, spin, 0});
    }
    if (isTurnedOn) {
        checkVehicleTurnedOn = true;
        runExhausts(otherCarParts, true, currentSpeed, motorInput);
    } else if (std::exchange(checkVehicleTurnedOn, false)) {
        stopVehicleParticles();
    }
}

/// Over ground the hover term lifts toward the camera's up and the vehicle gravity pulls; in the air the pull pauses
/// and, standing still, the flyer only bobs.
void flyingController::findHoverTerm() {
    hit = Physics::castRay(groundRaycastPosition->position(), -object->up(), groundRaycastDistance, settings.layer);
    const Vec3 bob = object->up() * (std::cos(Clock::now() * extraHoverSpeed) * 0.5f);
    groundFound = static_cast<bool>(hit);
    vehicleGravityControlManager->setGravityForcePausedState(!groundFound);
    if (!groundFound) {
        appliedHoverForce = moving ? Vec3::zero : bob * hoverFoeceOnAir;
        return;
    }
    const float clearance = (groundRaycastDistance - hit.distance) / groundRaycastDistance;
    appliedHoverForce = vehicleCameraTransform->up() * clearance * hoverForce + bob;
    // It cannot be pushed into the ground.
    heightInput = std::max(heightInput, 0.0f);
}

void flyingController::blendVelocity() {
    const Vec3 commanded =
        (object->forward() * motorInput * forwardSpeed + object->right() * horizontalAxis * rightSpeed +
         object->up() * heightInput * upSpeed + appliedHoverForce) *
        boostInput;
    mainRigidbody->setVelocity(lerp(mainRigidbody->velocity(), commanded, Clock::frameTime() * velocityChangeSpeed));
}

/// The torque works on the up axis that the present spin would give a moment ahead, so it does not overshoot.
void flyingController::stabilise() {
    const Vec3 spin = mainRigidbody->angularVelocity();
    const float lookAhead = spin.length() * radiansToDegrees * stabilityForce / stabilitySpeed;
    const Vec3 predictedUp = Quat::angleAxis(lookAhead, spin) * object->up();
    const Vec3 toCamera = cross(predictedUp, vehicleCameraTransform->up());
    mainRigidbody->addTorque(toCamera * stabilitySpeed * stabilitySpeed);
}

void flyingController::tiltArms() {
    const float forwardTilt = engineArmRotationAmountForward;
    const float rightTilt = engineArmRotationAmountRight;
    const float extra = engineArmExtraRotationAmount;
    const auto limited = [&](Vec3 goal) {
        return Vec3{clamp(goal.x, -(rightTilt + extra), rightTilt + extra), 0,
                    clamp(goal.z, -(forwardTilt + extra), forwardTilt + extra)};
    };
    currenLeftEngineArmRotation = limited({motorInput * rightTilt - rollDirection * rightTilt, 0,
                                           heightInput * forwardTilt - horizontalAxis * forwardTilt});
    currenRightEngineRotation = limited({motorInput * rightTilt + rollDirection * rightTilt, 0,
                                         -heightInput * forwardTilt - horizontalAxis * forwardTilt});
    const float rate = Clock::frameTime() * engineArmRotationSpeed;
    const auto tilt = [&](Ref<Transform> arm, Vec3 goal) {
        arm->setLocalRotation(lerp(arm->localRotation(), Quat::euler(goal), rate));
    };
    tilt(leftEngineArmTransform, currenLeftEngineArmRotation);
    tilt(rightEngineArmTransform, currenRightEngineRotation);
}

} // namespace game
