// A locked camera cannot be aimed, so the look input moves a point in the world or a cursor on the screen.

#include "camera/rig/limits.h"
#include "camera/rig/player_camera.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

// Turns the look input into `pointTargetPosition`, the point aimed at, in one of three ways that
// `updateLockedAiming` chooses between. The side view and the top-down view push
// `lookCameraDirection` about within limits and then place the cursor over it, while the third way
// moves the cursor first and casts a ray through it. `setLookDirection` tells that an aim has been
// set up: the start steps set it and `stopLockedAiming` clears it. Until
// `setCurrentLockedCameraCursor` has given a cursor, aiming does nothing.
constexpr float settlingTime = 0.01f; // Seconds of aiming before the look point is set up.

Vec2 screenSize() { return {float(appSettings().screenWidth), float(appSettings().screenHeight)}; }

/// One of `count` directions, as (ahead, vertical), each 0 or ±1. A positive `angle` is below the line.
Vec2 snappedDirection(int count, float angle) {
    const float size = std::abs(angle);
    const Vec2 ahead{1, 0};
    const Vec2 upright{0, -sign(angle)};
    switch (count) {
    case 2: return ahead;
    // 45 degrees and steeper counts as upright: an angle of -50 gives {0, 1}, straight up.
    case 4: return size >= 45 ? upright : ahead;
    // An angle of 45 gives {1, -1}, ahead and down. The sum is not brought to unit length, since
    // `snapLookPoint` uses the parts to pick limits, not as a distance.
    case 8: return size < 30 ? ahead : size > 30 && size < 60 ? ahead + upright : upright;
    // Zero makes `snapLookPoint` put its point at 0 along the line and at height 0.
    default: return Vec2::zero;
    }
}

} // namespace

// rig::LockedAimSettings; what the active view sets, and where the aim points.
// lockedView::CursorAimSettings of the locked cameras.
CONCERN(cameraAxis, FIELDS(extraTopDownYRotation, use8DiagonalAim, checkPossibleTargetsBelowCursor,
                           moveCameraCursorSpeed, useAimAssist, lookOnlyIfTargetOnScreen, lookOnlyIfTargetVisible));

CONCERN(playerCamera,
        FIELDS(lookCameraParent, lookCameraPivot, lookCameraDirection, clampAimDirectionTransform,
               lookDirectionTransform, (minDistanceToCenterClampAim, "m", 0)),
        STATE(using2_5ViewActive, moveInXAxisOn2_5d, originalLockedCameraPivotPosition, clampAimDirections,
              (numberOfAimDirections, "", 1), useTopDownView, currentLockedCameraCursor, pointTargetPosition),
        METHODS(setCurrentLockedCameraCursor, setClampAimDirectionsState, movePlayerToDefaultHorizontalValue2_5d));

void playerCamera::setCurrentLockedCameraCursor(Ref<Widget> currentCursor) {
    if (currentCursor) {
        currentLockedCameraCursorSize = currentCursor->size();
        // Upper limits for the cursor's centre. With the cursor's size as the lower limit, the
        // centre stays a whole cursor away from the edges: on a screen 1920 wide, a cursor of 50
        // goes from 50 to 1870. They hold for the screen size at the time the cursor is set.
        horizontaLimit = screenSize().x - currentLockedCameraCursorSize.x;
        verticalLimit = screenSize().y - currentLockedCameraCursorSize.y;
    } else if (currentLockedCameraCursor) {
        currentLockedCameraCursor->setOffset(Vec2::zero);
    }
    currentLockedCameraCursor = currentCursor;
}

