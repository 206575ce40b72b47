/*
 * Turns a few parts lists into engine, horn and exhaust behaviour for a vehicle that passes in its
 * craftParts. The engine functions send the loop and start sources through setVehicleAudio, where
 * the last three arguments are loop, play and stop. Exhausts are chosen anew from speed and
 * throttle on each call. Nothing is stored here, so the caller keeps the on state and passes it
 * in.
 */
#include "vehicles/hover/craft_parts.h"

#include "platform/render/particle_emitter.h"
#include "vehicles/hover/ride_effects.h"

namespace game {

namespace {

/// The start sound's volume.
constexpr float startVolume = 0.7f;
/// m/s below which the normal exhausts burn...
constexpr float normalExhaustSpeed = 20;
/// ...and above which the heavy ones may.
constexpr float heavyExhaustSpeed = 10;
/// Throttle above which the heavy exhausts burn.
constexpr float heavyExhaustThrottle = 0.1f;

// Play is asked only of an exhaust that is not emitting yet, so calling this again and again with
// on set leaves a burning one alone.
void burn(const List<Ref<ParticleEmitter>>& exhausts, bool on) {
    for (const Ref<ParticleEmitter>& exhaust : exhausts) {
        if (!on)
            exhaust->stop();
        else if (!exhaust->isEmitting())
            exhaust->play();
    }
}

} // namespace

void prepareEngineSounds(const craftParts& parts) {
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, true, false, false);
    setVehicleAudio(parts.engineStartAudio, vehicleSoundDistance, startVolume, parts.engineStartClip, false, false,
                    false);
}

void silenceEngineSounds(const craftParts& parts) {
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, false, false, false);
    setVehicleAudio(parts.engineStartAudio, vehicleSoundDistance, startVolume, parts.engineStartClip, false, false,
                    false);
}

void playEngineStart(const craftParts& parts) {
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, true, true, false);
    setVehicleAudio(parts.engineStartAudio, vehicleSoundDistance, startVolume, parts.engineStartClip, false, true,
                    false);
}

void playEngineEnd(const craftParts& parts) {
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, false, false, true);
    // The end clip uses the same source as the loop, so the loop has to be stopped first; in the
    // other order the stop would hit the end clip.
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 1, parts.engineEndClip, false, true, false);
}

void playHorn(const craftParts& parts) {
    setVehicleAudio(parts.hornAudio, vehicleSoundDistance, 1, parts.hornClip, false, true, false);
}

void runExhausts(const craftParts& parts, bool turnedOn, float speed, float motorInput) {
    // The speed ranges overlap: at 15 m/s with throttle 0.5 both sets burn, at 5 m/s only the
    // normal ones, at 25 m/s only the heavy ones. Reverse throttle is negative, so it never lights
    // the heavy set.
    burn(parts.normalExhaust, turnedOn && speed < normalExhaustSpeed);
    burn(parts.heavyExhaust, turnedOn && speed > heavyExhaustSpeed && motorInput > heavyExhaustThrottle);
}

void stopExhausts(const craftParts& parts) {
    burn(parts.normalExhaust, false);
    burn(parts.heavyExhaust, false);
}

} // namespace game
