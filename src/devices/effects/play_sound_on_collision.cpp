/*
 * Resolves its sound source at the moment of contact, not at start, and stays silent when there is
 * none.
 */
#include "devices/effects/play_sound_on_collision.h"

#include "common/references.h"

namespace game {

COMPONENT(playSoundOnCollision, FIELDS(mainAudioSource));

void playSoundOnCollision::onContactEnter(const Contact&) {
    fillFrom(object, mainAudioSource);
    if (mainAudioSource) mainAudioSource->play();
}

} // namespace game
