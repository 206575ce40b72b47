// What the aircraft does every frame for its driver (input, camera steer, boost, sticks, sounds) and every physics
// step (the landing ray, the two flight models and the exhausts).

#include "foundation/input/input_action_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/aircraft/ship_interface_info.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/hover/hover_engine.h"
#include "vehicles/hover/ride_effects.h"

namespace game {

namespace {

/// Inputs within this of zero let a stick ease back to the centre.
constexpr float stickRest = 0.1f;
/// m above the ground hit where the land mark lies.
constexpr float landMarkLift = 0.2f;
/// Degrees a second of the land mark's spin.
constexpr float landMarkSpin = 100;

/// A stick axis: pushed by the input, eased back to the centre near rest.
float moveStick(float angle, float push, float input, float sensitivity) {
    // The push goes in before the easing, so an input between zero and stickRest still moves the
    // stick while it is drawn back. At 60 frames a second and a sensitivity of 5, each frame takes
    // about 8% off the angle.
    angle += push;
    if (std::abs(input) <= stickRest) angle = lerp(angle, 0, Clock::frameTime() * sensitivity);
    return angle;
}

} // namespace

// The order matters: readInput fills the axes, steerByCamera may replace them, and moveSticks and
// playSounds then show the result. The physics step flies with the axes left here.
void airCraftController::onFrame() {
    if (!driving) return;
    readInput();
    if (vCamera->currentState.useCameraSteer && horizontalAxis == 0 && verticalAxis == 0) steerByCamera();
    spendBoost();
    hudManager->getSpeed(currentSpeed, settings.maxForwardSpeed);
    // Fuel is asked for only while the craft moves under power, because the tests before it
    // short-circuit. Clearing takeOff makes a later restart in the air play the take-off pose
    // again in landingOrTakeOffAirCraft.
    if (moving && isTurnedOn && !hudManager->useFuel()) {
        isTurnedOn = false;
        setTurnOffState(true);
        takeOff = false;
    }
    moveSticks();
    playSounds();
}

// While the craft is turned off this returns early, so the axes and moving keep their last values.
// The speed tested here is the one onStep measured at the latest physics step.
void airCraftController::readInput() {
    if (!isTurnedOn) return;
    axisValues = actionManager->getPlayerMovementAxis("keys");
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    moving = enginesOn && currentSpeed > 0;
}

/// With no key held, the aircraft turns after the camera rig and pitches after its pivot.
void airCraftController::steerByCamera() {
    const Ref<Transform> rig = settings.vehicleCamera;
    localLook = object->directionToLocal(rig->forward());
    horizontalAxis = cameraSteering(localLook);
    // The pivot's direction is taken in the rig's space, so only its tilt against the rig counts.
    // Its height goes into the sideways slot of the vector, which lets the same steering function
    // serve for pitch.
    const Vec3 pivotLook = rig->directionToLocal(vCamera->getCurrentCameraPivot()->forward());
    verticalAxis = -cameraSteering({pivotLook.y, 0, pivotLook.z});
}

// Once the boost is refused, usingBoost drops here and later frames return at once. The particle
// call stays outside the branch so that it still receives that one false and can end the effect.
void airCraftController::spendBoost() {
    if (!usingBoost) return;
    if (hudManager->useBoost(moving)) {
        boostInput = settings.maxBoostMultiplier;
    } else {
        usingBoost = false;
        // The camera's boost view stays on while the gravity power is active.
        if (!vehicleGravityManager->isGravityPowerActive()) vCamera->usingBoost(false, "Boost");
        boostInput = 1;
    }
    showBoostParticles(boostingParticles, usingBoost);
}

void airCraftController::moveSticks() {
    const float sensitivity = settings.joysticksSensitivity;
    const Vec2 limits = settings.joystickClamps;
    // Both axes of both sticks share one range, from minus the first clamp to plus the second:
    // clamps of 20 and 30 allow -20 to 30 degrees.
    const auto clamped = [&](Vec2 angle) {
        return Vec2{clamp(angle.x, -limits.x, limits.y), clamp(angle.y, -limits.x, limits.y)};
    };
    rightJoystickAngle.x = moveStick(rightJoystickAngle.x, horizontalAxis * sensitivity, horizontalAxis, sensitivity);
    rightJoystickAngle.y = moveStick(rightJoystickAngle.y, verticalAxis * sensitivity, verticalAxis, sensitivity);
    rightJoystickAngle = clamped(rightJoystickAngle);
    vehicleParts.rightJoystick->setLocalEulerAngles({rightJoystickAngle.y, 0, -rightJoystickAngle.x});

    leftJoystickAngle.x = moveStick(leftJoystickAngle.x, -rollInput * sensitivity, rollInput, sensitivity);
    // Boost wins over braking when both are held. With a sensitivity of 5 the push is 2.5 degrees
    // a frame, so a centred stick reaches a limit of 30 in 12 frames.
    const float throttlePush = usingBoost ? 0.5f * sensitivity : braking ? -0.5f * sensitivity : 0;
    leftJoystickAngle.y += throttlePush;
    if (throttlePush == 0) leftJoystickAngle.y = lerp(leftJoystickAngle.y, 0, Clock::frameTime() * sensitivity);
    leftJoystickAngle = clamped(leftJoystickAngle);
    vehicleParts.leftJoystick->setLocalEulerAngles({leftJoystickAngle.y, 0, -leftJoystickAngle.x});
}

void airCraftController::playSounds() {
    const Ref<SoundSource> engine = vehicleParts.engineAudio;
    const Ref<SoundSource> wind = vehicleParts.windAudio;
    // With the engines off only the pitch runs down; the volumes stay as they were.
    if (!enginesOn) {
        const float fade = 2 * Clock::frameTime();
        engine->pitch = lerp(engine->pitch, 0, fade);
        wind->pitch = lerp(wind->pitch, 0, fade);
        return;
    }
    // Boost thrust is added on top of full throttle, so EnginePower can exceed maxEnginePower; the
    // clamp keeps it from raising the pitch further. With the default settings, power 20 and 100
    // m/s forward give 1.2 + 0.2 = 1.4.
    const float power = clamp01(EnginePower / maxEnginePower);
    engine->pitch =
        lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, power) + ForwardSpeed * m_EngineFwdSpeedMultiplier;
    engine->volume = clamp01(EnginePower / (maxEnginePower * engineMasterVolume));
    wind->pitch = m_WindBasePitch + currentSpeed * m_WindSpeedPitchFactor;
    wind->volume = clamp01(currentSpeed / m_WindMaxSpeedVolume) * windMasterVolume;
}

