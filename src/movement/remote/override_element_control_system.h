#pragma once

#include "game.h"

namespace game {

/// Lets the player control another character, a prop or a vehicle from afar.
class overrideElementControlSystem : public Component {
public:
    void stopOverride() { notBuilt("overrideElementControlSystem::stopOverride"); }
};

} // namespace game
