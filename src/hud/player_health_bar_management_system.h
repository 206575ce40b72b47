#pragma once

#include "game.h"

namespace game {

/// One player's view of the enemies' health bars. So far it only shows and hides their parent.
class playerHealthBarManagementSystem : public Component {
public:
    Ref<SceneObject> healthSlidersParent;
    bool showSlidersPaused = false;

    void pauseOrResumeShowHealthSliders(bool state) {
        showSlidersPaused = state;
        if (healthSlidersParent) healthSlidersParent->setActive(!state);
    }
};

} // namespace game
