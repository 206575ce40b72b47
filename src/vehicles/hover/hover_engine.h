#pragma once

#include "common/angles.h"
#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class ParticleEmitter;
class RigidBody;
} // namespace platform

namespace game {

/// One engine of a hover board or a hovercraft. A hover engine holds the body up with a spring along its axis; a main
/// engine pushes it along its forward.
struct hoverEngine {
    std::string Name;
    Ref<Transform> engineTransform; ///< Its position and its up axis.
    Ref<ParticleEmitter> ParticleSystem; ///< Optional dust under it.
    float maxEmission = 100; ///< Dust particles a second at full power.
    float dustHeight = 0.1f; ///< m above the ground hit.
    float maxHeight = 2;     ///< m: the ray's length; the hover force is zero there.
    float engineForce = 300; ///< N at zero height.
    float damping = 10;      ///< Against the square of the engine's speed along its axis.
    float Exponent = 2;      ///< Power of the height curve.
    float maxEngineAngle = 15; ///< Degrees the hover axis may bend from the engine's up toward the gravity up.
    bool mainEngine = false;
    float minRPM = 100; ///< Turbine speed at zero power...
    float maxRPM = 200; ///< ...and at full power.
    Ref<Transform> turbine; ///< Optional spinning part.

    // What it keeps.

    RayHit hit;               ///< Its last ground hit.
    float maxEnginePower = 0; ///< 0..1, from the last hover step.
};

/// How a main engine pushes; each controller fills one from its own tuning.
struct hoverPropulsion {
    LayerMask layer;
    const Curve* accelerationCurve = nullptr; ///< Over the signed forward speed divided by `maxSpeed`.
    float maxSpeed = 0;                       ///< m/s
    float maxForwardAcceleration = 0;         ///< m/s^2, and the three below
    float maxReverseAcceleration = 0;
    float maxBrakingDeceleration = 0;
    float autoBrakingDeceleration = 0; ///< 0: no braking without throttle.
    float maxSurfaceAngle = 0;         ///< Degrees; at 90 or more slopes do not reduce the push.
    float surfaceReduction = 0;        ///< Strength of that reduction.
    float extraDragForward = 0;        ///< The forward part of the extra drag, which the push cancels.
    float inAirMultiplier = 0;         ///< Of the push, when the engine's ray misses.
};

/// The steering torque common to both: a yaw torque per unit of steering with roll into the turn, and yaw damping
/// without steering.
struct hoverSteering {
    float steeringTorque = 0;
    float brakingTorque = 0; ///< Yaw damping with no steering input.
    float rollOnTurns = 0;   ///< Degrees of roll per unit of steering.
    float rollOnTurnsTorque = 0;
};

// Steps of one physics step, on the body that carries the engines.

/// The spring of a hover engine along its axis, bent toward `normal`; it keeps the hit and its power.
void liftWithHoverEngine(hoverEngine& engine, RigidBody& body, Vec3 normal, LayerMask layer);
/// The push of a main engine along the body's forward; it keeps the ground hit.
void propelWithMainEngine(hoverEngine& engine, RigidBody& body, Vec3 normal, float motorInput, float boostInput,
                          const hoverPropulsion& tuning);
/// A main engine's brake: the velocity loses a step's share; several engines damp several times.
void brakeWithMainEngine(RigidBody& body);
/// Drag per axis of the local velocity, as a relative force.
void applyExtraDrag(RigidBody& body, Vec3 extraRigidbodyForce);
void steerWithTorque(RigidBody& body, float horizontalAxis, const hoverSteering& tuning);
/// Whether the engine's ray along its own down meets the ground; it keeps the hit.
bool engineTouchesGround(hoverEngine& engine, LayerMask layer);
/// Whether any of the engines touches the ground; every one keeps its hit.
template <class Engine>
bool anyEngineOnGround(List<Engine>& engines, LayerMask layer) {
    bool any = false;
    for (hoverEngine& engine : engines)
        if (engineTouchesGround(engine, layer)) any = true;
    return any;
}

// Every frame.

/// Turns the turbine and places the dust, where the engine has them.
void showEngineEffect(const hoverEngine& engine);

/// A driver's horizontal axis from the camera's look when no key steers: the camera's forward in the vehicle's space,
/// its x replaced by its sign when the camera looks backward, clamped to -1..1.
float cameraSteering(Vec3 localLook);

} // namespace game
