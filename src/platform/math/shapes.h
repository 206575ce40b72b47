#pragma once

#include "platform/math/vector.h"

#include <optional>

namespace platform {

/// x and y are the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return min() + size() / 2; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// Edges that only touch do not overlap.
    constexpr bool overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec3 center() const { return (min + max) / 2; }
    constexpr Vec3 size() const { return max - min; }
    constexpr Vec3 extents() const { return size() / 2; }
    constexpr bool intersects(const Bounds& b) const {
        return min.x <= b.max.x && min.y <= b.max.y && min.z <= b.max.z && max.x >= b.min.x && max.y >= b.min.y &&
               max.z >= b.min.z;
    }
    constexpr bool contains(Vec3 p) const { return intersects({p, p}); }
    Vec3 closestPoint(Vec3 p) const { return minEach(maxEach(p, min), max); }
    Bounds including(Vec3 p) const { return {minEach(min, p), maxEach(max, p)}; }
    Bounds including(const Bounds& b) const { return {minEach(min, b.min), maxEach(max, b.max)}; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward; ///< Of length 1.

    constexpr Vec3 pointAt(float length) const { return origin + direction * length; }
};

struct Plane {
    Vec3 normal = Vec3::up; ///< Of length 1.
    Vec3 point;

    /// Positive on the side that the normal points to.
    constexpr float distanceTo(Vec3 p) const { return dot(p - point, normal); }
    /// How far along the ray it meets the plane; nothing when it runs parallel or away.
    std::optional<float> cast(const Ray& ray) const {
        const float length = -distanceTo(ray.origin) / dot(ray.direction, normal);
        return length >= 0 && std::isfinite(length) ? std::optional(length) : std::nullopt;
    }
};

} // namespace platform
