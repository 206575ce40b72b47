/*
 * Passes path questions to the app-wide `SceneMesh`, and tells it what went stale when components
 * come and go. A `NavMesh` invalidates the ground, a `JumpLink` only the links, so toggling a link
 * spares the costly Recast build.
 */
#include "platform/navigation/navigation.h"

#include "platform/data/listing.h"
#include "platform/navigation/scene_mesh.h"

namespace platform {

ENUM(PathStatus, complete, partial, invalid);
RECORD(NavSettings, FIELDS((agentRadius, "m", 0), (agentHeight, "m", 0), (stepHeight, "m", 0),
                           (maxSlope, "degrees", 0, 90), (cellSize, "m", 0)));
COMPONENT(NavMesh, ORDER(-10), FIELDS((size, "m"), layers, settings));
COMPONENT(JumpLink, ORDER(-10), FIELDS(end, bothWays));

NavPath Navigation::findPath(Vec3 from, Vec3 to, int areaMask) {
    // A throwaway route without polygons, so `follow` has to search.
    Route route{.goal = to, .areaMask = areaMask};
    appWide<SceneMesh>().finder().follow(route, from);
    return std::move(route.path);
}

std::optional<Vec3> Navigation::nearestPoint(Vec3 point, float radius, int areaMask) {
    return appWide<SceneMesh>().finder().nearestPoint(point, radius, areaMask);
}

void Navigation::rebuild() { appWide<SceneMesh>().forgetGround(); }

void NavMesh::onEnable() { Navigation::rebuild(); }

// The returned finder is not needed; asking for it forces the build now.
void NavMesh::onStart() { appWide<SceneMesh>().finder(); }

void NavMesh::onDisable() { Navigation::rebuild(); }

void JumpLink::onEnable() { appWide<SceneMesh>().forgetLinks(); }

void JumpLink::onDisable() { appWide<SceneMesh>().forgetLinks(); }

} // namespace platform
