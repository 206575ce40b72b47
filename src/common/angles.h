#pragma once

#include <algorithm>
#include <cmath>

namespace game {

/// The angle whose sine this is, in degrees. A sine computed from unit vectors can round past 1, which would give no
/// angle at all, so it is clamped first.
inline float asinDegrees(float sine) { return std::asin(std::clamp(sine, -1.0f, 1.0f)) * 57.29578f; }

} // namespace game
