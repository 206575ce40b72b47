#pragma once

#include "platform/render/gl/merged_meshes.h"

#include <span>

namespace platform::gl {

/// Draws items in as few calls as it can.
class MeshPainter {
public:
    explicit MeshPainter(Programs& programs);

    void startPicture() { merged.startPicture(); }
    /// In any order. `lighting` holds the features that the view adds to whatever is lit.
    void drawSolid(std::span<const DrawItem> items, unsigned lighting);
    /// In the order given.
    void drawInOrder(std::span<const DrawItem> items, unsigned lighting);

    /// Cloudy, and seamless when repeated.
    const Texture noise;

private:
    using Copies = std::vector<const DrawItem*>;

    void drawMerged(const Look& look, const std::vector<std::uint32_t>& indices, unsigned lighting);
    void drawCopies(const Copies& copies, unsigned lighting);
    const Program& use(const Look& look, unsigned moreFeatures);
    void feedInstances(const Copies& copies);

    Programs& programs;
    MergedMeshes merged;
    Buffer mergedIndices, instances;
};

} // namespace platform::gl
