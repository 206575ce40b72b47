#pragma once

#include "platform/navigation/nav_path.h"

#include <memory>
#include <span>

class dtNavMesh;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace platform {

/// Turns level geometry into walkable polygons with Recast, and those into Detour's searchable form.
class MeshBuilder {
public:
    /// Three corners per triangle; what lies outside the box from `low` to `high` is ignored. Throws when the ground is
    /// too large or too intricate for the cell size.
    MeshBuilder(std::span<const Vec3> triangles, Vec3 low, Vec3 high, const NavSettings& settings);

    /// Empty when nothing is walkable. The ends of the jumps must lie on the mesh.
    std::shared_ptr<dtNavMesh> assemble(std::span<const Jump> jumps) const;

private:
    NavSettings settings;
    std::shared_ptr<rcPolyMesh> polygons;
    std::shared_ptr<rcPolyMeshDetail> heights;
};

} // namespace platform
