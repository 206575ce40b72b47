/*
 * Draws mesh parts, sharing calls where it can. `drawSolid` is free to reorder: resting parts go
 * into one indexed call per look from the merged buffer, and the rest are gathered as instances.
 * `drawInOrder` joins neighbours only. Both lead to `use`, which picks the program and sets the GL
 * state from the look, and to `feedInstances`, which supplies place and tint.
 */
#include "platform/render/gl/mesh_painter.h"

#include "platform/math/random.h"
#include "platform/render/gl/uploads.h"

namespace platform::gl {
namespace {

/// A matrix without its last row, as the vertex shader takes it.
using Rows = std::array<Vec4, 3>;

struct Instance {
    Rows place;
    Color tint;
};

Rows rowsOf(const Mat4& m) {
    const auto row = [&](int index) { return Vec4{m.at(index, 0), m.at(index, 1), m.at(index, 2), m.at(index, 3)}; };
    return {row(0), row(1), row(2)};
}

/// Random values on a grid of `cells` a side that wraps around, joined smoothly.
float gridNoise(Vec2 at, int cells) {
    const int x = floorToInt(at.x * cells);
    const int y = floorToInt(at.y * cells);
    const auto corner = [&](int dx, int dy) {
        // The corner and the grid size seed the value, so neighbouring cells agree on a shared
        // corner. The remainder makes the grid wrap: with 7 cells, the corner to the right of
        // column 6 is that of column 0.
        return RandomSource(((x + dx) % cells * 1009 + (y + dy) % cells) * 1013 + cells).value();
    };
    const auto row = [&](int dy) { return smoothStep(corner(0, dy), corner(1, dy), at.x * cells - x); };
    return smoothStep(row(0), row(1), at.y * cells - y);
}

Texture makeNoise() {
    constexpr int side = 256;
    Texture noise(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 at = Vec2{x + 0.5f, y + 0.5f} / side;
            // The weights add up to 1, so the sum keeps the range of a single grid.
            const float value = gridNoise(at, 7) * 0.55f + gridNoise(at, 15) * 0.27f + gridNoise(at, 31) * 0.12f +
                                gridNoise(at, 61) * 0.06f;
            noise.setPixel(x, y, {value, value, value});
        }
    }
    return noise;
}

// Place and colour may differ, as each instance brings its own, but the front face is set once per
// call, so mirrored and unmirrored items cannot mix. A skinned item is drawn alone because its
// bones are uniforms.
bool canInstance(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.part == b.part && !a.skin && !b.skin && a.look == b.look &&
           isMirror(a.place) == isMirror(b.place);
}

/// Returns whether the pose is a mirror image.
bool feedBones(const Program& program, const SkinnedRenderer& skin, const UploadedMesh& mesh) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.boneIndices);
    feed(boneIndicesAt, 4, GL_UNSIGNED_BYTE, 0, 0);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.boneWeights);
    feed(boneWeightsAt, 4, GL_FLOAT, 0, 0);

    const std::vector<Mat4> matrices = skin.boneMatrices();
    std::vector<Rows> bones;
    for (const Mat4& matrix : matrices)
        bones.push_back(rowsOf(matrix));
    // Each bone takes three vectors. The pose must have at least one bone, since the first is read
    // here and below.
    glUniform4fv(program.bones, 3 * bones.size(), &bones[0][0].x);
    return isMirror(matrices[0]);
}

} // namespace

MeshPainter::MeshPainter(Programs& programs) : noise(makeNoise()), programs(programs) {}

void MeshPainter::drawSolid(std::span<const DrawItem> items, unsigned lighting) {
    struct Still {
        Look look;
        std::vector<std::uint32_t> indices;
    };
    std::vector<Still> still;
    std::vector<Copies> moving;
    for (const DrawItem& item : items) {
        // The indices are copied at once, and nothing is drawn until the loop ends, so the merged
        // buffer is complete by the time it is used.
        if (const auto* indices = merged.indicesOf(item)) {
            const auto found = std::ranges::find(still, item.look, &Still::look);
            Still& group = found != still.end() ? *found : still.emplace_back(Still{item.look});
            group.indices.insert(group.indices.end(), indices->begin(), indices->end());
        } else {
            const auto found = std::ranges::find_if(moving, [&](const Copies& c) { return canInstance(*c[0], item); });
            (found != moving.end() ? *found : moving.emplace_back()).push_back(&item);
        }
    }
    for (const Copies& copies : moving)
        drawCopies(copies, lighting);
    for (const Still& group : still)
        drawMerged(group.look, group.indices, lighting);
}

