#pragma once

#include "game.h"

namespace game {

/// Patrol routes laid out in the scene: each patrol is a child object whose children are its waypoints, in order. A
/// patrol loops from its last waypoint to its first.
class AIWayPointPatrol : public Component {
public:
    struct patrolElementInfo {
        std::string name;
        Ref<Transform> patrolTransform;
        List<Ref<Transform>> wayPoints;
    };

    List<patrolElementInfo> patrolList;
    float waitTimeBetweenPoints = 0; ///< s at each waypoint, unless the walker has its own.

    // Authoring.

    Vec3 newWaypointOffset; ///< From the last element to a new one, along its right, up and forward, in metres.
    LayerMask layerMask;    ///< What `adjustWayPoints` drops waypoints onto.
    float surfaceAdjusmentOffset = 0.1f; ///< m above the surface.
    bool showGizmo = false;
    float gizmoRadius = 0; ///< m
    Color gizmoLabelColor = Color::white;
    bool useHandleForVertex = false;
    float handleRadius = 0; ///< m
    Color handleGizmoColor = Color::white;

    /// The waypoint of that patrol, or empty when there is none there.
    Ref<Transform> wayPointAt(int patrolIndex, int waypointIndex) const;

    void addNewPatrol();
    void addNewWayPoint(int patrolIndex);
    void clearWayPoint(int patrolIndex);
    void clearPatrolList();
    void adjustWayPoints();

    void onFrame() override;

private:
    Vec3 placeAfter(Ref<Transform> last) const;
    void drawRoutes() const;
};

} // namespace game
