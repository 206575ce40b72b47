/*
 * Builds collision shapes at their final size and answers questions about them in their own space.
 * The factories clamp or reject degenerate input, then measure the bounds once, and the size
 * queries and ray casts rely on those stored bounds. A convex shape is handled whole, while a mesh
 * goes through Bullet's triangle tree, which reads the vectors that the shape owns. Poses are
 * taken as rigid, so distances are the same in both spaces.
 */
#include "platform/physics/simulation/shape.h"

#include <LinearMath/btAabbUtil2.h>

namespace platform::simulation {
namespace {

constexpr float boxMargin = 0.004f;
/// Metres. Scale 0 still gives a shape that can be computed with.
constexpr float smallestSize = 1e-4f;

// Samples the farthest point of the shape in 96 directions, 8 rings of 12. The first and last
// rings are the poles, where the twelve directions coincide, so the result holds duplicates.
std::vector<btVector3> facetedOutline(const btConvexShape& shape) {
    constexpr int segments = 12;
    constexpr int rings = 7;
    std::vector<btVector3> points;
    for (int ring = 0; ring <= rings; ++ring) {
        // With seven steps no ring lies on the equator: rings 3 and 4 tilt by about 77 and 103
        // degrees, so a capsule is sampled at both ends of its shaft.
        const float tilt = SIMD_PI * ring / rings;
        for (int segment = 0; segment < segments; ++segment) {
            const float turn = SIMD_2_PI * segment / segments;
            const btVector3 direction(btSin(tilt) * btCos(turn), btCos(tilt), btSin(tilt) * btSin(turn));
            points.push_back(shape.localGetSupportingVertex(direction));
        }
    }
    return points;
}

} // namespace

Box boundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(pose, low, high);
    return Box::FromMM(low, high);
}

std::unique_ptr<Shape> Shape::around(std::unique_ptr<btCollisionShape> shape) {
    auto made = std::make_unique<Shape>();
    // Measured before the move below, which leaves the parameter null.
    made->localBounds = boundsOf(*shape, btTransform::getIdentity());
    made->shape = std::move(shape);
    return made;
}

btBoxShape sharpBox(const btVector3& halfSize) {
    btVector3 half = halfSize.absolute();
    half.setMax(btVector3(smallestSize, smallestSize, smallestSize));
    btBoxShape box(half);
    // Bullet takes the margin out of the box's inside, so it must stay below the least half-size.
    // A half-size of 1 keeps 0.004, while 0.001 gets 0.0005.
    box.setMargin(std::min(boxMargin, half[half.minAxis()] / 2));
    return box;
}

std::unique_ptr<Shape> Shape::box(const btVector3& halfSize) {
    // Plain new builds the returned box in place, where make_unique would have to copy or move it.
    return around(std::unique_ptr<btBoxShape>(new btBoxShape(sharpBox(halfSize))));
}

std::unique_ptr<Shape> Shape::sphere(float radius) {
    return around(std::make_unique<btSphereShape>(std::max(radius, smallestSize)));
}

std::unique_ptr<Shape> Shape::capsule(float radius, float shaft) {
    if (shaft < smallestSize) return sphere(radius);
    return around(std::make_unique<btCapsuleShape>(std::max(radius, smallestSize), shaft));
}

std::unique_ptr<Shape> Shape::hull(std::span<const btVector3> points) {
    if (points.empty()) return nullptr;
    auto hull = std::make_unique<HullShape>(points);
    if (hull->faces.size() > 2) return around(std::move(hull));
    if (hull->faces.empty()) return nullptr;

    // A flat outline has no side faces to bound a ray, so it is made a thin slab.
    const btVector3 depth = hull->faces.front().normal * -0.01f;
    // Each point is repeated 0.01 behind the first face, which therefore stays where it was. A
    // square's 4 points become 8.
    std::vector<btVector3> slab(points.begin(), points.end());
    for (const btVector3& point : points)
        slab.push_back(point + depth);
    return around(std::make_unique<HullShape>(slab));
}

