#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

/// Plays a sound when something with one of its tags enters, unless that sound is still playing.
class playSoundOnTriggerEnter : public Component {
public:
    Asset<SoundClip> soundToPlay;
    List<std::string> tagListToCheck;
    Ref<SoundSource> mainAudioSource;
    bool useEventTriggerSystem = false; ///< A trigger box calls `playSound` instead.
    bool playingSound = false;

    void playSound();

    void onTriggerEnter(Ref<Collider> other) override;
    void onFrame() override { playingSound = playingSound && mainAudioSource->isPlaying(); }
};

} // namespace game
