/*
 * Flies a camera through an ordered list of waypoints in a coroutine, and edits that list for
 * authoring. checkMovementRoutine starts run, which fills currentPath with the waypoint nodes and
 * hands over to visitWaypoints or followSpline. Both call selectWaypoint for the goal and the
 * wait, then takeSpeeds once the wait is over, and announceWaypoint when the waypoint is done.
 * These steps share their state through member fields, so selectWaypoint has to run before the
 * others. Inserting or removing a waypoint ends the run and empties currentPath, which keeps the
 * path in step with the list.
 */
#include "camera/paths/camera_waypoint_system.h"

#include "camera/gizmos.h"
#include "camera/spline/bezier_spline.h"
#include "platform/render/debug_draw.h"

namespace game {

RECORD(cameraWaypointSystem::cameraWaypointInfo,
       FIELDS(Name, waypointTransform, rotateCameraToNextWaypoint, usePointToLook, pointToLook,
              smoothTransitionToNextPoint, useCustomMovementSpeed, (movementSpeed, "m/s", 0), useCustomRotationSpeed,
              (rotationSpeed, "1/s", 0), (timeOnFixedPosition, "s", 0), useCustomWaitTimeBetweenPoint,
              (waitTimeBetweenPoints, "s", 0), useEventOnPointReached, eventOnPointReached));
COMPONENT(cameraWaypointSystem,
          FIELDS(currentCameraTransform, waypointList, (waitTimeBetweenPoints, "s", 0), (movementSpeed, "", 0),
                 (rotationSpeed, "1/s", 0), useEventOnEnd, eventOnEnd, useBezierCurve, spline, (bezierDuration, "s", 0),
                 showGizmo, (gizmoRadius, "m", 0)),
          STATE(currentWaypoint, currentWaypointIndex),
          METHODS(setCurrentCameraTransform, checkMovementRoutine, renameAllWaypoints, removeWaypoint,
                  removeAllWaypoints),
          OVERLOAD(addNewWayPoint, void), OVERLOAD(addNewWayPoint, int));

void cameraWaypointSystem::checkMovementRoutine(bool play) {
    movement.stop();
    if (play) restart(movement, run());
}

Sequence cameraWaypointSystem::run() {
    currentWaypointIndex = 0;
    // No curve has been entered yet: -1 differs from curve 0, so followSpline selects its first
    // waypoint without announcing one before it.
    previousWaypointIndex = -1;
    if (currentPath.empty()) {
        for (const auto& waypoint : waypointList)
            currentPath.add(waypoint->waypointTransform);
    }
    // With no waypoints the run ends here, and eventOnEnd is not raised.
    if (currentPath.empty()) co_return;

    if (useBezierCurve)
        co_await followSpline();
    else
        co_await visitWaypoints();
    // Reached when the whole path has been travelled; a run stopped midway never gets here.
    if (useEventOnEnd) eventOnEnd();
}

Sequence cameraWaypointSystem::visitWaypoints() {
    for (int index = 0; index < currentPath.size(); ++index) {
        selectWaypoint(index);
        co_await seconds(currentWaitTime);
        // Read after the wait, so a speed changed during it still counts. The goal position was
        // already taken by selectWaypoint, before the wait.
        takeSpeeds();
        if (currentCameraWaypointInfo->smoothTransitionToNextPoint) {
            co_await glideToWaypoint();
        } else {
            cutToWaypoint();
            co_await seconds(currentCameraWaypointInfo->timeOnFixedPosition);
        }
        announceWaypoint();
        ++currentWaypointIndex;
    }
}

Sequence cameraWaypointSystem::glideToWaypoint() {
    // Arrival means within 0.01 of the goal in position alone; the turn may still be unfinished
    // then.
    while (distance(currentCameraTransform->position(), targetPosition) > 0.01f) {
        // At 2 m/s and a frame of 0.02 s the stride is 0.04 m. A speed of zero gives an infinite
        // stride, so the camera arrives in one frame instead of never.
        const float stride = currentMovementSpeed > 0 ? Clock::frameTime() * currentMovementSpeed : infinity;
        currentCameraTransform->setPosition(moveToward(currentCameraTransform->position(), targetPosition, stride));
        turnCamera();
        co_await nextFrame();
    }
}

// Puts the camera on the waypoint at once. A point to look at wins over the node's own rotation,
// and with rotateCameraToNextWaypoint alone the camera keeps the rotation it has.
void cameraWaypointSystem::cutToWaypoint() {
    const cameraWaypointInfo& waypoint = *currentCameraWaypointInfo;
    currentCameraTransform->setPosition(targetPosition);
    if (waypoint.usePointToLook)
        currentCameraTransform->lookAt(waypoint.pointToLook->position());
    else if (!waypoint.rotateCameraToNextWaypoint)
        currentCameraTransform->setRotation(targetRotation);
}

Sequence cameraWaypointSystem::followSpline() {
    // Ties the start of the curve to the camera, so that the first frame does not jump.
    spline->setInitialSplinePoint(currentCameraTransform->position());
    for (float progress = 0;;) {
        // A new curve index means a joint was passed: the waypoint being left is announced while
        // its record is still the selected one, then the next is selected.
        if (const int curve = spline->getPointIndex(progress); curve != previousWaypointIndex) {
            if (previousWaypointIndex >= 0) announceWaypoint();
            previousWaypointIndex = curve;
            selectWaypoint(curve);
            // Even a wait of nothing would stall the camera for a frame at each joint.
            if (currentWaitTime > 0) co_await seconds(currentWaitTime);
            takeSpeeds();
        }
        currentWaypointIndex = previousWaypointIndex;
        // Tested after the joint check, so that progress 1 is still looked up once before the run
        // ends.
        if (progress >= 1) co_return;

        // Speed stretches the time here: a bezierDuration of 10 at speed 2 takes 20 s, so a frame
        // of 0.02 s adds 0.001 to progress. A duration of zero goes straight to the end.
        const float duration = bezierDuration * currentMovementSpeed;
        progress = duration > 0 ? clamp01(progress + Clock::frameTime() / duration) : 1;
        currentCameraTransform->setPosition(spline->GetPoint(progress));
        turnCamera();
        co_await nextFrame();
    }
}

/// The last record also serves the joints that have none.
void cameraWaypointSystem::selectWaypoint(int index) {
    // With three records, index 3 becomes min(3, 2) = 2. Both lists must hold at least one entry,
    // which run checks before it starts either kind of movement.
    currentCameraWaypointInfo = waypointList[std::min(index, waypointList.size() - 1)];
    currentWaypoint = currentPath[std::min(index, currentPath.size() - 1)];
    const cameraWaypointInfo& waypoint = *currentCameraWaypointInfo;
    currentWaitTime = waypoint.useCustomWaitTimeBetweenPoint ? waypoint.waitTimeBetweenPoints : waitTimeBetweenPoints;
    targetPosition = currentWaypoint->position();
    targetRotation = currentWaypoint->rotation();
}

void cameraWaypointSystem::takeSpeeds() {
    const cameraWaypointInfo& waypoint = *currentCameraWaypointInfo;
    currentMovementSpeed = waypoint.useCustomMovementSpeed ? waypoint.movementSpeed : movementSpeed;
    currentRotationSpeed = waypoint.useCustomRotationSpeed ? waypoint.rotationSpeed : rotationSpeed;
}

void cameraWaypointSystem::announceWaypoint() const {
    // The local Shared keeps this record alive during the call, even if a handler removes the
    // waypoint or starts a new run that selects another.
    const Shared<cameraWaypointInfo> waypoint = currentCameraWaypointInfo;
    if (waypoint->useEventOnPointReached) waypoint->eventOnPointReached();
}

void cameraWaypointSystem::turnCamera() {
    const cameraWaypointInfo& waypoint = *currentCameraWaypointInfo;
    const Ref<Transform> camera = currentCameraTransform;
    if (waypoint.usePointToLook)
        targetDirection = waypoint.pointToLook->position() - camera->position();
    else if (waypoint.rotateCameraToNextWaypoint)
        targetDirection = targetPosition - camera->position();
    // A zero direction has no rotation to turn to. It arises when the camera stands exactly on the
    // point it should face.
    if (targetDirection == Vec3::zero) return;
    targetRotation = Quat::look(targetDirection);
    // Each frame covers a share of the angle that is left, so the turn slows toward its end: speed
    // 5 at 0.02 s takes a tenth of it.
    camera->setRotation(slerp(camera->rotation(), targetRotation, Clock::frameTime() * currentRotationSpeed));
}

// Authoring.

Ref<Transform> cameraWaypointSystem::insertWaypoint(int index) {
    const auto waypoint = Shared<cameraWaypointInfo>::make();
    waypoint->Name = std::to_string(waypointList.size() + 1);
    waypoint->waypointTransform = createObject(waypoint->Name, object);
    waypoint->rotateCameraToNextWaypoint = true;
    waypointList.insert(index, waypoint);
    forgetPath();
    return waypoint->waypointTransform;
}

void cameraWaypointSystem::addNewWayPoint() {
    // Fetched before the insertion, after which last() would be the new waypoint itself.
    const Ref<Transform> last = waypointList.empty() ? nullptr : waypointList.last()->waypointTransform;
    insertWaypoint(waypointList.size())->setPosition(last ? last->position() + last->forward() : object->position());
}

void cameraWaypointSystem::addNewWayPoint(int insertAtIndex) {
    if (waypointList.empty()) {
        insertWaypoint(0);
    } else if (insertAtIndex < 0) {
        const Ref<Transform> last = waypointList.last()->waypointTransform;
        insertWaypoint(waypointList.size())->setPosition(last->position() + last->forward() * 3);
    } else {
        const Ref<Transform> before = waypointList[insertAtIndex]->waypointTransform;
        // With three waypoints and insertAtIndex 1, the new one lands at index 2 under the name 4;
        // renameAllWaypoints then makes it 003 and the old third 004.
        const Ref<Transform> node = insertWaypoint(insertAtIndex + 1);
        node->setLocalPosition(before->localPosition() + before->forward() * 2);
        node->setSiblingIndex(insertAtIndex + 1);
        renameAllWaypoints();
    }
}

void cameraWaypointSystem::renameAllWaypoints() {
    int number = 0;
    for (const auto& waypoint : waypointList) {
        waypoint->Name = fmt::format("{:03}", ++number);
        if (waypoint->waypointTransform) waypoint->waypointTransform->setName(waypoint->Name);
    }
}

void cameraWaypointSystem::removeWaypoint(int index) {
    forgetPath();
    // The node goes first, since the list entry is what leads to it.
    destroyNow(waypointList[index]->waypointTransform);
    waypointList.removeAt(index);
}

/// A run holds the nodes of the list it started with: it ends, and the next run takes the list as it is then.
void cameraWaypointSystem::forgetPath() {
    movement.stop();
    currentPath.clear();
    currentWaypoint = nullptr;
}

void cameraWaypointSystem::removeAllWaypoints() {
    while (!waypointList.empty())
        removeWaypoint(0);
}

void cameraWaypointSystem::onFrame() {
    if (!showGizmo || waypointList.empty()) return;
    List<Ref<Transform>> nodes;
    for (const auto& waypoint : waypointList) {
        nodes.add(waypoint->waypointTransform);
        if (!waypoint->usePointToLook || !waypoint->pointToLook) continue;
        DebugDraw::line(nodes.last()->position(), waypoint->pointToLook->position(), Color::green);
        DebugDraw::sphere(waypoint->pointToLook->position(), gizmoRadius, Color::blue);
    }
    DebugDraw::line(nodes[0]->position(), object->position());
    drawWaypoints(nodes, gizmoRadius, Color::yellow);
    // forgetPath clears currentWaypoint, so no marker is drawn between an edit of the list and the
    // next run.
    if (currentWaypoint) DebugDraw::sphere(currentWaypoint->position(), gizmoRadius, Color::red);
}

} // namespace game
