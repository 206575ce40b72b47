// Each physics step: torques and steer angles on the wheels, the forces that keep the car on course, and what the
// wheels report turned into speed, engine rate, sound, skid marks and effects.

#include "common/angles.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/aircraft/ship_interface_info.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/driving/wheel_steps.h"
#include "vehicles/skids/skids_manager.h"

namespace game {

namespace {

constexpr float speedValueEachMetreASecond = 3;

/// How far the wheel's spring is pushed in, from 0 at the top of its travel to 1 at the bottom; 1 in the air.
float travelOf(const WheelCollider& wheel) {
    if (!wheel.touchesGround()) return 1;
    const float y = wheel.object->pointToLocal(wheel.contact().point).y;
    return (-y - wheel.radius) / wheel.suspensionTravel;
}

} // namespace

void carController::onStep() {
    stabilizeInAir();
    applyBrakes();
    applyAntiRoll(false);
    if (applyAntiRoll(true)) assistAndJump();
    measureSpeed();
    applyEngineRate();
    if (otherCarParts.engineAudio && !vehicleDestroyed) {
        const float throttle = reversing ? std::abs(motorInput) : motorInput;
        wheeled::followEngine(*otherCarParts.engineAudio, throttle, currentRPM, settings.minRPM, settings.maxRPM,
                              Clock::stepTime());
    }
    applyMotorTorque();
    holdWhenParked();
    leaveSkidMarks();
    for (const Ref<ParticleEmitter>& exhaust : otherCarParts.normalExhaust)
        wheeled::playWhile(*exhaust, isTurnedOn && currentSpeed < 10);
    for (const Ref<ParticleEmitter>& exhaust : otherCarParts.heavyExhaust)
        wheeled::playWhile(*exhaust, isTurnedOn && currentSpeed > 10 && motorInput > 0.1f);
    anyOnGround = wheelsList.any([](const Wheels& wheel) { return wheel.wheelCollider->touchesGround(); });
    if (interfaceInfo) interfaceInfo->shipEnginesState(isTurnedOn);
}

// After 0.6 s in the air the car is levelled against its gravity and yawed toward where it flies.
void carController::stabilizeInAir() {
    if (anyOnGround) {
        mainRigidbody->setRotationFrozen(false);
        timeToStabilize = 0;
        return;
    }
    if (!settings.preserveDirectionWhileInAir || colliding || rotating || currentSpeed <= 5) return;
    if (timeToStabilize < 0.6f) {
        timeToStabilize += Clock::stepTime();
        return;
    }
    mainRigidbody->setRotationFrozen(true);
    const Vec3 tilt = object->directionToLocal(cross(normal.normalized(), object->up()));
    const Vec3 drift = object->directionToLocal(cross(mainRigidbody->velocity().normalized(), object->forward()));
    const Vec3 correction{asinDegrees(tilt.x), asinDegrees(drift.y), asinDegrees(tilt.z)};
    object->turnLocally(correction * -Clock::stepTime());
}

void carController::applyBrakes() {
    for (const Wheels& wheel : wheelsList) {
        WheelCollider& collider = *wheel.wheelCollider;
        if (braking) {
            if (wheel.powered) collider.setBrakeTorque(settings.brake * 15);
            if (wheel.steerable) collider.setBrakeTorque(settings.brake / 10);
        } else if (std::abs(motorInput) <= 0.05f && !changingGear) {
            collider.setBrakeTorque(settings.brake / 25); // A light hold with no throttle.
        } else if (motorInput < 0 && !reversing) {
            // Throttle pulled back while the wheels still roll forward.
            if (wheel.powered) collider.setBrakeTorque(settings.brake * std::abs(motorInput * 0.5f));
            if (wheel.steerable) collider.setBrakeTorque(settings.brake * std::abs(motorInput));
        } else {
            collider.setBrakeTorque(0);
        }
    }
}

bool carController::applyAntiRoll(bool powered) {
    const auto inGroup = [&](const Wheels& wheel) { return powered ? wheel.powered : wheel.steerable; };
    float difference = 0;
    bool allGrounded = true;
    for (const Wheels& wheel : wheelsList) {
        if (!inGroup(wheel)) continue;
        const float travel = travelOf(*wheel.wheelCollider);
        if (wheel.leftSide) difference += travel;
        if (wheel.rightSide) difference -= travel;
        allGrounded = allGrounded && wheel.wheelCollider->touchesGround();
    }
    const float force = difference * settings.antiRoll;
    for (const Wheels& wheel : wheelsList) {
        const WheelCollider& collider = *wheel.wheelCollider;
        if (!inGroup(wheel) || !collider.touchesGround()) continue;
        const Vec3 push = collider.object->up() * (wheel.leftSide ? -force : force);
        mainRigidbody->addForceAt(push, collider.object->position());
    }
    return allGrounded;
}

// Runs only with every powered wheel on the ground, so a jump asked for in the air waits for the landing.
void carController::assistAndJump() {
    mainRigidbody->addLocalTorque({0, steerInput * 5000, 0});
    if (!jump) return;
    mainRigidbody->addForce(object->up() * (mainRigidbody->mass() * settings.jumpPower));
    jump = false;
    lastTimeJump = Clock::now();
}

void carController::measureSpeed() {
    const Vec3 velocity = mainRigidbody->velocity();
    currentSpeed = velocity.length() * speedValueEachMetreASecond;
    const float forwardVelocity = object->directionToLocal(velocity).z;
    acceleration = (forwardVelocity - lastVelocity) / Clock::stepTime();
    lastVelocity = forwardVelocity;
    mainRigidbody->drag = clamp(acceleration / 50, 0, 1);
    settings.steerAngleLimit =
        lerp(defSteerAngle, settings.highSpeedSteerAngle, currentSpeed / settings.highSpeedSteerAngleAtSpeed);
}

void carController::applyEngineRate() {
    currentRPM = clamp((std::abs(currentRearRPM) * settings.gearShiftRate + settings.minRPM) / (currentGear + 1),
                       settings.minRPM, settings.maxRPM);
    reversing = motorInput <= 0 && currentRearRPM < 20;
}

void carController::applyMotorTorque() {
    const bool overRevving = std::abs(currentRearRPM * 0.5f) > 3000;
    float torque = 0;
    if (currentSpeed > settings.maxForwardSpeed || overRevving || usingGravityControl) {
        torque = 0;
    } else if (!reversing) {
        const float curve = settings.useCurves ? gearsList[currentGear].engineTorqueCurve.evaluate(currentSpeed) : 1;
        torque = curve * settings.engineTorque * clamp(motorInput, 0, 1) * boostInput;
    }
    if (reversing) {
        const bool mayReverse = currentSpeed < settings.maxBackWardSpeed && std::abs(currentRearRPM * 0.5f) < 3000;
        torque = mayReverse ? settings.engineTorque * motorInput : 0;
    }
    for (const Wheels& wheel : wheelsList)
        if (wheel.powered) wheel.wheelCollider->setMotorTorque(torque);
}

void carController::holdWhenParked() {
    if (driving) return;
    for (const Wheels& wheel : wheelsList) {
        wheel.wheelCollider->setMotorTorque(0);
        wheel.wheelCollider->setBrakeTorque(settings.brake / 10);
    }
}

void carController::leaveSkidMarks() {
    const Vec3 velocity = mainRigidbody->velocity();
    for (Wheels& wheel : wheelsList)
        wheeled::trackSlips(wheel, skidMarksManager, velocity);
}

} // namespace game
