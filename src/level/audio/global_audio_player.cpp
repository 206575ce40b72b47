/*
 * Forwards sound requests to the one registered player, so that callers need no reference to it.
 * `audioPlayer()` hands out the app-wide slot itself, by reference, because
 * `AudioPlayer::onCreate` registers by assigning to it.
 */
#include "level/audio/global_audio_player.h"

#include "level/audio/audio_player.h"

namespace game {

Ref<Tavrosk::AudioPlayer>& GlobalAudioPlayer::audioPlayer() {
    struct Registered {
        Ref<Tavrosk::AudioPlayer> player;
    };
    return appWide<Registered>().player;
}

void GlobalAudioPlayer::PlaySFX(const std::string& name) {
    if (audioPlayer() && !name.empty()) audioPlayer()->playSFX(name);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& name, Vec3 position, Ref<Transform> parent) {
    if (audioPlayer() && !name.empty()) audioPlayer()->playSFXAtPosition(name, position, parent);
}

void GlobalAudioPlayer::PlayMusic(const std::string& name) {
    if (audioPlayer()) audioPlayer()->playMusic(name);
}

} // namespace game
