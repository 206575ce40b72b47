#pragma once

#include "platform/math/quat.h"

#include <cstdint>

namespace platform {

/// A small generator that gives the same numbers on every machine. Effects that must not disturb the game's own
/// sequence (particles) keep one of their own.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t next();
    /// In [0, 1).
    float value() { return static_cast<float>(next() >> 8) / (1 << 24); }
    float range(float low, float high) { return lerpUnclamped(low, high, value()); }
    /// Excludes `top`; gives `low` when the two are equal.
    int index(int low, int top);
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    std::uint64_t state;
};

/// The app's one seeded source: `Random().range(0.9f, 1.1f)`.
RandomSource& Random();

/// Smooth gradient noise in about 0..1, with 0.5 at whole coordinates.
float smoothNoise(float x, float y);

} // namespace platform
