// A rail's listing, how it takes and gives back a board, and the travel along its waypoints.

#include "vehicles/hover/hover_board_way_points.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/hover/hover_board_controller.h"

namespace game {

// Catches a driven board at a trigger, carries it along the markers frame by frame and hands it
// back to physics. onTriggerEnter fills in the current board, HUD manager and camera, then
// pickOrReleaseVehicle announces the hold and the movement sequence starts. startIndex and
// travelToward both work on currentVehicle, so it has to be set before the sequence runs. The
// inside flag marks a held board and moving marks a running ride; together they decide which
// trigger events count. A ride that reaches its end releases the board itself, with a push.
COMPONENT(hoverBoardWayPoints,
          FIELDS(wayPoints, wayPointElement, (movementSpeed, "m/s", 0), moveInOneDirection, (extraRotation, "degrees"),
                 (forceAtEnd, "m/s"), (railsOffset, "m"), (extraScale, ""), (triggerRadius, "m", 0), vehicleTag,
                 modifyMovementSpeedEnabled, (maxMovementSpeed, "", 0), (minMovementSpeed, "", 0),
                 (modifyMovementSpeed, "1/s", 0), showGizmo, gizmoLabelColor, (gizmoRadius, "m", 0), useHandleForVertex,
                 (handleRadius, "m", 0), handleGizmoColor, showVertexHandles),
          STATE(inside, i, currentVehicle, currentvehicleCamera, moving, currentVehicleHUDManager,
                currentHoverBoardController, currentVerticalDirection, speedMultiplier, (currentMovementSpeed, "m/s")),
          CODE_ONLY(movement),
          METHODS(addNewWayPoint, addNewWayPointAtIndex, removeWaypoint, renameAllWaypoints, updateComponent,
                  DrawGizmos));

RECORD(hoverBoardWayPoints::wayPointsInfo, FIELDS(Name, wayPoint, direction, trigger, railMesh));

namespace {

/// m from a target at which the board counts as there.
constexpr float arrivalDistance = 0.01f;
/// m beyond the last waypoint, along its marker, where the ride ends.
constexpr float runOut = 2;

} // namespace

// Taking a board.

void hoverBoardWayPoints::onTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> entering = other->object;
    // While a board is held, other entries are ignored, including those the board causes by
    // passing the chain's later triggers.
    if (!entering->hasTag(vehicleTag) || inside) return;
    // A rail without waypoints has nowhere to carry a board, so it leaves it to physics.
    if (wayPoints.empty()) return;
    currentHoverBoardController = entering->get<hoverBoardController>();
    // The tag alone is not enough: a tagged vehicle without a hoverBoardController is left alone.
    if (!currentHoverBoardController) return;
    currentVehicle = entering;
    currentVehicleHUDManager = entering->get<vehicleHUDManager>();
    if (!currentVehicleHUDManager->isVehicleBeingDriven()) return;
    currentvehicleCamera = currentVehicleHUDManager->getVehicleCameraController()->object;
    pickOrReleaseVehicle(true, false);
    restart(movement, moveThroughWayPoints());
}

void hoverBoardWayPoints::onTriggerExit(Ref<Collider> other) {
    // During the ride the board leaves one trigger after another, so an exit releases it only when
    // no travel runs. This release gives no push.
    if (other->object->hasTag("Player") && inside && !moving) pickOrReleaseVehicle(false, false);
}

void hoverBoardWayPoints::pickOrReleaseVehicle(bool state, bool autoRelease) {
    inside = state;
    // A board destroyed on the way gets no messages; its ride simply ends.
    if (currentVehicle) {
        currentVehicle->send("enterOrExitFromWayPoint", state, Receiver::required);
        currentVehicle->send("receiveWayPoints", Ref<hoverBoardWayPoints>(this), Receiver::required);
    }
    if (currentvehicleCamera)
        currentvehicleCamera->send("startOrStopFollowVehiclePosition", !inside, Receiver::required);
    if (state) return;
    // At the end of a ride this stops the very sequence that made the call, so the release must
    // stay the last statement of moveThroughWayPoints.
    movement.stop();
    if (autoRelease && currentHoverBoardController) {
        const Ref<RigidBody> body = currentHoverBoardController->mainRigidbody;
        // Scaling by mass makes the gain in speed the same for every board: 80 kg with forceAtEnd
        // 5 is an impulse of 400, which adds 5 m/s.
        body->addForce(currentVehicle->forward() * body->mass() * forceAtEnd, ForceMode::impulse);
    }
    // Cleared only after the messages and the push, which still need the board.
    currentVehicle = nullptr;
    currentvehicleCamera = nullptr;
}

