/*
 * Turns lofts into one mesh and paints a single square picture for it. Each loft becomes a patch,
 * a surface unrolled to a rectangle; all patches are packed together at one common scale before
 * any vertex or texel is written, because both need the final corners and sizes. Vertices and
 * texels use the same mapping between patch and surface, which keeps the paint where its recipe
 * puts it on the body.
 */
#include "people/painted_mesh.h"

#include <algorithm>

namespace bake::people {
namespace {

/// Texels round each patch that repeat its edge, so that filtering does not mix neighbours.
constexpr int margin = 6;

/// A surface unrolled: its columns run across the patch and its rows down it.
struct Patch {
    Surface surface;
    std::vector<float> rowDepths{0}; ///< Metres along the surface from the first pole.
    // Length round the widest row. Narrower rows are stretched to this width, the poles most of
    // all.
    float girth = 0;
    glm::ivec2 corner{0};
    glm::ivec2 size{0};

    explicit Patch(const Loft& loft) : surface(loft) {
        for (int row = 1; row < surface.rows(); ++row) {
            float round = 0;
            // The floor keeps the depths strictly rising even where rows coincide, so `pointAt`
            // never divides by zero.
            float step = 1e-4f;
            for (int column = 1; column < surface.columns; ++column) {
                round += glm::distance(surface.point(row, column), surface.point(row, column - 1));
                step = std::max(step, glm::distance(surface.point(row, column), surface.point(row - 1, column)));
            }
            girth = std::max(girth, round);
            rowDepths.push_back(rowDepths.back() + step);
        }
    }

