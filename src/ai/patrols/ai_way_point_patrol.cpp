/*
 * Holds patrol routes as lists of transforms, and creates, moves and destroys the scene objects
 * behind them. A new patrol becomes a child of this object and a new waypoint a child of its
 * patrol, and each is entered in the list as it is made, so that scene and list stay in step. The
 * drawing only reads the lists, and uses the checked lookup to look past the end of a route
 * without tests of its own.
 */
#include "ai/patrols/ai_way_point_patrol.h"

#include "foundation/krv_utils.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {

RECORD(AIWayPointPatrol::patrolElementInfo, FIELDS(name, patrolTransform, wayPoints));
COMPONENT(AIWayPointPatrol,
          FIELDS(patrolList, (waitTimeBetweenPoints, "s", 0), newWaypointOffset, layerMask,
                 (surfaceAdjusmentOffset, "m"), showGizmo, (gizmoRadius, "m", 0), gizmoLabelColor, useHandleForVertex,
                 (handleRadius, "m", 0), handleGizmoColor),
          METHODS(addNewPatrol, addNewWayPoint, clearWayPoint, clearPatrolList, adjustWayPoints));

Ref<Transform> AIWayPointPatrol::wayPointAt(int patrolIndex, int waypointIndex) const {
    if (!patrolList.hasIndex(patrolIndex)) return nullptr;
    const List<Ref<Transform>>& wayPoints = patrolList[patrolIndex].wayPoints;
    return wayPoints.hasIndex(waypointIndex) ? wayPoints[waypointIndex] : nullptr;
}

// Authoring.

Vec3 AIWayPointPatrol::placeAfter(Ref<Transform> last) const {
    // The offset follows the last element's own axes, so an offset of (0, 0, 2) puts the new one
    // two metres in front of wherever the last one faces.
    return last->position() + last->right() * newWaypointOffset.x + last->up() * newWaypointOffset.y +
           last->forward() * newWaypointOffset.z;
}

void AIWayPointPatrol::addNewPatrol() {
    const int count = patrolList.size();
    // The first patrol starts at this object itself, as there is no earlier one to measure from.
    const Vec3 place = count == 0 ? object->position() : placeAfter(patrolList.last().patrolTransform);
    const Ref<Transform> patrol = createObject(fmt::format("Patrol_{}", count + 1), object);
    patrol->setPosition(place);
    patrol->setLocalRotation(Quat::identity);
    patrolList.add({.name = fmt::format("Patrol {}", count + 1), .patrolTransform = patrol});
}

void AIWayPointPatrol::addNewWayPoint(int patrolIndex) {
    // A reference, so that the waypoint added at the end lands in the stored patrol. The index
    // must be a valid one.
    patrolElementInfo& patrol = patrolList[patrolIndex];
    const int count = patrol.wayPoints.size();
    const Vec3 place = count == 0 ? patrol.patrolTransform->position() : placeAfter(patrol.wayPoints.last());
    const Ref<Transform> wayPoint = createObject(std::to_string(count + 1), patrol.patrolTransform);
    wayPoint->setPosition(place);
    wayPoint->setLocalRotation(Quat::identity);
    patrol.wayPoints.add(wayPoint);
}

void AIWayPointPatrol::clearWayPoint(int patrolIndex) {
    // The whole patrol goes, not just its waypoints. The copy keeps the references at hand while
    // the objects are destroyed; the entry is removed last, which moves later patrols down by one
    // index.
    const patrolElementInfo patrol = patrolList[patrolIndex];
    for (const Ref<Transform> wayPoint : patrol.wayPoints)
        destroyNow(wayPoint);
    destroyNow(patrol.patrolTransform);
    patrolList.removeAt(patrolIndex);
}

void AIWayPointPatrol::clearPatrolList() {
    // Each call removes entry 0 and the rest move down, so a rising index would skip every second
    // patrol.
    while (!patrolList.empty())
        clearWayPoint(0);
}

void AIWayPointPatrol::adjustWayPoints() {
    for (const patrolElementInfo& patrol : patrolList) {
        for (const Ref<Transform> wayPoint : patrol.wayPoints) {
            // The ray runs along the waypoint's own down, so a tilted waypoint is moved along its
            // tilt. For an upright one, a surface at height 2 and an offset of 0.1 give 2.1;
            // without a hit it stays where it is.
            if (const RayHit hit = Physics::castRay(wayPoint->position(), -wayPoint->up(), infinity, layerMask))
                wayPoint->setPosition(hit.point + wayPoint->up() * surfaceAdjusmentOffset);
        }
    }
}

// The routes, drawn while gizmos are shown.

void AIWayPointPatrol::onFrame() {
    if (showGizmo) drawRoutes();
}

void AIWayPointPatrol::drawRoutes() const {
    constexpr float arrowHead = 0.6f; // m
    constexpr float arrowAngle = 25;  // degrees
    const auto arrow = [&](Vec3 from, Vec3 to, Color line, Color head) {
        DebugDraw::line(from, to, line);
        // The arrow gets half the span: between points 8 m apart its vector is 4 m long.
        KRV_Utils::drawGizmoArrow(from, (to - from) * 0.5f, head, arrowHead, arrowAngle);
    };
    for (int index = 0; index < patrolList.size(); ++index) {
        const patrolElementInfo& patrol = patrolList[index];
        DebugDraw::sphere(patrol.patrolTransform->position(), gizmoRadius, Color::red);
        const int count = patrol.wayPoints.size();
        for (int point = 0; point < count; ++point) {
            const Vec3 here = patrol.wayPoints[point]->position();
            DebugDraw::sphere(here, gizmoRadius, Color::yellow);
            if (point + 1 < count) arrow(here, patrol.wayPoints[point + 1]->position(), Color::white, Color::green);
        }
        if (count > 1) DebugDraw::line(patrol.wayPoints.last()->position(), patrol.wayPoints[0]->position());
        // Empty after the last patrol or when the next one has no waypoints, and then no link is
        // drawn.
        const Ref<Transform> next = wayPointAt(index + 1, 0);
        if (count > 0 && next) arrow(patrol.wayPoints.last()->position(), next->position(), Color::blue, Color::red);
    }
    const Ref<Transform> first = wayPointAt(0, 0);
    // The closing link from the last patrol back to the first needs at least two patrols, with
    // waypoints in both the first and the last.
    const Ref<Transform> last =
        patrolList.size() > 1 && !patrolList.last().wayPoints.empty() ? patrolList.last().wayPoints.last() : nullptr;
    if (first && last) DebugDraw::line(first->position(), last->position(), Color::blue);
}

} // namespace game
