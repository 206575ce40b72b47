#pragma once

#include "game.h"

namespace game {

/// The distance that an enemy walks to. Whatever it is, an enemy that finds itself in range attacks.
enum class ENEMYTACTIC { ENGAGE, KEEPCLOSEDISTANCE, KEEPMEDIUMDISTANCE, KEEPFARDISTANCE, STANDSTILL };

} // namespace game
