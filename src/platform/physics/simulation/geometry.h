#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>
#include <span>
#include <vector>

namespace platform::simulation {

/// Metres within which two surfaces count as meeting.
inline constexpr float surfaceTolerance = 1e-4f;

/// A convex hull that knows its faces, so that casts get exact normals.
class HullShape : public btConvexHullShape {
public:
    struct Face {
        btVector3 normal;
        float offset;
    };

    explicit HullShape(std::span<const btVector3> points);

    std::vector<Face> faces;
    std::vector<btVector3> triangles; ///< Three corners each.
};

/// A convex shape at a place in the world.
struct Convex {
    const btConvexShape& shape;
    btTransform pose;

    /// The point that lies farthest along a direction.
    btVector3 support(const btVector3& direction) const {
        return pose(shape.localGetSupportingVertex(direction * pose.getBasis()));
    }
};

/// Where something is nearest to a target, or where a cast meets it.
struct Gap {
    btVector3 point;  ///< On the target.
    btVector3 normal; ///< Out of the target.
    float distance;   ///< Negative in an overlap. For a cast, the way travelled.
};

/// The normal is exact where the target's face is the nearest feature.
Gap gapBetween(const Convex& mover, const Convex& target);
/// The same by Bullet's general search, which `gapBetween` spares where a shape's form gives the answer directly.
Gap searchedGap(const Convex& mover, const Convex& target);

/// Whether the two touch or overlap: the same as a gap of 0 or less, at a fraction of its cost, since an overlap's
/// depth is not sought.
bool meet(const Convex& a, const Convex& b);

/// The normal of a face of a box or triangle whose plane `mover` stays above, but for `depth`, all through `motion`.
/// Of several, the one that faces most upward.
std::optional<btVector3> skimmedFace(const Convex& mover, const btVector3& motion, const Convex& target, float depth);

/// Slides `mover`, which is `start` away from the target, along a unit direction until the two meet.
std::optional<Gap> sweep(const Convex& mover, const btVector3& direction, float length, const Convex& target,
                         const Gap& start);

struct Ray {
    btVector3 origin;
    btVector3 direction; ///< Of unit length.
    float length;

    btVector3 at(float distance) const { return origin + direction * distance; }
};

/// Both work in the shape's own space. A ray that starts in or on the shape, or behind the triangle, misses.
std::optional<Gap> castRay(const Ray& ray, const btConvexShape& shape);
std::optional<Gap> castRay(const Ray& ray, const btVector3* triangle);

/// The vector at length 1. Divides, where Bullet multiplies by a reciprocal, so that an axis comes out exact.
inline btVector3 unit(const btVector3& vector) {
    const float length = vector.length();
    return {vector.x() / length, vector.y() / length, vector.z() / length};
}

} // namespace platform::simulation
