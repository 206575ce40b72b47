#pragma once

#include "game.h"

namespace game {

class AIWayPointPatrol;

/// Walks a character round its patrol path, waiting at each waypoint. It steers through the messages that the
/// character's navigation answers: "setTarget", "removeTarget", "setPatrolState" and "setPatrolSpeed".
class AIPatrolSystem : public Component {
public:
    // The route.

    Ref<AIWayPointPatrol> patrolPath;
    bool paused = false;                    ///< No waypoint changes; a wait under way still ends.
    float minDistanceToNextPoint = 0;       ///< m: nearer than this a waypoint is reached.
    float patrolSpeed = 0;                  ///< Share of full speed, handed to the navigation.
    bool useGeneralWaitTime = false;        ///< Waits `generalWaitTimeBetweenPoints` instead of the path's time.
    float generalWaitTimeBetweenPoints = 0; ///< s
    bool moveBetweenPatrolsInOrder = false; ///< After the last waypoint of a patrol, the next patrol.

    // Changing at random.

    bool changeBetweenPointRandomly = false;
    int changeRandomlyProbability = 0; ///< A reached waypoint leads to a random one once in this plus one times.
    bool useTimeToChangeBetweenPointRandomly = false;
    float fixedTimeToChangeBetweenPatrols = 0; ///< s between changes to a random waypoint, wherever it is.
    bool useRandomTimeToChangePatrol = false;  ///< Only switches the fixed interval off.
    Vec2 randomTimeLimits;
    bool showGizmo = false;
    float gizmoRadius = 0; ///< m

    // Where it is on the route.

    bool patrolAssigned = false;
    Ref<Transform> currentWayPoint;
    int currentPatrolIndex = 0;
    int currentWaypointIndex = 0;
    bool settingNextPoint = false; ///< Waiting at a waypoint.
    float lastTimeChanged = 0;     ///< s of game time at the last timed change.
    float distanceToPoint = 0;     ///< m

    /// Sends the character to the nearest waypoint of any patrol. A path without waypoints leaves it unassigned.
    void setClosestWayPoint();
    /// The nearest waypoint, the first of equally near ones; it becomes the current one. Empty without waypoints.
    Ref<Transform> closestWaypoint(Vec3 position);
    void setNextWaypoint();
    void setNextRandomWaypoint();
    void pauseOrPlayPatrol(bool state) { paused = state; }

    void onStart() override;
    void onFrame() override;

private:
    Sequence waitAtWaypoint(bool randomly);
    void pickNextWaypoint();
    void pickRandomWaypoint();
    /// The next patrol after `index` that has waypoints, round the list; `index` itself when there is none.
    int nextPatrolWithWaypoints(int index) const;
    int waypointCount(int patrolIndex) const;

    SequenceHandle waiting;
};

} // namespace game
