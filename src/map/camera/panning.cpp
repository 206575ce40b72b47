// The open map's input: presses on the map and its icons, drags and keys that pan it, the 3D view's turning, the zoom,
// and recentring on the followed object.

#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/touch/touch_joystick.h"
#include "map/map_system.h"
#include "platform/ui/text.h"

namespace game {

CONCERN(mapSystem, FIELDS(mouseDragMapSpeed, keysDragMapSpeed, (recenterCameraSpeed, "/s", 0)),
        STATE(movingMap, beginTouchPosition),
        CODE_ONLY(currentTouch, captureRaycastResults, horizontalInput, verticalInput, axisValues, mouseValues,
                  resetCameraPositionRoutine),
        METHODS(recenterCameraPosition));

void mapSystem::applyOpenInput() {
    // With rotateMap set, the flat view is squared up again every frame. While resetRotation runs,
    // the rig may still hang on the turning arm, and squaring it then would cancel the turn.
    if (rotateMap && mapViewIn2dActive && !resetingCameraPosition) mapCamera->setRotation(Quat::identity);
    applyPointerInput();
    applyKeyPanning();
    if (!mapViewIn2dActive) applyLookInput();
    applyWheel();
    applyZoom();
    if (currentFloorNumberText) currentFloorNumberText->text = std::to_string(currentFloorNumber);
}

void mapSystem::applyPointerInput() {
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        currentTouch = touch;
        // A new press counts only while no drag is running, so a second finger does not start the
        // drag afresh. Any touch that is over ends the drag, whichever finger began it.
        if (touch.phase == TouchPhase::began && !movingMap)
            pressOnMap(touch);
        else if ((touch.phase == TouchPhase::moved || touch.phase == TouchPhase::stationary) && movingMap)
            dragMap(touch);
        else if (touch.isOver())
            movingMap = false;
    }
}

// The map image starts a drag, an icon is selected; a press that has met no icon hides the pressed-icon marker.
void mapSystem::pressOnMap(const Touch& touch) {
    // The hits are handled in order, and one press can both start a drag and select an icon. If
    // the map image comes first, the marker is hidden and the icon then shows it again; if the
    // icon comes first, iconHit keeps later hits from hiding it. With no hits at all the marker
    // stays as it was.
    captureRaycastResults = hitTest(touch.position);
    bool iconHit = false;
    for (const PointerHit& hit : captureRaycastResults) {
        if (hit.widget && hit.widget == mapRender) {
            movingMap = true;
            beginTouchPosition = Vec3::from(touch.position);
        } else if (const int index = recordIndexOfIcon(hit.widget); index >= 0) {
            iconHit = true;
            getMapObjectInfo(index);
            checkCurrentIconPressed(true, mapObjects[index]->mapIcon->object);
        }
        if (!iconHit) checkCurrentIconPressed(false, nullptr);
    }
}

int mapSystem::recordIndexOfIcon(Ref<Widget> widget) const {
    // Without this test, a hit that has no widget would match the first record that has no icon.
    if (!widget) return -1;
    for (int index = 0; index < mapObjects.size(); ++index) {
        if (mapObjects[index]->mapIcon == widget) return index;
    }
    return -1;
}

// A long drag in one frame pans no farther than a short one: the delta is held to a length of 1.
void mapSystem::dragMap(const Touch& touch) {
    // beginTouchPosition moves along with the touch, so this is the step since the last call, not
    // since the press. A step of (3, 4) has length 5 and becomes (0.6, 0.8); (0.5, 0) passes
    // unchanged.
    Vec3 delta = Vec3::from(touch.position) - beginTouchPosition;
    if (delta.length() > 1) delta = delta.normalized();
    // Updated in the 3D view as well, so that returning to the flat map in the middle of a drag
    // does not add up the whole path into one step.
    beginTouchPosition = Vec3::from(touch.position);
    if (!mapViewIn2dActive) return; // The 3D view turns instead.
    // Dragging covers more ground when zoomed out: a camera size of 20 with zoomWhenOpen at 10
    // doubles the step. The test avoids dividing by zero.
    zoomAmountMultiplier = zoomWhenOpen > 0 ? currentCameraSize / zoomWhenOpen : 1;
    const Vec3 along = mainMapCameraTransform->up() * delta.y + mainMapCameraTransform->right() * delta.x;
    // The rig moves against the drag, so the map seems to follow the finger.
    mapCamera->moveBy(-along * mouseDragMapSpeed * zoomAmountMultiplier);
}

// A step a frame, not a second.
void mapSystem::applyKeyPanning() {
    axisValues = playerInput->getPlayerMovementAxis("keys");
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    // The raw axis decides whether to pan, so panning stops as soon as it is zero, even if the
    // values read above are not.
    if (playerInput->getPlayerRawMovementAxis() == Vec2::zero) return;
    if (mapViewIn2dActive) {
        const Vec3 along = mainMapCameraTransform->up() * verticalInput + mainMapCameraTransform->right() * horizontalInput;
        mapCamera->moveLocally(along * keysDragMapSpeed);
    } else {
        mapSystemPivotTransform->moveLocally((Vec3::forward * verticalInput + Vec3::right * horizontalInput) *
                                             map3dPositionSpeed);
    }
}

void mapSystem::applyLookInput() {
    mouseValues = playerInput->getPlayerMovementAxis("mouse");
    if (mouseValues != Vec2::zero && movingMap) {
        // currentLookAngle.x is the turn about the vertical axis and .y the tilt, which is why x
        // is held to rangeAngleY and y to rangeAngleX. With rangeAngleY at (-60, 60), 55 plus a
        // move of 10 gives 60.
        currentLookAngle.x = std::min(std::max(currentLookAngle.x + mouseValues.x, rangeAngleY.x), rangeAngleY.y);
        currentLookAngle.y = std::min(std::max(currentLookAngle.y - mouseValues.y, rangeAngleX.x), rangeAngleX.y);
        currentPivotRotation = Quat::euler(0, currentLookAngle.x, 0);
        currentCameraRotation = Quat::euler(currentLookAngle.y, 0, 0);
        // The share applies to the angle still left, so the view eases in: a frame of 0.02 s at
        // speed 5 covers a tenth of it.
        const float share = Clock::frameTime() * map3dRotationSpeed;
        mapSystemPivotTransform->setLocalRotation(
            slerp(mapSystemPivotTransform->localRotation(), currentPivotRotation, share));
        mapSystemCameraTransform->setLocalRotation(
            slerp(mapSystemCameraTransform->localRotation(), currentCameraRotation, share));
    }
    if (use3dMeshForPlayer) player3dMesh->setPosition(player->position());
}

void mapSystem::recenterCameraPosition() {
    Vec3 target = player->position();
    // In the flat view the rig itself moves, so the target is raised to keep it above the player;
    // in the 3D view the pivot goes to the player's own position.
    if (mapViewIn2dActive) target += Vec3::up * cameraOffset.y;
    restart(resetCameraPositionRoutine, moveToCentre(target));
}

Sequence mapSystem::moveToCentre(Vec3 target) {
    const Ref<Transform> moved = mapViewIn2dActive ? mapCamera : mapSystemPivotTransform;
    // The limit on t ends the move after about a second of frame time, even if the distance test
    // is never met.
    for (float t = 0; KRV_Utils::distance(mapCamera->position(), target) > 0.1f && t < 1;) {
        t += Clock::frameTime();
        moved->setPosition(lerp(moved->position(), target, t * recenterCameraSpeed));
        co_await nextFrame();
    }
}

} // namespace game
