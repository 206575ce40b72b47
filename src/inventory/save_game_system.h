#pragma once

#include "game.h"

namespace game {

/// A player's save menu. Nothing is saved yet.
class saveGameSystem : public Component {
public:
    void reloadLastCheckpoint() { notBuilt("saveGameSystem::reloadLastCheckpoint"); }
};

} // namespace game
