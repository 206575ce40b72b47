// The meshes that need no file.

#include "platform/animation/model.h"
#include "platform/data/listing.h"
#include "platform/render/mesh.h"

namespace platform {
namespace {

/// A point of an outline that is turned about y: x is the radius.
struct Ring {
    // Two rings may share a point and differ in normal, which gives a hard edge there.
    Vec2 point, normal;
};

void addQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Corners go clockwise seen from the front; the two triangles share the diagonal from a to c.
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

void addFace(Mesh& mesh, Vec3 center, Vec3 normal, float side) {
    // `normal` is a unit vector along an axis. One along y needs another up, as the cross product
    // of parallel vectors is 0.
    const Vec3 up = normal.y == 0 ? Vec3::up : Vec3::forward;
    const Vec3 right = cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        // v grows downwards, so the corner with uv (0, 0) is the top left one seen from the front.
        mesh.positions.push_back(center + (right * (uv.x - 0.5f) + up * (0.5f - uv.y)) * side);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    addQuad(mesh, first, first + 1, first + 2, first + 3);
}

/// `rings` run from top to bottom.
void addTurned(Mesh& mesh, const std::vector<Ring>& rings) {
    constexpr std::uint32_t sides = 16;
    for (std::uint32_t row = 0; row < rings.size(); ++row) {
        // 17 vertices go round for 16 sides: the last lies on the first but has u = 1, without
        // which the texture would run backwards across the last side.
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float around = static_cast<float>(side) / sides;
            const Vec3 outward{std::cos(2 * pi * around), 0, std::sin(2 * pi * around)};
            mesh.positions.push_back(outward * rings[row].point.x + Vec3::up * rings[row].point.y);
            mesh.normals.push_back(outward * rings[row].normal.x + Vec3::up * rings[row].normal.y);
            mesh.uvs.push_back({around, inverseLerp(rings[0].point.y, rings.back().point.y, rings[row].point.y)});
            // Counts from 0, so the mesh has to be empty at the start.
            const std::uint32_t here = row * (sides + 1) + side;
            // The corners are above left, above, here and left: in row 1, side 1, they are 0, 1,
            // 18 and 17. Rings from bottom to top would turn the surface inside out.
            if (row > 0 && side > 0) addQuad(mesh, here - sides - 2, here - sides - 1, here, here - 1);
        }
    }
}

/// Two half spheres, `straight` apart.
std::vector<Ring> capsuleOutline(float straight) {
    constexpr int steps = 5;
    std::vector<Ring> rings;
    for (int half = 0; half < 2; ++half) {
        for (int step = 0; step <= steps; ++step) {
            // Steps of 18 degrees from the top pole to the bottom one. Both halves include the
            // equator, and a capsule's wall spans the gap between those two rings; in a sphere
            // they coincide.
            const float angle = (half * steps + step) * pi / (2 * steps);
            const Vec2 normal{std::sin(angle), std::cos(angle)};
            rings.push_back({normal / 2 + Vec2::up * straight * (0.5f - half), normal});
        }
    }
    return rings;
}

std::shared_ptr<Resource> loadMesh(const std::string& name) {
    if (const Model::Node* node = Model::nodeNamedBy(name)) return node->mesh.resource;
    auto mesh = std::make_shared<Mesh>();
    if (name == "cube") {
        // Each face gets four vertices of its own, 24 in all, so that the normals stay flat up to
        // the edges.
        for (Vec3 normal : {Vec3::up, Vec3::down, Vec3::left, Vec3::right, Vec3::forward, Vec3::back})
            addFace(*mesh, normal / 2, normal, 1);
    } else if (name == "quad") {
        addFace(*mesh, {}, Vec3::back, 1);
    } else if (name == "plane") {
        addFace(*mesh, {}, Vec3::up, 10);
    } else if (name == "sphere" || name == "capsule") {
        addTurned(*mesh, capsuleOutline(name == "capsule" ? 1 : 0));
    } else if (name == "cylinder") {
        // The rims are listed twice, once with the lid's normal and once with the wall's.
        addTurned(*mesh, {{{0, 1}, Vec2::up},
                          {{0.5f, 1}, Vec2::up},
                          {{0.5f, 1}, Vec2::right},
                          {{0.5f, -1}, Vec2::right},
                          {{0.5f, -1}, Vec2::down},
                          {{0, -1}, Vec2::down}});
    } else {
        return Asset<Model>::load(name)->wholeMesh();
    }
    mesh->changed();
    return mesh;
}

} // namespace

ASSET(Mesh, LOADER(loadMesh),
      CODE_ONLY(positions, normals, uvs, colors, boneIndices, boneWeights, indices, parts, bindPoses, uploaded));

} // namespace platform
