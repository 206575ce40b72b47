#pragma once

#include "game.h"

namespace game {

namespace Tavrosk {
class AudioPlayer;
}

/// Plays the fight's sounds by name. With no player in the scene, or with an empty name, nothing happens.
struct GlobalAudioPlayer {
    static Ref<Tavrosk::AudioPlayer>& audioPlayer();

    static void PlaySFX(const std::string& name);
    static void PlaySFXAtPosition(const std::string& name, Vec3 position, Ref<Transform> parent = nullptr);
    static void PlayMusic(const std::string& name);
};

} // namespace game
