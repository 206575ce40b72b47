#pragma once

#include "game.h"

namespace game {

/// One player's pickup icons. So far it only shows and hides their parent.
class playerPickupIconManager : public Component {
public:
    Ref<SceneObject> pickupObjectIconParent;
    bool showIconsPaused = false;

    void pauseOrResumeShowIcons(bool state) {
        showIconsPaused = state;
        if (pickupObjectIconParent) pickupObjectIconParent->setActive(!state);
    }
};

} // namespace game
