#include "platform/render/flat_drawing.h"

#include "platform/render/mesh.h"

namespace platform {
namespace {

std::vector<FlatSource>& sources() {
    static std::vector<FlatSource> registered;
    return registered;
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && a.min.y < b.max.y && a.max.x > b.min.x && a.max.y > b.min.y;
}

} // namespace

void FlatDrawing::add(const FlatPaint& paint, std::span<const FlatVertex> triangles) {
    if (triangles.empty()) return;
    Bounds bounds{triangles[0].position, triangles[0].position};
    for (const FlatVertex& vertex : triangles)
        bounds = bounds.including(vertex.position);

    const auto met = std::find_if(painted.rbegin(), painted.rend(), [&](const Batch& batch) {
        return batch.paint == paint || overlap(batch.bounds, bounds);
    });
    Batch& batch = met != painted.rend() && met->paint == paint ? *met : painted.emplace_back(Batch{paint, {}, bounds});
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.bounds = batch.bounds.including(bounds);
}

void FlatDrawing::append(const FlatDrawing& other, const Mat4& place) {
    for (const Batch& from : other.painted) {
        const Bounds bounds = transformed(from.bounds, place);
        if (painted.empty() || painted.back().paint != from.paint) painted.push_back({from.paint, {}, bounds});
        Batch& batch = painted.back();
        for (FlatVertex vertex : from.vertices) {
            vertex.position = place.transformPoint(vertex.position);
            batch.vertices.push_back(vertex);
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
    std::ranges::stable_sort(drawings, {}, &FlatDrawing::order);
    return drawings;
}

} // namespace platform
