/*
 * Passes a named sound on to `GlobalAudioPlayer`, one unit above the object's position and without
 * a parent.
 */
#include "level/audio/foot_steps_handler_running_player.h"

#include "level/audio/global_audio_player.h"

namespace game {

COMPONENT(FootStepsHandlerRunningPlayer, METHODS(PlaySFX));

void FootStepsHandlerRunningPlayer::PlaySFX(const std::string& name) {
    GlobalAudioPlayer::PlaySFXAtPosition(name, object->position() + Vec3::up);
}

} // namespace game
