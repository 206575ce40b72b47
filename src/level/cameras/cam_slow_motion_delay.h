#pragma once

#include "game.h"

namespace game {

/// On the main camera: slows the game for a moment.
class CamSlowMotionDelay : public Component {
public:
    float slowMotionTimeScale = 0.2f;

    /// For that many real seconds. It replaces one that is running.
    void StartSlowMotionDelay(float duration) { restart(slowMotion, slowDown(duration)); }
    /// A clip event that ends the camera's own move.
    void End_Anim();

private:
    Sequence slowDown(float duration);

    SequenceHandle slowMotion;
};

} // namespace game
