// The map's listing, its records, and its set-up before the first frame.

#include "map/map_system.h"

#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

ENUM(mapSystem::mapCameraMovement, XY, XZ, YZ);
RECORD(mapSystem::floorInfo, FIELDS(Name, floorNumber, floor));
RECORD(mapSystem::buildingInfo, FIELDS(Name, floors, isCurrentMap, isInterior, useCameraPositionOnMapMenu,
                                       cameraPositionOnMapMenu, buildingFloorsParent, useCameraOffset));
RECORD(mapSystem::compassIconInfo,
       FIELDS(Name, iconSceneObject, iconRectTransform, iconTargetTransform, verticalOffset, useCompassClamp));
RECORD(mapSystem::mapObjectInfo,
       FIELDS(name, typeName, mapObject, mapIcon, buildingIndex, floorIndex, floorNumber, mapPartIndex, offset,
              isActivated, textName, ID, mapPartOwnerFound, canBeShowTemporaly, visibleAllFloors, hasFloorAssigned,
              visibleAllBuildings, hasMapObjectInformation, useEventsOnChangeFloor, mapObjectInformationManager,
              extraIconSizeOnMap, followCameraRotation, compassIcon));
RECORD(mapSystem::glossaryElementInfo, FIELDS(textName, typeName, slider));
RECORD(mapSystem::markInfo, FIELDS(name, index, mapObject));

