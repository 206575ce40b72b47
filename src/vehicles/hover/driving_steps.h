#pragma once

// Steps that the hover board, the hovercraft and the flyer take alike on the members that they share by name. Only
// their .cpp files include this.

#include "platform/physics/rigid_body.h"
#include "platform/scene/log.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/hover/hover_engine.h"
#include "vehicles/hover/ride_effects.h"

namespace game {

/// With no steering key, the horizontal axis follows the camera's look beyond a dead zone that is wider or narrower
/// when the vehicle stands or moves.
template <class Vehicle>
void steerTowardCamera(Vehicle& vehicle) {
    vehicle.localLook = vehicle.object->directionToLocal(vehicle.settings.vehicleCamera->forward());
    vehicle.steering = cameraSteering(vehicle.localLook);
    vehicle.currentMinSteerInput = vehicle.axisValues.y == 0 ? vehicle.minSteerInputIdle : vehicle.minSteerInputMoving;
    vehicle.horizontalAxis = std::abs(vehicle.steering) > vehicle.currentMinSteerInput ? vehicle.steering : 0;
}

/// Boost ends: the camera's boost view goes, the boost effects run out and the push is plain again.
template <class Vehicle>
void endBoostOf(Vehicle& vehicle) {
    vehicle.usingBoost = false;
    vehicle.vCamera->usingBoost(false, "Boost");
    vehicle.usingBoosting();
    vehicle.boostInput = 1;
}

/// The hovercraft's and the flyer's turbo: held, it boosts whether or not the settings allow boost; released, it ends.
template <class Vehicle>
void holdOrReleaseTurboOf(Vehicle& vehicle, bool held) {
    if (!vehicle.driving || vehicle.usingGravityControl || !vehicle.isTurnedOn) return;
    if (!held) return endBoostOf(vehicle);
    vehicle.usingBoost = true;
    vehicle.vCamera->usingBoost(true, "Boost");
}

/// The hovercraft's and the flyer's engine switch, which needs fuel left.
template <class Vehicle>
void turnOnOrOffWithFuelOf(Vehicle& vehicle) {
    if (vehicle.driving && !vehicle.usingGravityControl && vehicle.hudManager->canSetTurnOnState &&
        vehicle.hudManager->hasFuel())
        vehicle.turnOnOrOff(!vehicle.isTurnedOn, vehicle.isTurnedOn);
}

/// Each main engine brakes while the brake is held, and pushes otherwise.
template <class Vehicle>
void propelWithMainEnginesOf(Vehicle& vehicle, const hoverPropulsion& tuning) {
    for (auto& engine : vehicle.hoverEngineList) {
        if (!engine.mainEngine) continue;
        if (vehicle.braking)
            brakeWithMainEngine(*vehicle.mainRigidbody);
        else
            propelWithMainEngine(engine, *vehicle.mainRigidbody, vehicle.normal, vehicle.motorInput, vehicle.boostInput,
                                 tuning);
    }
}

/// While boost is held, the vehicle core pays for it or ends it. The gravity power keeps its own view while it flies.
template <class Vehicle>
void spendBoostOf(Vehicle& vehicle) {
    if (!vehicle.usingBoost) return;
    if (vehicle.hudManager->useBoost(vehicle.moving)) {
        vehicle.boostInput = vehicle.settings.maxBoostMultiplier;
        vehicle.usingBoosting();
        return;
    }
    vehicle.usingBoost = false;
    if (!vehicle.vehicleGravityControlManager->isGravityPowerActive()) vehicle.vCamera->usingBoost(false, "Boost");
    vehicle.usingBoosting();
    vehicle.boostInput = 1;
}

/// Throttle costs fuel: without it the throttle is cut and the engine turns itself off.
template <class Vehicle>
void spendFuelOf(Vehicle& vehicle) {
    vehicle.moving = vehicle.verticalAxis != 0;
    vehicle.motorInput = vehicle.verticalAxis;
    if (vehicle.verticalAxis == 0 || vehicle.hudManager->useFuel()) return;
    vehicle.motorInput = 0;
    if (!vehicle.isTurnedOn) return;
    vehicle.isTurnedOn = false;
    vehicle.setTurnOffState(true);
}

/// The hovercraft's and the flyer's flip timer: below 5 m/s, time spent tilted adds up across separate episodes and
/// is cleared only when the recovery starts.
template <class Vehicle>
void countTiltTime(Ref<Vehicle> vehicle) {
    if (vehicle->currentSpeed >= 5 || vehicle->rotating || !liesTilted(vehicle->object, vehicle->normal)) return;
    vehicle->resetTimer += Clock::frameTime();
    if (vehicle->resetTimer <= vehicle->timeToFlip) return;
    vehicle->resetTimer = 0;
    vehicle->startSequence(rightItself(vehicle));
}

/// Half a second after a jump, during which the springs and the push leave the vehicle alone. Two windows may run;
/// the first to end clears the flag.
template <class Vehicle>
Sequence jumpWindowOf(Ref<Vehicle> vehicle) {
    vehicle->jump = true;
    co_await seconds(0.5f);
    vehicle->jump = false;
}

template <class Vehicle>
void useJumpPlatformOf(Ref<Vehicle> vehicle, Vec3 direction) {
    vehicle->startSequence(jumpWindowOf(vehicle));
    const Ref<RigidBody> body = vehicle->mainRigidbody;
    body->addForce(direction * body->mass(), ForceMode::impulse);
}

/// A thrown arc sets the velocity whatever the mass.
template <class Vehicle>
void useJumpPlatformParableOf(Vehicle& vehicle, Vec3 direction) {
    logInfo(
        fmt::format("{}: thrown along ({}, {}, {})", vehicle.object->path(), direction.x, direction.y, direction.z));
    vehicle.mainRigidbody->addForce(direction, ForceMode::velocityChange);
}

} // namespace game
