#include "devices/effects/play_sound_on_collision.h"

namespace game {

COMPONENT(playSoundOnCollision, FIELDS(mainAudioSource));

void playSoundOnCollision::onContactEnter(const Contact&) {
    if (!mainAudioSource) mainAudioSource = object->get<SoundSource>();
    if (mainAudioSource) mainAudioSource->play();
}

} // namespace game