Vec2 playerCamera::getIconPosition(Vec3 worldObjectPosition) const {
    // The viewport runs from 0 to 1, and the offset counts from the middle of the canvas. With a
    // canvas 800 wide and its half 400, a viewport x of 0.75 gives 600 - 400 = 200.
    return scaled(mainCamera->worldToViewport(worldObjectPosition).xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta;
}

void playerCamera::placeIcon(Ref<Widget> icon, Vec3 worldPosition) const {
    if (usingScreenSpaceCamera)
        icon->setOffset(getIconPosition(worldPosition));
    else
        icon->object->setPosition(mainCamera->worldToScreen(worldPosition).withZ(0));
}

Vec2 playerCamera::cursorOnScreen() const { return currentLockedCameraCursor->screenRect().center(); }

void playerCamera::putCursorOnScreen(Vec2 point) {
    // The conversion may give nothing, and then the cursor stays where it was.
    if (const auto position = currentLockedCameraCursor->screenToWorld(point))
        currentLockedCameraCursor->object->setPosition(*position);
}

void playerCamera::updateLockedAiming(Vec2 input) {
    // Runs in each frame without aiming, so `stopLockedAiming` has to bear being called again and
    // again.
    if (!playerAiming) {
        stopLockedAiming();
        return;
    }
    if (!currentLockedCameraCursor) return;

    input *= currentLockedCameraAxisInfo->moveCameraCursorSpeed;
    // Holds back the two ways that move a point in the world; the screen cursor starts at once.
    const bool settled = Clock::now() > lastTimeAiming + settlingTime;
    if (!using2_5ViewActive && !useTopDownView)
        aimWithScreenCursor(input);
    else if (settled && using2_5ViewActive)
        aimInSideView(input);
    else if (settled)
        aimTopDown(input);
}

void playerCamera::stopLockedAiming() {
    // `setLookDirection` is still set in the first call after aiming, which is how the steps here
    // run once per aim. It must therefore be cleared last. In free floating mode the side view
    // goes on turning with the player.
    if (using2_5ViewActive && (setLookDirection || freeFloatingModeOn)) faceAsPlayer();
    if (setLookDirection && using2_5ViewActive) lookCameraDirection->setLocalPosition(Vec3::zero);
    // The height stays, because the top-down view moves the look point on a level plane and takes
    // over whatever height it finds.
    if (setLookDirection && useTopDownView)
        lookCameraDirection->setLocalPosition({0, lookCameraDirection->localPosition().y, 0});
    currentCameraMovementPosition = Vec3::zero;
    setLookDirection = false;
}

void playerCamera::faceAsPlayer() { object->setRotation(playerControllerSceneObject->rotation()); }

void playerCamera::levelPivot() {
    // The stored angle and the pivot's rotation are cleared together so that they keep agreeing.
    lookAngle = Vec2::zero;
    pivotCameraTransform->setLocalRotation(Quat::identity);
}

void playerCamera::aimInSideView(Vec2 input) {
    if (!setLookDirection) startSideViewAim();

    if (targetToLook) {
        putLookPointOnTarget();
    } else {
        currentCameraMovementPosition = lineDirection() * input.x + Vec3::up * input.y;
        lookCameraDirection->moveBy(currentCameraMovementPosition);
    }
    const bool snapping = clampAimDirections && !targetToLook;
    // Reads the look point but writes to `clampAimDirectionTransform`. The look point itself moves
    // on freely, so small inputs add up until the next direction is reached.
    if (snapping) snapLookPoint();

    Vec3 point = lookCameraDirection->localPosition();
    // Clamped for a target too, so one outside the limits is aimed at from the edge. The
    // coordinate across the line is left alone.
    point.y = clampTo(point.y, moveCameraLimitsY2_5d);
    point[alongLine()] = clampTo(point[alongLine()], moveCameraLimitsX2_5d);
    lookCameraDirection->setLocalPosition(point);

    pointTargetPosition = (snapping ? clampAimDirectionTransform : lookCameraDirection)->position();
    placeIcon(currentLockedCameraCursor, pointTargetPosition);

    const Vec3 angles =
        getLookDirectionTransformRotationValue(lookCameraDirection->position() - lookDirectionTransform->position());
    // Closes a share of the remaining turn per frame: at 0.02 s a frame, a tenth of it.
    lookDirectionTransform->setLocalRotation(
        lerp(lookDirectionTransform->localRotation(), Quat::euler(angles), Clock::frameTime() * 5));
}

void playerCamera::startSideViewAim() {
    // Copied first, as the starting point below is taken from them.
    moveCameraLimitsX2_5d = currentLockedCameraAxisInfo->moveCameraLimitsX2_5d;
    moveCameraLimitsY2_5d = currentLockedCameraAxisInfo->moveCameraLimitsY2_5d;
    if (targetToLook) {
        putLookPointOnTarget();
    } else {
        const bool ahead =
            dot(playerControllerSceneObject->forward(), lookCameraPivot->directionToWorld(lineDirection())) > 0;
        Vec3 point = lookCameraDirection->localPosition().withY(0);
        // The point starts at the limit on the side the player faces: with limits (-4, 6), at 6
        // when he looks ahead along the line and at -4 otherwise.
        point[alongLine()] = ahead ? moveCameraLimitsX2_5d.y : moveCameraLimitsX2_5d.x;
        lookCameraDirection->setLocalPosition(point);
    }

    setLookDirection = true;
    levelPivot();
    // Must come before the next line, which reads the forward direction that this sets. The
    // rotation is set outright there, so that an aim doesn't begin with a swing.
    faceAsPlayer();
    lookDirectionTransform->setLocalEulerAngles(getLookDirectionTransformRotationValue(object->forward()));
    clampAimDirectionTransform->setLocalPosition(lookCameraDirection->localPosition());
}

void playerCamera::putLookPointOnTarget() {
    Vec3 point = targetToLook->position();
    // Keeps the look point in the plane of the side view, however far the target stands in front
    // of it or behind it.
    point[acrossLine()] = lookCameraDirection->position()[acrossLine()];
    lookCameraDirection->setPosition(point);
}

void playerCamera::snapLookPoint() {
    const Vec3 line = lookCameraPivot->directionToWorld(lineDirection());
    const Vec3 across = moveInXAxisOn2_5d ? lookCameraPivot->forward() : -lookCameraPivot->right();
    // Both the line and the axis are flipped by `side` below, so a positive angle means below the
    // line whichever way the look direction faces.
    const float side = dot(lookDirectionTransform->forward(), line) > 0 ? 1 : -1;
    const Vec3 toPoint = lookCameraDirection->position() - lookDirectionTransform->position();

    Vec3 point = lookCameraDirection->localPosition();
    // So near the centre a tiny push would swing the angle widely, so it counts as straight ahead.
    const bool nearCenter = point.length() < minDistanceToCenterClampAim;
    const Vec2 direction =
        snappedDirection(numberOfAimDirections, nearCenter ? 0 : signedAngle(toPoint, line * side, across * side));
    // The direction picks limits instead of a length: {1, 1} with limits (-4, 6) along and (-2, 3)
    // up gives 6 and 3. A diagonal thus points to a corner of the limits, not to exactly 45
    // degrees.
    point[alongLine()] = direction.x * (side > 0 ? moveCameraLimitsX2_5d.y : moveCameraLimitsX2_5d.x);
    point.y = direction.y > 0 ? moveCameraLimitsY2_5d.y : direction.y < 0 ? moveCameraLimitsY2_5d.x : 0;
    clampAimDirectionTransform->setLocalPosition(point);
}

Vec3 playerCamera::getLookDirectionTransformRotationValue(Vec3 forwardDirection) const {
    const bool ahead = dot(forwardDirection, lookCameraDirection->directionToWorld(lineDirection())) >= 0;
    const float yaw = moveInXAxisOn2_5d ? 90 : 0;
    // Gives 90 or -90 where the line runs along x, and 0 or -180 otherwise. A direction square to
    // the line counts as ahead.
    return {0, ahead ? yaw : yaw - 180, 0};
}

void playerCamera::aimTopDown(Vec2 input) {
    // First, or the turn would carry the look point away from where it starts.
    lookCameraParent->setLocalRotation(lockedCameraAxis->localRotation());
    if (!setLookDirection) startTopDownAim();

    if (targetToLook) {
        lookCameraDirection->setPosition(targetToLook->position().withY(lookCameraDirection->position().y));
    } else {
        currentCameraMovementPosition = {input.x, 0, input.y};
        lookCameraDirection->moveLocally(currentCameraMovementPosition);
    }
    const Vec3 point = lookCameraDirection->localPosition();
    lookCameraDirection->setLocalPosition(
        {clampTo(point.x, moveCameraLimitsXTopDown), point.y, clampTo(point.z, moveCameraLimitsYTopDown)});

    pointTargetPosition = lookCameraDirection->position();
    // The cursor has to be in place before `aimAtTargetBelowCursor`, which casts its ray through
    // it and may replace the point set above.
    placeIcon(currentLockedCameraCursor, pointTargetPosition);
    if (currentLockedCameraAxisInfo->checkPossibleTargetsBelowCursor) aimAtTargetBelowCursor();
}

void playerCamera::startTopDownAim() {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    moveCameraLimitsXTopDown = view.moveCameraLimitsXTopDown;
    moveCameraLimitsYTopDown = view.moveCameraLimitsYTopDown;
    setLookDirection = true;
    faceAsPlayer();

    if (!view.use8DiagonalAim) {
        const Vec3 ahead = playerControllerSceneObject->position() + playerControllerSceneObject->forward() * 4;
        lookCameraDirection->setPosition(ahead.withY(lookCameraDirection->position().y));
        return;
    }
    const float yaw = deltaAngle(0, playerControllerSceneObject->eulerAngles().y + view.extraTopDownYRotation);
    const float size = std::abs(yaw);
    const float side = yaw > 0 ? moveCameraLimitsXTopDown.y : moveCameraLimitsXTopDown.x;
    // Picks one of eight directions from the heading. With limits of (-4, 4) and (-3, 3), a yaw of
    // 10 gives (0, 3), 30 gives (4, 3) and 90 gives (4, 0); the look point then starts at half of
    // that.
    const float x = size > 22.5f && size < 157.5f ? side : 0;
    const float z = size < 45 ? moveCameraLimitsYTopDown.y : size > 135 ? moveCameraLimitsYTopDown.x : 0;
    if (size != 45 && size != 135) currentCameraMovementPosition = {x, 0, z};
    lookCameraDirection->setLocalPosition(
        (currentCameraMovementPosition / 2).withY(lookCameraDirection->localPosition().y));
}

void playerCamera::aimAtTargetBelowCursor() {
    const Ref<SceneObject> currentDetectedSurface =
        Physics::castRay(mainCamera->screenToRay(cursorOnScreen()), infinity, layerToLook).object;
    // The place to shoot is looked up when the surface under the cursor changes, and kept in
    // between. With nothing under the cursor it is cleared, and the point from `aimTopDown`
    // stands.
    if (std::exchange(currentTargetDetected, currentDetectedSurface) != currentDetectedSurface)
        currentTargetToAim = currentDetectedSurface ? applyDamage::getPlaceToShoot(currentDetectedSurface) : nullptr;
    if (currentTargetToAim) pointTargetPosition = currentTargetToAim->position();
}

void playerCamera::aimWithScreenCursor(Vec2 input) {
    Vec2 point = cursorOnScreen();
    if (playerNavMeshEnabled && cameraCanBeUsed) {
        // Here the pointer gives the place outright, so the look input goes unused. A touch counts
        // in the frame it begins; otherwise the cursor stays put on a touch platform.
        if (!touchPlatform) point = Input::mousePosition();
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::began) point = touch.position;
    } else {
        // True in the first frame of an aim. With a target to look at, the cursor starts from
        // where it already is.
        if (!std::exchange(setLookDirection, true)) {
            faceAsPlayer();
            levelPivot();
            if (!targetToLook) point = screenCursorStart();
        }
        point += input;
    }

    point = {clamp(point.x, currentLockedCameraCursorSize.x, horizontaLimit),
             clamp(point.y, currentLockedCameraCursorSize.y, verticalLimit)};
    putCursorOnScreen(point);
    // A ray that hits nothing leaves the last point standing.
    if (const RayHit hit = Physics::castRay(mainCamera->screenToRay(point), infinity, layerToLook))
        pointTargetPosition = hit.point;
}

