#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace platform {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp, defined for any bounds: `low` is tested first.
constexpr float clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr int clampInt(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
/// Not-a-number gives 1, so that progress computed as 0 / 0 counts as finished.
constexpr float clamp01(float value) { return value < 0 ? 0 : value < 1 ? value : 1; }
/// 1 for zero.
constexpr float sign(float value) { return value < 0 ? -1 : 1; }

constexpr float lerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// The factor is clamped to 0..1, and 1 gives exactly `to`.
constexpr float lerp(float from, float to, float t) { return t < 1 ? lerpUnclamped(from, to, clamp01(t)) : to; }
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
float smoothStep(float from, float to, float t);

/// Lands exactly on the target.
float moveToward(float from, float to, float maxStep);
/// A critically damped spring that keeps its speed in `velocity`. With no time passed, nothing changes.
float smoothDamp(float from, float to, float& velocity, float smoothSeconds, float elapsed, float maxSpeed = infinity);

/// Wraps into [0, length).
float repeat(float value, float length);
float pingPong(float value, float length);
/// The short way from one angle to another, in (-180, 180] degrees.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardAngle(float from, float to, float maxStep);

/// Equal but for rounding error.
bool approximately(float a, float b);

/// Rounds half to even.
inline int roundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int floorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int ceilToInt(float value) { return static_cast<int>(std::ceil(value)); }

/// A number for the player to read: rounded half away from zero, with a dot, padded with zeros to `wholeDigits`.
std::string numberText(float value, int decimals, int wholeDigits = 1);
/// The shortest text that reads back as the same number: "3", "0.25".
std::string numberText(float value);

} // namespace platform
