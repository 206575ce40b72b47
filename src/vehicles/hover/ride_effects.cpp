/*
 * Sets up vehicle sounds, switches boost particles, judges crashes and tilt, and turns smoothed
 * driver inputs into lever goals. A contact must pass isHardKnock before playCrashSound picks a
 * clip and hands it to setVehicleAudio. Nothing here keeps state between calls; sources, effects
 * and inputs belong to the caller.
 */
#include "vehicles/hover/ride_effects.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/contact.h"
#include "platform/render/particle_emitter.h"

namespace game {

namespace {

/// Lever positions below this count as centred.
constexpr float leverDeadZone = 0.05f;

} // namespace

void setVehicleAudio(Ref<SoundSource> source, float minDistance, float volume, Asset<SoundClip> clip, bool loop,
                     bool play, bool stop) {
    source->minDistance = minDistance;
    source->volume = volume;
    source->clip = clip;
    source->loop = loop;
    source->spatialBlend = 1;
    // The clip and loop are set before playing starts; with both flags set, the stop comes last
    // and wins.
    if (play) source->play();
    if (stop) source->stop();
}

void showBoostParticles(const List<Ref<ParticleEmitter>>& particles, bool boosting) {
    for (const Ref<ParticleEmitter>& effect : particles) {
        if (!boosting) {
            effect->loop = false;
            continue;
        }
        // An effect still running out from an earlier boost is skipped too, and restarts on a
        // later call once it has ended.
        if (effect->isPlaying()) continue;
        effect->object->setActive(true);
        effect->play();
        effect->loop = true;
    }
}

bool isHardKnock(const Contact& contact, float speedLimit) {
    return !contact.points.empty() && !contact.object->hasTag("Player") &&
           contact.relativeVelocity.length() > speedLimit;
}

void playCrashSound(const Contact& contact, int collisionForceLimit, const List<Asset<SoundClip>>& clips,
                    Ref<SoundSource> crashAudio) {
    // The empty check also guards the random index below.
    if (!isHardKnock(contact, static_cast<float>(collisionForceLimit)) || clips.empty()) return;
    const Asset<SoundClip> clip = clips[Random().index(0, clips.size())];
    setVehicleAudio(crashAudio, vehicleSoundDistance, 1, clip, false, true, false);
}

bool liesTilted(Ref<Transform> vehicle, Vec3 normal) { return angleBetween(normal, vehicle->up()) > 60; }

// The order of the tests matters: nearly straight throttle moves both levers alike, so (0.8, 0.03)
// gives (0.8, 0.8), while (0.8, 0.5) gives (0.8, -0.5). Pulled back while steering, the throttle
// drops out: (-1, 0.5) gives (0, -0.5).
Vec2 leverGoals(float forwardInput, float steerInput) {
    const float f = forwardInput;
    const float s = steerInput;
    const bool pushed = f > leverDeadZone;
    const bool pulled = f < -leverDeadZone;
    if ((pushed || pulled) && std::abs(s) < leverDeadZone) return {f, f};
    if (pushed && s > 0) return {f, -s};
    if (pushed && s < 0) return {s, f};
    const bool centred = f > -leverDeadZone && f < leverDeadZone;
    if (centred && s > 0) return {0, s};
    if (centred && s < 0) return {-s, 0};
    if (pulled && s > 0) return {0, -s};
    if (pulled && s < 0) return {s, 0};
    return {0, 0};
}

} // namespace game
