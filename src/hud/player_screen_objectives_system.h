#pragma once

#include "game.h"

namespace game {

/// One player's screen markers. So far it only shows and hides their parent.
class playerScreenObjectivesSystem : public Component {
public:
    Ref<SceneObject> objectivesParent;
    bool showObjectivesPaused = false;

    void pauseOrResumeShowObjectives(bool state) {
        showObjectivesPaused = state;
        if (objectivesParent) objectivesParent->setActive(!state);
    }
};

} // namespace game
