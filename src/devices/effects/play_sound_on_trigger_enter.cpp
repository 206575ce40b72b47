/*
 * A tagged collider or an outside call to `playSound` starts the clip, and the `playingSound`
 * latch drops further requests until `onFrame` finds the source silent.
 */
#include "devices/effects/play_sound_on_trigger_enter.h"

#include "platform/physics/collider.h"

namespace game {

COMPONENT(playSoundOnTriggerEnter, FIELDS(soundToPlay, tagListToCheck, mainAudioSource, useEventTriggerSystem),
          STATE(playingSound), METHODS(playSound));

void playSoundOnTriggerEnter::playSound() {
    if (!std::exchange(playingSound, true)) mainAudioSource->playOnce(soundToPlay);
}

void playSoundOnTriggerEnter::onTriggerEnter(Ref<Collider> other) {
    if (!useEventTriggerSystem && tagListToCheck.contains(other->object->tag())) playSound();
}

} // namespace game
