// The switch between the flat map of the current floor and a perspective view of the building's blocks: the blended
// projection, the turn of pivot and arm, and the way back.

#include "map/map_creator.h"
#include "map/map_system.h"
#include "platform/render/camera.h"

namespace game {

CONCERN(mapSystem,
        FIELDS((near, "m", 0), (far, "m", 0), map3dEnabled, map3dPositionSpeed, (map3dRotationSpeed, "/s", 0),
               (rangeAngleX, "degrees"), (rangeAngleY, "degrees"), (transtionTo3dSpeed, "/s", 0),
               (maxTimeBetweenTransition, "s", 0), (reset3dCameraSpeed, "/s", 0), (inital3dCameraRotation, "degrees"),
               use3dMeshForPlayer, player3dMesh, setColorOnCurrent3dMapPart, colorOnCurrent3dMapPart),
        STATE(aspect, viewTo3dHasBeenActive, mapViewIn2dActive, (currentLookAngle, "degrees"), currentCameraRotation,
              currentPivotRotation, resetingCameraPosition),
        CODE_ONLY(ortho, perspective, cameraProjectionChangeRoutine, cameraPivotResetRotationRoutine),
        METHODS(set2dOr3ddMapView, setQuick2dMap, resetMapCamera3dValues, enableOrDisableAllFloorsFoundMapIcon));

void mapSystem::set2dOr3ddMapView(bool state) {
    // Asking for the view that is already shown does nothing, so a repeated call does not restart
    // the blend or the turn.
    if (!map3dEnabled || state == mapViewIn2dActive) return;
    viewTo3dHasBeenActive = true;
    // Set before the routines start, because they read it when they finish: blendProjection to
    // decide whether to hang the rig on the arm, and resetRotation whether to blend back to the
    // flat projection.
    mapViewIn2dActive = state;
    mapCreatorManager->enableOrDisabled2dMap(state, currentBuildingIndex);
    mapCreatorManager->enableOrDisabled3dMap(!state, currentBuildingIndex);
    // The two ways run in opposite order. Going flat, the view turns back first and the projection
    // blends afterwards; going to 3D, the projection blends first and the rig is then hung on the
    // arm and turned.
    if (state) {
        ortho = orthographicFor(zoomWhenOpen);
        resetCameraPivotRotation(Vec3::zero, Vec3::zero, true); // It ends by blending back to `ortho`.
        updateCurrentFloorNumber();
    } else {
        perspective = perspectiveFor(zoomWhenOpen3d);
        BlendToMatrix(perspective, maxTimeBetweenTransition);
        if (floors.hasIndex(currentFloorIndex)) // So that the blocks are seen.
            mapCreatorManager->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
    }
    if (setColorOnCurrent3dMapPart) tintCurrentPart(!state);
    enableOrDisableAllFloorsFoundMapIcon(!state);
    if (use3dMeshForPlayer) player3dMesh->setActive(!state);
}

// The part last revealed may lie on another floor, which has fewer parts.
void mapSystem::tintCurrentPart(bool state) {
    const auto& buildings = mapCreatorManager->buildingList;
    if (!buildings.hasIndex(currentBuildingIndex)) return;
    const auto& floorsOfModel = buildings[currentBuildingIndex]->buildingFloorsList;
    if (!floorsOfModel.hasIndex(currentFloorIndex) ||
        !floorsOfModel[currentFloorIndex]->mapTileBuilderList.hasIndex(currentMapPartIndex))
        return;
    mapCreatorManager->set3dMapPartMeshColor(colorOnCurrent3dMapPart, !state, currentBuildingIndex, currentFloorIndex,
                                             currentMapPartIndex);
}

void mapSystem::enableOrDisableAllFloorsFoundMapIcon(bool state) {
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        // Records of other buildings, and those whose part was not found, keep their flag as it
        // is.
        if (record->buildingIndex == currentBuildingIndex && record->mapPartOwnerFound)
            record->canBeShowTemporaly = state;
    }
}

void mapSystem::BlendToMatrix(Mat4 targetMatrix, float duration) {
    restart(cameraProjectionChangeRoutine, blendProjection(targetMatrix, duration));
}

Mat4 mapSystem::MatrixLerp(const Mat4& from, const Mat4& to, float time) { return lerp(from, to, time); }

Sequence mapSystem::blendProjection(Mat4 targetMatrix, float duration) {
    // Starting from the projection as it stands lets a blend that replaces a running one carry on
    // without a jump.
    const Mat4 start = mainMapCamera->projection();
    changingCameraSize = true;
    for (float t = 0; t < duration;) {
        // t is scaled time, so the speed shortens the blend: a duration of 1 at speed 2 takes
        // about half a second.
        t += Clock::frameTime() * transtionTo3dSpeed;
        mainMapCamera->setProjection(MatrixLerp(start, targetMatrix, t));
        co_await nextFrame();
    }
    // The loop ends at or just past the duration, so the exact target is set here. With a duration
    // of 0 the loop is skipped and this line alone makes the switch.
    mainMapCamera->setProjection(targetMatrix);
    if (!mapViewIn2dActive) hangCameraOnArm();
    changingCameraSize = false;
}

