#pragma once

#include "game.h"

namespace game {

// The camera's settings give a range as (lowest, highest).

constexpr float clampTo(float value, Vec2 range) { return clamp(value, range.x, range.y); }
constexpr bool isWithin(float value, Vec2 range) { return value >= range.x && value <= range.y; }

} // namespace game
