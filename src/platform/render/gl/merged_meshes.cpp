/*
 * Gathers resting mesh parts in one large vertex buffer, already placed and coloured, and hands
 * out indices into it. `indicesOf` first notes whether the item has changed, then writes a copy if
 * there is none and the item is not restless. Copies are appended, and a replaced one leaves its
 * space unused until `startPicture` empties the whole.
 */
#include "platform/render/gl/merged_meshes.h"

#include "platform/render/gl/uploads.h"
#include "platform/scene/clock.h"

namespace platform::gl {
namespace {

constexpr std::uint32_t capacity = 500'000; // Vertices: 16 MB.
/// What changes twice within this many frames is left out until it has rested as long.
constexpr int restFrames = 30;

} // namespace

MergedMeshes::MergedMeshes() {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
}

void MergedMeshes::startPicture() {
    if (!std::exchange(full, false)) return;
    copies.clear();
    used = 0;
}

const std::vector<std::uint32_t>* MergedMeshes::indicesOf(const DrawItem& item) {
    // The buffer's colours stop at 1.
    if (item.mergeKey == 0 || std::max({item.color.r, item.color.g, item.color.b}) > 1) return nullptr;
    Copy& copy = copies[static_cast<std::uint64_t>(item.mergeKey) << 32 | item.part];
    noteChange(copy, item);
    if (copy.indices.empty() && !copy.restless) write(copy, item);
    return copy.indices.empty() ? nullptr : &copy.indices;
}

void MergedMeshes::noteChange(Copy& copy, const DrawItem& item) {
    const bool rested = !copy.changedAt || Clock::frame() - *copy.changedAt >= restFrames;
    if (copy.revision != item.mesh->revision() || copy.color != item.color ||
        !std::ranges::equal(copy.place.m, item.place.m)) {
        // Also drops the old indices. If a rested item changes at frames 100 and 110, the first
        // change is written at once, while the second makes the copy restless until frame 140.
        copy = {item.mesh->revision(), item.place, item.color, Clock::frame(), !rested};
    } else if (rested) {
        copy.restless = false;
    }
}

void MergedMeshes::write(Copy& copy, const DrawItem& item) {
    const Mesh::Part part = item.mesh->part(item.part);
    const auto indices = std::span(item.mesh->indices).subspan(part.first, part.count - part.count % 3);
    if (indices.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const std::uint32_t count = highest - lowest + 1;
    // Refused before `full` is set, as one huge part could otherwise make the buffer start over
    // again and again.
    if (count > capacity / 4) return;
    full |= used + count > capacity;
    if (full) return;

    std::vector<Vertex> placed;
    for (std::uint32_t i = lowest; i <= highest; ++i)
        placed.push_back(Vertex::of(*item.mesh, i, item.place, item.color));
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferSubData(GL_ARRAY_BUFFER, used * sizeof(Vertex), count * sizeof(Vertex), placed.data());

    for (std::uint32_t index : indices)
        copy.indices.push_back(index - lowest + used);
    // Reversing a list of whole triangles flips their winding, which undoes the mirroring, so that
    // all copies can be drawn with one front face.
    if (isMirror(item.place)) std::ranges::reverse(copy.indices);
    used += count;
}

} // namespace platform::gl
