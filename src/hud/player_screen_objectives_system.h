#pragma once

#include "game.h"

namespace game {

/// One player's screen markers. So far it only shows and hides their parent.
class playerScreenObjectivesSystem : public Component {
public:
    Ref<SceneObject> objectiveIconParent;
    bool showObjectivesPaused = false;

    void pauseOrResumeShowObjectives(bool state) {
        showObjectivesPaused = state;
        if (objectiveIconParent) objectiveIconParent->setActive(!state);
    }
};

} // namespace game
