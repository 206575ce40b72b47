#include "camera/gizmos.h"

#include "platform/render/debug_draw.h"

namespace game {

void drawBox(const Bounds& box, Color color) {
    const auto corner = [&](int bits) {
        return box.min + scaled(box.size(), {float(bits & 1), float(bits >> 1 & 1), float(bits >> 2)});
    };
    for (int bits = 0; bits < 8; ++bits)
        for (int edge : {1, 2, 4})
            if (!(bits & edge)) DebugDraw::line(corner(bits), corner(bits | edge), color);
}

void drawWaypoints(const List<Ref<Transform>>& waypoints, float radius, Color color) {
    Ref<Transform> previous;
    for (Ref<Transform> waypoint : waypoints) {
        if (!waypoint) continue;
        DebugDraw::sphere(waypoint->position(), radius, color);
        if (previous) DebugDraw::line(previous->position(), waypoint->position());
        previous = waypoint;
    }
}

} // namespace game
