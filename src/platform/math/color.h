#pragma once

#include "platform/math/vector.h"

namespace platform {

/// As a designer picks it (sRGB), 0..1. Values outside that range are kept, and clamp only when drawn.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color clear, black, white, gray, red, green, blue, yellow, cyan, magenta;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(Color c) const {
        const Color d = *this - c;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < vectorTolerance * vectorTolerance;
    }
};

inline constexpr Color Color::clear{0, 0, 0, 0}, Color::black{0, 0, 0}, Color::white{1, 1, 1},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 1, 0}, Color::cyan{0, 1, 1}, Color::magenta{1, 0, 1};

constexpr Color lerp(Color from, Color to, float t) { return t < 1 ? from + (to - from) * clamp01(t) : to; }

/// At most `maxStep` nearer, the four channels taken as one vector; lands exactly.
inline Color moveToward(Color from, Color to, float maxStep) {
    const Color gap = to - from;
    const float length = std::sqrt(gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a);
    if (length <= maxStep) return to;
    return from + gap * (maxStep / length);
}

} // namespace platform
