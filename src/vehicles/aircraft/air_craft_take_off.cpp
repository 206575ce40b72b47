// Taking off and landing: the lift and wait before the engines run, the stop on a landing mark, the landing gear
// and wings, the exhausts and the trails.

#include "platform/animation/clip_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

namespace {

/// m/s below which a landing aircraft counts as stopped.
constexpr float stoppedSpeed = 0.1f;

void playForward(Ref<SceneObject> animated, const std::string& clip) {
    const Ref<ClipPlayer> player = animated->get<ClipPlayer>();
    player->setSpeed(clip, 1);
    player->play(clip);
}

void playBackward(Ref<SceneObject> animated, const std::string& clip) {
    const Ref<ClipPlayer> player = animated->get<ClipPlayer>();
    player->setSpeed(clip, -1);
    player->setTime(clip, player->length(clip));
    player->play(clip);
}

} // namespace

void airCraftController::landingOrTakeOffAirCraft() {
    if (enginesOn) {
        resetInputs();
        if (!canLand) {
            // Engines cut in flight: it falls under the vehicle's own gravity again.
            enginesOn = false;
            vehicleGravityManager->pauseDownForce(false);
            fadeTrails();
            return;
        }
        landing = true;
        takeOff = false;
        restart(stopping, stopAirCraft());
        setTurnOffStateSound(isTurnedOn);
        restart(placing, placeAirCraft(false));
        return;
    }
    vehicleGravityManager->pauseDownForce(true);
    if (!vehicleGravityManager->OnGround) {
        // Restarted in the air, at once and without the lift.
        if (!takeOff) takeOffPose();
        startExhausts();
        enginesOn = true;
        if (realisticMovements) vehicleGravityManager->pauseDownForce(false);
        growTrails();
        return;
    }
    landing = false;
    takeOff = true;
    setTurnOnStateSound();
    restart(placing, placeAirCraft(true));
}

Sequence airCraftController::placeAirCraft(bool rising) {
    if (rising) {
        mainRigidbody->addForce(object->up() * settings.extraTakeOffForce * mainRigidbody->mass(), ForceMode::impulse);
        takeOffPose();
        co_await seconds(settings.waitTimeToTakeOff);
        startExhausts();
        enginesOn = true;
        if (realisticMovements) vehicleGravityManager->pauseDownForce(false);
        growTrails();
        co_return;
    }
    if (canLand) {
        stopExhausts();
        enginesOn = false;
        landingPose();
        // The landing turn gives the vehicle its gravity back at its end; without it, it comes back now.
        if (settings.rotateToSurfaceInLand)
            vehicleGravityManager->rotateVehicleToLandSurface(hit.normal);
        else
            vehicleGravityManager->pauseDownForce(false);
        fadeTrails();
    }
    co_await nextFrame();
}

Sequence airCraftController::stopAirCraft() {
    while (mainRigidbody->velocity().length() > stoppedSpeed) {
        mainRigidbody->setVelocity(lerp(mainRigidbody->velocity(), Vec3::zero, 2 * Clock::frameTime()));
        co_await nextFrame();
    }
}

Sequence airCraftController::changeTrails(bool growing) {
    const float target = growing ? settings.trailsTime : 0;
    for (float t = 0; t < 1;) {
        t += Clock::frameTime();
        for (const Ref<TrailRenderer>& trail : vehicleParts.trails)
            trail->time = lerp(trail->time, target, t);
        co_await nextFrame();
    }
}

void airCraftController::takeOffPose() {
    playForward(vehicleParts.landingGear, settings.landingGearAnimation);
    playBackward(vehicleParts.wings, settings.wingsAnimation);
}

void airCraftController::spreadWings() { playForward(vehicleParts.wings, settings.wingsAnimation); }

void airCraftController::landingPose() {
    playBackward(vehicleParts.landingGear, settings.landingGearAnimation);
    spreadWings();
}

void airCraftController::startExhausts() {
    for (const exhaustsParticlesInfo& exhaust : exhaustParticles) {
        if (exhaust.particles->isPlaying()) continue;
        exhaust.particles->object->setActive(true);
        exhaust.particles->play();
        exhaust.particles->loop = true;
    }
}

/// They stop looping and run out.
void airCraftController::stopExhausts() {
    for (const exhaustsParticlesInfo& exhaust : exhaustParticles)
        exhaust.particles->loop = false;
}

} // namespace game
