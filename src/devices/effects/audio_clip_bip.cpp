/*
 * Beeps from onFrame whenever the interval has passed, and each beep changes the pitch and
 * interval that the next one uses. onStart keeps the first interval so that disableBip can restore
 * it.
 */
#include "devices/effects/audio_clip_bip.h"

namespace game {

COMPONENT(audioClipBip,
          FIELDS((playTime, "s", 0), (playRate, "s", 0), increasePitchSpeed, (increasePlayRateSpeed, "s"), soundClip,
                 playBipAtStart),
          METHODS(increasePlayTime, disableBip));

void audioClipBip::onStart() {
    mainAudioSource = object->get<SoundSource>();
    totalTimePlayed = Clock::now();
    originalPlayRate = playRate;
}

void audioClipBip::onFrame() {
    constexpr float fastestRate = 0.1f;
    const float now = Clock::now();
    if (audioPlayed || !(bipActivated || playBipAtStart) || now <= lastTimePlayed + playRate) return;

    mainAudioSource->pitch += increasePitchSpeed;
    mainAudioSource->playOnce(soundClip);
    lastTimePlayed = now;
    playRate -= increasePlayRateSpeed;
    // An interval of 1 s shortened by 0.4 goes to 0.6, 0.2 and then, instead of -0.2, to 0.1.
    if (playRate <= 0) playRate = fastestRate;
    // Tested only after a beep: with playTime 5 begun at 10, the first beep later than 15 is the
    // last.
    audioPlayed = now > totalTimePlayed + playTime;
}

void audioClipBip::increasePlayTime(float extraTime) {
    totalTimePlayed = Clock::now();
    playTime = extraTime;
    bipActivated = true;
}

void audioClipBip::disableBip() {
    bipActivated = false;
    mainAudioSource->pitch = 1;
    lastTimePlayed = 0;
    playRate = originalPlayRate;
}

} // namespace game
