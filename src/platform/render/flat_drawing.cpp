/*
 * Collects blended triangles in batches of one paint while keeping the order in which they must be
 * painted. `add` may reach back to an earlier batch, whereas `append` only ever extends the last.
 * Registered sources fill a fresh list of drawings at each call of `collectFlatDrawings`.
 */
#include "platform/render/flat_drawing.h"

#include "platform/render/mesh.h"
#include "platform/render/view.h"

namespace platform {
namespace {

// Made on first use, so sources can register while globals are still being initialised, in
// whatever order.
std::vector<FlatSource>& sources() {
    static std::vector<FlatSource> registered;
    return registered;
}

/// The share of a view's height below which a triangle in the world is left out: half a pixel at 720 lines.
constexpr float smallestTriangle = 0.0007f;

// Boxes that merely touch do not overlap, and depth is ignored.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && a.min.y < b.max.y && a.max.x > b.min.x && a.max.y > b.min.y;
}

} // namespace

void FlatDrawing::add(const FlatPaint& paint, std::span<const FlatVertex> triangles) {
    if (triangles.empty()) return;
    Bounds bounds{triangles[0].position, triangles[0].position};
    for (const FlatVertex& vertex : triangles)
        bounds = bounds.including(vertex.position);

    // Goes from the last batch backwards and stops at the same paint or at an overlap. Text beside
    // a panel painted later can join the text below that panel; text on top of the panel stops
    // there and starts a new batch.
    const auto met = std::find_if(painted.rbegin(), painted.rend(), [&](const Batch& batch) {
        return batch.paint == paint || overlap(batch.bounds, bounds);
    });
    Batch& batch = met != painted.rend() && met->paint == paint ? *met : painted.emplace_back(Batch{paint, {}, bounds});
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.bounds = batch.bounds.including(bounds);
}

void FlatDrawing::append(const FlatDrawing& other, const Mat4& place, const View* view) {
    for (const Batch& from : other.painted) {
        const Bounds bounds = transformed(from.bounds, place);
        if (painted.empty() || painted.back().paint != from.paint) painted.push_back({from.paint, {}, bounds});
        Batch& batch = painted.back();
        for (std::size_t first = 0; first + 2 < from.vertices.size(); first += 3) {
            std::array<FlatVertex, 3> triangle{from.vertices[first], from.vertices[first + 1],
                                               from.vertices[first + 2]};
            for (FlatVertex& vertex : triangle)
                vertex.position = place.transformPoint(vertex.position);
            const Bounds extent = Bounds{triangle[0].position, triangle[0].position}
                                      .including(triangle[1].position)
                                      .including(triangle[2].position);
            // If all its triangles are too small, a batch stays without vertices.
            if (!view || view->apparentSize(extent) >= smallestTriangle)
                batch.vertices.insert(batch.vertices.end(), triangle.begin(), triangle.end());
        }
        batch.bounds = batch.bounds.including(bounds.min).including(bounds.max);
    }
}

bool addFlatSource(FlatSource source) {
    sources().push_back(source);
    return true;
}

std::vector<FlatDrawing> collectFlatDrawings() {
    std::vector<FlatDrawing> drawings;
    for (FlatSource source : sources())
        source(drawings);
    // Stable, so drawings of equal order stay in the order their sources added them.
    std::ranges::stable_sort(drawings, {}, &FlatDrawing::order);
    return drawings;
}

} // namespace platform
