/*
 * Shows or hides the hand's children and animator together, and repeats a sound while it is shown.
 */
#include "level/screens/hand_pointer.h"

#include "level/audio/global_audio_player.h"
#include "platform/animation/animator.h"

namespace game {

COMPONENT(HandPointer, FIELDS(sprite, speed, (delayBeforeStart, "s", 0), sfx, alphaCurve), STATE(HandActive),
          METHODS(ActivateHandPointer, DeActivateHandPointer));

void HandPointer::ActivateHandPointer() {
    show(true);
    startTime = Clock::now() + delayBeforeStart;
}

void HandPointer::show(bool shown) {
    object->get<Animator>()->setEnabled(shown);
    for (Ref<SceneObject> child : object->children())
        child->setActive(shown);
    HandActive = shown;
}

void HandPointer::onFrame() {
    // The delay holds back only the sound; the hand appears at once.
    if (Clock::now() <= startTime) return;
    // Falls from 1 by speed each second, so speed 2 gives a sound about every half second.
    if (t > 0) t -= Clock::frameTime() * speed;
    if (!HandActive || t > 0) return;
    t = 1;
    if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
}

} // namespace game
