/*
 * Switches slow motion on and off by scaling the clock and the physics step together. The toggle
 * and setBulletTimeState both ask canChange and then go through applyScale. disableTimeBullet and
 * reActivateTime work as a pair around a pause, linked by previouslyActivated.
 */
#include "weapons/time_bullet.h"

#include "platform/audio/sound_source.h"

namespace game {

COMPONENT(timeBullet, FIELDS(timeBulletEnabled, (timeBulletTimeSpeed, "", 0), restoreAudioPitch),
          STATE(timeBulletActivated, previouslyActivated, (timeBulletTime, "", 0)),
          METHODS(inputActivateBulletTime, activateTime, disableTimeBullet, reActivateTime, disableTimeBulletTotally));

void timeBullet::activateTime() {
    if (!canChange()) return;
    timeBulletActivated = !timeBulletActivated;
    applyScale(timeBulletActivated ? timeBulletTimeSpeed : 1);
    // The toggle resets the pitch only when it switches off, while setBulletTimeState does so both
    // ways.
    if (!timeBulletActivated) changeAudioPitch();
}

void timeBullet::setBulletTimeState(bool state, float timeScale) {
    if (!canChange()) return;
    timeBulletActivated = state;
    applyScale(timeScale);
    changeAudioPitch();
}

void timeBullet::applyScale(float timeScale) {
    constexpr float normalStep = 0.02f;
    timeBulletTime = timeScale;
    Clock::setScale(timeScale);
    // At a scale of 0.1 the step is 0.002 s, so a real second still holds 50 steps.
    Clock::setStepTime(normalStep * timeScale);
}

void timeBullet::changeAudioPitch() {
    if (!restoreAudioPitch) return;
    const auto audios = findAllComponents<SoundSource>();
    for (Ref<SoundSource> source : audios)
        source->pitch = 1;
}

void timeBullet::disableTimeBullet() {
    // Has to run before the clock stops, because activateTime refuses a frame of no length. If
    // slow motion is off, no mark is left and resuming changes nothing.
    if (!timeBulletActivated) return;
    activateTime();
    previouslyActivated = true;
}

void timeBullet::reActivateTime() {
    // Reading the mark also clears it, so a second resume does not toggle again.
    if (std::exchange(previouslyActivated, false)) restart(timeRoutine, reActivateTimeRoutine());
}

Sequence timeBullet::reActivateTimeRoutine() {
    // The frame in which the game resumes still has no length, and would refuse the change.
    co_await seconds(0.001f);
    activateTime();
}

void timeBullet::disableTimeBulletTotally() {
    if (timeBulletActivated) activateTime();
    // Forgets the pause as well, so a later reActivateTime does nothing.
    previouslyActivated = false;
}

void timeBullet::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale) {
    restart(timeBulletXSecondsRoutine, activateTimeBulletXSecondsRoutine(timeBulletDuration, timeScale));
}

Sequence timeBullet::activateTimeBulletXSecondsRoutine(float timeBulletDuration, float timeScale) {
    setBulletTimeState(true, timeScale);
    // The wait counts scaled time: 5 real seconds at a scale of 0.2 are 1 second on this clock.
    co_await seconds(timeBulletDuration * timeScale);
    setBulletTimeState(false, 1);
}

} // namespace game
