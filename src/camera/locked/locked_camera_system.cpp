/*
 * Keeps groups of locked cameras and hands the chosen one to the player's camera. At start it
 * records the designed poses of the nodes; then, frame by frame, it tries to apply the views
 * marked for the start of the game until a player has been given one. Later changes come through
 * setCameraTransform, which finds a camera by its cameraPosition node. The rest draws the set in
 * debug lines.
 */
#include "camera/locked/locked_camera_system.h"

#include "camera/gizmos.h"
#include "camera/rig/player_camera.h"
#include "foundation/krv_utils.h"
#include "platform/render/debug_draw.h"
#include "platform/scene/object_path.h"

namespace game {

RECORD(lockedCameraSystem::cameraElement, FIELDS(name, parentList, cameraTransformList, setCameraToFree, showGizmo),
       STATE(isCurrentCameraTransform));

COMPONENT(lockedCameraSystem,
          FIELDS(lockedCameraList, cameraTransformTemplate, cameraTriggerTemplate, useRaycastToPlaceCameras,
                 eventTriggerScale, showGizmo, showGizmoOnPlaying, gizmoColor, gizmoRadius, gizmoArrowLenght,
                 gizmoArrowLineLenght, gizmoArrowAngle, gizmoArrowColor, boundColor, showFloorTriggersCubes,
                 floorTriggersCubesColor, showWaypointList, waypointListColor),
          STATE(currentPlayer, playerControlerManager, playerCameraManager, checkCamerasConfiguration),
          METHODS(getPlayerSceneObject, setCameraTransform, updateTriggers, setAllCamerasAsPointAndClickOrFree,
                  setAllCamerasAsTankControlsOrRegular, setAllCamerasAsRelativeMovementsOrRegular,
                  setAllCamerasAsChangeRootMotionEnabledOrDisabled, setAllCamerasAsUseRootMotionEnabledOrDisabled,
                  setAllCamerasAsUseClampAimDirectionEnabledOrDisabled, setGizmosState, addNewCameraZone,
                  removeAllCameraZones, addNewCameraTransformElememnt, removeAllCameraTransformElements));

namespace {

// A missing axis or cameraPosition is only logged, and its remembered values stay as they were.
// The pivot is optional, so its absence gets no warning.
void rememberDesignedPose(const SceneObject& owner, cameraAxis& view, const std::string& groupName) {
    const auto warnOfMissing = [&](const char* node) {
        logWarning(
            fmt::format("WARNING: {}: lockedCameraSystem.lockedCameraList[\"{}\"].cameraTransformList[\"{}\"].{} "
                        "names no node",
                        placeInSceneFile(owner), groupName, view.name, node));
    };
    if (view.axis) {
        view.originalPivotRotationY = view.axis->localEulerAngles().y;
        view.originalCameraAxisLocalPosition = view.axis->localPosition();
    } else {
        warnOfMissing("axis");
    }
    if (view.cameraPosition)
        view.originalCameraRotationX = view.cameraPosition->localEulerAngles().x;
    else
        warnOfMissing("cameraPosition");
    // Taken in world space, unlike the position of the axis, which is local to its parent.
    if (view.lockedCameraPivot) view.originalLockedCameraPivotPosition = view.lockedCameraPivot->position();
}

/// The box's face at the pivot, and in half the colour what lies before and behind that.
void drawFocusBox(const cameraAxis& view, Color color) {
    // The extents are distances from the pivot: below is subtracted and above added. With the
    // pivot at (10, 0, 0), left 2, right 3, top 4 and the line along x, the face runs from (8, 0,
    // 0) to (13, 4, 0).
    const auto draw = [&](float back, float front, Color lines) {
        Vec3 below{view.widthBoundLeft, 0, back};
        Vec3 above{view.widthBoundRight, view.heightBoundTop, front};
        // In a side view along z the width has to lie along z and the depth along x. The same
        // numbers then give a face from (10, 0, -2) to (10, 4, 3).
        if (!view.moveInXAxisOn2_5d && !view.useTopDownView) {
            std::swap(below.x, below.z);
            std::swap(above.x, above.z);
        }
        const Vec3 pivot = view.lockedCameraPivot->position();
        DebugDraw::box({pivot - below, pivot + above}, lines);
    };
    if (view.depthBoundBackward != 0) draw(view.depthBoundBackward, 0, color * 0.5f);
    if (view.depthBoundFront != 0) draw(0, view.depthBoundFront, color * 0.5f);
    draw(0, 0, color);
}

} // namespace

// The list is new but the records are shared with the groups: changing a camera through it takes
// effect, while adding to or removing from the list leaves the groups alone.
List<Shared<cameraAxis>> lockedCameraSystem::allAxes() const {
    List<Shared<cameraAxis>> axes;
    for (const cameraElement& group : lockedCameraList)
        axes.addAll(group.cameraTransformList);
    return axes;
}

void lockedCameraSystem::onStart() {
    for (const cameraElement& group : lockedCameraList)
        for (const Shared<cameraAxis>& view : group.cameraTransformList)
            rememberDesignedPose(*object, *view, group.name);
}

void lockedCameraSystem::onFrame() {
    // The flag is set once a player has been handed to a view, so this repeats each frame while
    // the player is still missing. It is tested before the loop, not within it: if several views
    // are marked, they are applied in turn during the same frame.
    if (!checkCamerasConfiguration)
        for (Shared<cameraAxis> view : allAxes())
            if (view->startGameWithThisView) applyStartView(view);

    if (!showGizmo || !showGizmoOnPlaying) return;
    for (const cameraElement& group : lockedCameraList)
        for (const Shared<cameraAxis>& view : group.cameraTransformList)
            if (group.showGizmo && view->axis && view->cameraPosition) drawAxis(*view);
}

// Switches the smooth transition off for the length of the handover unless the view asks for it at
// the start, and puts the old setting back at the end, so that later entries glide as configured.
void lockedCameraSystem::applyStartView(Shared<cameraAxis> view) {
    view->previoslyUseSmoohtTransitionState = view->smoothCameraTransition;
    if (!view->smoothTransitionAtStart) view->smoothCameraTransition = false;

    // A single player becomes a list of one, so both cases share the loop; an unset player is
    // skipped there and leaves the configuration open.
    const List<Ref<SceneObject>> players =
        view->useMultiplePlayers ? view->playerForViewList : List<Ref<SceneObject>>{view->playerForView};
    for (Ref<SceneObject> player : players) {
        if (!player) continue;
        // The player is chosen before the view, since setCameraTransform acts on whichever
        // playerCameraManager is current and returns at once when there is none.
        getPlayerSceneObject(player);
        setCameraTransform(view->cameraPosition);
        checkCamerasConfiguration = true;
    }
    view->smoothCameraTransition = view->previoslyUseSmoohtTransitionState;
}

// Goes through all the groups, not just to the first match, so that the group left behind loses
// its isCurrentCameraTransform mark. A node that belongs to no camera therefore clears every mark
// and leaves the player's camera as it is.
void lockedCameraSystem::setCameraTransform(Ref<SceneObject> cameraPosition) {
    if (!playerCameraManager || !cameraPosition) return;
    using Type = playerCamera::typeOfCamera;
    for (int group = 0; group < lockedCameraList.size(); ++group) {
        lockedCameraList[group].isCurrentCameraTransform = false;
        // Loops over a copy, and looks the group up by index each time, so that the call below may
        // change the lists without upsetting the loop.
        for (Shared<cameraAxis> view : List(lockedCameraList[group].cameraTransformList)) {
            if (view->cameraPosition != cameraPosition || !view->axis) continue;
            lockedCameraList[group].isCurrentCameraTransform = true;
            playerCameraManager->setCameraToFreeOrLocked(
                lockedCameraList[group].setCameraToFree ? Type::free : Type::locked, view);
        }
    }
}

// Relies on the caller to have checked axis and cameraPosition, as onFrame does; the triggers and
// the pivot may be missing.
void lockedCameraSystem::drawAxis(const cameraAxis& view) const {
    const Vec3 axis = view.axis->position();
    DebugDraw::sphere(axis, gizmoRadius, gizmoColor);
    KRV_Utils::drawGizmoArrow(view.cameraPosition->position(), view.cameraPosition->forward() * gizmoArrowLineLenght,
                              gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
    for (Ref<Transform> trigger : view.triggerTransform) {
        if (!trigger) continue;
        DebugDraw::line(axis, trigger->position());
        if (showFloorTriggersCubes)
            DebugDraw::box(Bounds::around(trigger->position(), trigger->localScale()), floorTriggersCubesColor);
    }
    if (showWaypointList) drawWaypoints(view.waypointList, gizmoRadius, waypointListColor);

    if (!view.lockedCameraPivot) return;
    if (view.followPlayerPosition || view.lookAtPlayerPosition) {
        const Vec3 pivot = view.lockedCameraPivot->position();
        // The point on the pivot's up direction at the height of the axis. With the axis at local
        // (0, 3, -5), the lines run level from it to 3 above the pivot, then down.
        const Vec3 mast = pivot + view.lockedCameraPivot->up() * view.axis->localPosition().y;
        DebugDraw::line(axis, mast);
        DebugDraw::line(mast, pivot);
    }
    // Comes after the return above because the box is measured from the pivot.
    if (view.useBoundToFollowPlayer) drawFocusBox(view, boundColor);
}

} // namespace game
