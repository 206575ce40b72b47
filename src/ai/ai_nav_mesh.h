#pragma once

#include "game.h"

namespace game {

/// Marks a character that the computer steers. It does not steer yet.
class AINavMesh : public Component {};

} // namespace game