std::unique_ptr<Shape> Shape::mesh(std::vector<btVector3> points, std::span<const int> indices) {
    auto made = std::make_unique<Shape>();
    // An incomplete group at the end is ignored: 7 indices give two triangles.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        // An index outside the points, negative ones included, throws here, before Bullet could
        // read through it.
        const auto corner = [&](int number) { return points.at(indices[first + number]); };
        // The cross product is twice the area long, so this drops slivers of up to about 5e-9
        // square metres, which have no dependable normal.
        const bool hasArea = (corner(1) - corner(0)).cross(corner(2) - corner(0)).length2() > 1e-16f;
        if (hasArea) made->indices.insert(made->indices.end(), &indices[first], &indices[first] + 3);
    }
    if (made->indices.empty()) return nullptr;

    // Bullet's array keeps pointers into both vectors, not copies. They must be in their final
    // place before it is made, and must not grow or be replaced while the shape lives.
    made->points = std::move(points);
    made->triangleArray = std::make_unique<btTriangleIndexVertexArray>(
        made->indices.size() / 3, made->indices.data(), 3 * sizeof(int), made->points.size(),
        made->points.front().m_floats, sizeof(btVector3));
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->triangleArray.get(), true);
    made->localBounds = boundsOf(*made->shape, btTransform::getIdentity());
    return made;
}

float Shape::volume() const {
    const btVector3 size = localBounds.Lengths();
    const float boxVolume = size.x() * size.y() * size.z();
    if (shape->isPolyhedral()) return boxVolume;
    const float cylinder = boxVolume * SIMD_PI / 4;
    // Exact for spheres and upright capsules, as x is the diameter and y the full height. Radius 1
    // and height 4 give 12.57 * (1 - 2 / 12) = 10.47; a sphere keeps two thirds of its cylinder.
    return cylinder * (1 - size.x() / (3 * size.y()));
}

float Shape::thickness() const {
    const btVector3 size = localBounds.Lengths();
    return size[size.minAxis()];
}

btVector3 Shape::middle() const { return localBounds.Center(); }

std::optional<Gap> Shape::castRay(const btTransform& pose, const Ray& ray) const {
    // A vector times a matrix is multiplied by the transpose, which for a rotation is the inverse.
    Ray local{pose.invXform(ray.origin), ray.direction * pose.getBasis(), ray.length};
    std::optional<Gap> nearest;
    if (isConvex()) {
        nearest = simulation::castRay(local, convex());
    } else {
        TriangleVisitor visitor([&](const btVector3* corners) {
            if (const auto hit = simulation::castRay(local, corners)) {
                nearest = hit;
                local.length = hit->distance;
            }
        });
        // A long ray is cut just beyond the mesh's far side. The extra 0.01 keeps a triangle at
        // the very end from being lost to rounding.
        const float pastTheMesh = local.origin.distance(middle()) + localBounds.Extents().length();
        meshShape().performRaycast(&visitor, local.origin, local.at(std::min(local.length, pastTheMesh) + 0.01f));
    }
    if (!nearest) return std::nullopt;
    return Gap{ray.at(nearest->distance), pose.getBasis() * nearest->normal, nearest->distance};
}

void Shape::findTriangles(const btTransform& pose, const Box& region, const btVector3& motion,
                          btTriangleCallback& found) const {
    btVector3 low;
    btVector3 high;
    // The box around a turned box is larger, so this may find triangles that the region misses,
    // but does not lose one that it meets.
    btTransformAabb(region.Mins(), region.Maxs(), 0, pose.inverse(), low, high);
    const btVector3 centre = (low + high) / 2;
    const btVector3 localMotion = motion * pose.getBasis();
    // A motion this short gives no dependable direction to sweep along, so the region is tested
    // where it stands.
    if (localMotion.length2() < surfaceTolerance * surfaceTolerance)
        meshShape().processAllTriangles(&found, low, high);
    else
        meshShape().performConvexcast(&found, centre, centre + localMotion, low - centre, high - centre);
}

std::vector<btVector3> Shape::triangles() const {
    if (shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) return static_cast<HullShape&>(*shape).triangles;
    // For a box the samples all fall on its eight corners, so it comes out exact.
    if (isConvex()) return HullShape(facetedOutline(convex())).triangles;
    std::vector<btVector3> corners;
    for (int index : indices)
        corners.push_back(points[index]);
    return corners;
}

} // namespace platform::simulation
