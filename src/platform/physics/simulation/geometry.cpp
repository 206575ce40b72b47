#include "platform/physics/simulation/geometry.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

namespace platform::simulation {
namespace {

constexpr float hullMargin = 0.002f;
/// Cosine of the angle (about 1 degree) within which a computed normal is taken to be a face's.
constexpr float sameFace = 0.9998f;
/// Beyond this overlap the facing side need not be the shortest way out.
constexpr float shallowOverlap = 0.05f;

btVector3 axisVector(int axis, float sign) {
    btVector3 vector(0, 0, 0);
    vector[axis] = std::copysign(1.0f, sign);
    return vector;
}

btVector3 normalOf(const btVector3* triangle) {
    return unit((triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]));
}

/// Whether a point lies over the triangle. The slack closes the cracks that rounding leaves between neighbours.
bool liesOver(const btVector3& point, const btVector3* triangle, const btVector3& normal) {
    for (int corner = 0; corner < 3; ++corner) {
        const btVector3 edge = triangle[(corner + 1) % 3] - triangle[corner];
        if (edge.cross(point - triangle[corner]).dot(normal) < -surfaceTolerance * edge.length()) return false;
    }
    return true;
}

std::optional<Gap> gapToBoxFace(const Convex& mover, const btBoxShape& box, const btTransform& pose) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 centre = pose.invXform(mover.pose.getOrigin());
    const int axis = (centre.absolute() - half).maxAxis();
    const btVector3 localNormal = axisVector(axis, centre[axis]);
    const btVector3 normal = pose.getBasis() * localNormal;
    const btVector3 nearest = mover.support(-normal);
    const btVector3 local = pose.invXform(nearest);
    for (int side : {(axis + 1) % 3, (axis + 2) % 3})
        if (std::abs(local[side]) > half[side]) return std::nullopt;
    const float distance = local.dot(localNormal) - half[axis];
    return Gap{nearest - normal * distance, normal, distance};
}

std::optional<Gap> gapToTriangleFace(const Convex& mover, const btVector3* triangle, const btTransform& pose) {
    const btVector3 front = normalOf(triangle);
    const bool behind = (pose.invXform(mover.pose.getOrigin()) - triangle[0]).dot(front) < 0;
    const btVector3 normal = pose.getBasis() * (behind ? -front : front);
    const btVector3 nearest = mover.support(-normal);
    if (!liesOver(pose.invXform(nearest), triangle, front)) return std::nullopt;
    const float distance = (nearest - pose(triangle[0])).dot(normal);
    return Gap{nearest - normal * distance, normal, distance};
}

/// The common case of standing on or leaning against a flat face, solved exactly and without iterating.
std::optional<Gap> gapToFace(const Convex& mover, const Convex& target) {
    switch (target.shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return gapToBoxFace(mover, static_cast<const btBoxShape&>(target.shape), target.pose);
    case TRIANGLE_SHAPE_PROXYTYPE:
        return gapToTriangleFace(mover, static_cast<const btTriangleShape&>(target.shape).m_vertices1, target.pose);
    default: return std::nullopt;
    }
}

/// The normal of the shape's face that `normal` all but equals, else `normal`.
btVector3 snapToFace(const btVector3& normal, const btConvexShape& shape) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const int axis = normal.closestAxis();
        if (std::abs(normal[axis]) > sameFace) return axisVector(axis, normal[axis]);
    } else if (shape.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        const btVector3 front = normalOf(static_cast<const btTriangleShape&>(shape).m_vertices1);
        if (std::abs(front.dot(normal)) > sameFace) return front.dot(normal) > 0 ? front : -front;
    } else if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        for (const HullShape::Face& face : static_cast<const HullShape&>(shape).faces)
            if (face.normal.dot(normal) > sameFace) return face.normal;
    }
    return normal;
}

/// Narrows a ray down to the stretch that lies behind every face of a convex solid.
class FaceClipper {
public:
    explicit FaceClipper(const Ray& ray) : ray(ray), leave(ray.length) {}

