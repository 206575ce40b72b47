/*
 * Eases, steps, wraps and prints single numbers. The angle functions go through `deltaAngle` to
 * turn the short way, and `smoothDamp` borrows the vector version.
 */
#include "platform/math/scalar.h"

#include "platform/math/vector.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float moveToward(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

// Runs the spring along x alone, with y and z at 0.
float smoothDamp(float from, float to, float& velocity, float smoothSeconds, float elapsed, float maxSpeed) {
    Vec3 velocity3{velocity};
    const float result = smoothDamp(Vec3{from}, Vec3{to}, velocity3, smoothSeconds, elapsed, maxSpeed).x;
    velocity = velocity3.x;
    return result;
}

float repeat(float value, float length) {
    // `floor` rather than truncation brings negatives up into range: -30 with length 360 gives
    // 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can make a tiny negative value come out as `length` itself; that gives 0, as does
    // the not-a-number from a zero `length`.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
float pingPong(float value, float length) { return length - std::abs(repeat(value, 2 * length) - length); }

float deltaAngle(float from, float to) {
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180 ? 180 : turn;
}

float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

// Only the arriving step gives `to` as written; earlier results are not wrapped and may pass 360.
float moveTowardAngle(float from, float to, float maxStep) {
    const float turn = deltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + sign(turn) * maxStep;
}

// The tolerance is relative, so next to 0 even a tiny number counts as different.
bool approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

std::string numberText(float value, int decimals, int wholeDigits) {
    // Rounds the number as it is written (2.675), not its binary neighbour (2.67499995).
    const double written = std::stod(fmt::format("{}", value));
    const double unit = std::pow(10.0, decimals);
    // The factor lifts products that land just under a half, as 2.675 * 100 can, so that they
    // round up.
    const double rounded = std::floor(std::abs(written) * unit * (1 + 1e-12) + 0.5) / unit;
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    // The sign follows the rounded number, so -0.001 with two decimals gives "0.00". It is added
    // outside the padded width.
    return fmt::format("{}{:0{}.{}f}", written < 0 && rounded > 0 ? "-" : "", rounded, width, decimals);
}

// Adding 0 turns negative zero into plain zero, which would otherwise print as "-0".
std::string numberText(float value) { return fmt::format("{}", value + 0.0f); }

} // namespace platform
