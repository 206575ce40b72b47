#pragma once

#include "game.h"

namespace game {

/// Will show the damage and healing of its object as numbers.
class damageInScreen : public Component {
public:
    Ref<SceneObject> numbersParent; ///< Where its floating numbers live; a breaking machine leaves it whole.
    bool pauseDamageInScreen = false;

    void pauseOrPlayDamageInScreen(bool state) { pauseDamageInScreen = state; }
    void showScreenInfo(float /*amount*/, bool /*damage*/, Vec3 /*direction*/, float /*healthAmount*/) {
        notBuilt("damageInScreen::showScreenInfo");
    }
};

} // namespace game
