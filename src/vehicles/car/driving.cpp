// Each frame: the driver's or the computer's axes become throttle and steering, fuel and boost are spent, gears are
// chosen and an upturned car is set upright. Then the wheels, chassis and sounds follow (body_motion.cpp).

#include "foundation/input/input_action_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/driving/controller_steps.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

void carController::onFrame() {
    readDriverInput();
    // A computer's driver takes the wheel whatever the driving state; until it has sent its first move, it holds
    // the car still.
    if (hudManager->usedByAI) {
        horizontalAxis = vehicleAI ? vehicleAI->steering : 0;
        verticalAxis = vehicleAI ? vehicleAI->accel : 0;
    }
    currentRearRPM = 0;
    vehicleSteps::takeThrottle(*this);
    steerWheels();
    if (!changingGear && !usingGravityControl) chooseGear();
    checkUpright();
    for (Wheels& wheel : wheelsList)
        placeWheel(wheel);
    turnSteeringWheel();
    playSkidSound();
    leanChassis();
}

void carController::readDriverInput() {
    if (!canDrive()) {
        horizontalAxis = 0;
        verticalAxis = 0;
        return;
    }
    vehicleSteps::readSteering(*this);
    if (isTurnedOn) {
        verticalAxis = axisValues.y;
        pushWhileHoldingJump();
    }
    spendBoostOf(*this);
    hudManager->getSpeed(currentSpeed, settings.maxForwardSpeed);
    IKDrivingManager->setNewAngularDirection({horizontalAxis, 0, verticalAxis});
}

// Holding jump pushes the car up, once a frame, and charges energy at its own rate.
void carController::pushWhileHoldingJump() {
    if (!settings.canImpulseHoldingJump || !usingImpulse) return;
    if (settings.impulseUseEnergy && Clock::now() > lastTimeImpulseUsed + settings.impulseUseEnergyRate) {
        hudManager->removeEnergy(settings.impulseUseEnergyAmount);
        lastTimeImpulseUsed = Clock::now();
    }
    mainRigidbody->addForce(object->up() * (mainRigidbody->mass() * settings.impulseForce));
}

void carController::steerWheels() {
    steerInput = lerp(steerInput, horizontalAxis, Clock::frameTime() * settings.steerInputSpeed);
    for (const Wheels& wheel : wheelsList) {
        WheelCollider& collider = *wheel.wheelCollider;
        if (wheel.steerable) {
            const float angle = settings.steerAngleLimit * steerInput;
            collider.setSteerAngle(wheel.reverseSteer ? -angle : angle);
        }
        if (wheel.powered) currentRearRPM += collider.turnsPerMinute();
    }
}

void carController::chooseGear() {
    if (currentGear + 1 < gearsList.size() && currentSpeed >= gearsList[currentGear].gearSpeed && currentRearRPM > 0)
        startGearChange(currentGear + 1);
    if (currentGear >= 1 && currentSpeed < gearsList[currentGear - 1].gearSpeed) startGearChange(currentGear - 1);
}

// Slow and more than 60 degrees off its gravity, for 1.5 s in all, the car is set upright. The time is not cleared
// when it rights itself, so short spells add up.
void carController::checkUpright() {
    if (!vehicleGravityControlManager->useGravity || currentSpeed >= 5) return;
    if (angleBetween(normal, object->up()) > 60 && !rotating) {
        resetTimer += Clock::frameTime();
        if (resetTimer > 1.5f) {
            resetTimer = 0;
            if (rotateVehicleUpward) rotateVehicle();
        }
    }
    if (currentGear > 0) startGearChange(0);
}

void carController::startGearChange(int gear) { startSequence(changeGear(gear)); }

Sequence carController::changeGear(int gear) {
    changingGear = true;
    otherCarParts.gearShiftingSound->playOnce(gearsList[gear].gearShiftingClip, 0.3f);
    co_await seconds(0.5f);
    changingGear = false;
    currentGear = std::clamp(gear, 0, gearsList.size() - 1);
}

// Bound to the vehicle's actions.

void carController::inputJump() {
    if (canDrive() && isTurnedOn && settings.canJump) jump = true;
}

void carController::inputHoldOrReleaseJump(bool holding) {
    if (!canDrive() || !isTurnedOn || !settings.canImpulseHoldingJump) return;
    if (!holding)
        usingImpulse = false;
    else if (Clock::now() > lastTimeJump + 0.2f)
        usingImpulse = true;
}

void carController::inputHoldOrReleaseTurbo(bool holding) {
    if (canDrive() && isTurnedOn) vehicleSteps::holdOrReleaseTurbo(*this, holding);
}

void carController::inputSetTurnOnState() {
    if (canDrive() && hudManager->canSetTurnOnState) setEngineOnOrOffState();
}

void carController::inputHorn() {
    if (canDrive()) pressHorn();
}

void carController::inputHoldOrReleaseBrake(bool holding) { vehicleSteps::holdOrReleaseBrake(*this, holding); }

} // namespace game