COMPONENT(mapSystem,
          FIELDS(mapEnabled, mapContent, mapCamera, mapSystemPivotTransform, mapSystemCameraTransform, player, mapMenu,
                 mapWindowTargetPosition, mapRender, mapWindow, playerUseMapObjectInformation, playerMapIcon,
                 playerIconChild, removeMarkButtonImage, quickTravelButtonImage, mapObjectNameField,
                 mapObjectInfoField, currentFloorNumberText, useMapIndexWindow, mapIndexWindow, mapIndexWindowContent,
                 mapIndexWindowScroller, currentMapZoneText, mapCreatorTemplate, playerInput, pauseManager,
                 mainGameManager, screenObjectivesManager, playerControllerManager, mapCreatorManager,
                 playerMapObjectInformation, mainMapCamera),
          FIELDS((playerIconMovementSpeed, "/s", 0), openMapSpeed, rotateMap, smoothRotationMap,
                 (rotationSpeed, "/s", 0), mapCameraMovementType, getClosestFloorToPlayerByDistance),
          FIELDS(miniMapWindowEnabledInGame, miniMapWindowSmoothOpening, miniMapWindowWithMask, mapWindowMask,
                 useBlurUIPanel, usingCircleMap, (circleMapRadius, "", 0), mapCircleTransform),
          FIELDS(changeFloorWithTriggers, currentBuildingName, currentBuildingIndex, currentFloorIndex,
                 currentFloorNumber),
          FIELDS(mapIconTypes, showOffScreenIcons, borderOffScreen, (iconSize, "", 0), (maxIconSize, "", 0),
                 (offScreenIconSize, "", 0), (openMapIconSizeMultiplier, "", 0), (changeIconSizeSpeed, "/s", 0),
                 showIconsByFloor, showIconsOn3dView, hideOffscreenIconsOn3dView, playerIconOffset),
          FIELDS(useTextInIcons, mapObjectTextIcon, mapObjectTextIconColor, (mapObjectTextSize, "", 1),
                 textIconsOffset),
          FIELDS(disabledRemoveMarkColor, disabledQuickTravelColor, useMapCursor, mapCursor, showInfoIconInsideCursor,
                 (maxDistanceToMapIcon, "", 0), mapCursorRectTransform, useCurrentMapIconPressed, currenMapIconPressed),
          FIELDS(markTemplate, setMarkOnCurrenBuilding, setMartOnCurrentFloor),
          FIELDS(compassWindow, compassElementsParent, north, south, east, west, northEast, southWest, southEast,
                 northWest, compassDirections, northSceneObject, southSceneObject, eastSceneObject, westSceneObject,
                 northEastSceneObject, southWestSceneObject, southEastSceneObject, northwestSceneObject, compassScale,
                 compassOffset, maximumLeftDistance, maximumRightDistance, compassEnabled, showIntermediateDirections,
                 reverseCurrentCompassRotation, currentCompassRotation),
          FIELDS(zoomScrollbar, (zoomWhenOpen, "m", 0), (zoomWhenClose, "m", 0), openCloseZoomSpeed,
                 (zoomSpeed, "/s", 0), (maxZoom, "m", 0), (minZoom, "m", 0), (zoomToActivateIcons, "m", 0),
                 (zoomToActivateTextIcons, "m", 0), (zoomWhenOpen3d, "degrees", 0, 179),
                 (zoomWhenClose3d, "degrees", 0, 179), openCloseZoomSpeed3d, (zoomSpeed3d, "/s", 0),
                 (maxZoom3d, "degrees", 0, 179), (minZoom3d, "degrees", 0, 179), (zoomToActivateIcons3d, "degrees", 0),
                 (zoomToActivateTextIcons3d, "degrees", 0)),
          FIELDS(mouseDragMapSpeed, keysDragMapSpeed, (recenterCameraSpeed, "/s", 0)),
          FIELDS((near, "m", 0), (far, "m", 0), map3dEnabled, map3dPositionSpeed, (map3dRotationSpeed, "/s", 0),
                 (rangeAngleX, "degrees"), (rangeAngleY, "degrees"), (transtionTo3dSpeed, "/s", 0),
                 (maxTimeBetweenTransition, "s", 0), (reset3dCameraSpeed, "/s", 0), (inital3dCameraRotation, "degrees"),
                 use3dMeshForPlayer, player3dMesh, setColorOnCurrent3dMapPart, colorOnCurrent3dMapPart),
          FIELDS(showMapComponents, showMapSettings, showCompassComponents, showCompassSettings, showMapFloorAndIcons,
                 showMarkSettings, updateMapInfoEveryFrame),
          STATE((cameraOffset, "m"), (mapCameraRotation, "degrees"), floorsConfiguredByTriggers, currenttBuilding,
                floors, buildingList, currentMapPartIndex, previousBuildingIndex, previousCurrentFloorIndex, mapOpened,
                mapObjects, currenIconSize, currentIconSizeMultiplier, originalPlayerMapIconSize, originalMapPosition,
                targetMapPosition, originalMapScale, targetScale, originalRemoveMarkColor, originalQuickTravelColor,
                currentIconOnMapCursor, previousIconOnMapCursor, currentMapObjectIndexOnMapCursor,
                currentDistanceToMapCursor, currentQuickTravelStation, mapIndexEnabled, glossaryList, markList,
                currentMark, compassIconList, currentCameraSize, currentOrthographicSize, currentFieldOfView,
                changingCameraSize, zoomAmountMultiplier, zoomingIn, zoomingOut, usingMouseWheelZoomIn,
                usingMouseWheelZoomOut, usingMouseWheelZoomPreviouosly, currentMouseWheelPositiveValue,
                currentMouseWheelNegativeValue, usingScrollbarZoom, movingMap, beginTouchPosition, touchPlatform,
                aspect, viewTo3dHasBeenActive, mapViewIn2dActive, (currentLookAngle, "degrees"), currentCameraRotation,
                currentPivotRotation, resetingCameraPosition, mainMapCameraTransform, mapWindowBorder,
                buildingListString, floorListString, currentFloorName, mapPartListString, currentMapPartName),
          CODE_ONLY(newCameraPosition, moveMapRoutine, zoomToActivateIconsValue, zoomToActivateTextIconsValue,
                    canEnableCurrentIcon, compassDirection, playerCompassPosition, compassTargetPosition,
                    currentCompassOrientation, compassTargetRotation, reversedCompassTargetRotation,
                    currentCompassTargetRotation, cameraSizeRoutine, currentTouch, captureRaycastResults,
                    horizontalInput, verticalInput, axisValues, mouseValues, resetCameraPositionRoutine, ortho,
                    perspective, cameraProjectionChangeRoutine, cameraPivotResetRotationRoutine, mapObjectPosition,
                    mapWindowSizeDeltaX, mapWindowSizeDeltaY, mapWindowBorderSizeDeltaX, mapWindowBorderSizeDeltaY,
                    currentMapIcon, currentMapObjectInfo, playerPosition, playerIconPositionX, playerIconPositionY,
                    fromOriginToObject, currentMapObjectDistance),
          METHODS(searchBuildingList, checkNextFloor, checkPrevoiusFloor, checkNextBuilding, checkPrevoiusBuilding,
                  updateCurrentBuilding, updateCurrentFloorNumber, setCurrentFloorIndex, setCurrentFloorNumber,
                  setCurrentBuildingName, setCurrentMapPartIndex, updateCurrentFloorEnabledState,
                  updateCurrentBuildingEnabledState, openOrCloseMap, inputOpenOrCloseMapMenu, openOrCLoseMapFromTouch,
                  inputNextFloor, inputPreviousFloor, enableOrDisableMiniMap, enableOrDisableCompass,
                  enableOrDisableMapRotation, setNewObjectToFollow, addNewMapCreator, addPlayerMapSystemToMapCreator,
                  updateEditorMapInfo, assignMapWindowBorder, updateComponent, getMapObjectInfo, removeMapObjectInfo,
                  checkCurrentMapIconPressedParent, disableButtons, enableOrDisableTextInIcons,
                  showOrHideMapIndexWindow, changeMapIndexWindowState, enableOrDisableAllMapIconType,
                  enableOrDisableMapIconType, setCompassInitialState, updateCompassIcons, placeMark, removeMark,
                  zoomInEnabled, zoomOutEnabled, zoomInDisabled, zoomOutDisabled, inputZoomIn, inputZoomOut,
                  setUsingScrollbarZoomState, setZoomByScrollBar, setCameraSize, recenterCameraPosition,
                  set2dOr3ddMapView, setQuick2dMap, resetMapCamera3dValues, enableOrDisableAllFloorsFoundMapIcon,
                  activateQuickTravel));

void mapSystem::enableOrDisableMiniMap(bool state) {
    if (mapWindow && (!state || miniMapWindowEnabledInGame)) mapWindow->object->setActive(state);
    if (!state || compassEnabled) enableOrDisableCompass(state);
}

void mapSystem::enableOrDisableCompass(bool state) {
    if (compassWindow) compassWindow->object->setActive(state);
}

void mapSystem::onStart() {}
void mapSystem::onFrame() {}
void mapSystem::onStep() {}

} // namespace game
