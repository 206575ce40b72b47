#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

/// A sound that the fight asks for by name.
struct AudioItem {
    std::string name;
    float volume = 1;             ///< A note for the designer; the player's own volume is what counts.
    float MinTimeBetweenCall = 0; ///< Seconds before it plays at a position again.
    bool loop = false;
    List<Asset<SoundClip>> clip; ///< One is picked each time.
    float lastTimePlayed = 0;
};

namespace Tavrosk {

/// Holds the fight's sounds. Code reaches it through `GlobalAudioPlayer`.
class AudioPlayer : public Component {
public:
    List<AudioItem> AudioList;
    Ref<SoundSource> source;
    float musicVolume = 1;
    float sfxVolume = 1;

    void playSFX(const std::string& name);
    /// On a short-lived object, under `parent` or else under this one's root.
    void playSFXAtPosition(const std::string& name, Vec3 position, Ref<Transform> parent = nullptr);
    void playMusic(const std::string& name);

    void onCreate() override;

private:
    void playOnOwnObject(const AudioItem& item, Vec3 position, Ref<Transform> parent);
};

} // namespace Tavrosk

} // namespace game
