/*
 * Turns each collider's fields and a world scale into a simulation shape. Boxes, spheres and
 * capsules are built directly from scaled sizes, while meshes and terrain gather points and
 * triangle indices and hand them, still unscaled, to the base class's `meshShape`. Shapes are
 * built about their own origin; the centre and the capsule's turn are reported apart from them.
 */
#include "platform/data/listing.h"
#include "platform/physics/collider.h"
#include "platform/physics/conversions.h"
#include "platform/physics/simulation/shape.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

using simulation::Shape;

COMPONENT(BoxCollider, BASE(Collider), ORDER(-90), PROPERTIES((center, "m"), (size, "m")), METHODS(setCenter, setSize));
COMPONENT(SphereCollider, BASE(Collider), ORDER(-90), PROPERTIES((center, "m"), (radius, "m", 0)),
          METHODS(setCenter, setRadius));
COMPONENT(CapsuleCollider, BASE(Collider), ORDER(-90),
          PROPERTIES((center, "m"), (radius, "m", 0), (height, "m", 0), axis),
          METHODS(setCenter, setRadius, setHeight));
COMPONENT(MeshCollider, BASE(Collider), ORDER(-90), PROPERTIES(mesh, convex), METHODS(setConvex));
COMPONENT(TerrainCollider, BASE(Collider), ORDER(-90), PROPERTIES(size, heights), FIELDS(textures));
RECORD(TerrainCollider::TextureLayer, FIELDS(name, weights));

std::unique_ptr<Shape> BoxCollider::makeShape(Vec3 scale) const {
    return Shape::box(toBullet(scaled(size_, scale) / 2));
}

std::unique_ptr<Shape> SphereCollider::makeShape(Vec3 scale) const {
    // `closestAxis` is the index of the component largest in magnitude, so a mirrored scale counts
    // too: (1, -3, 2) picks -3, and a radius of 0.5 becomes 1.5.
    return Shape::sphere(std::abs(radius_ * scale[toBullet(scale).closestAxis()]));
}

std::unique_ptr<Shape> CapsuleCollider::makeShape(Vec3 scale) const {
    // The setter takes any number, so the range is checked here, before the axis indexes `scale`.
    if (axis_ < 0 || axis_ > 2) throwFault("a capsule's axis must be 0, 1 or 2");
    const float across = std::max(std::abs(scale[(axis_ + 1) % 3]), std::abs(scale[(axis_ + 2) % 3]));
    const float radius = std::abs(radius_) * across;
    // The capsule is given the length between its cap centres: height 2 and radius 0.5 at scale 1
    // leave 1. A height below twice the radius makes this negative.
    return Shape::capsule(radius, std::abs(height_ * scale[axis_]) - 2 * radius);
}

Quat CapsuleCollider::shapeRotation() const {
    constexpr float half = SIMDSQRT12; // Sine and cosine of half a quarter turn.
    // The shape is built along y. A quarter turn about z lays it along x, and one about x lays it
    // along z; which end leads is no matter, as both are alike.
    if (axis_ == 0) return {0, 0, half, half};
    if (axis_ == 2) return {half, 0, 0, half};
    return {};
}

void MeshCollider::setMesh(Asset<Mesh> mesh) {
    // This does not go through `reshape`, which returns early on an equal value and would miss a
    // mesh whose contents changed.
    mesh_ = std::move(mesh);
    onFieldsChanged();
}

std::unique_ptr<Shape> MeshCollider::makeShape(Vec3 scale) const {
    Asset<Mesh> source = mesh_;
    if (const auto renderer = object->get<MeshRenderer>(); renderer && !source) source = renderer->mesh;
    if (!source) {
        logWarning(fmt::format("The MeshCollider on \"{}\" has no mesh, and no MeshRenderer has one", object->path()));
        return nullptr;
    }
    const std::vector<int> indices(source->indices.begin(), source->indices.end());
    return meshShape(source->positions, indices, scale, convex_);
}

List<float> TerrainCollider::weightsAt(int x, int z) const {
    // The outer `max` keeps the index at 0 even for an empty map. With a width of 4, x = 9 reads
    // column 3 and x = -2 reads column 0.
    const int column = std::max(0, std::min(x, weightMapWidth() - 1));
    const int row = std::max(0, std::min(z, weightMapHeight() - 1));
    List<float> weights;
    for (const TextureLayer& texture : textures)
        weights.add(texture.weights[row][column]);
    return weights;
}

std::unique_ptr<Shape> TerrainCollider::makeShape(Vec3 scale) const {
    const int rows = heights_.size();
    const int columns = rows > 0 ? heights_[0].size() : 0;
    // A single row or column would divide by zero below, and a shorter row would be read past its
    // end.
    if (rows < 2 || columns < 2 || heights_.any([&](const List<float>& row) { return row.size() != columns; }))
        throwFault("a terrain's heights must be a grid of at least 2 by 2");

    std::vector<Vec3> points;
    std::vector<int> indices;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            points.push_back(scaled({column / (columns - 1.0f), heights_[row][column], row / (rows - 1.0f)}, size_));
            // Each point past the first row and column closes the cell behind it, so 3 by 3 points
            // give 4 cells.
            if (row == 0 || column == 0) continue;
            const int far = row * columns + column;
            const int near = far - columns;
            // In a 2 by 2 grid this gives 0, 2, 3 and 0, 3, 1. Both triangles are wound so that
            // the cross product of their edges points up; reversing one would turn its front
            // downward.
            indices.insert(indices.end(), {near - 1, far - 1, far, near - 1, far, near});
        }
    }
    return meshShape(points, indices, scale, false);
}

} // namespace platform
