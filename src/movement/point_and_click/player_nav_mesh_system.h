#pragma once

#include "game.h"

namespace game {

/// Will walk the player to where the pointer is pressed.
class playerNavMeshSystem : public Component {
public:
    void setPlayerNavMeshEnabledState(bool) { notBuilt("playerNavMeshSystem::setPlayerNavMeshEnabledState"); }
};

} // namespace game