    void clip(const btVector3& normal, float offset) {
        const float height = normal.dot(ray.origin) - offset;
        const float descent = -normal.dot(ray.direction);
        startsOutside |= height > surfaceTolerance;
        if (descent < 0) {
            leave = std::min(leave, height / descent);
        } else if (descent == 0) {
            if (height > 0) leave = -1;
        } else if (height / descent > enter) {
            enter = height / descent;
            enteredFace = normal;
        }
    }

    std::optional<Gap> hit() const {
        if (!startsOutside || enter <= 0 || enter > leave) return std::nullopt;
        return Gap{ray.at(enter), enteredFace, enter};
    }

private:
    const Ray& ray;
    float enter = 0;
    float leave;
    btVector3 enteredFace{0, 0, 0};
    bool startsOutside = false;
};

/// How far a point at `offset` from a centre travels until it is `radius` from it. Negative if never.
float distanceToRadius(const btVector3& offset, const btVector3& direction, float radius) {
    const float speedSquared = direction.length2();
    if (speedSquared < 1e-12f) return -1;
    // Going by the nearest approach keeps its precision for a far origin, which the usual discriminant does not.
    const float nearest = -offset.dot(direction) / speedSquared;
    const float halfChordSquared = radius * radius - (offset + direction * nearest).length2();
    return halfChordSquared < 0 ? -1 : nearest - std::sqrt(halfChordSquared / speedSquared);
}

/// The capsule stands along y; a sphere is one with no shaft.
std::optional<Gap> castRayAtCapsule(const Ray& ray, float radius, float halfShaft) {
    const auto onShaft = [&](const btVector3& point) {
        return btVector3(0, btClamped(point.y(), -halfShaft, halfShaft), 0);
    };
    if (ray.origin.distance(onShaft(ray.origin)) <= radius + surfaceTolerance) return std::nullopt;

    const btVector3 flatten(1, 0, 1);
    float distance = distanceToRadius(ray.origin * flatten, ray.direction * flatten, radius);
    const btVector3 arrival = ray.at(std::max(distance, 0.0f));
    if (distance < 0 || std::abs(arrival.y()) > halfShaft)
        distance = distanceToRadius(ray.origin - onShaft(arrival), ray.direction, radius);
    if (distance < 0 || distance > ray.length) return std::nullopt;
    const btVector3 point = ray.at(distance);
    const btVector3 outward = point - onShaft(point);
    return Gap{point, outward.fuzzyZero() ? -ray.direction : unit(outward), distance};
}

/// The core of a ball or a capsule, a segment that its radius rounds out.
struct Core {
    btVector3 from;
    btVector3 to;
    float radius;
};

std::optional<Core> roundedCore(const Convex& convex) {
    const btVector3& centre = convex.pose.getOrigin();
    switch (convex.shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return Core{centre, centre, static_cast<const btSphereShape&>(convex.shape).getRadius()};
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(convex.shape);
        const btVector3 half = convex.pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        return Core{centre - half, centre + half, capsule.getRadius()};
    }
    default: return std::nullopt;
    }
}

/// Where along a segment from `from` by `way` the point nearest to `point` lies, as a share of the way.
float shareNearest(const btVector3& from, const btVector3& way, const btVector3& point) {
    const float length2 = way.length2();
    return length2 > 1e-12f ? btClamped((point - from).dot(way) / length2, 0.0f, 1.0f) : 0.0f;
}

/// The nearest points of two segments, the first on `a`. Of parallel ones, those in the middle of the stretch where
/// they lie side by side, as two people standing together touch at the middle of their shared height.
std::pair<btVector3, btVector3> nearestPoints(const Core& a, const Core& b) {
    const btVector3 alongA = a.to - a.from, alongB = b.to - b.from;
    const float lengthA2 = alongA.length2(), lengthB2 = alongB.length2();
    const btVector3 between = a.from - b.from;
    const float cross2 = alongA.cross(alongB).length2();
    float onA = 0;
    if (cross2 > 1e-6f * lengthA2 * lengthB2) {
        const float shared = alongA.dot(alongB);
        onA = btClamped((shared * alongB.dot(between) - alongA.dot(between) * lengthB2) / cross2, 0.0f, 1.0f);
    } else if (lengthA2 > 1e-12f) {
        // Side by side: the middle of the stretch of `a` that lies alongside `b`.
        const float start = shareNearest(a.from, alongA, b.from), end = shareNearest(a.from, alongA, b.to);
        onA = (start + end) / 2;
    }
    const float onB = shareNearest(b.from, alongB, a.from + alongA * onA);
    const btVector3 nearestB = b.from + alongB * onB;
    return {a.from + alongA * shareNearest(a.from, alongA, nearestB), nearestB};
}

