#pragma once

#include "game.h"
#include "platform/audio/sound_source.h"

namespace game {

class footStepManager;
class playerController;

/// On a foot's trigger: plays a step when the foot comes down.
class footStep : public Component {
public:
    enum class footType { left, right, center };

    bool footStepEnabled = true;
    LayerMask layer; ///< The ground.
    footType footSide = footType::left;
    Ref<footStepManager> mainFootStepManager;
    Ref<SoundSource> audioSource;
    Ref<playerController> playerControllerManager;
    Vec2 volumeRange{0.8f, 1.2f};
    float waitTimeBetweenWalkSteps = 0.4f; ///< Seconds.
    float waitTimeBetwennRunSteps = 0.1f;

    bool touching = false;
    Ref<SceneObject> currentSurface;
    float lastTimeStep = 0;
    bool running = false;

    void playSound(Asset<SoundClip> clip);
    void setStepVolumeRange(Vec2 range) { volumeRange = range; }
    void setOriginalStepVolume();
    void enableOrDisableFootStep(bool state) { footStepEnabled = state; }
    /// Replaces a pending switch. A hidden foot switches at once.
    void setFooStepStateWithDelay(bool state, float delayAmount);

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void takePendingState() { footStepEnabled = pendingState; }

    bool pendingState = true;
};

} // namespace game
