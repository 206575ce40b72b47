/*
 * Implements the vector operations that are too long for the header. Most of the 2D functions lift
 * their arguments to 3D with z at 0 and drop z again, so each rule lives in the 3D version.
 * Turning functions take their angle from `angleBetween` and their axis from `turnAxis`, then
 * rotate with a `Quat`.
 */
#include "platform/math/vector.h"

#include "platform/math/quat.h"

#include <algorithm>

namespace platform {

Vec2 Vec2::normalized() const { return Vec3::from(*this).normalized().xy(); }

Vec2 moveToward(Vec2 from, Vec2 to, float maxStep) {
    return moveToward(Vec3::from(from), Vec3::from(to), maxStep).xy();
}

Vec2 clampLength(Vec2 v, float maxLength) { return clampLength(Vec3::from(v), maxLength).xy(); }

Vec2 smoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothSeconds, float elapsed, float maxSpeed) {
    Vec3 velocity3 = Vec3::from(velocity);
    const Vec3 result = smoothDamp(Vec3::from(from), Vec3::from(to), velocity3, smoothSeconds, elapsed, maxSpeed);
    velocity = velocity3.xy();
    return result.xy();
}

float angleBetween(Vec2 a, Vec2 b) { return angleBetween(Vec3::from(a), Vec3::from(b)); }

// For vectors in the xy plane the cross product lies along z, so its sign tells anticlockwise from
// clockwise.
float signedAngle(Vec2 from, Vec2 to) { return signedAngle(Vec3::from(from), Vec3::from(to), Vec3::forward); }

Vec3 minEach(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vec3 maxEach(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Vec3 project(Vec3 v, Vec3 onto) {
    // A zero `onto` gives a zero direction, hence a zero projection, and `projectOnPlane` then
    // returns `v` unchanged.
    const Vec3 direction = onto.normalized();
    return direction * dot(v, direction);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }

Vec3 clampLength(Vec3 v, float maxLength) { return v.length() > maxLength ? v.normalized() * maxLength : v; }

Vec3 moveToward(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // The test for 0 matters when `maxStep` is negative: it avoids dividing by an empty gap.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

// Solves the spring exactly for the elapsed time instead of stepping it, so a long frame stays
// stable.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float elapsed, float maxSpeed) {
    if (elapsed <= 0) return from;
    // Keeps the division below finite when no smoothing time is given.
    smoothSeconds = std::max(smoothSeconds, 1e-4f);
    const float stiffness = 2 / smoothSeconds;
    const float decay = std::exp(-stiffness * elapsed);
    // Speed is limited by pretending that the target is nearer: `from - offset` is the point aimed
    // at, which equals `to` while the limit is not reached.
    const Vec3 offset = clampLength(from - to, maxSpeed * smoothSeconds);
    const Vec3 drift = (velocity + offset * stiffness) * elapsed;
    const Vec3 result = from - offset + (offset + drift) * decay;

    // Positive once the result lies beyond `to` as seen from `from`; it then stops on the target
    // with no speed left.
    const bool overshot = dot(to - from, result - to) > 0;
    velocity = overshot ? Vec3::zero : (velocity - drift * stiffness) * decay;
    return overshot ? to : result;
}

Vec3 turnAxis(Vec3 from, Vec3 to) {
    // The cross product vanishes for parallel and opposite vectors. The second candidate vanishes
    // too when `from` runs along y, which leaves x as the last resort.
    for (Vec3 axis : {cross(from.normalized(), to.normalized()), projectOnPlane(Vec3::up, from)})
        if (axis.normalized() != Vec3::zero) return axis.normalized();
    return Vec3::right;
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    t = clamp01(t);
    // A zero vector has no direction to turn from or to, so only a straight blend is possible.
    if (t == 1 || from == Vec3::zero || to == Vec3::zero) return lerp(from, to, t);
    const Quat turn = Quat::angleAxis(angleBetween(from, to) * t, turnAxis(from, to));
    return turn * from.normalized() * lerp(from.length(), to.length(), t);
}

Vec3 turnToward(Vec3 from, Vec3 to, float maxRadians, float maxLengthStep) {
    if (from == Vec3::zero || to == Vec3::zero) return moveToward(from, to, maxLengthStep);
    // Length and direction change separately, each within its own limit.
    const float length = moveToward(from.length(), to.length(), maxLengthStep);
    const float maxDegrees = maxRadians * radiansToDegrees;
    if (angleBetween(from, to) <= maxDegrees) return to.normalized() * length;
    return Quat::angleAxis(maxDegrees, turnAxis(from, to)) * from.normalized() * length;
}

float angleBetween(Vec3 a, Vec3 b) {
    constexpr float noiseDegrees = 1e-3f;
    if (a == Vec3::zero || b == Vec3::zero) return 0;
    // Unlike `acos`, this needs no unit vectors and stays precise near 0 and 180 degrees.
    const float degrees = std::atan2(cross(a, b).length(), dot(a, b)) * radiansToDegrees;
    return degrees < noiseDegrees ? 0 : std::min(degrees, 180.0f);
}

// `sign` gives 1 for zero, so opposite vectors read +180.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis) { return angleBetween(from, to) * sign(dot(axis, cross(from, to))); }

} // namespace platform
