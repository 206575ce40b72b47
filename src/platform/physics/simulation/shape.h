#pragma once

#include "platform/physics/simulation/geometry.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <memory>

namespace platform::simulation {

using Box = btDbvtVolume;

Box boundsOf(const btCollisionShape& shape, const btTransform& pose);

/// Bullet rounds a box's edges by its margin; this one's is too small to matter.
btBoxShape sharpBox(const btVector3& halfSize);

/// A collider's geometry at its final size: one convex solid, or triangles.
class Shape {
public:
    static std::unique_ptr<Shape> box(const btVector3& halfSize);
    static std::unique_ptr<Shape> sphere(float radius);
    /// Stands along y. The shaft is the part between the two caps.
    static std::unique_ptr<Shape> capsule(float radius, float shaft);
    /// These two give null when there is nothing to collide with.
    static std::unique_ptr<Shape> hull(std::span<const btVector3> points);
    static std::unique_ptr<Shape> mesh(std::vector<btVector3> points, std::span<const int> indices);

    btCollisionShape& bullet() const { return *shape; }
    bool isConvex() const { return shape->isConvex(); }
    bool isSphere() const { return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
    const btConvexShape& convex() const { return static_cast<const btConvexShape&>(*shape); }

    /// Cubic metres; a hull counts as its bounding box.
    float volume() const;
    /// Its least width in metres.
    float thickness() const;
    btVector3 middle() const;

    std::optional<Gap> castRay(const btTransform& pose, const Ray& ray) const;

    /// Visits, as a `Convex`, each piece that `region` may meet as it moves by `motion`.
    template <class Visit>
    void forEachPiece(const btTransform& pose, const Box& region, const btVector3& motion, Visit visit) const {
        if (isConvex()) return visit(Convex{convex(), pose});
        TriangleVisitor visitor([&](const btVector3* corners) {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Convex{triangle, pose});
        });
        findTriangles(pose, region, motion, visitor);
    }

    /// The surface in the shape's own space, three corners a triangle; round shapes are faceted.
    std::vector<btVector3> triangles() const;

private:
    template <class Visit>
    struct TriangleVisitor : btTriangleCallback {
        explicit TriangleVisitor(Visit visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit visit;
    };

    static std::unique_ptr<Shape> around(std::unique_ptr<btCollisionShape> shape);
    btBvhTriangleMeshShape& meshShape() const { return static_cast<btBvhTriangleMeshShape&>(*shape); }
    void findTriangles(const btTransform& pose, const Box& region, const btVector3& motion,
                       btTriangleCallback& found) const;

    std::vector<btVector3> points;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangleArray;
    std::unique_ptr<btCollisionShape> shape;
    Box localBounds;
};

} // namespace platform::simulation
