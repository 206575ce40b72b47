// Each physics step: steering, the engine's rate and sound, torque and brakes on the two wheels, skid marks and
// effects, the jump, and the torque that keeps the bike upright.

#include "common/angles.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/driving/wheel_steps.h"
#include "vehicles/motorbike/motor_bike_controller.h"
#include "vehicles/skids/skids_manager.h"

namespace game {

namespace {

constexpr float speedValueEachMetreASecond = 3.6f;
constexpr float degreesEachRadian = 57.29578f;

} // namespace

// The order matters. The speed comes first because most steps below compare against it, reversing
// is set before the torque that depends on it, and readWheels counts the wheels in the air before
// jumpFromGround uses the count. levelInAir runs ahead of that count, so it sees anyOnGround from
// the previous step.
void motorBikeController::onStep() {
    // A length has no sign, so the value is positive in reverse too; 10 m/s gives 36.
    currentSpeed = mainRigidbody->velocity().length() * speedValueEachMetreASecond;
    levelInAir();
    steer();
    // A higher gear divides the rate, so it drops at each shift up. With the default settings and
    // both wheels at 200 turns a minute, gear 0 gives (400 * 10 + 1000) / 1 = 5000 and gear 1
    // gives 2500. The clamp keeps a standing bike at minRPM.
    currentRPM =
        clamp((std::abs(frontWheel->wheelCollider->turnsPerMinute() + rearWheel->wheelCollider->turnsPerMinute()) *
                   settings.gearShiftRate +
               settings.minRPM) /
                  (currentGear + 1),
              settings.minRPM, settings.maxRPM);
    reversing = motorInput < 0;
    playEngineSound();
    applyMotorTorque();
    applyBrakes();
    playSkidSound();
    readWheels();
    runExhaust();
    jumpFromGround();
    keepUpright();
}

// Only the pitch is levelled, and not while the bike falls fast against its gravity.
void motorBikeController::levelInAir() {
    const Vec3 velocity = mainRigidbody->velocity();
    if (anyOnGround || !settings.preserveDirectionWhileInAir || currentSpeed <= 5 || dot(velocity, normal) <= -20)
        return;
    // The sideways part of the cross product is the sine of the pitch. Taking off pitch times the
    // step levels the bike gradually: at 10 degrees, a step of 0.02 s removes 0.2 degrees.
    const float pitch = asinDegrees(object->directionToLocal(cross(normal.normalized(), object->up())).x);
    object->setEulerAngles(object->eulerAngles() - Vec3{pitch * Clock::stepTime(), 0, 0});
}

void motorBikeController::steer() {
    steerInput = lerp(steerInput, horizontalAxis, Clock::stepTime() * settings.steerInputSpeed);
    // Blends from the saved angle, not from the setting itself, which would shrink further with
    // every step. With 45 degrees configured and the default 5 degrees at 80, a speed of 40 allows
    // 25 degrees.
    settings.steerAngleLimit =
        lerp(defSteerAngle, settings.highSpeedSteerAngle, currentSpeed / settings.highSpeedSteerAngleAtSpeed);
    frontWheel->wheelCollider->setSteerAngle(settings.steerAngleLimit * steerInput);
}

void motorBikeController::playEngineSound() {
    if (vehicleDestroyed) return;
    const float step = Clock::stepTime();
    wheeled::followEngine(*otherCarParts.engineAudio, motorInput, currentRPM, settings.minRPM, settings.maxRPM, step);
    const Ref<SoundSource>& start = otherCarParts.engineStartAudio;
    // Fades the starter sound by 0.2 a second, so from full volume it is gone after 5 s.
    if (start && start->volume > 0) start->volume -= step / 5;
}

// During a gear change the rear wheel keeps the torque it had.
void motorBikeController::applyMotorTorque() {
    WheelCollider& rear = *rearWheel->wheelCollider;
    if (currentSpeed > settings.maxForwardSpeed || usingGravityControl) {
        rear.setMotorTorque(0);
    } else if (!reversing && !changingGear) {
        speedMultiplier = settings.useCurves ? gearsList[currentGear].engineTorqueCurve.evaluate(currentSpeed) : 1;
        rear.setMotorTorque(settings.engineTorque * clamp(motorInput, 0, 1) * boostInput * speedMultiplier);
    }
    // Runs after the forward branch, so a negative motorInput has the last word on the torque,
    // even during a gear change. The product is negative and drives the wheel backward until the
    // speed reaches maxBackwardSpeed or the wheel reaches 6000 turns a minute.
    if (reversing) {
        const bool mayReverse =
            currentSpeed < settings.maxBackwardSpeed && std::abs(rear.turnsPerMinute() * 0.5f) < 3000;
        rear.setMotorTorque(mayReverse ? settings.engineTorque * motorInput : 0);
    }
}

void motorBikeController::applyBrakes() {
    // Braking wins over the throttle and loads the rear wheel five times as hard as the front.
    // With brake at 100 the front gets 500 and the rear 2500, while coasting with almost no
    // throttle leaves a drag of 4 on each wheel.
    for (const Shared<Wheels>& wheel : wheelsList) {
        WheelCollider& collider = *wheel->wheelCollider;
        if (braking)
            collider.setBrakeTorque(wheel->wheelSide == wheelType::front ? settings.brake * 5 : settings.brake * 25);
        else if (std::abs(motorInput) <= 0.05f && !changingGear)
            collider.setBrakeTorque(settings.brake / 25);
        else
            collider.setBrakeTorque(0);
    }
}

void motorBikeController::playSkidSound() {
    wheelGroundHitFront = frontWheel->wheelCollider->contact();
    wheelGroundHitRear = rearWheel->wheelCollider->contact();
    SoundSource& skid = *otherCarParts.skidAudio;
    skid.volume = wheeled::skidVolume(skid.volume, wheelGroundHitFront, wheelGroundHitRear, mainRigidbody->velocity(),
                                      Clock::stepTime());
}

void motorBikeController::readWheels() {
    const Vec3 velocity = mainRigidbody->velocity();
    totalWheelsOnAir = 0;
    // Provisional: jumpFromGround sets it back to false when the count below shows every wheel in
    // the air.
    anyOnGround = true;
    for (const Shared<Wheels>& wheel : wheelsList) {
        wheelGroundHit = wheeled::trackSlips(*wheel, skidMarksManager, velocity);
        if (!wheel->wheelCollider->touchesGround()) ++totalWheelsOnAir;
    }
}

void motorBikeController::runExhaust() {
    if (isTurnedOn) {
        // Remembers that the engine ran, so that the effects are stopped once after it goes off
        // and not in every later step.
        checkVehicleTurnedOn = true;
        for (const Ref<ParticleEmitter>& exhaust : otherCarParts.normalExhaust)
            wheeled::playWhile(*exhaust, currentSpeed < 20);
        for (const Ref<ParticleEmitter>& exhaust : otherCarParts.heavyExhaust)
            wheeled::playWhile(*exhaust, currentSpeed > 20 && motorInput > 0.5f);
    } else if (checkVehicleTurnedOn) {
        stopVehicleParticles();
        checkVehicleTurnedOn = false;
    }
}

// A jump waits for a wheel on the ground.
void motorBikeController::jumpFromGround() {
    if (totalWheelsOnAir == wheelsList.size()) {
        anyOnGround = false;
    } else if (jump) {
        // Scaling by mass gives bikes of any weight the same jump: at a jumpPower of 500, 200 kg
        // gets 100000 N and 400 kg gets twice that.
        mainRigidbody->addForce(object->up() * (mainRigidbody->mass() * settings.jumpPower));
        jump = false;
    }
}

// The torque turns the bike's up, where its spin will have taken it, back toward the camera rig's up, about the
// roll axis only.
void motorBikeController::keepUpright() {
    const Vec3 spin = mainRigidbody->angularVelocity();
    // How many degrees the spin would turn the bike over stabilityForce / stabilitySpeed seconds.
    // With the defaults that is about 0.16 s, so a spin of 1 radian a second looks some 9.4
    // degrees ahead.
    const float ahead = spin.length() * degreesEachRadian * stabilityForce / stabilitySpeed;
    predictedUp = Quat::angleAxis(ahead, spin) * object->up(); // No spin turns it by nothing.
    torqueVector = cross(predictedUp, vCamera->object->up());
    // Keeps only the part along the bike's forward axis, so the correction never pitches or steers
    // the bike.
    torqueVector = object->forward() * object->directionToLocal(torqueVector).z;
    // The cross product grows with the sine of the lean, so an upright bike without spin gets no
    // torque. A larger stabilitySpeed strengthens the push by its square but also shortens the
    // look-ahead above.
    mainRigidbody->addTorque(torqueVector * (stabilitySpeed * stabilitySpeed));
}

} // namespace game
