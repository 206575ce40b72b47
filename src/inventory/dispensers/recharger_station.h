#pragma once

#include "game.h"

namespace platform {
struct SoundClip;
class ClipPlayer;
class SoundSource;
} // namespace platform

namespace game {

class otherPowers;

/// A station that, while the player stands in it and has pressed its button, refills health and power energy at one
/// rate until both are full.
class rechargerStation : public Component {
public:
    float healSpeed = 0; ///< Health points and energy units a second.
    std::string animationName;
    Asset<SoundClip> sound; ///< Loops while it refills.
    Ref<SceneObject> button; ///< Its collider is what the player uses.

    // State, read from the player every frame while needed.
    Ref<SceneObject> player;
    Ref<otherPowers> powerManager;
    bool inside = false;
    bool healing = false;
    bool fullyHealed = false;
    bool playingAnimationForward = false;
    float healthAmount = 0;
    float maxHealthAmount = 0;
    float powerAmount = 0;
    float maxPowerAmount = 0;

    /// The button's use.
    void healPlayer();
    void stopHealing();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(rechargerStation);

    void readPlayer();
    void refill();
    void offerButton();
    void returnClip();
    void setButtonEnabled(bool state);

    Ref<ClipPlayer> clips;
    Ref<SoundSource> audio;
};

} // namespace game
