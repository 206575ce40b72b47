#pragma once

// The stored volumes and on/off switches of the music and of the sounds.

#include "game.h"
#include "platform/audio/audio.h"

namespace game {

inline constexpr float firstVolume = 0.5f;

/// Puts the stored volume, 0..1, in force in `GameManager1` and returns it.
float takeStoredVolume(SoundGroup group);

bool isStoredMuted(SoundGroup group);
/// Also silences the group, or lets it be heard.
void storeMuted(SoundGroup group, bool muted);
/// Returns whether it is muted now.
bool flipMuted(SoundGroup group);
void applyStoredMutes();

} // namespace game
