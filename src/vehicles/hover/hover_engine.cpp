// The engine steps that the hover board and the hovercraft share.

#include "vehicles/hover/hover_engine.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"

namespace game {

// Settings stand under FIELDS; the two values that the steps below overwrite, the ray hit and the
// power, stand under STATE.
RECORD(hoverEngine,
       FIELDS(Name, engineTransform, ParticleSystem, (maxEmission, "1/s", 0), (dustHeight, "m"), (maxHeight, "m", 0),
              (engineForce, "N"), damping, Exponent, (maxEngineAngle, "degrees", 0, 180), mainEngine, (minRPM, "rpm"),
              (maxRPM, "rpm"), turbine),
       STATE(hit, (maxEnginePower, "", 0, 1)));

namespace {

/// Degrees a turbine turns per frame second and rpm.
constexpr float turbineDegreesPerRpm = 6;
/// The dust looks this far along the ground's normal, in metres.
constexpr float dustLookDistance = 10;

} // namespace

// A spring with quadratic damping. With the default height 2 m, exponent 2, force 300 N and
// damping 10, a hit at 1 m gives power 0.25 and 75 N. Sinking at 2 m/s adds 40 N, climbing at 2
// m/s takes 40 N off, and a faster climb can turn the push into a pull toward the ground.
void liftWithHoverEngine(hoverEngine& engine, RigidBody& body, Vec3 normal, LayerMask layer) {
    const Ref<Transform> place = engine.engineTransform;
    const Vec3 gravityUp = normal.normalized();
    const Vec3 axis = turnToward(place->up(), gravityUp, engine.maxEngineAngle * degreesToRadians);
    // Cleared before the ray, so a miss leaves zero power and the turbine and dust drop to their
    // idle values.
    engine.maxEnginePower = 0;
    engine.hit = Physics::castRay(place->position(), -axis, engine.maxHeight, layer);
    if (!engine.hit) return;
    engine.maxEnginePower = std::pow((engine.maxHeight - engine.hit.distance) / engine.maxHeight, engine.Exponent);
    // The velocity is taken at the engine's own point, so pitching and rolling of the body are
    // damped as well as its rise and fall.
    const float climb = dot(body.velocityAt(place->position()), axis);
    const float push = engine.maxEnginePower * engine.engineForce - climb * std::abs(climb) * engine.damping;
    body.addForceAt(axis * push, place->position());
}

void propelWithMainEngine(hoverEngine& engine, RigidBody& body, Vec3 normal, float motorInput, float boostInput,
                          const hoverPropulsion& tuning) {
    const Ref<Transform> vehicle = body.object;
    const Vec3 forward = vehicle->forward();
    const Ref<Transform> place = engine.engineTransform;
    // This ray follows the body's down, not the engine's; its result only chooses between the full
    // push and the in-air share.
    engine.hit = Physics::castRay(place->position(), -vehicle->up(), engine.maxHeight, tuning.layer);
    const bool grounded = static_cast<bool>(engine.hit);
    const Vec3 gravityUp = normal.normalized();
    const float speed = dot(body.velocity(), forward);

    const bool autoBraking = motorInput == 0 && tuning.autoBrakingDeceleration > 0;
    const float throttle =
        autoBraking ? -sign(speed) * tuning.autoBrakingDeceleration / tuning.maxBrakingDeceleration : motorInput;
    const bool against = speed * motorInput < 0;
    // Throttle against the motion gets past this, so the driver can still brake above the top
    // speed. Otherwise the step ends before any drag is given back, and drag is free to slow the
    // body.
    if (!against && std::abs(speed) >= tuning.maxSpeed) return;

    // The speed is signed by the throttle: at 15 of 30 m/s the curve is read at 0.5 when pushing
    // along the motion and at -0.5 when pushing against it.
    const float curve = tuning.accelerationCurve->evaluate(speed * sign(motorInput) / tuning.maxSpeed);
    const float limit = against        ? tuning.maxBrakingDeceleration
                        : throttle > 0 ? tuning.maxForwardAcceleration
                                       : tuning.maxReverseAcceleration;
    // The forward part of the drag is given back, so that only braking slows the push.
    float acceleration = throttle * curve * limit + speed * tuning.extraDragForward + speed * body.drag;

    const float uphill = dot(forward, gravityUp);
    // The sign test covers reversing up a slope as well as driving up it, and the bound of 90
    // keeps the divisor below from dividing by zero. With a limit of 45 degrees and a reduction of
    // 10, a 60 degree slope divides the push by 15 / 45 * 10 + 1, about 4.3; at the limit itself
    // the divisor is 1, so the push does not jump.
    if (tuning.maxSurfaceAngle < 90 && throttle * uphill > 0 && !autoBraking) {
        const float slope = asinDegrees(std::abs(uphill));
        if (slope > tuning.maxSurfaceAngle)
            acceleration /=
                (slope - tuning.maxSurfaceAngle) / (90 - tuning.maxSurfaceAngle) * tuning.surfaceReduction + 1;
    }
    const float air = grounded ? 1 : tuning.inAirMultiplier;
    body.addForce(forward * acceleration * boostInput * air, ForceMode::acceleration);
}

// At a frame time of 0.02 s one call keeps 98% of the velocity, and two calls in a step keep about
// 96%.
void brakeWithMainEngine(RigidBody& body) { body.setVelocity(lerp(body.velocity(), Vec3::zero, Clock::frameTime())); }

// Multiplying by the mass makes each factor a deceleration per m/s, the same for light and heavy
// bodies. This is why propelWithMainEngine can give the forward part back as a plain acceleration.
void applyExtraDrag(RigidBody& body, Vec3 extraRigidbodyForce) {
    const Vec3 local = body.object->directionToLocal(body.velocity());
    body.addLocalForce(-scaled(local, extraRigidbodyForce) * body.mass());
}

void steerWithTorque(RigidBody& body, float horizontalAxis, const hoverSteering& tuning) {
    const Ref<Transform> vehicle = body.object;
    if (horizontalAxis == 0) {
        const float spin = dot(body.angularVelocity(), vehicle->up());
        body.addLocalTorque({0, -spin * tuning.brakingTorque, 0});
        return;
    }
    const float roll = asinDegrees(vehicle->right().y);
    const float target = -(tuning.rollOnTurns * horizontalAxis);
    // Roll torque acts only until the body leans as far as the target. With 10 degrees per unit
    // and an axis of 0.5 the target is -5; a roll of -2 is 3 degrees short, which a factor of 20
    // turns into a torque of 60.
    const float rollTorque =
        std::abs(roll) > std::abs(target) ? 0 : deltaAngle(roll, target) * tuning.rollOnTurnsTorque;
    body.addLocalTorque({0, horizontalAxis * tuning.steeringTorque, rollTorque});
}

// Replaces the hit kept by the lift or push step but leaves the power alone. The hovercraft calls
// it last in its physics step, so its dust is placed from this ray.
bool engineTouchesGround(hoverEngine& engine, LayerMask layer) {
    const Ref<Transform> place = engine.engineTransform;
    engine.hit = Physics::castRay(place->position(), -place->up(), engine.maxHeight, layer);
    return static_cast<bool>(engine.hit);
}

// One rpm is 6 degrees a second: at power 0.25 the default range gives 125 rpm, or 15 degrees in a
// 0.02 s frame.
void showEngineEffect(const hoverEngine& engine) {
    if (engine.turbine) {
        const float rpm = lerp(engine.minRPM, engine.maxRPM, engine.maxEnginePower);
        engine.turbine->turnLocally({0, rpm * Clock::frameTime() * turbineDegreesPerRpm, 0});
    }
    if (!engine.ParticleSystem) return;
    engine.ParticleSystem->rate = engine.maxEmission * engine.maxEnginePower;
    const Ref<Transform> dust = engine.ParticleSystem->object;
    dust->setPosition(engine.hit.point + engine.hit.normal * engine.dustHeight);
    // The aim point must stay farther out than dustHeight, or the dust would face the ground.
    dust->lookAt(engine.hit.point + engine.hit.normal * dustLookDistance);
}

// Taking the sign behind the vehicle keeps the turn at full strength, where x alone would fade
// toward zero as the look nears straight back.
float cameraSteering(Vec3 localLook) {
    const float x = localLook.z < 0 ? sign(localLook.x) : localLook.x;
    return clamp(x, -1, 1);
}

} // namespace game
