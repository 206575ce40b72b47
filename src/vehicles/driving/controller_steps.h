#pragma once

// What the car, the motorbike and the sphere do alike, written once over the members that they name the same way:
// getting on and off, the engine's states and sounds, boost, the horn and the jump pads. The hover board, the
// hovercraft and the aircraft get on and off by the same step.

#include "foundation/input/input_action_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/driving/wheel_steps.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/hover/driving_steps.h"
#include "vehicles/hover/ride_effects.h"

namespace game::vehicleSteps {

/// Getting off turns the engine off and lets go of the brake; getting on turns the engine on where the vehicle starts
/// with its driver.
template <class Controller>
void toggleDriving(Controller& vehicle) {
    vehicle.driving = !vehicle.driving;
    if (!vehicle.driving) {
        const bool wasTurnedOn = vehicle.isTurnedOn;
        vehicle.isTurnedOn = false;
        vehicle.setTurnOffState(wasTurnedOn);
        // The vehicle's keys stop reaching it as its driver leaves, so a brake held until then, or let go in that
        // very frame, would stay on for whoever drives next. The sphere has no brake.
        if constexpr (requires { vehicle.braking; }) vehicle.braking = false;
    } else if (vehicle.hudManager->autoTurnOnWhenGetOn) {
        vehicle.isTurnedOn = true;
        // The aircraft only sets its switch: its engine sounds start with the take-off.
        if constexpr (requires { vehicle.setTurnOnState(); }) vehicle.setTurnOnState();
    }
}

template <class Controller>
void turnOnOrOff(Controller& vehicle, bool state, bool previouslyTurnedOn) {
    vehicle.isTurnedOn = state;
    if (vehicle.isTurnedOn)
        vehicle.setTurnOnState();
    else
        vehicle.setTurnOffState(previouslyTurnedOn);
}

/// An empty tank keeps the engine as it is.
template <class Controller>
void switchEngine(Controller& vehicle) {
    if (vehicle.hudManager->hasFuel()) vehicle.turnOnOrOff(!vehicle.isTurnedOn, vehicle.isTurnedOn);
}

/// The engine's and the skid's loops, silent, and the start at 0.7; `play` starts all three.
void setEngineSounds(const wheeledParts& parts, bool loop, bool play);
/// The loop stops and the engine's last breath plays once.
void playEngineEnd(const wheeledParts& parts);

template <class Controller>
void stopEffects(const Controller& vehicle) {
    for (const auto& wheel : vehicle.wheelsList)
        wheeled::stopSlipEffect(wheel);
    for (const Ref<ParticleEmitter>& exhaust : vehicle.otherCarParts.normalExhaust)
        exhaust->stop();
    for (const Ref<ParticleEmitter>& exhaust : vehicle.otherCarParts.heavyExhaust)
        exhaust->stop();
}

template <class Controller>
void showBoost(Controller& vehicle) {
    if (vehicle.otherCarParts.boostParticles) showBoostParticles(vehicle.boostingParticles, vehicle.usingBoost);
}

/// Turning off: the engine's end sound when it ran, every input back to rest, and the boost ended.
template <class Controller>
void turnOff(Controller& vehicle, bool previouslyTurnedOn) {
    if (previouslyTurnedOn) playEngineEnd(vehicle.otherCarParts);
    vehicle.motorInput = 0;
    vehicle.steerInput = 0;
    vehicle.boostInput = 1;
    vehicle.horizontalAxis = 0;
    vehicle.verticalAxis = 0;
    if (vehicle.usingBoost) endBoostOf(vehicle);
}

/// Held, boost starts where the vehicle allows it; released, it ends.
template <class Controller>
void holdOrReleaseTurbo(Controller& vehicle, bool holding) {
    if (!holding) {
        endBoostOf(vehicle);
    } else if (vehicle.settings.canUseBoost) {
        vehicle.usingBoost = true;
        vehicle.vCamera->usingBoost(true, "Boost");
    }
}

/// The steering axis, smoothed or raw, or, with none, from where the camera looks.
template <class Controller>
void readSteering(Controller& vehicle) {
    vehicle.axisValues = vehicle.actionManager->getPlayerMovementAxis("keys");
    vehicle.horizontalAxis = vehicle.axisValues.x;
    if (!vehicle.useHorizontalInputLerp && !vehicle.touchPlatform) {
        vehicle.rawAxisValues = vehicle.actionManager->getPlayerRawMovementAxis();
        if (!vehicle.hudManager->usedByAI) vehicle.horizontalAxis = vehicle.rawAxisValues.x;
    }
    if (vehicle.vCamera->currentState.useCameraSteer && vehicle.horizontalAxis == 0) {
        vehicle.localLook = vehicle.object->directionToLocal(vehicle.settings.vehicleCamera->forward());
        vehicle.steering = wheeled::cameraSteering(vehicle.localLook, vehicle.axisValues.y);
        vehicle.horizontalAxis = vehicle.steering;
    }
}

/// Throttle on an empty tank gives no drive and stops a running engine.
template <class Controller>
void takeThrottle(Controller& vehicle) {
    // No drive forward while a gear changes.
    vehicle.motorInput = vehicle.changingGear ? clamp(vehicle.verticalAxis, -1, 0) : vehicle.verticalAxis;
    vehicle.moving = vehicle.verticalAxis != 0;
    if (!vehicle.moving || vehicle.hudManager->useFuel()) return;
    vehicle.motorInput = 0;
    if (vehicle.isTurnedOn) {
        vehicle.isTurnedOn = false;
        vehicle.setTurnOffState(true);
    }
}

/// The brake goes on only while the driver's keys drive, but it comes off whenever it is let go: a release turned
/// away under gravity control would leave it on after the flight, and the vehicle held where it landed.
template <class Controller>
void holdOrReleaseBrake(Controller& vehicle, bool holding) {
    if (!holding || (vehicle.driving && !vehicle.usingGravityControl)) vehicle.braking = holding;
}

template <class Controller>
void pressHorn(Controller& vehicle) {
    vehicle.otherCarParts.hornAudio->playOnce(vehicle.otherCarParts.hornClip, 1);
    vehicle.hudManager->activateHorn();
}

/// A jump pad's push, for every kilogram.
inline void useJumpPad(RigidBody& body, Vec3 direction) { body.addForce(direction * body.mass(), ForceMode::impulse); }

/// A jump pad's throw along an arc: the velocity it gives.
void throwFromJumpPad(const SceneObject& vehicle, RigidBody& body, Vec3 velocity);

} // namespace game::vehicleSteps
