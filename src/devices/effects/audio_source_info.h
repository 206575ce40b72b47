#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

/// One of the named sound sources of a character or vehicle.
struct audioSourceInfo {
    std::string audioSourceName;
    Ref<SoundSource> audioSource;
};

} // namespace game
