#pragma once

#include "platform/navigation/nav_path.h"

#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

/// A path together with what it takes to keep it up to date while its walker moves.
struct Route {
    NavPath path;
    Vec3 goal;
    Vec3 end;                       ///< where on the mesh the path ends
    std::vector<unsigned> polygons; ///< those crossed; clear it to force a new search
    int areaMask = allAreas;        ///< the areas it may cross, by `NavArea` bit
};

/// Searches one mesh with Detour. Without a mesh it finds nothing.
class PathFinder {
public:
    explicit PathFinder(std::shared_ptr<dtNavMesh> mesh = nullptr);

    /// Within `radius` of the point, on an area of the mask.
    std::optional<Vec3> nearestPoint(Vec3 point, float radius, int areaMask = allAreas) const;

    /// The point of the mesh at which a path from or to `point` would end.
    std::optional<Vec3> snap(Vec3 point) const;

    /// Makes the route start at `position`. It searches anew only when that lies off the route's polygons.
    void follow(Route& route, Vec3 position) const;

    /// The first jump on the route, in the direction of travel.
    std::optional<Jump> nextJump(const Route& route) const;

private:
    struct Place {
        unsigned polygon = 0;
        Vec3 point;
    };

    std::optional<Place> locate(Vec3 point, Vec3 reach, int areaMask) const;
    std::optional<Place> locateAnywhere(Vec3 point, int areaMask) const;
    void search(Route& route, Place start) const;
    void findCorners(Route& route, Vec3 start) const;

    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
};

} // namespace platform
