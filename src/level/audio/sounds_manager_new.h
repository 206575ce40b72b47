#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

/// Calls out a voice-over every ten seconds, until it is first hidden. The list's last clip is never played.
class Sounds_Manager_NEW : public Component {
public:
    List<Asset<SoundClip>> BG_VoiceOvers;
    Ref<SoundSource> m_audioSource;
    int counter = 1;

    void onStart() override;
    void onDisable() override { stopAllSequences(); }
    void onQuit() override { stopAllSequences(); }

private:
    Sequence cycle();
    void play(int index);
};

} // namespace game
