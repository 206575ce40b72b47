/*
 * Keeps a target object ahead of the vehicle and records how far along the circuit the vehicle has
 * come. At start it creates the target, resets progress and hands the target to the driver, if
 * there is one. Each frame then moves the target by the chosen style and advances the progress,
 * and the vehicle's position is stored last for the next frame's speed.
 */
#include "vehicles/ai_driver/waypoint_progress_tracker.h"

#include "vehicles/ai_driver/vehicle_ai_nav_mesh.h"

namespace game {

ENUM(WaypointProgressTracker::ProgressStyle, SmoothAlongRoute, PointToPoint);
COMPONENT(WaypointProgressTracker,
          FIELDS(circuit, (lookAheadForTargetOffset, "m"), (lookAheadForTargetFactor, "s"),
                 (lookAheadForSpeedOffset, "m"), (lookAheadForSpeedFactor, "s"), progressStyle,
                 (pointToPointThreshold, "m", 0), targetPoint, speedPoint),
          STATE(progressPoint, target, (progressDistance, "m"), progressNum, lastPosition, (speed, "m/s"), vehicleAI),
          METHODS(Reset));

namespace {

/// Turns `target` to look along `direction`; a route without length gives none, and the target keeps its rotation.
void faceAlong(Transform& target, Vec3 direction) {
    if (direction != Vec3{}) target.setRotation(Quat::look(direction));
}

} // namespace

void WaypointProgressTracker::onStart() {
    target = createObject(object->name() + " Waypoint Target");
    // Needs the target to exist already, so that in the point-to-point style it stands on the
    // first waypoint before the driver gets it.
    Reset();
    vehicleAI = object->get<vehicleAINavMesh>();
    if (vehicleAI) vehicleAI->SetTarget(target);
}

void WaypointProgressTracker::Reset() {
    progressDistance = 0;
    progressNum = 0;
    if (progressStyle == ProgressStyle::PointToPoint && target) placeTargetAtWaypoint(0);
}

void WaypointProgressTracker::onFrame() {
    if (progressStyle == ProgressStyle::SmoothAlongRoute)
        followSmoothly();
    else
        followPointToPoint();
    lastPosition = object->position();
}

void WaypointProgressTracker::followSmoothly() {
    const float dt = Clock::frameTime();
    // The check avoids dividing by a zero frame time. Blending by `dt` smooths over about a
    // second: from 0, a measured 20 m/s at 0.02 s gives 0.4.
    if (dt > 0) speed = lerp(speed, distance(lastPosition, object->position()) / dt, dt);
    target->setPosition(
        circuit->GetRoutePosition(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed));
    // Looks further ahead than the position does: at 100 m and 20 m/s the target sits at 107 m but
    // faces as the route runs at 114 m, so a driver comparing directions slows before the corner.
    faceAlong(
        *target,
        circuit->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed).direction);
    advancePast(0.5f);
}

void WaypointProgressTracker::followPointToPoint() {
    if (distance(target->position(), object->position()) < pointToPointThreshold) {
        // A circuit without waypoints has nowhere further to go.
        const int count = std::max(circuit->waypointList.size(), 1);
        // Wraps to the first waypoint after the last: with three, 2 becomes 0.
        progressNum = (progressNum + 1) % count;
    }
    placeTargetAtWaypoint(progressNum);
    // The target does not depend on this here; it keeps `progressPoint` and `progressDistance`
    // current.
    advancePast(1);
}

void WaypointProgressTracker::advancePast(float share) {
    progressPoint = circuit->GetRoutePoint(progressDistance);
    const Vec3 lead = progressPoint.position - object->position();
    // A negative dot product means the vehicle is past the point. If it is 2 m past, a share of
    // 0.5 adds 1 m. The distance never shrinks here and keeps growing over laps, since the circuit
    // wraps it.
    if (dot(lead, progressPoint.direction) < 0) progressDistance += lead.length() * share;
}

void WaypointProgressTracker::placeTargetAtWaypoint(int index) {
    // An empty circuit or a bad index leaves the target where it is.
    if (!circuit->waypointList.hasIndex(index)) return;
    const Ref<Transform> waypoint = circuit->waypointList[index];
    target->setPose(waypoint->position(), waypoint->rotation());
}

} // namespace game
