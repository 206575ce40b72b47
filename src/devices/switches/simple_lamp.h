#pragma once

#include "game.h"

namespace platform {
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

/// A lamp that a use switches on and off, once a bulb is in it.
class simpleLamp : public Component {
public:
    Ref<SceneObject> lampLight;
    Asset<SoundClip> switchSound;
    bool hasLamp = false; ///< A bulb is in place.

    /// For the event of the socket that takes the bulb.
    void lampPlaced() { hasLamp = true; }
    void activateDevice();

    void onStart() override;

private:
    LISTS_PRIVATE(simpleLamp);

    Ref<SoundSource> audioSource;
};

} // namespace game
