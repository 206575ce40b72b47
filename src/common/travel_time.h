#pragma once

#include "game.h"

#include <cmath>

namespace game {

/// The seconds that a move of `distance` metres at `speed` metres a second lasts. With no way to go, or no speed to
/// go it at, it is 0: the mover arrives at once instead of dividing by zero.
inline float travelSeconds(float distance, float speed) {
    const float seconds = distance / speed;
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

/// The share of a move of `seconds` that this frame covers; all of it for a move of no length.
inline float shareOfFrame(float seconds) { return seconds > 0 ? Clock::frameTime() / seconds : 1; }

} // namespace game
