#pragma once

#include "platform/render/mesh.h"

namespace platform {

/// The same surface with about `share` of the triangles (0..1), for a mesh that is seen small or drawn into a shadow.
/// Edges are collapsed cheapest first, each onto one of its two ends, so that every vertex that is left keeps its uv,
/// colour, normal and bones. Corners that share a place are one point of the surface, so that a seam of the uv map
/// or a pole holds it together; a seam is only ever shortened along itself, and an open edge stays as it is. A
/// collapse that would turn a triangle over, or move the surface by more than a fiftieth of the mesh's largest side,
/// is not made, so a mesh may keep more than asked. Parts keep their order and their materials.
Mesh coarserMesh(const Mesh& mesh, float share);

} // namespace platform
