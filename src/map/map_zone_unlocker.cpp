// Revealing chosen parts of the level's map, and the authoring calls that choose them.

#include "map/map_zone_unlocker.h"

#include "common/references.h"
#include "map/map_creator.h"

namespace game {

RECORD(mapZoneUnlocker::mapPartInfo, FIELDS(mapPartName, mapPartEnabled, mapTileBuilderManager));
RECORD(mapZoneUnlocker::floorInfo, FIELDS(Name, floorEnabled, mapPartsList));
RECORD(mapZoneUnlocker::buildingInfo, FIELDS(Name, buildingFloorsList));
COMPONENT(mapZoneUnlocker, FIELDS(buildingList, initialIndex, finalIndex, mapCreatorManager),
          METHODS(unlockMapZone, searchBuildingList, clearAllBuildingList, updateComponent));

void mapZoneUnlocker::onStart() { fillFromScene(mapCreatorManager); }

void mapZoneUnlocker::unlockMapZone() { notBuilt("mapZoneUnlocker::unlockMapZone"); }

void mapZoneUnlocker::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex) {
    for (mapPartInfo& part : buildingList[buildingIndex].buildingFloorsList[floorIndex].mapPartsList)
        part.mapPartEnabled = state;
}

void mapZoneUnlocker::enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex) {
    const int first = static_cast<int>(std::nearbyint(initialIndex)); // Halves go to the even neighbour.
    const int end = static_cast<int>(std::nearbyint(finalIndex));
    List<mapPartInfo>& parts = buildingList[buildingIndex].buildingFloorsList[floorIndex].mapPartsList;
    for (int k = 0; k < parts.size(); ++k)
        parts[k].mapPartEnabled = state && k >= first && k < end;
}

void mapZoneUnlocker::searchBuildingList() { notBuilt("mapZoneUnlocker::searchBuildingList"); }

} // namespace game
