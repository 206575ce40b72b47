#pragma once

#include "game.h"
#include "platform/ui/text.h"

namespace game {

/// Shows the smoothed frame time and rate, in real time.
class SimpleFPSCounter : public Component {
public:
    bool fpsCounterEnabled = true;
    Ref<Text> fpsText;
    float deltaTime = 0;

    void onStart() override { fpsText->object->setActive(fpsCounterEnabled); }
    void onFrame() override;
};

} // namespace game
