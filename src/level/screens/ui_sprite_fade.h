#pragma once

#include "game.h"

namespace game {

/// Fades its image away.
class UISpriteFade : public Component {
public:
    float Delay = 0.5f; ///< Seconds.
    float fadeTime = 2;
    bool destroyAtFadeEnd = true;

    void onStart() override { startSequence(fade()); }

private:
    Sequence fade();
};

} // namespace game
