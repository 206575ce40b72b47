/*
 * Drives a platform along its markers with a single sequence held in `movement`. Passes start
 * through checkMovementRoutine, which stops the running one, informs the mirroring partner and
 * starts movePlatform; that travels leg by leg and calls reachWaypoint after each. Progress
 * survives a stop because it lies in `currentPlatformIndex` and `movingForward`, from which the
 * next pass cuts its path. Button mode differs: activetMovementByButton picks the path beforehand.
 * onStart has to run before any pass, since it fills the two paths.
 */
#include "devices/platforms/waypoint_platform.h"

#include "foundation/devices/device_string_action.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/debug_draw.h"

namespace game {

RECORD(waypointPlatform::eventOnWaypointInfo, FIELDS(Name, (waypointToReach, "", 0), eventOnWaypoint));
RECORD(waypointPlatform::passengersInfo, STATE(playerTransform, playerControllerManager));
RECORD(waypointPlatform::vehiclesInfo, STATE(vehicleTransform, HUDManager));
COMPONENT(waypointPlatform,
          FIELDS(plataformActive, platformTransform, wayPoints, waypointsParent, repeatWaypoints, moveInCircles,
                 stopIfPlayerOutSide, (waitTimeBetweenPoints, "s", 0), (movementSpeed, "m/s", 0), movingForward,
                 playerTag, vehicleTag, useJustToMovePlatform, tagToCheckToMove, tagToCheckBelow,
                 objectsDetectedBelowList, mirrorPlatformMovement, mirrorMovementDirection, platformToMirror,
                 useEventOnWaypointReached, eventOnWaypointReachedList, showGizmo, gizmoLabelColor,
                 (gizmoRadius, "m", 0), useHandleForVertex, (handleRadius, "m", 0), handleGizmoColor,
                 showVertexHandles),
          STATE(passengersInfoList, vehiclesInfoList, (distanceToMirror, "m"), forwardPath, inversePath, currentPath,
                currentWaypoint, currentPlatformIndex, activateMovementForward, currentPlatformPosition,
                mirroringPlatformActive, settingPositionOnMirrorPlatflorm, deviceStringActionManager),
          METHODS(checkMovementRoutine, stopPlatformMovement, disablePlatform, activetMovementByButton,
                  setMirroringPlatformActiveState, addObjectDetectedBelow, removeObjectDetectedBelow, addPassenger,
                  removePassenger, addVehicle, removeVehicle, setAllPlayersParent, setAllVehiclesParent,
                  addNewWayPoint));

namespace {

/// Metres from a marker at which a leg ends.
constexpr float arrivedDistance = 0.01f;

} // namespace

/// Before any start, so that a partner that starts first finds what this one moves.
void waypointPlatform::onCreate() {
    if (!platformTransform) platformTransform = object;
}

void waypointPlatform::onStart() {
    // Both paths are copies made once, so a marker added to `wayPoints` afterwards does not join
    // them.
    forwardPath = wayPoints;
    inversePath = wayPoints;
    std::ranges::reverse(inversePath.items);
    if (!stopIfPlayerOutSide && !useJustToMovePlatform && plataformActive) checkMovementRoutine(true);
    deviceStringActionManager = object->get<deviceStringAction>();
}

/// A follower stands off its reference by the leader's travel; a leader measures that travel.
void waypointPlatform::onFrame() {
    // With a reference at x 10, a direction of -1 in x and a leader 3 m from its own reference,
    // the follower stands at x 7.
    if (mirroringPlatformActive && platformToMirror)
        platformTransform->setPosition(currentPlatformPosition +
                                       mirrorMovementDirection * platformToMirror->distanceToMirror);
    if (settingPositionOnMirrorPlatflorm)
        distanceToMirror = distance(currentPlatformPosition, platformTransform->position());
    if (showGizmo) drawGizmo();
}

void waypointPlatform::checkMovementRoutine(bool play) {
    // Stopping precedes the active check, so even a call on an inactive platform halts a running
    // pass.
    movement.stop();
    if (!plataformActive) return;
    if (mirrorPlatformMovement && platformToMirror) {
        // This starts no pass on the partner: it takes its present position as reference and
        // follows in onFrame, or stops following when `play` is false.
        platformToMirror->setMirroringPlatformActiveState(play);
        settingPositionOnMirrorPlatflorm = play;
        currentPlatformPosition = object->position();
    }
    if (play) restart(movement, movePlatform());
}

/// One pass over the rest of the path: a wait before every leg. A stopped pass resumes with the marker it was
/// heading for, since the path is rebuilt from the markers reached.
Sequence waypointPlatform::movePlatform() {
    // In button mode `currentPath` is used as activetMovementByButton left it.
    if (!useJustToMovePlatform) currentPath = pathFrom(moveInCircles || movingForward ? forwardPath : inversePath);
    if (currentPath.empty()) {
        checkMovementRoutine(false);
        co_return;
    }
    // Loops over a copy, because a button press replaces `currentPath` while a pass may be under
    // way.
    for (const Ref<Transform> marker : List<Ref<Transform>>(currentPath)) {
        co_await seconds(waitTimeBetweenPoints);
        co_await travelLeg(marker);
        reachWaypoint();
    }
    // Has to stay the last act of the sequence, since the call stops the very handle it runs
    // under.
    if (repeatWaypoints) checkMovementRoutine(true);
}

Sequence waypointPlatform::travelLeg(Ref<Transform> marker) {
    // Read once a leg, so a marker that moves meanwhile is not followed until the next visit.
    const Vec3 targetPosition = marker->position();
    const Quat targetRotation = marker->rotation();
    currentWaypoint = marker;
    while (distance(platformTransform->position(), targetPosition) > arrivedDistance) {
        // Metres for the move and a blend share for the turn: at speed 5 and a 0.02 s frame, 0.1 m
        // and a tenth of the rotation left.
        const float step = movementSpeed * Clock::frameTime();
        platformTransform->setPose(moveToward(platformTransform->position(), targetPosition, step),
                                   slerp(platformTransform->rotation(), targetRotation, step));
        co_await nextFrame();
    }
}

/// Past the last marker the count starts over and the next alternating pass goes the other way. The events are
/// those of the count before it starts over.
void waypointPlatform::reachWaypoint() {
    const int reached = ++currentPlatformIndex;
    // With four markers the fourth arrival makes the count 4, past 3, so it returns to 0 while
    // `reached` keeps 4 for the events. The direction flips in circling mode too, but movePlatform
    // ignores it there.
    if (currentPlatformIndex > wayPoints.size() - 1) {
        currentPlatformIndex = 0;
        movingForward = !movingForward;
    }
    if (!useEventOnWaypointReached) return;
    // The copy lets an event change the list without disturbing this loop.
    for (const eventOnWaypointInfo& entry : List<eventOnWaypointInfo>(eventOnWaypointReachedList))
        if (entry.waypointToReach == reached) entry.eventOnWaypoint();
}

List<Ref<Transform>> waypointPlatform::pathFrom(const List<Ref<Transform>>& path) const {
    List<Ref<Transform>> rest;
    // The count runs in the path's own order: for markers A B C D and a count of 1, the forward
    // rest is B C D and the inverse one C B A. A count past the end gives an empty list, on which
    // movePlatform stops.
    for (int i = std::max(currentPlatformIndex, 0); i < path.size(); ++i)
        rest.add(path[i]);
    return rest;
}

void waypointPlatform::activetMovementByButton() {
    activateMovementForward = !activateMovementForward;
    // Chosen before the restart for button mode; in the other modes movePlatform overwrites it.
    currentPath = pathFrom(activateMovementForward ? forwardPath : inversePath);
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(activateMovementForward);
    checkMovementRoutine(true);
}

void waypointPlatform::setMirroringPlatformActiveState(bool state) {
    // The follower needs its own `mirrorPlatformMovement` on, or it ignores its leader.
    if (!mirrorPlatformMovement) return;
    mirroringPlatformActive = state;
    currentPlatformPosition = platformTransform->position();
}

void waypointPlatform::disablePlatform() {
    movement.stop();
    // From here on checkMovementRoutine returns before it can start a pass.
    plataformActive = false;
    setAllPlayersParent(nullptr);
    setAllVehiclesParent(nullptr);
    if (const auto collider = object->get<Collider>()) collider->setEnabled(false);
    setEnabled(false);
}

/// Something below sends the platform back to the first marker of its direction.
void waypointPlatform::addObjectDetectedBelow(Ref<SceneObject> objectToCheck) {
    logInfo(fmt::format("{} detected below {}", objectToCheck->path(), object->path()));
    if (objectsDetectedBelowList.contains(objectToCheck)) return;
    // Either a listed tag or a rigid body is enough.
    if (!tagToCheckBelow.contains(objectToCheck->tag()) && !objectToCheck->get<RigidBody>()) return;
    objectsDetectedBelowList.add(objectToCheck);
    // Zeroed before the restart, because the new path is cut at this count.
    currentPlatformIndex = 0;
    checkMovementRoutine(true);
}

/// New markers go one metre ahead of the last, numbered from 1.
void waypointPlatform::addNewWayPoint() {
    const auto marker = createObject(std::to_string(wayPoints.size() + 1), waypointsParent);
    // `platformTransform` may still be unset while authoring, as onCreate is what fills it in.
    const Ref<Transform> mover = platformTransform ? platformTransform : object;
    marker->setPosition(wayPoints.empty() ? mover->position()
                                          : wayPoints.last()->position() + wayPoints.last()->forward());
    wayPoints.add(marker);
}

void waypointPlatform::drawGizmo() const {
    for (int i = 0; i < wayPoints.size(); ++i) {
        if (!wayPoints[i]) continue;
        DebugDraw::sphere(wayPoints[i]->position(), gizmoRadius, Color::yellow);
        // Only a circling platform gets the line from last to first: three markers give 0-1 and
        // 1-2, and 2-0 as well with `moveInCircles`.
        const bool closing = i + 1 == wayPoints.size();
        const int next = closing ? 0 : i + 1;
        if ((!closing || moveInCircles) && wayPoints[next]) DebugDraw::line(wayPoints[i]->position(), wayPoints[next]->position());
    }
    if (currentWaypoint) DebugDraw::sphere(currentWaypoint->position(), gizmoRadius, Color::red);
}

} // namespace game
