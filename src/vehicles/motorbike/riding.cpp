// Each frame: the rider's axes, fuel and boost, the gears, the wheels on the ground and the leaning chassis.

#include "foundation/input/input_action_manager.h"
#include "platform/physics/physics.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/driving/controller_steps.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/motorbike/motor_bike_controller.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

void motorBikeController::onFrame() {
    readDriverInput();
    vehicleSteps::takeThrottle(*this);
    // A change takes half a second and moves currentGear only at its end; without this guard the
    // same shift would be started again in every frame until then.
    if (!changingGear && !usingGravityControl) chooseGear();
    for (const Shared<Wheels>& wheel : wheelsList)
        placeWheel(*wheel);
    leanChassis();
}

void motorBikeController::readDriverInput() {
    // Zeroed axes let the steering ease back to straight once the rider is off or gravity control
    // takes over, instead of holding the last input.
    if (!canDrive()) {
        horizontalAxis = 0;
        verticalAxis = 0;
        return;
    }
    vehicleSteps::readSteering(*this);
    if (isTurnedOn) verticalAxis = axisValues.y;
    spendBoostOf(*this);
    hudManager->getSpeed(currentSpeed, settings.maxForwardSpeed);
    IKDrivingManager->setNewAngularDirection({horizontalAxis, 0, verticalAxis});
}

// First gear stays engaged at a standstill: only from the second gear up does a slow bike drop to the first.
void motorBikeController::chooseGear() {
    // A gear's gearSpeed is where it shifts up, and also where the gear above it shifts back down.
    // If gear 0 has 40, the bike enters gear 1 at 40 and leaves it below 40. The size test comes
    // first so that the top gear never looks past the list, and the wheel test prevents shifting
    // up while rolling backward.
    if (currentGear + 1 < gearsList.size() && currentSpeed >= gearsList[currentGear].gearSpeed &&
        rearWheel->wheelCollider->turnsPerMinute() >= 0)
        startGearChange(currentGear + 1);
    if (currentGear >= 1 && currentSpeed < gearsList[currentGear - 1].gearSpeed) startGearChange(currentGear - 1);
    if (currentSpeed < 5 && currentGear > 1) startGearChange(0);
}

void motorBikeController::placeWheel(Wheels& wheel) {
    currentWheelCollider = wheel.wheelCollider;
    currentWheelTransform = wheel.wheelCollider->object;
    currentWheelMeshTransform = wheel.wheelMesh;
    const WheelCollider& collider = *wheel.wheelCollider;
    ColliderCenterPoint = currentWheelTransform->pointToWorld(collider.center);
    Transform& mesh = *wheel.wheelMesh;
    // Runs before the mudguard and the suspension are placed, as both read the mesh's position.
    wheeled::rollWheelMesh(wheel, settings.layer, object->localScale().y, hit);

    const Quat turned = currentWheelTransform->rotation();
    if (wheel.wheelSide == wheelType::front)
        otherCarParts.steeringHandlebar->setRotation(turned * Quat::euler(0, collider.steerAngle(), turned.z));
    // Mudguard and suspension are optional for each wheel; the collider and the mesh are not, and
    // are used without a check.
    if (wheel.mudGuard) wheel.mudGuard->setPosition(mesh.position());
    if (wheel.suspension) {
        // Aims the suspension along the line from the wheel to its own mount, so it follows the
        // wheel as that moves up and down.
        newRotation = Quat::look(wheel.suspension->position() - mesh.position(), wheel.suspension->up());
        wheel.suspension->setRotation(newRotation);
    }
    mesh.setRotation(wheeled::wheelMeshRotation(collider, wheel.rotationValue, collider.steerAngle()));
}

void motorBikeController::leanChassis() {
    const float dt = Clock::frameTime();
    currentAngularVelocity = mainRigidbody->angularVelocity();
    const Vec3 localSpin = object->directionToLocal(currentAngularVelocity);
    verticalLean = clamp(lerp(verticalLean, localSpin.x * settings.chassisLean.y, 5 * dt), -settings.chassisLeanLimit.y,
                         settings.chassisLeanLimit.y);
    // Flips the roll when the bike rolls backward, where the same yaw rate belongs to the opposite
    // turn. Standing still counts as backward.
    normalizedLeanAngle = object->directionToLocal(mainRigidbody->velocity()).z > 0 ? -1 : 1;
    if (placeDriverFeetOnGroundOnLowSpeed) {
        lowSpeedDetected = currentSpeed < minimumLowSpeed && anyOnGround;
        // Keeps the lean below from overwriting the stance's tilt. It has to be set before
        // checkDriverFootPosition, which may start that tilt; the stance turns it on again once
        // the chassis is back upright.
        if (lowSpeedDetected) adjustChassisLean = false;
        checkDriverFootPosition();
    } else {
        adjustChassisLean = true;
    }
    // Eased toward its target, then limited. With chassisLean.x at 10 and a yaw rate of 1, the
    // target is 10 degrees to one side, and a frame of 0.02 s covers 6% of the way. It is worked
    // out even while the stance holds the chassis, so the value is current when the lean resumes.
    horizontalLean = clamp(lerp(horizontalLean, localSpin.y * normalizedLeanAngle * settings.chassisLean.x, 3 * dt),
                           -settings.chassisLeanLimit.x, settings.chassisLeanLimit.x);
    if (adjustChassisLean) {
        Transform& chassis = *otherCarParts.chassis;
        chassis.setLocalEulerAngles(
            {verticalLean, chassis.localRotation().y + currentAngularVelocity.z, horizontalLean});
    }
    // Read again in every frame, so moving the COM marker while riding shifts the balance at once.
    const Vec3 mark = otherCarParts.COM->localPosition();
    const Vec3 scale = object->worldScale();
    mainRigidbody->setCenterOfMass({mark.x * scale.x, mark.y * scale.y, mark.z * object->localScale().z});
}

} // namespace game