// The ride.

int hoverBoardWayPoints::startIndex() const {
    const Vec3 board = currentVehicle->position();
    int nearest = 0;
    for (int k = 1; k < wayPoints.size(); ++k) {
        const float nearestDistance = distance(wayPoints[nearest].wayPoint->position(), board);
        // The strict comparison keeps the earlier waypoint when two are equally near.
        if (distance(wayPoints[k].wayPoint->position(), board) < nearestDistance) nearest = k;
    }
    const wayPointsInfo& closest = wayPoints[nearest];
    // A positive dot product means the board is ahead of the waypoint in the direction of travel.
    // Past the last of three waypoints the result is 3, one beyond the list; the path is then
    // empty and the ride ends at once.
    const Vec3 away = (board - closest.wayPoint->position()).normalized();
    // Already past the nearest one: the ride starts at the next.
    return dot(away, closest.direction->forward()) > 0 ? nearest + 1 : nearest;
}

Sequence hoverBoardWayPoints::moveThroughWayPoints() {
    moving = true;
    const int start = startIndex();
    List<Ref<Transform>> path;
    // The markers are collected up front, so changes to the list during a ride do not alter its
    // path.
    for (int k = start; k < wayPoints.size(); ++k)
        path.add(wayPoints[k].direction);
    const auto orientationAt = [&](Ref<Transform> marker) {
        // For a level board the up vector is (0, 1, 0), so an extraRotation of 90 adds 90 degrees
        // to the marker's y angle.
        return Quat::euler(marker->eulerAngles() + currentVehicle->up() * extraRotation);
    };
    // The first leg uses the marker before the start, which points along the stretch the board is
    // on. With start 0 there is none, so marker 0 serves; with start past the end, the last marker
    // does.
    Quat goal = orientationAt(wayPoints[std::max(start - 1, 0)].direction);

    for (int k = 0; k < path.size(); ++k) {
        const Ref<Transform> marker = path[k];
        const bool last = k == path.size() - 1;
        const Vec3 target = marker->position() + (last ? marker->forward() * runOut : Vec3::zero);
        // The board is tested again after every frame, since it may be destroyed while the
        // sequence waits.
        while (currentVehicle && distance(currentVehicle->position(), target) > arrivalDistance) {
            travelToward(target, goal);
            co_await nextFrame();
        }
        if (!currentVehicle) break;
        // Set on arrival, so the board turns to a marker's direction while leaving it, not while
        // approaching it.
        goal = orientationAt(marker);
    }
    moving = false;
    // The push is asked for only if the board still exists.
    pickOrReleaseVehicle(false, static_cast<bool>(currentVehicle));
}

void hoverBoardWayPoints::travelToward(Vec3 target, Quat goal) {
    const float dt = Clock::frameTime();
    if (modifyMovementSpeedEnabled) {
        currentVerticalDirection = currentHoverBoardController->verticalAxis;
        const float wanted = currentVerticalDirection > 0   ? maxMovementSpeed
                             : currentVerticalDirection < 0 ? minMovementSpeed
                                                            : 1;
        // Eases toward the wanted multiplier: at 0.02 s a frame and a rate of 5, a tenth of the
        // gap closes, so 1 moves to 1.1 on the way to 2.
        speedMultiplier = lerp(speedMultiplier, wanted, dt * modifyMovementSpeed);
    }
    currentMovementSpeed = speedMultiplier * movementSpeed;
    // The same number serves as metres for the position and as a fraction for the rotation: at 10
    // m/s and 0.02 s the board moves 0.2 m and closes a fifth of the remaining turn.
    const float step = dt * currentMovementSpeed;
    currentVehicle->setPosition(moveToward(currentVehicle->position(), target, step));
    currentVehicle->setRotation(slerp(currentVehicle->rotation(), goal, step));
    if (currentvehicleCamera)
        currentvehicleCamera->setPosition(moveToward(currentvehicleCamera->position(), target, step));
}

} // namespace game
