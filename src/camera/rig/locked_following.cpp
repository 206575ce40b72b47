// How a locked camera's pivot follows the player.

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/collider.h"

namespace game {
namespace {

/// The roll of the frame of movement. `tilt` and `toRight` are the angles from the normal to world up and right.
float frameRollFor(float tilt, float toRight) {
    // A tilt of 30 gives -30.
    if (tilt > 0 && tilt < 85) return -tilt;
    if (tilt > 90 && tilt < 175) return 90 - toRight;
    if (tilt > 175) return 0;
    if (tilt < -90) return tilt + 90;
    // What is left includes the upright 0, which gives 0, and a lean the other way: -30 gives 30.
    return std::abs(tilt);
}

/// The roll of the plane in which the player aims.
float viewRollFor(float tilt) { return tilt > 0 && tilt < 175 && tilt != 85 ? -tilt : std::abs(tilt); }

} // namespace

// The limits that a limit zone gives the pivot, around the zone's centre.
// lockedView::FollowSettings of the locked cameras.
CONCERN(cameraAxis,
        FIELDS(followPlayerPosition, followPlayerPositionSmoothly, followPlayerPositionSpeed,
               useLerpToFollowPlayerPosition, useSeparatedVerticalHorizontalSpeed, verticalFollowPlayerPositionSpeed,
               horizontalFollowPlayerPositionSpeed, useBoundToFollowPlayer, (heightBoundTop, "m", 0),
               (widthBoundRight, "m", 0), (widthBoundLeft, "m", 0), (depthBoundFront, "m", 0),
               (depthBoundBackward, "m", 0), boundOffset, useWaypoints, useRaycastToPlaceWaypoints,
               waypointCameraRotationSpeed, useNextWaypointDirection, waypointList, waypointParentTransform,
               useHorizontalOffsetOnFaceSide, horizontalOffsetOnFaceSide, inputToleranceOnFaceSide,
               horizontalOffsetOnFaceSideSpeed, useHorizontalOffsetOnFaceSideOnMoving,
               horizontalOffsetOnFaceSideOnMoving, inputToleranceOnFaceSideOnMoving,
               horizontalOffsetOnFaceSideOnMovingSpeed, use2_5dVerticalOffsetOnMove, verticalTopOffsetOnMove,
               verticalBottomOffsetOnMove, verticalOffsetOnMoveSpeed));

CONCERN(playerCamera,
        STATE(useCameraLimit, currentCameraLimitPosition, useWidthLimit, (widthLimitRight, "m"), (widthLimitLeft, "m"),
              useHeightLimit, (heightLimitUpper, "m"), (heightLimitLower, "m"), useDepthLimit, (depthLimitFront, "m"),
              (depthLimitBackward, "m")),
        METHODS(followPlayerPositionOnLockedCamera, calcultateClosestWaypoint, assignOriginAndTarget,
                setNewCameraForwardPosition, setLockedMainCameraTransformRotation,
                setLockedCameraAxisPositionOnGravityChange, setPlayerAndCameraParent));

void playerCamera::followPlayerPositionOnLockedCamera(float deltaTimeToUse) {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    if (!view.followPlayerPosition) return;

    // An empty list falls back to plain following, because `calcultateClosestWaypoint` reads the
    // first waypoint without asking whether there is one.
    const bool onRail = view.useWaypoints && !view.waypointList.empty();
    const Vec3 target = onRail ? walkWaypoints(deltaTimeToUse) : getPositionToLimit(true);
    const Vec3 position = view.followPlayerPositionSmoothly ? smoothedPivotPosition(target, deltaTimeToUse) : target;
    // Pivot and movement frame are kept at the same place, so that both turn about one point.
    lockedCameraPivot->setPosition(position);
    lockedMainCameraTransform->setPosition(position);

    if (onRail) return;
    // At a limit the pivot stays behind, but aiming must go on from the player.
    lookCameraParent->setPosition(useCameraLimit ? targetToFollow->position() : position);
}

Vec3 playerCamera::smoothedPivotPosition(Vec3 target, float deltaTime) {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    Vec3 position = lockedCameraPivot->position();
    // Despite the setting's name this goes at a steady speed. `smoothDamp` below takes the same
    // setting as its smoothing time, so there a larger value follows more slowly.
    if (view.useLerpToFollowPlayerPosition)
        return moveToward(position, target, view.followPlayerPositionSpeed * deltaTime);
    if (!view.useSeparatedVerticalHorizontalSpeed)
        return smoothDamp(position, target, lockedCameraFollowPlayerPositionVelocity, view.followPlayerPositionSpeed,
                          Clock::frameTime());

    // These two values carry on from their own last result, not from the pivot. Moving the pivot
    // by other means doesn't move them, and the next call would pull it back toward them.
    newVerticalPosition = smoothDamp(newVerticalPosition, target.y, newVerticalPositionVelocity,
                                     view.verticalFollowPlayerPositionSpeed, Clock::frameTime());
    newHorizontalPosition = smoothDamp(newHorizontalPosition, target[alongLine()], newHorizontalPositionVelocity,
                                       view.horizontalFollowPlayerPositionSpeed, Clock::frameTime());
    // The coordinate across the line stays what it was, so the pivot keeps its depth in a side
    // view.
    position[alongLine()] = newHorizontalPosition;
    return position.withY(newVerticalPosition);
}

Vec3 playerCamera::walkWaypoints(float deltaTime) {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    chooseWaypoints();

    const Vec3 ahead = targetWaypoint->position();
    const Vec3 direction =
        view.useNextWaypointDirection ? (ahead - originWaypoint->position()).normalized() : targetWaypoint->forward();
    // A zero direction gives no heading to look along, so the pivot keeps its rotation.
    if (direction != Vec3::zero)
        lockedCameraPivot->setRotation(
            slerp(lockedCameraPivot->rotation(), Quat::look(direction), view.waypointCameraRotationSpeed * deltaTime));
    lockedMainCameraTransform->setRotation(lockedCameraPivot->rotation());

    const Vec3 player = playerControllerSceneObject->position();
    // Happens at an end of the rail, where the closest waypoint is its own neighbour; there is no
    // stretch to walk, so the pivot goes to the player.
    if (targetWaypoint == originWaypoint) return player;
    const Vec3 beside = player + lockedCameraPivot->right() * object->pointToLocal(player).x;
    // Goes back from the waypoint ahead by the level distance to the player. With the waypoint at
    // z 20, the direction along z and `beside` at z 14, the pivot comes to z 14. Differences in
    // height are left out, or a jump would push it back along the rail.
    return ahead - direction * (ahead - beside).withY(0).length();
}

/// Finds the stretch of the rail that the player is on.
void playerCamera::chooseWaypoints() {
    // The first call on a rail. The flag has to be cleared again before another rail is walked, or
    // the old waypoints stay in use.
    if (!std::exchange(checkClosestWaypooints, true)) {
        calcultateClosestWaypoint();
        originWaypoint = waypointBackward;
        targetWaypoint = waypointForward;
    }

    const Vec3 player = playerControllerSceneObject->position();
    const Vec3 facing = playerControllerSceneObject->forward();
    // True when the player faces from the closest waypoint toward the one after it. At the last
    // waypoint the two are the same, the product is 0 and he counts as going backward.
    const bool forward = dot(facing, closestWaypoint->position() - waypointForward->position()) < 0;
    if (std::exchange(movingForwardClosestWaypoint, forward) != forward) calcultateClosestWaypoint();

    // Passed means lying behind the player as he faces now, so turning round changes the answer
    // without a step.
    const auto hasPassed = [&](Ref<Transform> waypoint) { return dot(facing, player - waypoint->position()) > 0; };
    const auto pivotDistance = [&](Ref<Transform> to) {
        return distance(lockedCameraPivot->position(), to->position());
    };
    const Ref<Transform> nextWaypoint = forward ? waypointForward : waypointBackward;
    // Being near is not enough, or the stretch would switch while the waypoint is still ahead. The
    // closest waypoint is found again first, because `assignOriginAndTarget` builds the stretch
    // from it and its neighbours.
    if (pivotDistance(nextWaypoint) < 5 && hasPassed(nextWaypoint)) {
        calcultateClosestWaypoint();
        assignOriginAndTarget();
    }
    if (pivotDistance(closestWaypoint) < 1 && hasPassed(originWaypoint)) assignOriginAndTarget();
}

void playerCamera::calcultateClosestWaypoint() {
    const List<Ref<Transform>>& rail = currentLockedCameraAxisInfo->waypointList;
    const auto distanceTo = [&](int index) { return distance(object->position(), rail[index]->position()); };
    closestWaypointIndex = 0;
    // Measured from the camera rig, not from the pivot. Of two waypoints equally far, the earlier
    // one wins.
    for (int i = 1; i < rail.size(); ++i)
        if (distanceTo(i) < distanceTo(closestWaypointIndex)) closestWaypointIndex = i;

    closestWaypoint = rail[closestWaypointIndex];
    // The neighbours stop at the ends of the list: with four waypoints and the last one closest,
    // the one forward is that last one again.
    waypointForward = rail[std::min(closestWaypointIndex + 1, rail.size() - 1)];
    waypointBackward = rail[std::max(closestWaypointIndex - 1, 0)];
    debugPrint(
        fmt::format("waypoint {} is closest, at {:.1f} m", closestWaypointIndex, distanceTo(closestWaypointIndex)));
}

void playerCamera::assignOriginAndTarget() {
    // Either way the pair runs in the order of the list, so the direction from origin to target
    // doesn't turn round when the player does.
    originWaypoint = movingForwardClosestWaypoint ? closestWaypoint : waypointBackward;
    targetWaypoint = movingForwardClosestWaypoint ? waypointForward : closestWaypoint;
}

Vec3 playerCamera::getPositionToLimit(bool calculateOnRunTime) {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    Vec3 position = object->position();
    if (!calculateOnRunTime) {
        // Called to place the focus area afresh around the player; the position it gives is not
        // used here.
        calculateBoundPosition(false);
        return withinLimits(position);
    }

    // The order matters: the focus area replaces the position, so the offsets come after it, and
    // the limits come last so that no offset carries the pivot past them.
    if (view.useBoundToFollowPlayer) position = calculateBoundPosition(true);
    if (using2_5ViewActive || useTopDownView) position += faceSideOffset();
    if (using2_5ViewActive && view.use2_5dVerticalOffsetOnMove) position += verticalInputOffset();
    return withinLimits(position);
}

Vec3 playerCamera::calculateBoundPosition(bool calculateOnRunTime) {
    const Bounds body = mainCollider->bounds();
    // Later calls move this same area along, so a call with false has to come before the first one
    // with true.
    if (!calculateOnRunTime) focusArea = FocusArea::around(body, *currentLockedCameraAxisInfo);
    focusArea.update(body);
    focusTargetPosition = focusArea.centre + currentLockedCameraAxisInfo->boundOffset;
    return focusTargetPosition;
}

Vec3 playerCamera::faceSideOffset() {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    const auto moves = [&](float tolerance) {
        return using2_5ViewActive ? playerControllerManager->isPlayerMovingHorizontal(tolerance)
                                  : playerControllerManager->isPlayerMoving(tolerance);
    };
    Vec3 side = playerControllerSceneObject->forward();
    if (using2_5ViewActive) {
        // In a side view the facing is reduced to one of the line's two directions, so that a
        // player halfway through a turn doesn't push the pivot out of the plane.
        const float angle = angleBetween(side, lockedCameraPivot->directionToWorld(lineDirection()));
        const bool facesAhead = moveInXAxisOn2_5d ? angle < 90 : angle <= 90;
        side = facesAhead ? lineDirection() : -lineDirection();
    }

    const bool standing = view.useHorizontalOffsetOnFaceSide && !moves(view.inputToleranceOnFaceSide);
    const bool moving = view.useHorizontalOffsetOnFaceSideOnMoving && moves(view.inputToleranceOnFaceSideOnMoving);
    // Both offsets are eased in each call, toward zero when their condition fails, so one fades
    // out while the other fades in. The member that ends in `Speed` holds the velocity between
    // frames; the setting of the same name in the view is the smoothing value.
    horizontalOffsetOnSide =
        smoothDamp(horizontalOffsetOnSide, side * (standing ? view.horizontalOffsetOnFaceSide : 0),
                   horizontalOffsetOnFaceSideSpeed, view.horizontalOffsetOnFaceSideSpeed, Clock::frameTime());
    horizontalOffsetOnSideOnMoving = smoothDamp(
        horizontalOffsetOnSideOnMoving, side * (moving ? view.horizontalOffsetOnFaceSideOnMoving : 0),
        horizontalOffsetOnFaceSideOnMovingSpeed, view.horizontalOffsetOnFaceSideOnMovingSpeed, Clock::frameTime());
    return horizontalOffsetOnSide + horizontalOffsetOnSideOnMoving;
}

Vec3 playerCamera::verticalInputOffset() {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    const float input = playerControllerManager->rawAxisValues.y;
    // The bottom offset is given as a positive number: 2 moves the pivot 2 down. Without input the
    // offset eases back to zero.
    const float height = input > 0 ? view.verticalTopOffsetOnMove : input < 0 ? -view.verticalBottomOffsetOnMove : 0;
    verticalOffsetOnMove = smoothDamp(verticalOffsetOnMove, Vec3::up * height, verticalOffsetOnMoveSpeed,
                                      view.verticalOffsetOnMoveSpeed, Clock::frameTime());
    return verticalOffsetOnMove;
}

Vec3 playerCamera::withinLimits(Vec3 position) const {
    if (!useCameraLimit) return position;
    const auto limit = [&](int coordinate, float below, float above, float cameraOffset) {
        // The pivot's range is moved by the axis's offset, so that the axis ends up inside the
        // limits. With the centre at 10 and an offset of 3, the middle is 7; 2 below and 4 above
        // let the pivot go from 5 to 11, and the axis from 8 to 14.
        const float middle = currentCameraLimitPosition[coordinate] - cameraOffset;
        position[coordinate] = clamp(position[coordinate], middle - below, middle + above);
    };
    const bool alongX = currentLockedCameraAxisInfo->moveInXAxisOn2_5d;
    const Vec3 axis = lockedCameraAxis->localPosition();
    if (useHeightLimit) limit(1, heightLimitLower, heightLimitUpper, axis.y);
    // Width runs along the line of movement and depth across it, so the two swap x and z with the
    // view.
    if (useWidthLimit) limit(alongX ? 0 : 2, widthLimitLeft, widthLimitRight, alongX ? axis.x : 0);
    if (useDepthLimit) limit(alongX ? 2 : 0, depthLimitBackward, depthLimitFront, 0);
    return position;
}

void playerCamera::setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, float newWidthLimitRight,
                                  float newWidthLimitLeft, bool useHeightLimitValue, float newHeightLimitUpper,
                                  float newHeightLimitLower, Vec3 newCameraLimitPosition, bool depthLimitEnabled,
                                  float newDepthLimitFront, float newDepthLimitBackward) {
    // The values are stored even when their switch is off, and they take hold the next time a
    // position is limited.
    useCameraLimit = useCameraLimitValue;
    currentCameraLimitPosition = newCameraLimitPosition;
    useWidthLimit = useWidthLimitValue;
    widthLimitRight = newWidthLimitRight;
    widthLimitLeft = newWidthLimitLeft;
    useHeightLimit = useHeightLimitValue;
    heightLimitUpper = newHeightLimitUpper;
    heightLimitLower = newHeightLimitLower;
    useDepthLimit = depthLimitEnabled;
    depthLimitFront = newDepthLimitFront;
    depthLimitBackward = newDepthLimitBackward;
}