// The pivot goes to the ground under the rig and the rig onto the arm, which then turns to the starting view.
void mapSystem::hangCameraOnArm() {
    // The pivot is placed before the rig is attached, since moving it afterwards would carry the
    // rig along. A rig at height 30 with cameraOffset.y at 30 puts the pivot at height 0.
    mapSystemPivotTransform->setPosition(mapCamera->position() - Vec3::up * cameraOffset.y);
    mapCamera->setParent(mapSystemCameraTransform);
    // The pivot takes the turn about the vertical axis and the arm takes the tilt, the same split
    // that applyLookInput uses.
    resetCameraPivotRotation(Vec3{0, inital3dCameraRotation.y, 0}, Vec3{inital3dCameraRotation.x, 0, 0}, false);
}

void mapSystem::resetCameraPivotRotation(Vec3 pivotEuler, Vec3 cameraEuler, bool resetValues) {
    restart(cameraPivotResetRotationRoutine, resetRotation(pivotEuler, cameraEuler, resetValues));
}

Sequence mapSystem::resetRotation(Vec3 pivotEuler, Vec3 cameraEuler, bool resetValues) {
    resetingCameraPosition = true;
    const Quat pivotTarget = Quat::euler(pivotEuler);
    const Quat cameraTarget = Quat::euler(cameraEuler);
    float t = 0;
    // The turn runs for at least half a second of frame time, and then until both rotations equal
    // their targets. The share grows with t: at reset3dCameraSpeed 2 it is 0.5 at t = 0.25 and 1
    // at t = 0.5.
    do {
        t += Clock::frameTime();
        const float share = t * reset3dCameraSpeed;
        mapSystemPivotTransform->setLocalRotation(slerp(mapSystemPivotTransform->localRotation(), pivotTarget, share));
        mapSystemCameraTransform->setLocalRotation(
            slerp(mapSystemCameraTransform->localRotation(), cameraTarget, share));
        co_await nextFrame();
    } while (t < 0.5f || !(mapSystemPivotTransform->localRotation() == pivotTarget) ||
             !(mapSystemCameraTransform->localRotation() == cameraTarget));
    // The angles reached become the look angles, so the next mouse move carries on from this view.
    // A pivot turn of 30 and a tilt of 40 give (30, 40).
    currentLookAngle = {pivotEuler.y, cameraEuler.x};
    // The rig must stay on the arm until the turn is done, or it would not turn with it. Only then
    // is it taken off, and the blend to the flat projection begins.
    if (resetValues) resetMapCamera3dValues();
    if (mapViewIn2dActive) BlendToMatrix(ortho, maxTimeBetweenTransition);
    resetingCameraPosition = false;
}

// Closing or opening in the 3D view: flat again at once. A blend or turn still running would put the 3D view back.
void mapSystem::setQuick2dMap() {
    if (mapViewIn2dActive) return;
    cameraProjectionChangeRoutine.stop();
    cameraPivotResetRotationRoutine.stop();
    // A stopped routine never reaches its own closing lines, so the flags it had raised are
    // cleared here.
    resetingCameraPosition = changingCameraSize = false;
    mapViewIn2dActive = true;
    mapCreatorManager->enableOrDisabled3dMap(false, currentBuildingIndex);
    // The flat projection is set at once and at zoomWhenClose, whereas set2dOr3ddMapView blends
    // back to zoomWhenOpen.
    ortho = orthographicFor(zoomWhenClose);
    mapSystemPivotTransform->setLocalRotation(Quat::identity);
    mapSystemCameraTransform->setLocalRotation(Quat::identity);
    mainMapCamera->setProjection(ortho);
    resetMapCamera3dValues();
    enableOrDisableAllFloorsFoundMapIcon(false);
    if (use3dMeshForPlayer) player3dMesh->setActive(false);
}

void mapSystem::resetMapCamera3dValues() {
    mapCamera->setRotation(Quat::identity);
    // The rig goes back under the model before pivot and arm are levelled below, so that levelling
    // them cannot swing it.
    mapCamera->setParent(mapCreatorManager->object);
    // Zeroed together with the rotations; otherwise the first mouse move in the next 3D view could
    // start from the old angles.
    currentLookAngle = Vec2::zero;
    currentPivotRotation = currentCameraRotation = Quat::identity;
    mapSystemPivotTransform->setLocalRotation(Quat::identity);
    mapSystemCameraTransform->setLocalRotation(Quat::identity);
}

} // namespace game
