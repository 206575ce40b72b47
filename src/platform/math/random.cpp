/*
 * Turns one 64-bit state into integers, points and rotations. The other draws all come down to
 * `next`, which advances the state, so the results depend on the seed and on the order and number
 * of calls.
 */
#include "platform/math/random.h"

#include "platform/scene/app.h"

#include <glm/gtc/noise.hpp>

namespace platform {

std::uint32_t RandomSource::next() {
    // SplitMix64.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomSource::index(int low, int top) {
    // In 64 bits, as the difference of two ints can overflow an int. A `top` below `low` counts
    // downwards: `index(5, 2)` gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{top} - low;
    if (span == 0) return low;
    const std::int64_t offset = next() % std::abs(span);
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

Vec2 RandomSource::insideUnitCircle() {
    const float angle = range(0, 2 * pi);
    // The area within a radius grows with its square; without the root, points would crowd at the
    // centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(value());
}

Vec3 RandomSource::onUnitSphere() {
    const float angle = range(0, 2 * pi);
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = range(-1, 1);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomSource::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Quat RandomSource::rotation() {
    const Quat aim = Quat::look(onUnitSphere());
    // The spin about z is applied first, then z is aimed at the random direction.
    return aim * Quat::angleAxis(range(0, 360), Vec3::forward);
}

RandomSource& Random() {
    struct Seeded {
        RandomSource source{appSettings().seed};
    };
    return appWide<Seeded>().source;
}

float smoothNoise(float x, float y) { return 0.5f + glm::perlin(glm::vec2(x, y)) / 2; }

} // namespace platform
