#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

/// A warning beep that comes faster and higher until its time runs out, and then never again.
class audioClipBip : public Component {
public:
    float playTime = 0;              ///< Seconds.
    float playRate = 0;              ///< Seconds between beeps.
    float increasePitchSpeed = 0;    ///< Added at every beep.
    float increasePlayRateSpeed = 0; ///< Seconds taken off the interval at every beep.
    Asset<SoundClip> soundClip;
    bool playBipAtStart = true;

    /// Beeps for that long from now.
    void increasePlayTime(float extraTime);
    void disableBip();

    void onStart() override;
    void onFrame() override;

private:
    Ref<SoundSource> mainAudioSource;
    float totalTimePlayed = 0; ///< When the beeping began.
    float lastTimePlayed = 0;
    float originalPlayRate = 0;
    bool bipActivated = false;
    bool audioPlayed = false;
};

} // namespace game
