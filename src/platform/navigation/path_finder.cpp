/*
 * Answers path and point questions on one Detour mesh. `follow` is the heart: it finds the
 * walker's polygon, trims the route to it or has `search` fill the route anew, then lets
 * `findCorners` pull the polygons into a line of corners. Points go through `locate`, which finds
 * nothing without a mesh, and so everything else comes back empty too.
 */
#include "platform/navigation/path_finder.h"

#include <algorithm>
#include <cmath>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <utility>

namespace platform {
namespace {

constexpr int maxSearchNodes = 16384;
// A longer way is cut off here, does not reach the goal's polygon, and so counts as partial.
constexpr int maxPolygons = 2048;
constexpr int maxCorners = 256;
constexpr Vec3 snapReach{2, 4, 2};

/// Detour's filter takes a polygon whose flags meet its mask, and each area flags its own bit.
dtQueryFilter filterFor(int areaMask) {
    dtQueryFilter filter;
    // Detour's flags have 16 bits; `allAreas`, -1, becomes 0xffff and meets every flag.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

} // namespace

PathFinder::PathFinder(std::shared_ptr<dtNavMesh> searchedMesh) : mesh(std::move(searchedMesh)) {
    if (!mesh) return;
    query.reset(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    query->init(mesh.get(), maxSearchNodes);
}

std::optional<PathFinder::Place> PathFinder::locate(Vec3 point, Vec3 reach, int areaMask) const {
    if (!query) return std::nullopt;
    Place place;
    const dtQueryFilter filter = filterFor(areaMask);
    query->findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);

    // Detour also takes a polygon of which only the bounding box is within reach.
    const Vec3 offset = place.point - point;
    // Sideways the reach is a circle, not Detour's square: with a reach of 2, a point 1.8 off
    // along both x and z is 2.55 away and refused.
    const bool inReach = std::hypot(offset.x, offset.z) <= reach.x && std::abs(offset.y) <= reach.y;
    return place.polygon != 0 && inReach ? std::optional(place) : std::nullopt;
}

std::optional<PathFinder::Place> PathFinder::locateAnywhere(Vec3 point, int areaMask) const {
    if (!query || !point.isFinite()) return std::nullopt;
    // Detour's time grows with the reach, also beyond the mesh, so the point is brought to the mesh's box first.
    const dtMeshHeader& header = *std::as_const(*mesh).getTile(0)->header;
    // Tile 0 is the whole mesh, which is built as a single tile. From inside its box, the diagonal
    // used as reach covers all of it.
    const Vec3 low{header.bmin[0], header.bmin[1], header.bmin[2]};
    const Vec3 high{header.bmax[0], header.bmax[1], header.bmax[2]};
    return locate(minEach(maxEach(point, low), high), Vec3::one * distance(low, high), areaMask);
}

std::optional<Vec3> PathFinder::nearestPoint(Vec3 point, float radius, int areaMask) const {
    const auto place =
        radius <= snapReach.y ? locate(point, Vec3::one * radius, areaMask) : locateAnywhere(point, areaMask);
    // Measured from the original point, as the search may have started from one moved to the
    // mesh's box, or reached into the corners of its own box.
    return place && distance(place->point, point) <= radius ? std::optional(place->point) : std::nullopt;
}

std::optional<Vec3> PathFinder::snap(Vec3 point) const {
    const auto place = locate(point, snapReach, allAreas);
    return place ? std::optional(place->point) : std::nullopt;
}

void PathFinder::follow(Route& route, Vec3 position) const {
    route.path.corners.clear();
    const auto start = locate(position, snapReach, route.areaMask);
    if (start) {
        // Drops what lies behind the walker: on A, B, C, D, standing on C leaves C, D. Off the
        // route nothing matches, all are erased, and the search below runs.
        route.polygons.erase(route.polygons.begin(), std::ranges::find(route.polygons, start->polygon));
        if (route.polygons.empty()) search(route, *start);
    }
    // Without a new search the status stays that of the last one; only the corners are made anew.
    if (start && !route.polygons.empty()) return findCorners(route, start->point);
    route.polygons.clear();
    route.path.status = PathStatus::invalid;
}

void PathFinder::search(Route& route, Place start) const {
    // A goal beyond the snap reach is replaced by the nearest mesh point, and the path is then
    // partial even if it gets there.
    const auto snapped = locate(route.goal, snapReach, route.areaMask);
    const auto goal = snapped ? snapped : locateAnywhere(route.goal, route.areaMask);
    if (!goal) return;

    dtPolyRef polygons[maxPolygons];
    int count = 0;
    const dtQueryFilter filter = filterFor(route.areaMask);
    query->findPath(start.polygon, goal->polygon, &start.point.x, &goal->point.x, &filter, polygons, &count,
                    maxPolygons);
    if (count == 0) return;

    route.polygons.assign(polygons, polygons + count);
    const bool reached = route.polygons.back() == goal->polygon;
    route.path.status = snapped && reached ? PathStatus::complete : PathStatus::partial;
    route.end = goal->point;
    // Ends at the point of the last polygon that is nearest to the wanted goal.
    if (!reached) query->closestPointOnPoly(route.polygons.back(), &route.goal.x, &route.end.x, nullptr);
}

void PathFinder::findCorners(Route& route, Vec3 start) const {
    Vec3 corners[maxCorners];
    int count = 0;
    query->findStraightPath(&start.x, &route.end.x, route.polygons.data(), route.polygons.size(), &corners[0].x,
                            nullptr, nullptr, &count, maxCorners);
    route.path.corners.items.assign(corners, corners + count);
}

std::optional<Jump> PathFinder::nextJump(const Route& route) const {
    Jump jump;
    // Starts at 1 because Detour needs the polygon before a jump to tell from which end it is
    // entered, and orders start and end by that.
    for (size_t i = 1; i < route.polygons.size(); ++i)
        if (dtStatusSucceed(mesh->getOffMeshConnectionPolyEndPoints(route.polygons[i - 1], route.polygons[i],
                                                                    &jump.start.x, &jump.end.x)))
            return jump;
    return std::nullopt;
}

} // namespace platform
