#pragma once

#include "game.h"

namespace game {

/// Blinks objects faster and faster until they are gone. Times are in seconds, speeds in radians a second.
class FlickerEffect : public Component {
public:
    float pauzeBeforeStart = 1.3f;
    float flickerSpeedStart = 15;
    float flickerSpeedEnd = 35;
    float Duration = 2;
    bool DestroyOnFinish = false;
    List<Ref<SceneObject>> GFX;

    void onStart() override { startSequence(flicker()); }

private:
    Sequence flicker();
};

} // namespace game
