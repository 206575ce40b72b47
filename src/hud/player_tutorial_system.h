#pragma once

#include "game.h"

namespace game {

/// Will show a player's tutorials.
class playerTutorialSystem : public Component {};

} // namespace game