void playerCamera::setNewCameraForwardPosition(float newCameraForwardPosition) {
    if (!previousLockedCameraAxisInfo) return;
    // Taken off first so that moving the axis doesn't drag the camera along; it then makes its own
    // way from where it was.
    mainCamera->object->setParent(nullptr);
    Vec3 position = lockedCameraAxis->localPosition();
    position[acrossLine()] = newCameraForwardPosition;
    lockedCameraAxis->setLocalPosition(position);
    // `panLockedCamera` starts from this position, so without the change it would draw the axis
    // back to its old distance.
    currentLockedCameraAxisInfo->originalCameraAxisLocalPosition[acrossLine()] = newCameraForwardPosition;
    mainCamera->object->setParent(lockedCameraPosition);
    moveCameraOntoParent(true, true);
}

void playerCamera::setLockedMainCameraTransformRotation(Vec3 normal) {
    if (isCameraTypeFree()) return;
    const Vec3 across = moveInXAxisOn2_5d ? Vec3::forward : Vec3::right;
    const float tilt = signedAngle(normal, Vec3::up, across);
    const float frameRoll = frameRollFor(tilt, signedAngle(normal, Vec3::right, across));
    // The roll alone is replaced; the heading that a locked camera gave the frame stays.
    lockedMainCameraTransform->setEulerAngles(lockedMainCameraTransform->eulerAngles().withZ(frameRoll));
    lookCameraParent->setLocalEulerAngles({0, 0, viewRollFor(tilt)});

    // The camera stays upright, but goes to where it would be if the pivot had turned with the player.
    const Vec3 angles = Quat::look(across, normal).eulerAngles();
    const Quat turned = moveInXAxisOn2_5d ? Quat::euler(0, 0, angles.z) : Quat::euler(angles.x, 0, 0);
    const Vec3 designed = currentLockedCameraAxisInfo->originalCameraAxisLocalPosition;
    // `auxLockedCameraAxis` serves to turn a world position into a local one, which is what the
    // glide needs.
    auxLockedCameraAxis->setPosition(lockedCameraPivot->position() + turned * designed);
    Vec3 position = auxLockedCameraAxis->localPosition();
    // Keeps the camera's distance from the plane as it was set up, whatever the turn did to it.
    position[acrossLine()] = designed[acrossLine()];
    setLockedCameraAxisPositionOnGravityChange(position);
}

