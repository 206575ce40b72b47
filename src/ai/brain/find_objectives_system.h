#pragma once

#include "game.h"

namespace game {

/// The brain of a computer character. It does not think yet.
class findObjectivesSystem : public Component {
public:
    void checkNoisePosition(Vec3) { notBuilt("findObjectivesSystem::checkNoisePosition"); }
};

} // namespace game