/// Between two balls or capsules, exactly and without iterating; nothing when their cores cross.
std::optional<Gap> gapBetweenRounded(const Convex& mover, const Convex& target) {
    const auto moverCore = roundedCore(mover), targetCore = roundedCore(target);
    if (!moverCore || !targetCore) return std::nullopt;
    const auto [onMover, onTarget] = nearestPoints(*moverCore, *targetCore);
    const btVector3 apart = onMover - onTarget;
    const float coreDistance = apart.length();
    if (coreDistance < surfaceTolerance) return std::nullopt;
    const btVector3 normal = apart / coreDistance;
    return Gap{onTarget + normal * targetCore->radius, normal, coreDistance - moverCore->radius - targetCore->radius};
}

/// The square of the distance from a point in the box's own space to the box's core, which its margin rounds out.
float squaredDistanceToCore(const btBoxShape& box, const btVector3& local) {
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    btVector3 outside(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis)
        outside[axis] = std::max(std::abs(local[axis]) - core[axis], 0.0f);
    return outside.length2();
}

/// Whether two shapes meet, told exactly without a search where that is quick: two balls or capsules, a ball and a
/// box, and a capsule or box whose centre lies within the other shape. A guard's sight and vision triggers are a box
/// and a ball, and what they hold the player's capsule, hands and feet.
std::optional<bool> meetDirectly(const Convex& a, const Convex& b) {
    const auto coreA = roundedCore(a), coreB = roundedCore(b);
    if (coreA && coreB) {
        const auto [onA, onB] = nearestPoints(*coreA, *coreB);
        const float reach = coreA->radius + coreB->radius;
        return onA.distance2(onB) <= reach * reach;
    }
    const auto inBox = [](const Convex& box, const Core& core) -> std::optional<bool> {
        const auto& shape = static_cast<const btBoxShape&>(box.shape);
        const float reach = core.radius + shape.getMargin();
        const bool near = squaredDistanceToCore(shape, box.pose.invXform((core.from + core.to) / 2)) <= reach * reach;
        // A ball is told either way; a capsule only when its middle is near enough.
        if (near || core.from == core.to) return near;
        return std::nullopt;
    };
    const auto isBox = [](const Convex& convex) { return convex.shape.getShapeType() == BOX_SHAPE_PROXYTYPE; };
    if (coreA && isBox(b)) return inBox(b, *coreA);
    if (coreB && isBox(a)) return inBox(a, *coreB);
    const auto holdsCentre = [](const Convex& box, const Convex& held) {
        const auto& shape = static_cast<const btBoxShape&>(box.shape);
        const float margin = shape.getMargin();
        return squaredDistanceToCore(shape, box.pose.invXform(held.pose.getOrigin())) <= margin * margin;
    };
    if (isBox(a) && isBox(b) && (holdsCentre(a, b) || holdsCentre(b, a))) return true;
    return std::nullopt;
}

} // namespace

HullShape::HullShape(std::span<const btVector3> points) {
    btConvexHullComputer hull;
    hull.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    // The computer's own vertices are rounded to a grid, which would tilt the faces.
    const auto corner = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };
    for (int vertex = 0; vertex < hull.vertices.size(); ++vertex)
        addPoint(corner(vertex), false);
    setMargin(hullMargin);
    recalcLocalAabb();

    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[face]];
        const int first = edge->getSourceVertex();
        btVector3 area(0, 0, 0);
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace()) {
            const btVector3 fan[] = {corner(first), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())};
            area += (fan[1] - fan[0]).cross(fan[2] - fan[0]);
            triangles.insert(triangles.end(), fan, fan + 3);
        }
        if (area.length2() > 0) faces.push_back({unit(area), unit(area).dot(corner(first))});
    }
}

Gap gapBetween(const Convex& mover, const Convex& target) {
    if (const auto gap = gapToFace(mover, target); gap && gap->distance > -shallowOverlap) return *gap;
    if (const auto gap = gapBetweenRounded(mover, target)) return *gap;
    return searchedGap(mover, target);
}

