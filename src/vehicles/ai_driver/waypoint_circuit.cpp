/*
 * Turns a distance along a loop of waypoints into a position and a direction. Positions and
 * running distances are cached once at creation, and a query wraps its distance, finds the segment
 * that holds it and interpolates there. The working indices and points are fields that the next
 * query overwrites. The authoring methods change only the waypoint list and its objects, not the
 * cache.
 */
#include "vehicles/ai_driver/waypoint_circuit.h"

namespace game {

RECORD(WaypointCircuit::RoutePoint, STATE(position, direction));
COMPONENT(WaypointCircuit,
          FIELDS(waypointList, showGizmo, gizmoLabelColor, useHandleForVertex, handleGizmoColor, (gizmoRadius, "m", 0),
                 (handleRadius, "m", 0), smoothRoute, (editorVisualisationSubsteps, "", 1)),
          STATE(numPoints, p0n, p1n, p2n, p3n, i, P0, P1, P2, P3), CODE_ONLY(points, distances),
          PROPERTIES((Length, "m", 0)),
          METHODS(addNewWayPoint, addNewWayPointAtIndex, renameWaypoints, updateComponent));

void WaypointCircuit::onCreate() {
    if (waypointList.size() >= 2) CachePositionsAndDistances();
}

void WaypointCircuit::CachePositionsAndDistances() {
    const int n = waypointList.size();
    points.assign(n + 1, Vec3{});
    distances.assign(n + 1, 0);
    float total = 0;
    // The extra round at `k == n` stores the first waypoint again to close the loop: sides of 10,
    // 20 and 15 m give distances 0, 10, 30, 45.
    for (int k = 0; k <= n; ++k) {
        const Ref<Transform> a = waypointList[k % n];
        const Ref<Transform> b = waypointList[(k + 1) % n];
        if (!a || !b) continue;
        points[k] = a->position();
        distances[k] = total;
        total += distance(a->position(), b->position());
    }
}

// A route that could not be cached, or has no length, answers with its first waypoint, or with its own place when it
// has none, so that whatever follows it stands still instead of failing.
Vec3 WaypointCircuit::GetRoutePosition(float dist) {
    numPoints = waypointList.size();
    if (!isCached()) return waypointList.empty() || !waypointList[0] ? object->position() : waypointList[0]->position();
    // The scan below has no bound of its own: it ends because the wrapped distance stays within
    // the last cached one, so a length set by hand must not exceed that.
    if (Length_ == 0) Length_ = distances.back();
    if (Length_ <= 0) return points[0];

    dist = repeat(dist, Length_);
    const int n = numPoints;
    int point = 0;
    // Stops at the first entry not below `dist`: in the 45 m loop, 12 stops at entry 2, so the
    // segment runs from 1 to 2 and `i` is 0.1.
    while (distances[point] < dist)
        ++point;
    p1n = (point - 1 + n) % n;
    p2n = point;
    const float d1 = distances[p1n];
    const float d2 = distances[p2n];
    i = d1 == d2 ? 0 : clamp01((dist - d1) / (d2 - d1));
    if (smoothRoute) {
        p0n = (point - 2 + n) % n;
        p3n = (point + 1) % n;
        // Entry `n` is the copy of the first waypoint, so the curve folds it back to 0; the
        // straight branch reads the copy directly.
        p2n = point % n;
        P0 = points[p0n];
        P1 = points[p1n];
        P2 = points[p2n];
        P3 = points[p3n];
        return CatmullRom(P0, P1, P2, P3, i);
    }
    return lerp(points[p1n], points[p2n], i);
}

Vec3 WaypointCircuit::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    // Gives `p1` at 0 and `p2` at 1, so the curve passes through the waypoints; `p0` and `p3` only
    // shape the bend.
    return 0.5f * (2 * p1 + (p2 - p0) * i + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (i * i) +
                   (-1 * p0 + 3 * p1 - 3 * p2 + p3) * (i * i * i));
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    const Vec3 position = GetRoutePosition(dist);
    // The direction is that of the chord to a point 0.1 m further on. This second query is the one
    // the working fields show afterwards.
    const Vec3 ahead = GetRoutePosition(dist + 0.1f);
    return {position, (ahead - position).normalized()};
}

Ref<Transform> WaypointCircuit::makeWaypoint(Vec3 position) {
    // Named by the size before it is added, so the fourth waypoint is "4".
    const Ref<Transform> waypoint = createObject(std::to_string(waypointList.size() + 1), object);
    waypoint->setPosition(position);
    return waypoint;
}

void WaypointCircuit::addNewWayPoint() {
    const Vec3 place =
        waypointList.empty() ? object->position() : waypointList.last()->position() + waypointList.last()->forward();
    waypointList.add(makeWaypoint(place));
}

void WaypointCircuit::addNewWayPointAtIndex(int index) {
    const Ref<Transform> after = waypointList[index];
    // `index` must exist. The newcomer is named by count, not by place, until `renameWaypoints`
    // runs.
    waypointList.insert(index + 1, makeWaypoint(after->position() + after->right() * 3));
}

void WaypointCircuit::renameWaypoints() {
    for (int k = 0; k < waypointList.size(); ++k) {
        waypointList[k]->setName(std::to_string(k + 1));
        waypointList[k]->setParent(object);
        waypointList[k]->setSiblingIndex(k);
    }
}

} // namespace game
