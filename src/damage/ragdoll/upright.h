#pragma once

#include "game.h"

namespace game {

/// Only the rotation's turn about the vertical.
inline Quat upright(Quat rotation) { return Quat{0, rotation.y, 0, rotation.w}.normalized(); }

} // namespace game
