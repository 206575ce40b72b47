#pragma once

#include "game.h"

namespace game {

/// Blinks a button's caption when it is chosen.
class ButtonFlicker : public Component {
public:
    Ref<SceneObject> buttonText;
    float flickerDuration = 1; ///< Seconds.
    float flickerSpeed = 40;   ///< Radians a second.

    void StartButtonFlicker() { restart(flickering, flicker()); }

    void onDisable() override;

private:
    Sequence flicker();

    SequenceHandle flickering;
};

} // namespace game
