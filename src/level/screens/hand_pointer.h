#pragma once

#include "game.h"
#include "platform/ui/image.h"

namespace game {

/// Points the way on between waves, with a sound on every beat. The animator on its object moves it.
class HandPointer : public Component {
public:
    Ref<Image> sprite;
    float speed = 0.8f; ///< Beats a second.
    float delayBeforeStart = 1;
    std::string sfx;
    Curve alphaCurve;
    bool HandActive = false;

    void ActivateHandPointer();
    void DeActivateHandPointer() { show(false); }

    void onCreate() override { sprite->setEnabled(false); }
    void onFrame() override;

private:
    void show(bool shown);

    float t = 0;
    float startTime = 0;
};

} // namespace game
