#pragma once

#include "platform/math/scalar.h"

namespace platform {

/// Vectors and colours closer than this are equal.
inline constexpr float vectorTolerance = 1e-5f;

struct Vec2 {
    float x = 0, y = 0;

    static const Vec2 zero, one, up, down, left, right;

    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 normalized() const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(Vec2 v) const { return (*this - v).squaredLength() < vectorTolerance * vectorTolerance; }
};

inline constexpr Vec2 Vec2::zero{0, 0}, Vec2::one{1, 1}, Vec2::up{0, 1}, Vec2::down{0, -1}, Vec2::left{-1, 0},
    Vec2::right{1, 0};

/// Left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 zero, one, up, down, left, right, forward, back;

    static constexpr Vec3 from(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float squaredLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vec3 normalized() const {
        const float size = length();
        return size > vectorTolerance ? *this / size : Vec3{};
    }
    bool isFinite() const { return std::isfinite(x + y + z); }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(Vec3 v) const { return (*this - v).squaredLength() < vectorTolerance * vectorTolerance; }
};

inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1}, Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0},
    Vec3::left{-1, 0, 0}, Vec3::right{1, 0, 0}, Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec3 xyz() const { return {x, y, z}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }
Vec2 moveToward(Vec2 from, Vec2 to, float maxStep);
Vec2 clampLength(Vec2 v, float maxLength);
Vec2 smoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothSeconds, float elapsed, float maxSpeed = infinity);
float angleBetween(Vec2 a, Vec2 b);
/// Degrees, positive anticlockwise.
float signedAngle(Vec2 from, Vec2 to);

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
/// The product component by component.
constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
constexpr Vec3 lerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec3 lerp(Vec3 from, Vec3 to, float t) { return t < 1 ? lerpUnclamped(from, to, clamp01(t)) : to; }
constexpr Vec3 reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * dot(v, normal)); }
Vec3 minEach(Vec3 a, Vec3 b);
Vec3 maxEach(Vec3 a, Vec3 b);
Vec3 project(Vec3 v, Vec3 onto);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 moveToward(Vec3 from, Vec3 to, float maxStep);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float elapsed, float maxSpeed = infinity);
/// Blends direction and length.
Vec3 slerp(Vec3 from, Vec3 to, float t);
/// Turns by at most `maxRadians` (about y when the two are opposite) and changes length by at most `maxLengthStep`.
Vec3 turnToward(Vec3 from, Vec3 to, float maxRadians, float maxLengthStep = 0);
/// Degrees, 0..180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
/// The full angle between the two in degrees, with the sign of the turn about `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The unit axis about which `from` turns to `to`. Parallel vectors give the perpendicular nearest to y.
Vec3 turnAxis(Vec3 from, Vec3 to);

} // namespace platform
