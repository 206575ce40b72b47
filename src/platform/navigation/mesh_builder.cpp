/*
 * Runs level triangles through Recast's stages in a fixed order: solid heightfield, filtered open
 * space, regions, outlines, polygons and a finer height mesh. The constructor does this slow part
 * once and keeps the last two results, so `assemble` can pack them into a Detour mesh repeatedly,
 * with different jumps. Ground that yields nothing is no error: the polygon count stays 0 and
 * `assemble` returns null. A failing step throws through `require`, and the shared pointers then
 * free Recast's buffers.
 */
#include "platform/navigation/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <stdexcept>

namespace platform {
namespace {

constexpr float cellHeight = 0.1f;
constexpr float maxCells = 16e6f;
// With cells of 0.2 m, an isolated patch under 9 cells (0.36 m²) is dropped, and a region under
// 400 cells (16 m²) joins a neighbour where it can.
constexpr int minIslandCells = 9;
constexpr int mergedRegionCells = 400;
constexpr float maxEdgeMetres = 12;
constexpr float maxEdgeErrorCells = 1.1f;
constexpr float heightSampleCells = 6;
/// Detour's filter takes a polygon whose flags meet the mask, so a flag is the area's bit.
constexpr unsigned short flagOf(NavArea area) { return 1 << int(area); }

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the ground is too large or intricate: reduce size, or raise cellSize");
}

/// Shrinks the box to the triangles in it, with head room above. False when nothing is left.
bool fitBox(std::span<const Vec3> triangles, const NavSettings& settings, Vec3& low, Vec3& high) {
    if (triangles.empty()) return false;
    Vec3 usedLow;
    Vec3 usedHigh;
    rcCalcBounds(&triangles[0].x, triangles.size(), &usedLow.x, &usedHigh.x);
    // Without this a flat floor would have a box of no height and count as nothing left: ground at
    // y = 0 gets a box from 0 to 2 for an agent of 2 m.
    usedHigh.y += settings.agentHeight;
    rcVmax(&low.x, &usedLow.x);
    rcVmin(&high.x, &usedHigh.x);
    return low.x < high.x && low.y < high.y && low.z < high.z;
}

/// The open space above all ground on which an agent fits.
auto findOpenSpace(rcContext& context, std::span<const Vec3> triangles, Vec3 low, Vec3 high,
                   const NavSettings& settings) {
    const float cell = settings.cellSize;
    // Checked before the grid is allocated. The default 400 m square with 0.2 m cells has 4
    // million cells and passes.
    require(cell > 0 && (high.x - low.x) * (high.z - low.z) <= maxCells * cell * cell);
    // Head room rounds up, so that an agent never gets a gap lower than itself; the step goes to
    // the nearest cell. 2 m and 0.4 m become 20 and 4.
    const int headRoom = std::ceil(settings.agentHeight / cellHeight);
    const int step = std::lround(settings.stepHeight / cellHeight);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);

    const float* corners = &triangles[0].x;
    std::vector<int> indices(triangles.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Triangles that are too steep keep the null area but are still rasterized, so they block the
    // way instead of vanishing.
    std::vector<unsigned char> areas(triangles.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, settings.maxSlope, corners, triangles.size(), indices.data(), areas.size(),
                            areas.data());

    const std::shared_ptr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cell, cellHeight));
    require(rcRasterizeTriangles(&context, corners, areas.data(), areas.size(), *solid, step));
    // This must precede the ledge filter, whose verdicts it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, headRoom, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, headRoom, *solid);

    std::shared_ptr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, headRoom, step, *solid, *open));
    // The agent is a point from here on, so the ground shrinks by its radius, rounded up to whole
    // cells: 0.4 m takes off 2 cells of 0.2 m.
    require(rcErodeWalkableArea(&context, std::ceil(settings.agentRadius / cell), *open));
    return open;
}

} // namespace

MeshBuilder::MeshBuilder(std::span<const Vec3> triangles, Vec3 low, Vec3 high, const NavSettings& settings)
    : settings(settings), polygons(rcAllocPolyMesh(), rcFreePolyMesh),
      heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail) {
    if (!fitBox(triangles, settings, low, high)) return;

    rcContext context(false);
    const auto open = findOpenSpace(context, triangles, low, high, settings);
    // The regions grow along this distance field, so it has to be there first.
    require(rcBuildDistanceField(&context, *open));
    require(rcBuildRegions(&context, *open, 0, minIslandCells, mergedRegionCells));

    const std::shared_ptr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *open, maxEdgeErrorCells, maxEdgeMetres / settings.cellSize, *outlines));
    if (outlines->nconts == 0) return;
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    require(
        rcBuildPolyMeshDetail(&context, *polygons, *open, heightSampleCells * settings.cellSize, cellHeight, *heights));
    // Recast leaves the flags at 0, and Detour's filter would then refuse every polygon.
    std::fill_n(polygons->flags, polygons->npolys, flagOf(NavArea::ground));
}

std::shared_ptr<dtNavMesh> MeshBuilder::assemble(std::span<const Jump> jumps) const {
    if (polygons->npolys == 0) return nullptr;

    std::vector<Vec3> ends;
    std::vector<unsigned char> directions;
    for (const Jump& jump : jumps) {
        ends.insert(ends.end(), {jump.start, jump.end});
        directions.push_back(jump.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    }
    // Detour ties a jump's end only to ground within this radius sideways and the step height up
    // or down, which is why the ends must already lie on the mesh.
    const std::vector<float> radii(jumps.size(), settings.cellSize);
    const std::vector<unsigned short> flags(jumps.size(), flagOf(NavArea::jump));
    // The area decides only the cost, the same as for ground; whether a jump may be used hangs on
    // its flag.
    const std::vector<unsigned char> areas(jumps.size(), RC_WALKABLE_AREA);

    dtNavMeshCreateParams input{
        .verts = polygons->verts,
        .vertCount = polygons->nverts,
        .polys = polygons->polys,
        .polyFlags = polygons->flags,
        .polyAreas = polygons->areas,
        .polyCount = polygons->npolys,
        .nvp = polygons->nvp,
        .detailMeshes = heights->meshes,
        .detailVerts = heights->verts,
        .detailVertsCount = heights->nverts,
        .detailTris = heights->tris,
        .detailTriCount = heights->ntris,
        .offMeshConVerts = reinterpret_cast<const float*>(ends.data()),
        .offMeshConRad = radii.data(),
        .offMeshConFlags = flags.data(),
        .offMeshConAreas = areas.data(),
        .offMeshConDir = directions.data(),
        .offMeshConCount = int(jumps.size()),
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.stepHeight,
        .cs = settings.cellSize,
        .ch = cellHeight,
        .buildBvTree = true,
    };
    rcVcopy(input.bmin, polygons->bmin);
    rcVcopy(input.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&input, &data, &size));
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With this flag the mesh owns `data` and frees it along with itself.
    require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace platform
