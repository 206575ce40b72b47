/*
 * Draws a rail of waypoints as spheres joined by lines.
 */
#include "camera/gizmos.h"

#include "platform/render/debug_draw.h"

namespace game {

void drawWaypoints(const List<Ref<Transform>>& waypoints, float radius, Color color) {
    Ref<Transform> previous;
    for (Ref<Transform> waypoint : waypoints) {
        // An empty entry does not break the rail: A, null, B still gets a line from A to B.
        if (!waypoint) continue;
        DebugDraw::sphere(waypoint->position(), radius, color);
        if (previous) DebugDraw::line(previous->position(), waypoint->position());
        previous = waypoint;
    }
}

} // namespace game
