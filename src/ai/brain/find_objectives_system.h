#pragma once

#include "game.h"

namespace game {

/// The brain of a computer character. It does not think yet.
class findObjectivesSystem : public Component {
public:
    // What others tell it: a noise, and its faction's two messages.

    void checkNoisePosition(Vec3) { notBuilt("findObjectivesSystem::checkNoisePosition"); }
    /// A member of its faction spotted the target.
    void enemyAlert(Ref<SceneObject>) { notBuilt("findObjectivesSystem::enemyAlert"); }
    /// Its faction's relations changed: it looks again at the characters in view.
    void checkCharactersAroundAI() { notBuilt("findObjectivesSystem::checkCharactersAroundAI"); }
};

} // namespace game
