/*
 * Keeps a character moving between waypoints by sending messages to its own object, with the place
 * on the route held as a patrol index and a waypoint index. At the start the nearest waypoint is
 * looked up and assigned, and until that succeeds the frame check changes nothing. From then on
 * the frame check measures the distance to the current waypoint, and arrival or a timer starts a
 * sequence that clears the target, waits, moves the indexes and sends the new target. While that
 * sequence waits, settingNextPoint holds the frame check back, so one arrival is not counted
 * again.
 */
#include "ai/patrols/ai_patrol_system.h"

#include "ai/patrols/ai_way_point_patrol.h"
#include "platform/render/debug_draw.h"

namespace game {
namespace {

constexpr int maxDraws = 101; ///< Draws for a waypoint other than the last one, before the last one is kept.

} // namespace

COMPONENT(AIPatrolSystem,
          FIELDS(patrolPath, paused, (minDistanceToNextPoint, "m", 0), (patrolSpeed, "", 0), useGeneralWaitTime,
                 (generalWaitTimeBetweenPoints, "s", 0), moveBetweenPatrolsInOrder, changeBetweenPointRandomly,
                 (changeRandomlyProbability, "", 0), useTimeToChangeBetweenPointRandomly,
                 (fixedTimeToChangeBetweenPatrols, "s", 0), useRandomTimeToChangePatrol, (randomTimeLimits, "s", 0),
                 showGizmo, (gizmoRadius, "m", 0)),
          STATE(patrolAssigned, currentWayPoint, currentPatrolIndex, currentWaypointIndex, settingNextPoint,
                (lastTimeChanged, "s"), (distanceToPoint, "m")),
          METHODS(setClosestWayPoint, setNextWaypoint, setNextRandomWaypoint, pauseOrPlayPatrol));

void AIPatrolSystem::onStart() {
    if (patrolPath) setClosestWayPoint();
}

void AIPatrolSystem::onFrame() {
    if (showGizmo && currentWayPoint) DebugDraw::sphere(currentWayPoint->position(), gizmoRadius, Color::red);
    if (paused || !patrolAssigned || settingNextPoint) return;
    distanceToPoint = distance(object->position(), currentWayPoint->position());
    if (distanceToPoint < minDistanceToNextPoint) {
        // The upper bound is excluded: with changeRandomlyProbability at 4 the draw is 0 to 4, so
        // one arrival in five goes to a random waypoint, and with 0 each one does.
        if (changeBetweenPointRandomly && Random().index(0, changeRandomlyProbability + 1) == 0)
            setNextRandomWaypoint();
        else
            setNextWaypoint();
    }
    const bool timedChanges =
        changeBetweenPointRandomly && useTimeToChangeBetweenPointRandomly && !useRandomTimeToChangePatrol;
    // Distance plays no part here: with an interval of 20 s and the last change at 35 s, the next
    // comes once the clock passes 55 s, even halfway between two waypoints. A wait under way
    // delays it, because of the return above.
    if (timedChanges && Clock::now() > lastTimeChanged + fixedTimeToChangeBetweenPatrols) {
        lastTimeChanged = Clock::now();
        setNextRandomWaypoint();
    }
}

void AIPatrolSystem::setClosestWayPoint() {
    // The search also sets both indexes, so they match the waypoint that is assigned here.
    // patrolPath must be set before this call.
    const Ref<Transform> closest = closestWaypoint(object->position());
    if (!closest) return;
    patrolAssigned = true;
    currentWayPoint = closest;
    object->send("setTarget", currentWayPoint);
    object->send("setPatrolState", true, Receiver::required);
    object->send("setPatrolSpeed", patrolSpeed, Receiver::required);
}

Ref<Transform> AIPatrolSystem::closestWaypoint(Vec3 position) {
    Ref<Transform> closest;
    float nearest = infinity;
    for (int patrol = 0; patrol < patrolPath->patrolList.size(); ++patrol) {
        for (int point = 0; point < waypointCount(patrol); ++point) {
            const Ref<Transform> wayPoint = patrolPath->wayPointAt(patrol, point);
            const float length = distance(position, wayPoint->position());
            if (length >= nearest) continue;
            nearest = length;
            closest = wayPoint;
            currentPatrolIndex = patrol;
            currentWaypointIndex = point;
        }
    }
    return closest;
}

void AIPatrolSystem::setNextWaypoint() { restart(waiting, waitAtWaypoint(false)); }

void AIPatrolSystem::setNextRandomWaypoint() { restart(waiting, waitAtWaypoint(true)); }

Sequence AIPatrolSystem::waitAtWaypoint(bool randomly) {
    object->send("removeTarget");
    // The indexes still name the old waypoint until the wait is over; the flag drops only after
    // the new target is sent, so the distance is next measured to the new waypoint.
    settingNextPoint = true;
    co_await seconds(useGeneralWaitTime ? generalWaitTimeBetweenPoints : patrolPath->waitTimeBetweenPoints);
    if (randomly)
        pickRandomWaypoint();
    else
        pickNextWaypoint();
    currentWayPoint = patrolPath->wayPointAt(currentPatrolIndex, currentWaypointIndex);
    object->send("setTarget", currentWayPoint);
    settingNextPoint = false;
}

void AIPatrolSystem::pickNextWaypoint() {
    if (++currentWaypointIndex < waypointCount(currentPatrolIndex)) return;
    // Past the end the count starts again: three waypoints give 0, 1, 2, 0, and when patrols
    // follow in order that 0 belongs to the next patrol.
    currentWaypointIndex = 0;
    if (moveBetweenPatrolsInOrder) currentPatrolIndex = nextPatrolWithWaypoints(currentPatrolIndex);
}

void AIPatrolSystem::pickRandomWaypoint() {
    const int patrols = patrolPath->patrolList.size();
    if (patrols >= 2) {
        // A patrol without waypoints is never drawn.
        const int previous = currentPatrolIndex;
        for (int draw = 0; draw < maxDraws && (currentPatrolIndex == previous || !waypointCount(currentPatrolIndex));
             ++draw)
            currentPatrolIndex = Random().index(0, patrols);
        // If the draws run out on an empty patrol, as can happen when no other patrol has
        // waypoints, the old one is kept.
        if (!waypointCount(currentPatrolIndex)) currentPatrolIndex = previous;
    }
    // The old index is avoided even when the patrol has changed. A lone waypoint at index 0 is
    // drawn until the limit and then kept; an old index beyond a shorter patrol is replaced by the
    // first draw.
    const int previous = currentWaypointIndex;
    const int count = waypointCount(currentPatrolIndex);
    for (int draw = 0; draw < maxDraws && currentWaypointIndex == previous; ++draw)
        currentWaypointIndex = Random().index(0, count);
}

int AIPatrolSystem::nextPatrolWithWaypoints(int index) const {
    const int patrols = patrolPath->patrolList.size();
    // The last step comes back to the start: from index 2 of three patrols the order is 0, 1, 2.
    for (int step = 1; step <= patrols; ++step) {
        const int candidate = (index + step) % patrols;
        if (waypointCount(candidate)) return candidate;
    }
    return index;
}

int AIPatrolSystem::waypointCount(int patrolIndex) const {
    return patrolPath->patrolList.hasIndex(patrolIndex) ? patrolPath->patrolList[patrolIndex].wayPoints.size() : 0;
}

} // namespace game