    /// The point of the surface at a place in the patch, 0..1 each way.
    vec3 pointAt(vec2 place) const {
        const float depth = place.y * rowDepths.back();
        // Leaving the last depth out of the search keeps `row + 1` valid at the far pole. With
        // depths 0, 0.1 and 0.3, a depth of 0.2 gives row 1 and `down` 0.5.
        const int row = int(std::upper_bound(rowDepths.begin(), rowDepths.end() - 1, depth) - rowDepths.begin()) - 1;
        const float down = (depth - rowDepths[row]) / (rowDepths[row + 1] - rowDepths[row]);
        const float round = place.x * float(surface.columns - 1);
        // At the right edge `round` equals the last column; stepping back one makes `across` 1
        // there and keeps `column + 1` in range.
        const int column = std::min(int(round), surface.columns - 2);
        const float across = round - float(column);
        // Follows the quad's two triangles; a bilinear blend would bend straight lines.
        const vec3 beside = surface.point(row, column + 1);
        const vec3 below = surface.point(row + 1, column);
        // The diagonal runs from `beside` to `below`. The weights add up to 1 on either side of
        // it: 0.75 across and 0.75 down give 0.5, 0.25 and 0.25.
        if (across + down <= 1)
            return surface.point(row, column) * (1 - across - down) + beside * across + below * down;
        return surface.point(row + 1, column + 1) * (across + down - 1) + beside * (1 - down) + below * (1 - across);
    }
};

// Fills rows from left to right and opens a new one below the tallest patch so far. A failed try
// leaves sizes and corners half written, which the next try overwrites.
bool placeOnShelves(const std::vector<Patch*>& tallestFirst, int pictureSize, float texelsPerMetre) {
    glm::ivec2 next{0};
    int shelfEnd = 0;
    for (Patch* patch : tallestFirst) {
        patch->size = glm::ivec2(vec2(patch->girth, patch->rowDepths.back()) * texelsPerMetre) + 1;
        const glm::ivec2 room = patch->size + 2 * margin;
        // In a picture of 1024, a patch 150 wide needs 162 with its margins; at x = 900 it would
        // end at 1062, so it starts a new shelf.
        if (next.x + room.x > pictureSize) next = {0, shelfEnd};
        patch->corner = next + margin;
        next.x += room.x;
        shelfEnd = std::max(shelfEnd, next.y + room.y);
        if (next.x > pictureSize || shelfEnd > pictureSize) return false;
    }
    return true;
}

/// Places the patches as large as they fit, and returns a texel's size in metres.
float arrange(std::vector<Patch>& patches, int pictureSize) {
    // Pointers are sorted rather than patches, as the caller pairs patches with parts by index.
    std::vector<Patch*> order;
    for (Patch& patch : patches)
        order.push_back(&patch);
    std::ranges::stable_sort(order, std::greater{}, [](const Patch* patch) { return patch->rowDepths.back(); });
    // Starts at half a millimetre per texel and coarsens by 3% a try; the first scale that fits is
    // kept.
    for (float texelsPerMetre = 2000; texelsPerMetre > 10; texelsPerMetre *= 0.97f)
        if (placeOnShelves(order, pictureSize, texelsPerMetre)) return 1 / texelsPerMetre;
    throw std::runtime_error("too many parts for one picture");
}

void addGeometry(PaintedMesh& mesh, const Patch& patch, const Loft& loft) {
    const Surface& surface = patch.surface;
    // A surface counts its points from 0, so its indices are shifted past the vertices of earlier
    // parts.
    const int first = int(mesh.shape.vertices.size());
    for (const glm::ivec3 triangle : surface.triangles)
        for (int corner = 0; corner < 3; ++corner)
            mesh.shape.indices.push_back(first + triangle[corner]);
    for (int index = 0; index < int(surface.points.size()); ++index) {
        // Must stay the inverse of `pointAt`: even steps across the columns, metres of depth down
        // the rows.
        const vec2 place{float(index % surface.columns) / float(surface.columns - 1),
                         patch.rowDepths[index / surface.columns] / patch.rowDepths.back()};
        const Influence influence = loft.influenceOn(surface.points[index]);
        mesh.shape.vertices.push_back(
            {.position = surface.points[index],
             .normal = surface.normals[index],
             .uv = (vec2(patch.corner) + place * vec2(patch.size)) / float(mesh.picture.width),
             .joints = influence.bones,
             .weights = influence.weights});
    }
}

void paintPatch(PaintedMesh& mesh, const Patch& patch, const PaintedPart& part, float texel) {
    // Starts outside the patch to fill the margin too; the clamp below gives those texels the
    // colour of the nearest edge. `placeOnShelves` has reserved the room, so they stay within the
    // picture.
    for (int y = -margin; y < patch.size.y + margin; ++y) {
        for (int x = -margin; x < patch.size.x + margin; ++x) {
            const vec3 point = patch.pointAt(glm::clamp((vec2(x, y) + 0.5f) / vec2(patch.size), 0.f, 1.f));
            vec3 colour = part.colour;
            // Later paints cover earlier ones.
            for (const Paint& paint : part.paints)
                paint.apply(point, texel, colour);
            const int pixel = (patch.corner.y + y) * mesh.picture.width + patch.corner.x + x;
            mesh.picture.pixels[pixel] = glm::u8vec4(colour * 255.f + 0.5f, 255);
        }
    }
}

} // namespace

PaintedMesh makePaintedMesh(const std::vector<PaintedPart>& parts, int pictureSize) {
    std::vector<Patch> patches;
    for (const PaintedPart& part : parts)
        patches.emplace_back(part.loft);
    const float texel = arrange(patches, pictureSize);

    PaintedMesh mesh;
    // Unused texels are dark, so that distant, blurred levels of the picture get no bright seams.
    mesh.picture = {pictureSize, pictureSize, std::vector(pictureSize * pictureSize, glm::u8vec4(64, 60, 64, 255))};
    for (size_t i = 0; i < parts.size(); ++i) {
        // Divides by the picture's width, so the picture has to be set up before this loop.
        addGeometry(mesh, patches[i], parts[i].loft);
        paintPatch(mesh, patches[i], parts[i], texel);
    }
    return mesh;
}

} // namespace bake::people