/// On what the player faces, if that is in view.
Vec2 playerCamera::screenCursorStart() const {
    const SceneObject& player = *playerControllerSceneObject;
    const RayHit hit = Physics::castRay(player.position() + player.up(), player.forward(), infinity, layerToLook);
    // Without a hit in view, a point 3 ahead of the player serves as the start.
    const Vec3 start = hit && isOnScreen(hit.point) ? hit.point : player.position() + player.forward() * 3;
    return mainCamera->worldToScreen(start).xy();
}

void playerCamera::movePlayerToDefaultHorizontalValue2_5d() {
    if (playerControllerSceneObject->position()[acrossLine()] != originalLockedCameraPivotPosition[acrossLine()])
        restart(fixPlayerZPositionRoutine, movePlayerOntoLine());
}

Sequence playerCamera::movePlayerOntoLine() {
    playerControllerManager->changeScriptState(false);
    const Vec3 start = playerControllerSceneObject->position();
    Vec3 end = start;
    // The end differs from the start in the coordinate across the line alone, so the player keeps
    // his height and his place along it.
    end[acrossLine()] = originalLockedCameraPivotPosition[acrossLine()];
    for (float t = 0; t < 1;) {
        // Five per second, so the move takes about 0.2 s. `t` grows before it is used, which makes
        // the last step one with `t` at 1 or more.
        t += getCurrentDeltaTime() * 5;
        targetToFollow->setPosition(lerp(start, end, t));
        co_await nextFrame();
    }
    playerControllerManager->changeScriptState(true);
}

} // namespace game
