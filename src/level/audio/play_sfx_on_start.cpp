/*
 * Plays `sfx` at the object's position on start, with the object as parent.
 */
#include "level/audio/play_sfx_on_start.h"

#include "level/audio/global_audio_player.h"

namespace game {

COMPONENT(PlaySFXOnStart, FIELDS(sfx));

void PlaySFXOnStart::onStart() { GlobalAudioPlayer::PlaySFXAtPosition(sfx, object->position(), object); }

} // namespace game
