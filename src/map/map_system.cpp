// The map's parts, its records, and its set-up before the first frame. Each concern lists its own members in its file.

#include "map/map_system.h"

#include "common/references.h"
#include "common/showing.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "map/map_creator.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

ENUM(mapSystem::mapCameraMovement, XY, XZ, YZ);
// Separate from mapCreator::floorInfo: this record lists only a name, a number and the floor
// object, and findModelAndFloors turns the map off when that object is missing.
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

// The two STATE members are worked out in takeWindowAndCameraStart, so they hold nothing useful
// before onStart has passed its checks.
COMPONENT(mapSystem,
          FIELDS(mapEnabled, mapContent, mapCamera, mapSystemPivotTransform, mapSystemCameraTransform, player, mapMenu,
                 mapWindowTargetPosition, mapRender, mapWindow, playerUseMapObjectInformation, playerMapIcon,
                 playerIconChild, removeMarkButtonImage, quickTravelButtonImage, mapObjectNameField,
                 mapObjectInfoField, currentFloorNumberText, useMapIndexWindow, mapIndexWindow, mapIndexWindowContent,
                 mapIndexWindowScroller, currentMapZoneText, mapCreatorTemplate, playerInput, pauseManager,
                 mainGameManager, screenObjectivesManager, playerControllerManager, mapCreatorManager,
                 playerMapObjectInformation, mainMapCamera),
          STATE(touchPlatform, mainMapCameraTransform), METHODS(enableOrDisableMiniMap, enableOrDisableCompass));

// The order matters: references first, then the model check, then the start values, the legend and
// the zoom. A map that is switched off leaves at once, so none of those values are taken for it.
void mapSystem::onStart() {
    if (!mapEnabled) {
        mapContent->setActive(false);
        return;
    }
    fillFrom(object, pauseManager);
    fillFromScene(mainGameManager);
    // Clearing mapEnabled makes onFrame and onStep skip the map from here on. The compass still
    // updates, because onFrame tests only compassEnabled and mapOpened for it.
    if (!findModelAndFloors()) {
        mapEnabled = false;
        mapContent->setActive(false);
        setCompassInitialState(); // The compass works without the map.
        return;
    }
    takeWindowAndCameraStart();
    if (useMapIndexWindow) {
        fillFromScene(screenObjectivesManager);
        buildLegend();
    }
    takeZoomStart();
}

// One floor record without its object is enough to refuse the whole map. An empty floor list
// passes, since the loop then has nothing to test.
bool mapSystem::findModelAndFloors() {
    fillFromScene(mapCreatorManager);
    if (!mapCreatorManager) {
        logWarning("WARNING: no Map Creator was found in the scene, so the map and its window are disabled");
        return false;
    }
    for (const Shared<floorInfo>& floor : floors) {
        if (floor->floor) continue;
        logWarning("Map Creator has been found, but the floors/buldings haven't been assigned correctly, check the map "
                   "system inspector and press the button Search Building List");
        return false;
    }
    return true;
}

// Reads the window, camera offset, icon size and button colours as they were laid out. The colours
// must be read before disableButtons runs, or they might no longer be the laid-out ones.
void mapSystem::takeWindowAndCameraStart() {
    originalMapPosition = mapWindow->object->position();
    originalMapScale = mapWindow->size();
    cameraOffset = mapCamera->localPosition();
    mapWindow->object->setActive(miniMapWindowEnabledInGame);
    touchPlatform = touchJoystick::checkTouchPlatform();
    mainMapCameraTransform = mainMapCamera->object;
    originalPlayerMapIconSize = playerIconChild->size();
    originalRemoveMarkColor = removeMarkButtonImage->color;
    originalQuickTravelColor = quickTravelButtonImage->color;
    disableButtons();
    removeMapObjectInfo();
    setCompassInitialState();
    mapMenu->setActive(false);
    mapIconTypes = mapCreatorManager->getMapIconTypes();
}

void mapSystem::takeZoomStart() {
    // Set before currentOrthographicSize is read below, so the tracked zoom starts at the closed
    // map's value and not at whatever the camera was stored with.
    mainMapCamera->orthographicSize = zoomWhenClose;
    aspect = mainMapCamera->aspect();
    assignMapWindowBorder();
    // The slider takes the open map's zoom as a share of maxZoom: 20 out of 80 gives 0.25. A
    // maxZoom of zero or less gives 0 instead of a division by zero.
    if (zoomScrollbar) zoomScrollbar->setValueSilently(maxZoom > 0 ? zoomWhenOpen / maxZoom : 0);
    currentFieldOfView = mainMapCamera->fieldOfView;
    currentOrthographicSize = mainMapCamera->orthographicSize;
    setActiveIfPresent(player3dMesh, false);
    setActiveIfPresent(mapCursor, false);
    if (playerUseMapObjectInformation) playerMapIcon->object->setActive(false);
}

void mapSystem::onFrame() {
    if (mapEnabled) {
        // Asked again on each frame until floorsConfiguredByTriggers is set, and ahead of both
        // branches, so the open and the closed map work with the building chosen in this same
        // frame.
        if (!floorsConfiguredByTriggers) takeStartBuilding();
        if (mapOpened) {
            applyOpenInput();
        } else {
            followWhileClosed();
            turnWhileClosed();
            trackFloorWhileClosed();
        }
    }
    // Stands outside the mapEnabled test so that the compass runs without a map; it pauses while
    // the map is open.
    if (compassEnabled && !mapOpened) updateCompassIcons();
}

// Icons are placed only while a map can be seen, as the minimap or opened.
void mapSystem::onStep() {
    if (mapEnabled && (miniMapWindowEnabledInGame || mapOpened)) placeIcons();
}

// Hiding is unconditional, but showing respects the settings: true brings back the minimap only
// with miniMapWindowEnabledInGame, and the compass only with compassEnabled.
void mapSystem::enableOrDisableMiniMap(bool state) {
    if (mapWindow && (!state || miniMapWindowEnabledInGame)) mapWindow->object->setActive(state);
    if (!state || compassEnabled) enableOrDisableCompass(state);
}

// Players without a compass may leave the window out.
void mapSystem::enableOrDisableCompass(bool state) {
    // Doesn't look at compassEnabled, so a direct call with true shows the window even when that
    // setting is off.
    if (compassWindow) compassWindow->object->setActive(state);
}

} // namespace game
