/*
 * Passes the pause, volumes and mutes on to the one app-wide SoundMixer and keeps no state here,
 * so each call reads or changes what the mixer holds.
 */
#include "platform/audio/audio.h"

#include "platform/audio/sound_mixer.h"
#include "platform/data/listing.h"

namespace platform {

ENUM(SoundGroup, effects, music);

bool Audio::isPaused() { return appWide<SoundMixer>().paused; }
void Audio::setPaused(bool paused) { appWide<SoundMixer>().paused = paused; }

float Audio::volume(SoundGroup group) { return appWide<SoundMixer>().group(group).volume; }
// Clamped before it is stored, so 1.5 reads back as 1.
void Audio::setVolume(SoundGroup group, float volume) { appWide<SoundMixer>().group(group).volume = clamp01(volume); }
bool Audio::isMuted(SoundGroup group) { return appWide<SoundMixer>().group(group).muted; }
void Audio::setMuted(SoundGroup group, bool muted) { appWide<SoundMixer>().group(group).muted = muted; }

} // namespace platform
