/*
 * Keeps a route from the object's position to a goal, and brings it up to date lazily: most
 * questions go through `update`, which does nothing while neither the object nor the mesh has
 * changed. Near the start of a jump the agent goes onto that link, and plans from the link's far
 * end until `hasLeftLink` or `completeLink` ends it.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/data/listing.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/scene_mesh.h"

namespace platform {

COMPONENT(NavAgent, ORDER(-10), FIELDS((speed, "m/s", 0), (arrivalRadius, "m", 0), (linkRadius, "m", 0), areaMask),
          STATE(stopped), METHODS(setDestination, clearPath, completeLink));

namespace {

constexpr float cornerRadius = 0.05f; ///< A corner this near counts as passed.
constexpr float strayDistance = 2;    ///< Beside a link, or below both its ends.

float flatDistance(Vec3 a, Vec3 b) { return (a - b).withY(0).length(); }

} // namespace

bool NavAgent::setDestination(Vec3 destination) {
    if (!isLive()) return false;
    // An existing link survives a new goal, so a change of mind in mid-jump still plans from the
    // landing point.
    if (!route) route.emplace();
    route->goal = destination;
    route->areaMask = areaMask;
    route->polygons.clear();
    plannedFrom.reset();
    return path().exists();
}

std::optional<Vec3> NavAgent::destination() const { return route ? std::optional(route->goal) : std::nullopt; }

void NavAgent::clearPath() {
    route.reset();
    link.reset();
}

const NavPath& NavAgent::path() {
    static const NavPath none;
    update();
    return route ? route->path : none;
}

NavPath NavAgent::calculatePath(Vec3 target) const {
    // In mid-jump the mesh may be out of reach, or the nearest part of it the wrong one.
    if (!link || hasLeftLink(object->position())) return Navigation::findPath(object->position(), target, areaMask);
    NavPath onward = Navigation::findPath(link->end, target, areaMask);
    if (onward.exists()) onward.corners.insert(0, object->position());
    return onward;
}

Vec3 NavAgent::desiredVelocity() {
    // Asking for the distance also updates the route. More than 0 left means that there is a route
    // with at least two corners, which the lines below rely on.
    if (stopped || remainingDistance() <= std::max(arrivalRadius, 0.0f)) return Vec3::zero;
    const List<Vec3>& corners = route->path.corners;
    int next = 1;
    // Skips corners already passed, but never the last: with corners 0.03 m and 4 m away it heads
    // for the second.
    while (next + 1 < corners.size() && distance(corners[0], corners[next]) < cornerRadius)
        ++next;
    return (corners[next] - corners[0]).normalized() * speed;
}

float NavAgent::remainingDistance() {
    const List<Vec3>& corners = path().corners;
    float length = 0;
    for (int i = 1; i < corners.size(); ++i)
        length += distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Jump> NavAgent::currentLink() {
    update();
    return link;
}

void NavAgent::completeLink() {
    // The next question plans afresh, even if the object has not moved. One still beside the start
    // can be put on the same link again.
    link.reset();
    plannedFrom.reset();
}

void NavAgent::update() {
    if (!route) return;
    SceneMesh& mesh = appWide<SceneMesh>();
    // Comes before the version is read, as this call may build a mesh and raise it.
    const PathFinder& finder = mesh.finder();
    if (std::exchange(meshVersion, mesh.version()) != mesh.version()) {
        // The polygon numbers belong to the old mesh.
        route->polygons.clear();
        plannedFrom.reset();
    }
    const Vec3 position = object->position();
    if (std::exchange(plannedFrom, position) != position) followRoute(finder, position);
}

void NavAgent::followRoute(const PathFinder& finder, Vec3 position) {
    if (link && hasLeftLink(position)) link.reset();
    if (!link) {
        finder.follow(*route, position);
        const std::optional<Jump> jump = finder.nextJump(*route);
        if (!jump || distance(route->path.corners[0], jump->start) > linkRadius) return;
        link = jump;
    }
    // Drops the polygons before the landing point. The object's own position then goes in front,
    // so that the remaining distance includes the rest of the jump.
    finder.follow(*route, link->end);
    if (route->path.exists()) route->path.corners.insert(0, position);
}

bool NavAgent::hasLeftLink(Vec3 position) const {
    const Vec3 start = link->start;
    const Vec3 span = (link->end - start).withY(0);
    const float along = dot(position - start, span.normalized());
    const bool overEnd = along >= span.length() - cornerRadius;
    // Being past the end sideways is not enough. On a jump from y = 0 up to y = 3 with a
    // `linkRadius` of 0.5, the object has arrived only from y = 1.25 up, not while it is still
    // under the ledge.
    const bool atEndHeight = std::abs(position.y - link->end.y) <= std::abs(position.y - start.y) + linkRadius;
    const Vec3 nearest = start + span.normalized() * std::clamp(along, 0.0f, span.length());
    const bool fell = position.y < std::min(start.y, link->end.y) - strayDistance;
    return (overEnd && atEndHeight) || fell || flatDistance(position, nearest) > strayDistance;
}

} // namespace platform
