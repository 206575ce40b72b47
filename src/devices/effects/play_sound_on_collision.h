#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

/// Plays its source's clip whenever it touches something.
class playSoundOnCollision : public Component {
public:
    Ref<SoundSource> mainAudioSource; ///< That of its own object when not set.

    void onContactEnter(const Contact&) override;
};

} // namespace game
