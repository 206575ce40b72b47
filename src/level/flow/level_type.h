#pragma once

#include "game.h"

namespace game {

/// The fight's control sets. Levels only ever use the first.
enum class Level_Type { Fighting, Sword, BaseBallBat };

} // namespace game
