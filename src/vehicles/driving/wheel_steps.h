#pragma once

// What the car and the motorbike do alike: their sounds, boost effects, camera steering, skid marks and the placing of
// a wheel's mesh on the ground that its physics wheel finds.

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
struct Contact;
class ParticleEmitter;
class SoundSource;
struct SoundClip;
class WheelCollider;
struct WheelContact;
} // namespace platform

namespace game {

class skidsManager;

namespace wheeled {

/// Both are called with 5 m: full volume within it.
inline constexpr float soundDistance = 5;

/// Gives `source` its clip, volume and looping, heard from its place; starts it on `play`, then stops it on `stop`.
void setAudioState(const Ref<SoundSource>& source, float distance, float volume, const Asset<SoundClip>& clip,
                   bool loop, bool play, bool stop);
/// The engine's volume follows the throttle and its pitch the engine's rate, smoothly over `seconds`.
void followEngine(SoundSource& engine, float throttle, float rpm, float minRPM, float maxRPM, float seconds);

/// The effects on `holder` and its active descendants, hidden until a boost shows them.
List<Ref<ParticleEmitter>> collectBoostParticles(const Ref<SceneObject>& holder);
/// While boosting, starts each effect that is not playing, looped; after, lets each run out.
void showBoostParticles(const List<Ref<ParticleEmitter>>& particles, bool boosting);
/// Plays it while `on`, starting it only when it is not playing already; else stops it.
void playWhile(ParticleEmitter& effect, bool on);

/// Steering from where the camera looks, in the vehicle's space: full lock toward its side when it looks backward
/// (`localLook.x` becomes its sign), mirrored in reverse.
float cameraSteering(Vec3& localLook, float throttleAxis);

/// A wheel slips when sideways slip is over 0.25 or forward slip over 0.5.
bool slips(const WheelContact& contact);
/// Adds the wheel's next skid mark while it slips faster than 1 m/s, and gives the index to pass next time; -1 breaks
/// the trail. A scene without skid marks has none to add.
int markSkid(const Ref<skidsManager>& marks, const WheelContact& contact, Vec3 velocity, int lastIndex);
/// The skid's loudness from the slips of a driven and a steered wheel, or `volume` fading over `seconds`.
float skidVolume(float volume, const WheelContact& driven, const WheelContact& steered, Vec3 velocity, float seconds);

/// Where the wheel's ray meets the ground, the mesh sits a radius above it; with none, at the bottom of the travel.
/// Gives the spring's position: metres below the wheel's centre, negative.
float placeWheelMesh(const WheelCollider& wheel, Transform& mesh, LayerMask layer, float scaleY, RayHit& hit);
/// The physics wheel's rotation, spun about x and steered about y, with a roll taken from its own rotation.
Quat wheelMeshRotation(const WheelCollider& wheel, float spin, float steer);

/// A hard knock by anything but the player plays one of the clips at random.
bool isHardKnock(const Contact& contact, float speedLimit);
void playCrash(SoundSource& source, const List<Asset<SoundClip>>& clips);

} // namespace wheeled
} // namespace game
