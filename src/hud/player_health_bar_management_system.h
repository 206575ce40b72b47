#pragma once

#include "game.h"

namespace game {

/// One player's view of the enemies' health bars. So far it only shows and hides their parent.
class playerHealthBarManagementSystem : public Component {
public:
    Ref<SceneObject> healtSlidersParent;
    bool showSlidersPaused = false;

    void pauseOrResumeShowHealthSliders(bool state) {
        showSlidersPaused = state;
        if (healtSlidersParent) healtSlidersParent->setActive(!state);
    }
};

} // namespace game
