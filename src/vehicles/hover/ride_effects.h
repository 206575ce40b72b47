#pragma once

#include "game.h"

namespace platform {
class ParticleEmitter;
class RigidBody;
class SoundClip;
class SoundSource;
struct Contact;
} // namespace platform

namespace game {

// What the vehicles do alike with their sounds, boost effects, crashes and flips.

/// Metres within which a vehicle's sounds play at full volume.
inline constexpr float vehicleSoundDistance = 5;

/// Sets a vehicle sound up fully in 3D, and plays or stops it.
void setVehicleAudio(Ref<SoundSource> source, float minDistance, float volume, Asset<SoundClip> clip, bool loop,
                     bool play, bool stop);

/// While boosting, each effect that is not playing is shown and plays in a loop; otherwise each stops looping and
/// runs out.
void showBoostParticles(const List<Ref<ParticleEmitter>>& particles, bool boosting);

/// A contact with at least one point, with anything but the player, faster than `speedLimit` m/s.
bool isHardKnock(const Contact& contact, float speedLimit);
/// A hard contact with anything but the player plays one of the clips, chosen at random; none with an empty list.
void playCrashSound(const Contact& contact, int collisionForceLimit, const List<Asset<SoundClip>>& clips,
                    Ref<SoundSource> crashAudio);

/// Whether a vehicle lies more than 60 degrees off its gravity up.
bool liesTilted(Ref<Transform> vehicle, Vec3 normal);

/// The flip recovery: turns the vehicle upright onto its `normal` within a third of a second (the factor grows by 3 a
/// second), holding it still meanwhile. `Vehicle` keeps `rotating`, `normal` and `mainRigidbody`.
template <class Vehicle>
Sequence rightItself(Ref<Vehicle> vehicle) {
    vehicle->rotating = true;
    const Ref<Transform> body = vehicle->object;
    const Quat start = body->rotation();
    const Quat goal = Quat::look(body->forward(), vehicle->normal);
    for (float t = 0; t < 1;) {
        t += Clock::frameTime() * 3;
        body->setRotation(slerp(start, goal, t));
        vehicle->mainRigidbody->setVelocity(Vec3::zero);
        co_await nextFrame();
    }
    vehicle->rotating = false;
}

/// The two hand levers of the hovercraft and the flyer: the (left, right) positions that the smoothed throttle and
/// steering ask for.
Vec2 leverGoals(float forwardInput, float steerInput);

/// Smooths the levers toward their goals and turns them; `Craft` keeps the inputs and the lever parts.
template <class Craft>
void moveLevers(Craft& craft) {
    const float rate = Clock::frameTime() * 10;
    craft.steerInput = lerp(craft.steerInput, craft.horizontalAxis, rate);
    craft.forwardInput = lerp(craft.forwardInput, craft.motorInput, rate);
    const Vec2 goals = leverGoals(craft.forwardInput, craft.steerInput);
    craft.leftInput = lerp(craft.leftInput, goals.x, rate);
    craft.rightInput = lerp(craft.rightInput, goals.y, rate);
    const auto turn = [&](Ref<Transform> lever, float input) {
        const Vec3 angles = lever->localEulerAngles();
        lever->setLocalEulerAngles({craft.settings.steerAngleLimit * input * 2, angles.y, angles.z});
    };
    turn(craft.otherCarParts.leftHandLebar, craft.leftInput);
    turn(craft.otherCarParts.rightHandLebar, craft.rightInput);
}

} // namespace game
