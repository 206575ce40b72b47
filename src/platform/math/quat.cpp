/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. `euler`, `fromTo` and the fallback of `look` all end in `angleAxis`, while `lerp`, `slerp`
 * and through it `turnToward` share `weighted`, which picks the short arc and restores length 1. A
 * quaternion and its negative are the same rotation, which is why several methods take the
 * absolute value of a dot product or flip a sign.
 */
#include "platform/math/quat.h"

#include <algorithm>

namespace platform {
namespace {

// The dot product is the cosine of half the angle between two rotations: acos(0.999999) is about
// 0.00141 radians, doubled about 0.16 degrees.
constexpr float equalDot = 0.999999f;

/// Into [0, 360), with rounding noise around a whole degree removed.
float tidyDegrees(double radians) {
    constexpr double noise = 1e-4;
    double degrees = radians * 180 / M_PI;
    // Rounding before wrapping matters at the seam: 359.99995 becomes 360 and then 0.
    if (std::abs(degrees - std::round(degrees)) < noise) degrees = std::round(degrees);
    return repeat(static_cast<float>(degrees), 360);
}

Quat weighted(Quat a, float aWeight, Quat b, float bWeight) {
    // A negative dot product means the two lie on opposite signs, and blending them as they are
    // would go the long way round.
    if (dot(a, b) < 0) bWeight = -bWeight;
    const Quat sum{a.x * aWeight + b.x * bWeight, a.y * aWeight + b.y * bWeight, a.z * aWeight + b.z * bWeight,
                   a.w * aWeight + b.w * bWeight};
    return sum.normalized();
}

/// From the images of the three axes. Each branch builds on the largest component, which keeps it precise.
Quat fromAxes(Vec3 x, Vec3 y, Vec3 z) {
    // The result is the quaternion scaled by four times its largest component, here w, so the
    // caller has to normalize it.
    if (x.x + y.y + z.z > 0) return {y.z - z.y, z.x - x.z, x.y - y.x, 1 + x.x + y.y + z.z};
    if (x.x >= y.y && x.x >= z.z) return {1 + x.x - y.y - z.z, x.y + y.x, x.z + z.x, y.z - z.y};
    if (y.y > z.z) return {x.y + y.x, 1 + y.y - x.x - z.z, y.z + z.y, z.x - x.z};
    return {x.z + z.x, y.z + z.y, 1 + z.z - x.x - y.y, x.y - y.x};
}

} // namespace

Quat Quat::euler(float pitch, float yaw, float roll) {
    return angleAxis(yaw, Vec3::up) * angleAxis(pitch, Vec3::right) * angleAxis(roll, Vec3::forward);
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    axis = axis.normalized();
    if (axis == Vec3::zero) return identity;
    const float half = degrees * degreesToRadians / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::look(Vec3 forward, Vec3 up) {
    forward = forward.normalized();
    // Zero when `up` is parallel to `forward` or either has no direction.
    const Vec3 right = cross(up.normalized(), forward).normalized();
    if (right == Vec3::zero) return fromTo(Vec3::forward, forward);
    // `up` need not be perpendicular to `forward`; the second cross product supplies the one that
    // is.
    return fromAxes(right, cross(forward, right), forward).normalized();
}

Quat Quat::fromTo(Vec3 from, Vec3 to) { return angleAxis(angleBetween(from, to), turnAxis(from, to)); }

Vec3 Quat::eulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    const double sinRoll = 2 * (qx * qy + qw * qz); // These two are scaled by the cosine of the pitch.
    const double cosRoll = qw * qw - qx * qx + qy * qy - qz * qz;
    // Never negative, so the pitch stays within 90 degrees of level: `euler(100, 0, 0)` reads back
    // as pitch 80 with yaw and roll both 180.
    const double cosPitch = std::hypot(sinRoll, cosRoll);
    // Looking straight up or down, yaw and roll turn about the same axis, so the whole turn is
    // given to yaw.
    if (cosPitch < 1e-3) return {sinPitch > 0 ? 90.0f : 270.0f, tidyDegrees(2 * std::atan2(qy, qw)), 0};

    const double yaw = std::atan2(2 * (qx * qz + qw * qy), qw * qw - qx * qx - qy * qy + qz * qz);
    return {tidyDegrees(std::atan2(sinPitch, cosPitch)), tidyDegrees(yaw), tidyDegrees(std::atan2(sinRoll, cosRoll))};
}

void Quat::toAngleAxis(float& degrees, Vec3& axis) const {
    const Vec3 imaginary{x, y, z};
    // Runs from 0 to 360, above 180 when `w` is negative.
    degrees = 2 * std::atan2(imaginary.length(), w) * radiansToDegrees;
    axis = imaginary == Vec3::zero ? Vec3::right : imaginary.normalized();
}

Quat Quat::normalized() const {
    const float length = std::sqrt(dot(*this, *this));
    return length < 1e-12f ? identity : Quat{x / length, y / length, z / length, w / length};
}

bool Quat::operator==(Quat q) const { return std::abs(dot(*this, q)) > equalDot; }

float angleBetween(Quat a, Quat b) {
    // Rounding can push the dot product above 1, where `acos` gives not-a-number.
    return a == b ? 0 : 2 * std::acos(std::min(std::abs(dot(a, b)), 1.0f)) * radiansToDegrees;
}

Quat lerp(Quat from, Quat to, float t) { return weighted(from, 1 - clamp01(t), to, clamp01(t)); }

Quat slerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    const float cosine = std::abs(dot(from, to));
    // For nearly equal rotations the sines below approach 0, and at an arc of 0 both weights would
    // vanish.
    if (cosine > 0.9995f) return lerp(from, to, t);
    const float arc = std::acos(cosine);
    // The usual division by sin(arc) is left out because `weighted` normalizes.
    return weighted(from, std::sin((1 - t) * arc), to, std::sin(t * arc));
}

Quat turnToward(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // Equal rotations have angle 0 and return here before the division, provided `maxDegrees` is
    // not negative.
    return angle <= maxDegrees ? to : slerp(from, to, maxDegrees / angle);
}

} // namespace platform
