#pragma once

// What the car and the motorbike do alike: the engine's sound, the effects, camera steering, a wheel's slips and skid
// marks, and the placing of a wheel's mesh on the ground that its physics wheel finds.

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "vehicles/driving/wheeled_parts.h"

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

/// The engine's volume follows the throttle and its pitch the engine's rate, smoothly over `seconds`.
void followEngine(SoundSource& engine, float throttle, float rpm, float minRPM, float maxRPM, float seconds);

/// The effects on `holder` and its active descendants, hidden until a boost shows them.
List<Ref<ParticleEmitter>> collectBoostParticles(const Ref<SceneObject>& holder);
/// Plays it while `on`, starting it only when it is not playing already; else stops it.
void playWhile(ParticleEmitter& effect, bool on);

/// Steering from where the camera looks, in the vehicle's space: full lock toward its side when it looks backward
/// (`localLook.x` becomes its sign), mirrored in reverse.
float cameraSteering(Vec3& localLook, float throttleAxis);

/// A wheel slips when sideways slip is over 0.25 or forward slip over 0.5.
bool slips(const WheelContact& contact);
/// Reads the wheel's slips of this step and, while it slips faster than 1 m/s, adds its next skid mark; else its
/// trail breaks. Its effect, where it has one, plays while it slips. Gives the contact that was read. A scene without
/// skid marks has none to add.
const WheelContact& trackSlips(wheeledWheel& wheel, const Ref<skidsManager>& marks, Vec3 velocity);
void stopSlipEffect(const wheeledWheel& wheel);
template <class Wheel>
void stopSlipEffect(const Shared<Wheel>& wheel) {
    stopSlipEffect(*wheel);
}
/// The skid's loudness from the slips of a driven and a steered wheel, or `volume` fading over `seconds`.
float skidVolume(float volume, const WheelContact& driven, const WheelContact& steered, Vec3 velocity, float seconds);

/// Where the wheel's ray meets the ground, the mesh sits a radius above it; with none, at the bottom of the travel.
/// The spring's position follows, and the mesh's spin grows by the physics wheel's turns over the frame.
void rollWheelMesh(wheeledWheel& wheel, LayerMask layer, float scaleY, RayHit& hit);
/// The physics wheel's rotation, spun about x and steered about y, with a roll taken from its own rotation.
Quat wheelMeshRotation(const WheelCollider& wheel, float spin, float steer);

/// One of the clips at random, once; none with an empty list.
void playCrash(SoundSource& source, const List<Asset<SoundClip>>& clips);

} // namespace wheeled
} // namespace game
