#include "platform/render/coarser_mesh.h"
#include "support/game_test.h"

#include <map>

namespace platform {
namespace {

using CoarserMeshTest = GameTest;

int triangleCount(const Mesh& mesh) { return static_cast<int>(mesh.indices.size() / 3); }

/// Places that are one point of the surface, however many vertices stand there.
std::array<float, 3> placeOf(Vec3 position) {
    const auto rounded = [](float value) { return std::round(value * 1e4f) / 1e4f; };
    return {rounded(position.x), rounded(position.y), rounded(position.z)};
}

/// A limb as a body's are made: rings round an axis, a seam where the uv wraps, and a pole at each end; 1.8 m long
/// and 10 cm thick. Its bones share it by height, so that every vertex has weights of its own.
Mesh bodyPart(Vec3 at) {
    Mesh part = *Asset<Mesh>::load("capsule");
    for (Vec3& position : part.positions)
        position = scaled(position, {0.1f, 0.9f, 0.1f}) + at;
    for (const Vec3 position : part.positions) {
        const float upper = clamp01((position.y - at.y + 0.9f) / 1.8f);
        part.boneIndices.push_back({0, 1, 0, 0});
        part.boneWeights.push_back({1 - upper, upper, 0, 0});
    }
    part.bindPoses = {{}, {}};
    part.changed();
    return part;
}

/// Whether the triangle at that index faces away from the origin, which lies inside the mesh.
bool facingOut(const Mesh& mesh, std::size_t first) {
    const Vec3 a = mesh.positions[mesh.indices[first]];
    const Vec3 b = mesh.positions[mesh.indices[first + 1]];
    const Vec3 c = mesh.positions[mesh.indices[first + 2]];
    return dot(cross(b - a, c - a), a + b + c) > 0;
}

/// For each edge between two places, the triangles that share it.
std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edgesOf(const Mesh& mesh) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto a = placeOf(mesh.positions[mesh.indices[i + corner]]);
            const auto b = placeOf(mesh.positions[mesh.indices[i + (corner + 1) % 3]]);
            if (a != b) ++edges[std::minmax(a, b)];
        }
    }
    return edges;
}

TEST_F(CoarserMeshTest, ABodyPartKeepsItsShapeSeamAndVerticesWithAThirdOfItsTriangles) {
    const Mesh fine = bodyPart({});
    const Mesh coarse = coarserMesh(fine, 0.35f);
    EXPECT_LE(triangleCount(coarse), triangleCount(fine) * 0.4f);
    EXPECT_GT(triangleCount(coarse), triangleCount(fine) * 0.2f);
    EXPECT_LT(distance(coarse.bounds().min, fine.bounds().min), 0.02f);
    EXPECT_LT(distance(coarse.bounds().max, fine.bounds().max), 0.02f);
    EXPECT_EQ(coarse.bindPoses.size(), fine.bindPoses.size());

    // Each vertex left is one of the fine mesh's, with all that it carries.
    for (std::size_t v = 0; v < coarse.positions.size(); ++v) {
        const auto same = [&](std::size_t f) {
            return fine.positions[f] == coarse.positions[v] && fine.uvs[f] == coarse.uvs[v] &&
                   fine.normals[f] == coarse.normals[v] && fine.boneIndices[f] == coarse.boneIndices[v] &&
                   fine.boneWeights[f] == coarse.boneWeights[v];
        };
        const auto indices = std::views::iota(std::size_t{0}, fine.positions.size());
        EXPECT_TRUE(std::ranges::any_of(indices, same)) << "vertex " << v;
    }
    for (std::size_t i = 0; i < coarse.indices.size(); i += 3) {
        // Facing out, as the fine one does: nothing was turned over.
        EXPECT_EQ(facingOut(coarse, i), facingOut(fine, 3 * 128)) << "triangle " << i / 3;
        // No triangle reaches across the seam, where the picture would run backward over it.
        const auto [least, most] = std::minmax({coarse.uvs[coarse.indices[i]].x, coarse.uvs[coarse.indices[i + 1]].x,
                                                coarse.uvs[coarse.indices[i + 2]].x});
        EXPECT_LT(most - least, 0.5f) << "triangle " << i / 3;
    }
    // Still closed: every edge has a triangle on each side.
    for (const auto& [edge, count] : edgesOf(coarse))
        EXPECT_EQ(count, 2);
}

