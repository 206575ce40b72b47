// What is seen of the car: wheels on the ground, the steering wheel, the leaning chassis, the skid's sound; and the
// timed moves of the body: setting it upright, and the bounce as a passenger gets on or off.

#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/driving/wheel_steps.h"

namespace game {

namespace {

// Stands in for the contact of a wheel that lastRightWheel did not find, so playSkidSound can pass
// a contact either way.
const WheelContact noContact{};

} // namespace

void carController::placeWheel(Wheels& wheel) {
    const WheelCollider& collider = *wheel.wheelCollider;
    Transform& mesh = *wheel.wheelMesh;
    wheeled::rollWheelMesh(wheel, settings.layer, object->localScale().y, hit);
    // A divider below 1 would divide by zero, or turn the drift around.
    const float assistance = driftAngle / std::max(settings.steeringAssistanceDivider, 1);
    if (wheel.powered) mesh.setRotation(wheeled::wheelMeshRotation(collider, wheel.rotationValue, 0));
    // Comes after the powered case on purpose: a wheel that is both powered and steerable ends up
    // with the steered rotation. A drift of 20 with a divider of 5 adds 4 degrees to what is
    // shown, not to the collider.
    if (wheel.steerable)
        mesh.setRotation(wheeled::wheelMeshRotation(collider, wheel.rotationValue, collider.steerAngle() + assistance));

    if (wheel.mudGuard) {
        if (wheel.steerable)
            wheel.mudGuard->setLocalRotation(wheel.mudGuardOriginalRotation *
                                             Quat::euler(0, settings.steerAngleLimit * steerInput, 0));
        // The offset was measured at rest in onStart, so the guard keeps its distance from the
        // mesh: with an offset of 0.4, a mesh at height 0.35 puts it at 0.75.
        wheel.mudGuard->setLocalPosition(mesh.localPosition() + wheel.mudGuardOffset);
    }
    if (wheel.suspension) wheel.suspension->setLocalPosition(wheel.suspensionOffset + mesh.localPosition());
    // Each powered right-hand wheel pulls the shared drift angle towards its own slip, by 4% of
    // the gap in a frame of 0.02 s. The wheels above have used the value from before this update.
    if (wheel.powered && wheel.rightSide)
        driftAngle = lerp(
            driftAngle, clamp(collider.contact().sidewaysSlip, settings.driftAngleLimit.x, settings.driftAngleLimit.y),
            2 * Clock::frameTime());

    // The tyre tilts with its load: -1 degree with none, +1 at `steerWheelRotationPercentage` Newtons.
    Transform& holder = *collider.object;
    const Vec3 angles = holder.localEulerAngles();
    // At 6000 N of 8000 the share is 0.75, which gives a tilt of 0.5 degrees, or -0.5 on a
    // left-hand wheel.
    const float tilt = lerp(-1.0f, 1.0f, collider.contact().force / settings.steerWheelRotationPercentage);
    holder.setLocalEulerAngles({angles.x, angles.y, tilt * (wheel.leftSide ? -1.0f : 1.0f)});
}

void carController::turnSteeringWheel() {
    const Ref<Transform>& wheel = otherCarParts.SteeringWheel;
    if (!wheel) return;
    const Vec3 angles = wheel->localEulerAngles();
    const float assistance = driftAngle / std::max(settings.steeringAssistanceDivider, 1);
    // Full steer at a limit of 30, with a drift of 10 and a divider of 5, gives 2 * 2 - 30 = -26
    // degrees.
    wheel->setLocalEulerAngles({angles.x, angles.y, assistance * 2 - settings.steerAngleLimit * steerInput});
}

const carController::Wheels* carController::lastRightWheel(bool powered) const {
    const Wheels* found = nullptr;
    // Runs to the end so that the last match wins. The result points into wheelsList and holds
    // only while that list is not resized.
    for (const Wheels& wheel : wheelsList)
        if (wheel.rightSide && (powered ? wheel.powered : wheel.steerable)) found = &wheel;
    return found;
}

void carController::playSkidSound() {
    const Wheels* driven = lastRightWheel(true);
    const Wheels* steered = lastRightWheel(false);
    SoundSource& skid = *otherCarParts.skidAudio;
    // The current volume goes in and the new one comes out, so the sound source itself carries the
    // level from one frame to the next.
    skid.volume = wheeled::skidVolume(skid.volume, driven ? driven->wheelCollider->contact() : noContact,
                                      steered ? steered->wheelCollider->contact() : noContact,
                                      mainRigidbody->velocity(), Clock::frameTime());
}

void carController::leanChassis() {
    const float limit = settings.chassisLeanLimit;
    const float dt = Clock::frameTime();
    const Vec3 spin = mainRigidbody->angularVelocity();
    verticalLean = clamp(lerp(verticalLean, spin.x * settings.chassisLean.y, 3 * dt), -limit, limit);
    if (bouncingVehicle) return;

    const Wheels* driven = lastRightWheel(true);
    const float slip = driven ? clamp(driven->wheelCollider->contact().sidewaysSlip, -1, 1) : 0;
    const float localYaw = object->directionToLocal(spin).y;
    // The slip only picks the side; the yaw rate sets the size. A yaw rate of 0.5 with a
    // chassisLean.x of 4 aims at 2 degrees, or -2 when the slip is positive.
    const float target = (slip > 0 ? -1.0f : 1.0f) * std::abs(localYaw) * settings.chassisLean.x;
    horizontalLean = clamp(lerp(horizontalLean, target, 3 * dt), -limit, limit);
    Transform& chassis = *otherCarParts.chassis;
    chassis.setLocalEulerAngles({verticalLean, chassis.localRotation().y + spin.z, horizontalLean});
    // Read again on each pass, so a moved marker or a rescaled car takes effect during play.
    mainRigidbody->setCenterOfMass(scaled(otherCarParts.COM->localPosition(), object->localScale()));
}

void carController::rotateVehicle() { restart(rotatingVehicleRoutine, rotateVehicleRoutine()); }

Sequence carController::rotateVehicleRoutine() {
    rotating = true;
    timeToStabilize = 0;
    const Quat from = object->rotation();
    // Keeps the heading and takes `normal` as up. Both ends are fixed before the loop, so the turn
    // lasts about a third of a second whatever the frame rate.
    const Quat to = Quat::look(object->forward(), normal);
    for (float t = 0; t < 1;) {
        t += 3 * Clock::frameTime();
        object->setRotation(slerp(from, to, t));
        // Cleared on every frame, or the speed that gravity and earlier motion give the body would
        // carry it off during the turn.
        mainRigidbody->setVelocity({});
        co_await nextFrame();
    }
    rotating = false;
}

void carController::passengerGettingOnOff() {
    vehicleBounceMovement(settings.horizontalLeanPassengerAmount, settings.verticalLeanPassengerAmount);
}

void carController::vehicleBounceMovement(float horizontal, float vertical) {
    restart(bounceRoutine, vehicleBounceMovementRoutine(horizontal, vertical));
}

// The chassis takes the lean at once; the leans of each frame bring it back.
Sequence carController::vehicleBounceMovementRoutine(float horizontal, float vertical) {
    bouncingVehicle = true;
    const float limit = settings.chassisLeanLimit;
    // leanChassis eases from these same two fields, so writing them here makes its next frames
    // start from the passenger's lean. A request of 8 with a limit of 5 becomes 5.
    horizontalLean = clamp(horizontal, -limit, limit);
    verticalLean = clamp(vertical, -limit, limit);
    Transform& chassis = *otherCarParts.chassis;
    const Quat start = chassis.localRotation();
    const Quat lean = Quat::euler(start.x + verticalLean, start.y, start.z + horizontalLean);
    // At a rate of 0 the lean would never be reached: the chassis is then left as it is.
    const float rate = Clock::frameTime() * settings.leanPassengerSpeed;
    // Nothing suspends inside the loop, so the whole lean is applied within one frame, and one
    // reading of the frame time is enough. A rate of 0.1 takes about ten passes at most.
    for (float t = 0; rate > 0 && chassis.localRotation() != lean && t < 1;) {
        t += rate;
        chassis.setLocalRotation(slerp(chassis.localRotation(), lean, t));
    }
    bouncingVehicle = false;
    co_await nextFrame();
}

} // namespace game
