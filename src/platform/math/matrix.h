#pragma once

#include "platform/math/quat.h"

namespace platform {

/// Stored column by column, as OpenGL and glTF do; multiplies column vectors.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Mat4 fromPose(Vec3 position, Quat rotation, Vec3 scale = Vec3::one);

    constexpr float at(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& at(int row, int column) { return m[column * 4 + row]; }
    constexpr Vec3 column(int index) const { return {at(0, index), at(1, index), at(2, index)}; }

    constexpr Vec3 transformVector(Vec3 v) const { return column(0) * v.x + column(1) * v.y + column(2) * v.z; }
    /// Without the perspective division.
    constexpr Vec3 transformPoint(Vec3 p) const { return transformVector(p) + column(3); }

    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 v) const;
    /// All zero when there is none.
    Mat4 inverse() const;
};

/// Each of the sixteen numbers on its own, the factor clamped to 0..1: a camera turns from a flat view to a deep one.
Mat4 lerp(const Mat4& from, const Mat4& to, float t);

} // namespace platform
