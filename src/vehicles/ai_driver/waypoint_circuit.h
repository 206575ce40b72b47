#pragma once

#include "game.h"

namespace game {

/// A closed route through an ordered list of waypoints, which says where it is and which way it runs at any distance
/// along it, with straight or smoothed segments. It reads the waypoints once, when it is created.
class WaypointCircuit : public Component {
public:
    /// A place on the route.
    struct RoutePoint {
        Vec3 position;
        Vec3 direction; ///< Length 1.
    };

    List<Ref<Transform>> waypointList; ///< In route order; from the last it runs back to the first.

    // Drawing while authoring.
    bool showGizmo = false;
    Color gizmoLabelColor = Color::white;
    bool useHandleForVertex = false;
    Color handleGizmoColor = Color::white;
    float gizmoRadius = 0;
    float handleRadius = 0;

    bool smoothRoute = true; ///< A curve through the waypoints; false for straight segments.
    int numPoints = 0;       ///< Waypoints, as of the last query.
    /// Waypoint positions, and the first again at the end.
    std::vector<Vec3> points;
    /// Metres along the route at each of `points`; the last is the length of the loop.
    std::vector<float> distances;
    float editorVisualisationSubsteps = 100;

    // What the last query worked with.
    int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0;
    Vec3 P0, P1, P2, P3;

    /// Metres round the loop, fixed at the first query.
    float Length() const { return Length_; }
    void setLength(float metres) { Length_ = metres; }

    RoutePoint GetRoutePoint(float dist);
    Vec3 GetRoutePosition(float dist);
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);

    // Authoring.

    void addNewWayPoint();
    void addNewWayPointAtIndex(int index);
    void renameWaypoints();
    void updateComponent() {}

    void onCreate() override;

private:
    LISTS_PRIVATE(WaypointCircuit);

    void CachePositionsAndDistances();
    bool isCached() const { return !distances.empty(); }
    Ref<Transform> makeWaypoint(Vec3 position);

    float Length_ = 0;
};

} // namespace game
