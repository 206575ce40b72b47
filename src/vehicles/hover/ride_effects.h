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

// What the hover board, the hovercraft, the flyer and the aircraft do alike with their sounds, effects and flips.

/// Sets a vehicle sound up fully in 3D, and plays or stops it.
void setVehicleAudio(Ref<SoundSource> source, float minDistance, float volume, Asset<SoundClip> clip, bool loop,
                     bool play, bool stop);

/// While boosting, each effect that is not playing is shown and plays in a loop; otherwise each stops looping and
/// runs out.
void showBoostParticles(const List<Ref<ParticleEmitter>>& particles, bool boosting);

/// A hard contact with anything but the player plays one of the clips, chosen at random; none with an empty list.
void playCrashSound(const Contact& contact, int collisionForceLimit, const List<Asset<SoundClip>>& clips,
                    Ref<SoundSource> crashAudio);

/// Turns the vehicle upright onto `normal` within a third of a second, holding it still; then `done`.
Sequence rightItself(Ref<Transform> vehicle, Ref<RigidBody> body, Vec3 normal, std::function<void()> done);

/// Whether a slow vehicle lies more than 60 degrees off its gravity up.
bool liesTilted(Ref<Transform> vehicle, Vec3 normal);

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