void playerCamera::setLockedCameraAxisPositionOnGravityChange(Vec3 newPosition) {
    // A glide still under way gives way to the new one, or two would pull the axis to different
    // places.
    restart(adjustLockedCameraAxisPositionOnGravityChangeRoutine, glideLockedAxis(newPosition));
}

Sequence playerCamera::glideLockedAxis(Vec3 target) {
    for (float t = 0; t < 1;) {
        t += getCurrentDeltaTime() * currentLockedCameraAxisInfo->cameraTransitionSpeed;
        // Starts from the present position in each frame while `t` grows, so the glide closes
        // faster than a straight blend. At a transition speed of 2 it lasts about half a second.
        lockedCameraAxis->setLocalPosition(lerp(lockedCameraAxis->localPosition(), target, t));
        co_await nextFrame();
    }
}

void playerCamera::setPlayerAndCameraParent(Ref<Transform> newParent) {
    // Straightened up when they get off onto level ground. With another gravity normal the lean is
    // wanted and stays.
    const bool upright = !newParent && (!gravityManager || gravityManager->getCurrentNormal() == Vec3::up);
    for (Ref<Transform> rider : {playerControllerSceneObject, object}) {
        rider->setParent(newParent);
        // The tilt taken over from the old parent goes, but the heading stays.
        if (upright) rider->setEulerAngles({0, rider->eulerAngles().y, 0});
    }
    // The pivot gets off even when its camera has been left meanwhile.
    const bool follows = !isCameraTypeFree() && currentLockedCameraAxisInfo->followPlayerPosition;
    if (lockedCameraPivot) lockedCameraPivot->setParent(newParent && follows ? newParent : lockedCameraElementsParent);
}

} // namespace game
