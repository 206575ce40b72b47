/*
 * Turns a foot's contact with the ground into a sound. A contact must pass the switches, the layer
 * and a minimum interval; then `footStepManager` chooses the clip, and this component plays it at
 * a random volume from `volumeRange`. A delayed switch is parked in `pendingState` until its call
 * comes.
 */
#include "foundation/feedback/foot_step.h"

#include "foundation/feedback/foot_step_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(footStep,
          FIELDS(footStepEnabled, layer, footSide, mainFootStepManager, audioSource, playerControllerManager,
                 volumeRange, (waitTimeBetweenWalkSteps, "s", 0), (waitTimeBetwennRunSteps, "s", 0)),
          STATE(touching, currentSurface, (lastTimeStep, "s"), running),
          METHODS(playSound, setStepVolumeRange, setOriginalStepVolume, enableOrDisableFootStep));
ENUM(footStep::footType, left, right, center);

void footStep::onTriggerEnter(Ref<Collider> other) {
    if (!footStepEnabled) return;
    if (playerControllerManager) running = playerControllerManager->isPlayerRunning();
    if (!mainFootStepManager->soundsEnabled || !layer.contains(other->object->layer())) return;

    // Set before the interval test, so `touching` is right even for a contact that makes no sound.
    touching = true;
    // After a step at 10.0 s, a contact at 10.3 s is too early when walking (0.4 s) but counts
    // when running (0.1 s).
    if (Clock::now() <= lastTimeStep + (running ? waitTimeBetwennRunSteps : waitTimeBetweenWalkSteps)) return;
    // The interval restarts even if the manager then returns no clip.
    lastTimeStep = Clock::now();
    currentSurface = other->object;
    if (const auto clip = mainFootStepManager->getSound(object->position(), currentSurface, footSide)) playSound(clip);
}

void footStep::onTriggerExit(Ref<Collider> other) {
    if (layer.contains(other->object->layer())) touching = false;
}

void footStep::playSound(Asset<SoundClip> clip) {
    audioSource->playOnce(clip, Random().range(volumeRange.x, volumeRange.y));
}

void footStep::setOriginalStepVolume() { volumeRange = mainFootStepManager->feetVolumeRange; }

void footStep::setFooStepStateWithDelay(bool state, float delayAmount) {
    // Without this, an older delayed call could still fire and take the new state too early.
    cancelCalls(&footStep::takePendingState);
    pendingState = state;
    if (object->isActive())
        callAfter(delayAmount, &footStep::takePendingState);
    else
        takePendingState();
}

} // namespace game
