#pragma once

#include "game.h"

namespace game {

/// Easings from `a` to `b` by the fraction `t`.
struct MathUtilities {
    /// Slows toward the end.
    static float Sinerp(float a, float b, float t) { return blend(a, b, std::sin(t * pi / 2)); }
    /// Starts slowly.
    static float Coserp(float a, float b, float t) { return blend(a, b, 1 - std::cos(t * pi / 2)); }
    /// Both.
    static float CoSinLerp(float a, float b, float t) { return blend(a, b, t * t * (3 - 2 * t)); }

private:
    static float blend(float a, float b, float share) { return lerpUnclamped(a, b, std::max(0.0f, share)); }
};

} // namespace game