// Every physics step.

void airCraftController::onStep() {
    // Measured even with no driver, since the exhausts below follow it.
    currentSpeed = mainRigidbody->velocity().length();
    if (driving) {
        // The ray comes before the display calls so that the cockpit shows this step's answer.
        findLandingPlace();
        if (interfaceInfo) {
            interfaceInfo->shipCanLand(canLand);
            interfaceInfo->shipEnginesState(enginesOn);
        }
        if (enginesOn) {
            // The inputs are copied afresh each step, so flyRealistic can overwrite pitchInput
            // with its levelling without altering the driver's axis.
            yawInput = horizontalAxis;
            pitchInput = verticalAxis;
            if (realisticMovements)
                flyRealistic();
            else
                flySimple();
        }
    }
    if (mainRigidbody->velocity() != Vec3::zero) setExhaustSpeeds();
}

void airCraftController::findLandingPlace() {
    const Ref<SceneObject> mark = vehicleParts.landMark;
    // The ray follows the craft's own down direction, not the world's, so a steeply banked craft
    // may miss the ground beneath it. The hit is kept in a member because placeAirCraft reads its
    // normal on landing.
    hit = Physics::castRay(vehicleParts.COM->position(), -object->up(), settings.distanceToLand, settings.layer);
    canLand = static_cast<bool>(hit);
    if (!canLand) {
        mark->setActive(false);
        return;
    }
    // canLand is already set, so landing works without the mark.
    if (!settings.useLandMark) return;
    mark->setActive(true);
    // The cross product gives a forward direction lying in the ground plane, so the mark sits flat
    // on a slope and keeps its heading. The next line needs the mark to have at least one child.
    mark->setPose(hit.point + hit.normal * landMarkLift, Quat::look(cross(mark->right(), hit.normal), hit.normal));
    mark->children()[0]->turnLocally({0, landMarkSpin * Clock::frameTime(), 0});
}

