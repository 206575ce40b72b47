#pragma once

// Arithmetic on the four numbers that hold any animated value.

#include "platform/math/quat.h"

namespace platform::samples {

constexpr Vec4 of(Vec3 v) { return {v.x, v.y, v.z, 0}; }
constexpr Vec4 of(Quat q) { return {q.x, q.y, q.z, q.w}; }
constexpr Quat toQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

constexpr bool same(Vec4 a, Vec4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr Vec4 times(Vec4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }

/// `sum` + `value` x `weight`. Of the two quaternions that mean a rotation, it takes the one nearer to the sum.
constexpr Vec4 added(Vec4 sum, Vec4 value, float weight, bool isRotation = false) {
    if (isRotation && dot(toQuat(sum), toQuat(value)) < 0) weight = -weight;
    return {sum.x + value.x * weight, sum.y + value.y * weight, sum.z + value.z * weight, sum.w + value.w * weight};
}

constexpr Vec4 mixed(Vec4 from, Vec4 to, float t, bool isRotation = false) {
    return added(times(from, 1 - t), to, t, isRotation);
}

} // namespace platform::samples