Gap searchedGap(const Convex& mover, const Convex& target) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver overlap;
    btGjkPairDetector detector(&mover.shape, &target.shape, &simplex, &overlap);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = mover.pose;
    input.m_transformB = target.pose;
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // Bullet gives no answer only for shapes whose cores coincide or just touch.
    if (!nearest.m_hasResult) return {mover.pose.getOrigin(), btVector3(0, 1, 0), 0};
    const btMatrix3x3& basis = target.pose.getBasis();
    return {nearest.m_pointInWorld, basis * snapToFace(nearest.m_normalOnBInWorld * basis, target.shape),
            nearest.m_distance};
}

bool meet(const Convex& a, const Convex& b) {
    if (const auto met = meetDirectly(a, b)) return *met;
    if (const auto gap = gapToFace(a, b); gap && gap->distance > -shallowOverlap) return gap->distance <= 0;
    // Between the cores, which the margins then round out. Cores that overlap, or that Bullet cannot tell apart, meet.
    btGjkEpaSolver2::sResults cores;
    const btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(&a.shape, a.pose, &b.shape, b.pose, guess, cores)) return true;
    return cores.distance <= a.shape.getMargin() + b.shape.getMargin();
}

std::optional<btVector3> skimmedFace(const Convex& mover, const btVector3& motion, const Convex& target, float depth) {
    const auto skimmed = [&](const btVector3& localAxis) -> std::optional<btVector3> {
        const btVector3 axis = target.pose.getBasis() * localAxis;
        for (const btVector3& normal : {axis, -axis}) {
            const float level = target.support(normal).dot(normal) - std::min(motion.dot(normal), 0.0f);
            if (mover.pose.getOrigin().dot(normal) > level && mover.support(-normal).dot(normal) > level - depth)
                return normal;
        }
        return std::nullopt;
    };
    if (target.shape.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        return skimmed(normalOf(static_cast<const btTriangleShape&>(target.shape).m_vertices1));
    if (target.shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
    std::optional<btVector3> best;
    for (int axis = 0; axis < 3; ++axis) {
        const auto normal = skimmed(axisVector(axis, 1));
        if (normal && (!best || normal->y() > best->y())) best = normal;
    }
    return best;
}

std::optional<Gap> sweep(const Convex& mover, const btVector3& direction, float length, const Convex& target,
                         const Gap& start) {
    constexpr int mostAdvances = 32;
    Convex moved = mover;
    Gap gap = start;
    float travelled = 0;
    // Each advance goes up to the plane that parts the two, so it never overshoots.
    for (int advance = 0; advance < mostAdvances && gap.distance > surfaceTolerance; ++advance) {
        const float approach = -gap.normal.dot(direction);
        if (approach <= 0) return std::nullopt;
        travelled += gap.distance / approach;
        if (travelled > length) return std::nullopt;
        moved.pose.setOrigin(mover.pose.getOrigin() + direction * travelled);
        gap = gapBetween(moved, target);
    }
    return Gap{gap.point, gap.normal, travelled};
}

std::optional<Gap> castRay(const Ray& ray, const btConvexShape& shape) {
    FaceClipper clipper(ray);
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return castRayAtCapsule(ray, static_cast<const btSphereShape&>(shape).getRadius(), 0);
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        return castRayAtCapsule(ray, capsule.getRadius(), capsule.getHalfHeight());
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        for (int axis = 0; axis < 3; ++axis) {
            clipper.clip(axisVector(axis, 1), half[axis]);
            clipper.clip(axisVector(axis, -1), half[axis]);
        }
        return clipper.hit();
    }
    default:
        for (const HullShape::Face& face : static_cast<const HullShape&>(shape).faces)
            clipper.clip(face.normal, face.offset);
        return clipper.hit();
    }
}

std::optional<Gap> castRay(const Ray& ray, const btVector3* triangle) {
    const btVector3 normal = normalOf(triangle);
    FaceClipper clipper(ray);
    clipper.clip(normal, normal.dot(triangle[0]));
    const auto hit = clipper.hit();
    return hit && liesOver(hit->point, triangle, normal) ? hit : std::nullopt;
}

} // namespace platform::simulation
