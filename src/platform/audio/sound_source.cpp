/*
 * Turns calls on a source into changes to the mixer's list of voices. The source keeps only its
 * settings, its pause flag and a start time; what is playing is looked up in the mixer on each
 * call. Listeners enter the mixer's list when enabled and leave it when disabled.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/sound_mixer.h"
#include "platform/data/listing.h"

#include <utility>

namespace platform {

COMPONENT(SoundSource, ORDER(-100),
          FIELDS(clip, (volume, "", 0, 1), (pitch, "", 0), loop, playOnEnable, muted, ignoresPause, group,
                 (spatialBlend, "", 0, 1), (minDistance, "m", 0), (maxDistance, "m", 0)),
          METHODS(play, pause, resume, stop, setVolume, setPitch), OVERLOAD(playOnce, Asset<SoundClip>));
COMPONENT(SoundListener, ORDER(-100));

namespace {

SoundMixer& mixer() { return appWide<SoundMixer>(); }

} // namespace

/// Not `isLive`: another component of a new object may play before this one's turn to be enabled has come.
bool SoundSource::canSound() const { return isEnabled() && object->isActive() && object->isInScene(); }

void SoundSource::onEnable() {
    if (playOnEnable) play();
}

void SoundSource::play() {
    if (!canSound()) return;
    const Voice* present = mixer().clipVoice(*this);
    // Worked out before `paused` is cleared. If `clip` was exchanged during the pause, the new one
    // starts instead of the old one going on.
    const bool goesOn = paused && present && present->clip == clip;
    paused = false;
    if (goesOn) return;
    mixer().stopClip(*this);
    // The start time is used up here, so a later `play` begins at 0 unless it is set again.
    if (clip) mixer().start({.source = this, .clip = clip, .time = std::exchange(startTime, 0)});
}

void SoundSource::playOnce(Asset<SoundClip> sound, float volumeScale) {
    // A one-shot asked for during a pause is dropped, not kept for later.
    if (sound && canSound() && !mixer().holds(*this))
        mixer().start({.source = this, .clip = sound, .isOneShot = true, .volumeScale = volumeScale});
}

// With nothing under way the flag stays false; otherwise `playOnce` would refuse until something
// cleared it.
void SoundSource::pause() { paused = mixer().hasVoice(*this); }

void SoundSource::resume() { paused = false; }

void SoundSource::stop() {
    mixer().stopAll(*this);
    paused = false;
    startTime = 0;
}

bool SoundSource::isPlaying() const { return !paused && mixer().hasVoice(*this); }

float SoundSource::time() const {
    const Voice* voice = mixer().clipVoice(*this);
    return voice ? static_cast<float>(voice->time) : startTime;
}

void SoundSource::setTime(float position) {
    position = position > 0 ? position : 0;
    if (Voice* voice = mixer().clipVoice(*this))
        mixer().seek(*voice, position);
    else
        startTime = position;
}

void SoundListener::onEnable() { mixer().listeners.add(this); }

void SoundListener::onDisable() { mixer().listeners.remove(this); }

} // namespace platform
