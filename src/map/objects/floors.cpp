/*
 * Carries a map object's floor and building changes to the maps through the model, and fires the
 * events tied to them. The model is searched for on first need and then kept. Moving to another
 * building or floor also needs the shared record that registration produces, so until that is
 * handed over a move changes just the stored indices.
 */
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/tiles/map_tile_builder.h"

namespace game {

// Floors, buildings and the events of a map object. Without a model in the scene these change nothing.

void mapObjectInformation::changeMapObjectIconFloor(int floorNumber) {
    if (findMapCreator()) mapCreatorManager->changeMapObjectIconFloor(object, floorNumber);
}

void mapObjectInformation::changeMapObjectIconFloorByPosition() {
    if (findMapCreator()) mapCreatorManager->changeMapObjectIconFloorByPosition(object);
}

void mapObjectInformation::enableSingleMapIconByID() {
    if (findMapCreator()) mapCreatorManager->enableOrDisableSingleMapIconByID(ID, true);
}

// Fires only when the option is on and at least one listener is wired.
void mapObjectInformation::checkPointReachedEvent() {
    if (callEventWhenPointReached && pointReachedEvent.wiredCount() > 0) pointReachedEvent();
}

// Both indices must match. For an object in building 1 on floor 2, a map showing floor 2 of
// building 0 counts as the disabled case.
void mapObjectInformation::checkEventOnChangeFloor(int currentBuildingIndex, int currentFloorIndex) {
    if (!useEventsOnChangeFloor) return;
    if (currentBuildingIndex == buildingIndex && currentFloorIndex == floorIndex) {
        if (useEventOnEnabledFloor) evenOnEnabledFloor();
    } else if (useEventOnDisabledFloor) {
        evenOnDisabledFloor();
    }
}

// The new indices are stored even before the object is registered.
void mapObjectInformation::setNewBuildingAndFloorIndex(int newBuildingIndex, int newFloorIndex) {
    if (!canChangeBuildingAndFloor) return;
    buildingIndex = newBuildingIndex;
    floorIndex = newFloorIndex;
    setNewBuildingAndFloorIndexByInspector();
}

void mapObjectInformation::setNewBuildingAndFloorIndexByInspector() {
    // Before it is registered there is no map record to move.
    if (!canChangeBuildingAndFloor || !currentMapObjectInfo || !findMapCreator()) return;
    mapCreatorManager->setnewBuilingAndFloorIndexToMapObject(currentMapObjectInfo, buildingIndex, floorIndex);
}

// An object that may not change place keeps no record, which also blocks the move above.
void mapObjectInformation::setCurrentMapObjectInfo(Shared<mapSystem::mapObjectInfo> record) {
    if (canChangeBuildingAndFloor) currentMapObjectInfo = record;
}

void mapObjectInformation::onFrame() {
    if (checkMapPart) return;
    // Set before the check, so it runs on the first frame only, whatever the outcome. An object
    // that registers at start already has its icon by then, so there is something to hide.
    checkMapPart = true;
    checkOwningMapPart();
}

void mapObjectInformation::checkOwningMapPart() {
    if (!belongToMapPart || !mapCreatorManager) return;
    const auto& buildings = mapCreatorManager->buildingList;
    // Each index is tested before the next list is reached through it, so a bad building index
    // never gets as far as the floors.
    const bool inRange = buildings.hasIndex(buildingIndex) &&
                         buildings[buildingIndex]->buildingFloorsList.hasIndex(floorIndex) &&
                         buildings[buildingIndex]->buildingFloorsList[floorIndex]->mapTileBuilderList.hasIndex(mapPartIndex);
    if (!inRange) {
        logWarning("WARNING: map object information not properly configured in object " + object->name());
        return;
    }
    // An empty builder is not treated as unrevealed, so the icon then stays as it is.
    const Ref<mapTileBuilder> part =
        buildings[buildingIndex]->buildingFloorsList[floorIndex]->mapTileBuilderList[mapPartIndex];
    // Its icons come on again when the part is revealed.
    if (part && !part->mapPartEnabled) mapCreatorManager->enableOrDisableSingleMapIconByID(ID, false);
}

} // namespace game