TEST_F(CoarserMeshTest, AnOpenEdgeStaysWhileAFlatMiddleGoes) {
    Mesh sheet;
    constexpr int cells = 8;
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            sheet.positions.push_back({float(column), 0, float(row)});
    for (std::uint32_t row = 0; row < cells; ++row) {
        for (std::uint32_t column = 0; column < cells; ++column) {
            const std::uint32_t corner = row * (cells + 1) + column;
            sheet.indices.insert(sheet.indices.end(), {corner, corner + cells + 1, corner + cells + 2, corner,
                                                       corner + cells + 2, corner + 1});
        }
    }
    sheet.changed();
    // Kept whole, the rim of 32 points alone needs 30 triangles.
    const Mesh coarse = coarserMesh(sheet, 0.3f);
    EXPECT_LE(triangleCount(coarse), std::ceil(triangleCount(sheet) * 0.3f));
    int rim = 0;
    for (const Vec3 position : coarse.positions)
        rim += position.x == 0 || position.x == cells || position.z == 0 || position.z == cells;
    EXPECT_EQ(rim, 4 * cells);
    for (const auto& [edge, count] : edgesOf(coarse))
        EXPECT_LE(count, 2);
}

TEST_F(CoarserMeshTest, PartsKeepTheirOrderAndTheirOwnTriangles) {
    Mesh pair = bodyPart({-2, 0, 0});
    const Mesh right = bodyPart({2, 0, 0});
    const auto offset = static_cast<std::uint32_t>(pair.positions.size());
    const int leftCount = static_cast<int>(pair.indices.size());
    pair.positions.insert(pair.positions.end(), right.positions.begin(), right.positions.end());
    pair.normals.insert(pair.normals.end(), right.normals.begin(), right.normals.end());
    pair.uvs.insert(pair.uvs.end(), right.uvs.begin(), right.uvs.end());
    pair.boneIndices.insert(pair.boneIndices.end(), right.boneIndices.begin(), right.boneIndices.end());
    pair.boneWeights.insert(pair.boneWeights.end(), right.boneWeights.begin(), right.boneWeights.end());
    for (std::uint32_t index : right.indices)
        pair.indices.push_back(index + offset);
    pair.parts = {{0, leftCount}, {leftCount, static_cast<int>(right.indices.size())}};
    pair.changed();

    const Mesh coarse = coarserMesh(pair, 0.35f);
    ASSERT_EQ(coarse.parts.size(), 2u);
    for (int part = 0; part < 2; ++part) {
        const Mesh::Part run = coarse.part(part);
        EXPECT_GT(run.count, 0);
        EXPECT_LE(run.count, pair.part(part).count * 0.4f);
        for (int i = run.first; i < run.first + run.count; ++i)
            EXPECT_EQ(coarse.positions[coarse.indices[i]].x < 0, part == 0);
    }
}

TEST_F(CoarserMeshTest, AMeshMakesItsCoarserOneOnceUntilItChanges) {
    Mesh part = bodyPart({});
    const Mesh* first = &part.coarser();
    EXPECT_LT(triangleCount(*first), triangleCount(part));
    EXPECT_EQ(&part.coarser(), first);
    const float height = first->bounds().size().y;
    for (Vec3& position : part.positions)
        position *= 2;
    part.changed();
    EXPECT_NEAR(part.coarser().bounds().size().y, 2 * height, 0.01f);
}

} // namespace
} // namespace platform
