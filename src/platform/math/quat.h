#pragma once

#include "platform/math/vector.h"

namespace platform {

/// A rotation. Angles are in degrees; positive yaw turns right and positive pitch looks down.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat identity;

    /// Applies roll (z), then pitch (x), then yaw (y).
    static Quat euler(float pitch, float yaw, float roll);
    static Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// The identity for a zero `forward`; the shortest turn from z when `up` is parallel to it.
    static Quat look(Vec3 forward, Vec3 up = Vec3::up);
    static Quat fromTo(Vec3 from, Vec3 to);

    /// Each in [0, 360). Roll reads 0 when looking straight up or down.
    Vec3 eulerAngles() const;
    void toAngleAxis(float& degrees, Vec3& axis) const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    /// All zero gives the identity.
    Quat normalized() const;

    /// `q` first, then this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat q) { return *this = *this * q; }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = cross(axis, v) * 2;
        return v + twice * w + cross(axis, twice);
    }
    /// True within about 0.16 degrees.
    bool operator==(Quat q) const;
};

inline constexpr Quat Quat::identity{};

constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Degrees; 0 for equal rotations.
float angleBetween(Quat a, Quat b);
/// These take the short arc and clamp their factor to 0..1.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat turnToward(Quat from, Quat to, float maxDegrees);

} // namespace platform
