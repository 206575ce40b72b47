#pragma once

// Triangles that are turned to the camera anew for each view.

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/view.h"

#include <span>

namespace platform {

struct RibbonEnd {
    float width;
    Color color;
};

/// Width and colour change evenly over the path's length.
void addRibbon(Mesh& mesh, const View& view, std::span<const Vec3> path, RibbonEnd start, RibbonEnd end);
/// `right` and `up` reach from the centre to the edges.
void addCard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color);

/// White, unlit and blended.
const Material& spriteMaterial();

} // namespace platform