void airCraftController::flyRealistic() {
    const float dt = Clock::frameTime();
    RigidBody& body = *mainRigidbody;
    if (settings.canRoll) rollInput = lerp(rollInput, rollDirection, dt * rollForce);
    if (settings.canUseBoost)
        currentBoost = lerp(currentBoost, usingBoost ? boostMultiplier : 0, boostAccelerationSpeed * dt);
    // The throttle opens by itself unless the craft brakes. At the default rate of 0.3 a second,
    // it goes from closed to full in about 3.3 s.
    ThrottleInput = braking ? -1 : 1;

    // The attitude, from the nose's direction over the ground.
    Vec3 flatForward = object->forward();
    flatForward.y = 0;
    // A nose pointing straight up or down has no heading, so both angles keep their last values.
    if (flatForward != Vec3::zero) {
        flatForward = flatForward.normalized();
        const Vec3 localFlat = object->directionToLocal(flatForward);
        // A raised nose gives a negative angle: 30 degrees up puts the level heading at y = -0.5,
        // z = 0.87 in local space, or -0.52 radians.
        PitchAngle = std::atan2(localFlat.y, localFlat.z);
        const Vec3 localRight = object->directionToLocal(cross(Vec3::up, flatForward));
        RollAngle = std::atan2(localRight.y, localRight.x);
    }
    m_BankedTurnAmount = std::sin(RollAngle);

    // Without input it levels itself, and noses up in a banked turn.
    if (rollInput == 0) rollInput = -RollAngle * bankedRollForce;
    // Negative pitch input raises the nose. Squaring the bank makes left and right turns alike: at
    // 30 degrees of bank the extra is 0.25 * 0.5 = 0.125 by default.
    if (pitchInput == 0)
        pitchInput =
            -PitchAngle * bankedPitchForce - std::abs(m_BankedTurnAmount * m_BankedTurnAmount * bankedTurnPitch);

    // Flying backward counts as zero, which also removes lift and steering torque below.
    ForwardSpeed = std::max(0.0f, dot(body.velocity(), object->forward()));
    Throttle = clamp01(Throttle + ThrottleInput * dt * throttleChangeSpeed);
    EnginePower = Throttle * maxEnginePower + currentBoost;

    body.drag = (currentSpeed * dragIncreaseFactor + originalDrag) * (braking ? brakesForce : 1);
    body.angularDrag = originalAngularDrag + ForwardSpeed / (body.mass() / 10);

    // The velocity turns toward the nose and the nose toward the velocity.
    if (body.velocity() != Vec3::zero) {
        const Vec3 velocity = body.velocity();
        // The squared cosine between nose and travel: 1 when flying straight ahead, 0.25 at 60
        // degrees, 0 when sliding sideways.
        m_AeroFactor = dot(object->forward(), velocity.normalized());
        m_AeroFactor *= m_AeroFactor;
        body.setVelocity(
            lerp(velocity, object->forward() * ForwardSpeed, m_AeroFactor * ForwardSpeed * aeroDynamicForce * dt));
        object->setRotation(
            slerp(object->rotation(), Quat::look(body.velocity(), object->up()), aeroDynamicForce * dt));
    }

    // The fade runs backward, from 1 at rest to 0 at stopLiftAtSpeed: with the default 300, a
    // speed of 150 gives 0.5.
    const float liftFade = inverseLerp(stopLiftAtSpeed, 0, ForwardSpeed);
    const Vec3 liftDirection = cross(body.velocity(), object->right()).normalized();
    const float lift = m_AeroFactor * liftFade * ForwardSpeed * ForwardSpeed * liftAmount;
    // Multiplying by the mass makes thrust and lift accelerations, the same for light and heavy
    // craft.
    body.addForce((object->forward() * EnginePower + liftDirection * lift) * body.mass());

    const Vec3 torque = object->right() * (pitchInput * pitchForce) + object->up() * (yawInput * yawForce) +
                        object->forward() * (rollInput * rollForce) +
                        object->up() * (m_BankedTurnAmount * bankedTurnForce);
    body.addTorque(torque * ForwardSpeed * m_AeroFactor * body.mass());
}

void airCraftController::flySimple() {
    const float dt = Clock::frameTime();
    const airCraftNonRealisticSettings& simple = nonRealisticSettings;
    RigidBody& body = *mainRigidbody;
    if (settings.canRoll) rollInput = lerp(rollInput, rollDirection, dt * simple.rollForce);
    currentVelocity = body.velocity().length();
    if (settings.canUseBoost) {
        // Boost comes before braking, and braking before cruising. With a rate of 20 and a step of
        // 0.02 s, 40% of the gap closes, so 50 m/s heading for 200 gives a target of 110.
        const float target = usingBoost ? simple.maxBoostSpeed : braking ? simple.brakeSpeed : simple.maxForwardSpeed;
        currentVelocity = lerp(currentVelocity, target, simple.boostAccelerationSpeed * dt);
    }
    const float mass = body.mass();
    body.addLocalTorque(Vec3{pitchInput * simple.pitchForce, yawInput * simple.yawForce, rollInput * simple.rollForce} *
                        dt * mass * mass);
    // accelerationSpeed limits how far the velocity moves in a step, whatever the target. At its
    // default of 0 the velocity never changes, so it has to be set.
    airCraftVelocity = moveToward(airCraftVelocity, object->forward() * currentVelocity, dt * accelerationSpeed);
    body.setVelocity(airCraftVelocity);
    // This model has no throttle, so the power for playSounds is derived from speed: 200 m/s
    // settles at 20.
    EnginePower = lerp(EnginePower, body.velocity().length() / 10, 5 * dt);
}

/// The exhausts burn faster with speed, up to their own speed, and beyond it while boosting.
void airCraftController::setExhaustSpeeds() {
    const float boostExtra = usingBoost ? 0.5f * boostInput : 0;
    for (exhaustsParticlesInfo& exhaust : exhaustParticles) {
        // With a startSpeed of 4 and a maximum of 50 m/s, 25 m/s gives 2, and 100 m/s gives 8,
        // which the clamp cuts to 4. Both flight models divide by this maximum, so it must not be
        // zero.
        const float target = currentSpeed / nonRealisticSettings.maxForwardSpeed * exhaust.startSpeed + boostExtra;
        const float bounded = clamp(target, 0, exhaust.startSpeed + boostExtra);
        exhaust.currentSpeed = lerp(exhaust.currentSpeed, bounded, 5 * Clock::frameTime());
        exhaust.particles->startSpeed = exhaust.currentSpeed;
    }
}

} // namespace game