void MeshPainter::drawInOrder(std::span<const DrawItem> items, unsigned lighting) {
    Copies run;
    for (const DrawItem& item : items) {
        // Items A, A, B, A take three calls, since the last A may not move ahead of B.
        if (!run.empty() && !canInstance(*run[0], item)) drawCopies(std::exchange(run, {}), lighting);
        run.push_back(&item);
    }
    if (!run.empty()) drawCopies(run, lighting);
}

void MeshPainter::drawMerged(const Look& look, const std::vector<std::uint32_t>& indices, unsigned lighting) {
    // The merged vertices already hold their place and colour, so a default item serves as the
    // single instance.
    const DrawItem asItIs;
    use(look, lighting);
    feedVertices(merged.vertices);
    feedInstances({&asItIs});
    fill(GL_ELEMENT_ARRAY_BUFFER, mergedIndices, indices);
    glFrontFace(GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr, 1);
    countDraw(indices.size());
    stopFeeding();
}

void MeshPainter::drawCopies(const Copies& copies, unsigned lighting) {
    const DrawItem& item = *copies[0];
    UploadedMesh& mesh = uploaded(*item.mesh);
    const Program& program = use(item.look, lighting | (item.skin ? +skinned : 0));
    feedVertices(mesh.vertices);
    if (item.look.features & hull) {
        // Replaces the normals fed just above, so it must follow `feedVertices`.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.smoothNormals(*item.mesh));
        feed(normalAt, 4, GL_BYTE, 0, 0);
    }
    feedInstances(copies);
    // Mirroring turns clockwise triangles the other way. For a skinned mesh the bones decide this,
    // not the item's place.
    const bool mirrored = item.skin ? feedBones(program, *item.skin, mesh) : isMirror(item.place);
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    const Mesh::Part part = item.mesh->part(item.part);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(part.first * sizeof(std::uint32_t)), copies.size());
    countDraw(part.count * copies.size());
    stopFeeding();
}

const Program& MeshPainter::use(const Look& look, unsigned moreFeatures) {
    // Unlit looks and borders drop the view's lighting, while `skinned` stays.
    if (look.features & (unlit | hull)) moreFeatures &= ~(shadowed | hardShadows | lamplit | marksGlow);
    const Program& program = programs.use(Stage::surface, look.features | moreFeatures);
    glUniform4fv(program.tiling, 1, look.tiling.data());
    glUniform4fv(program.emission, 1, look.emission.data());
    glUniform4fv(program.effect, 1, look.effect.data());
    glUniform4fv(program.effectColor, 1, look.effectColor.data());
    if (look.features & dyed) glUniform4fv(program.dyes, look.dyes.size(), look.dyes[0].data());
    if (look.texture) bind(mainUnit, *look.texture, true);
    if (look.emissionTexture) bind(emissionUnit, *look.emissionTexture, true);
    if (look.features & (dissolving | petrifying))
        bind(noiseUnit, look.dissolveTexture ? *look.dissolveTexture : noise, true);

    setEnabled(GL_CULL_FACE, !(look.features & twoSided));
    // A border loses its front faces, so that it shows around the mesh and not over it.
    glCullFace(look.features & hull ? GL_FRONT : GL_BACK);
    setEnabled(GL_BLEND, look.isSeeThrough());
    setEnabled(GL_DEPTH_TEST, !look.throughWalls);
    // See-through things write no depth, so they do not hide what is drawn after them.
    glDepthMask(!look.isSeeThrough());
    return program;
}

void MeshPainter::feedInstances(const Copies& copies) {
    std::vector<Instance> placed;
    for (const DrawItem* copy : copies)
        placed.push_back({rowsOf(copy->place), copy->color});
    fill(GL_ARRAY_BUFFER, instances, placed);
    // Relies on consecutive attribute numbers: three rows of the place, then the tint, at 0, 16,
    // 32 and 48 bytes.
    for (int attribute = placeAt; attribute <= tintAt; ++attribute)
        feed(attribute, 4, GL_FLOAT, sizeof(Instance), (attribute - placeAt) * sizeof(Vec4));
}

} // namespace platform::gl
