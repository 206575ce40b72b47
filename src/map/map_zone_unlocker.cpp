// Revealing chosen parts of the level's map, and the authoring calls that choose them.

#include "map/map_zone_unlocker.h"

#include "common/references.h"
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"

namespace game {

// Keeps a mirror of the model's buildings, floors and parts in which parts are ticked, then
// reveals the ticked ones on the model. searchBuildingList builds the mirror, the two enable calls
// set its ticks without touching the model, and unlockMapZone applies them. Mirror and model are
// matched by list position alone, so the mirror must be rebuilt when the model's order changes, or
// other parts are revealed.
RECORD(mapZoneUnlocker::mapPartInfo, FIELDS(mapPartName, mapPartEnabled, mapTileBuilderManager));
RECORD(mapZoneUnlocker::floorInfo, FIELDS(Name, floorEnabled, mapPartsList));
RECORD(mapZoneUnlocker::buildingInfo, FIELDS(Name, buildingFloorsList));
COMPONENT(mapZoneUnlocker, FIELDS(buildingList, initialIndex, finalIndex, mapCreatorManager),
          METHODS(unlockMapZone, searchBuildingList, clearAllBuildingList, updateComponent));

void mapZoneUnlocker::onStart() { fillFromScene(mapCreatorManager); }

// The mirror may be older than the model's layout: parts that the model no longer has are passed over.
void mapZoneUnlocker::unlockMapZone() {
    const auto& buildings = mapCreatorManager->buildingList;
    for (int i = 0; i < buildingList.size() && i < buildings.size(); ++i) {
        const auto& floorsOfModel = buildings[i]->buildingFloorsList;
        for (int j = 0; j < buildingList[i].buildingFloorsList.size() && j < floorsOfModel.size(); ++j) {
            const floorInfo& floor = buildingList[i].buildingFloorsList[j];
            // A floor switched off holds back all its parts, whatever their own ticks say.
            if (!floor.floorEnabled) continue;
            const List<Ref<mapTileBuilder>>& builders = floorsOfModel[j]->mapTileBuilderList;
            for (int k = 0; k < floor.mapPartsList.size() && k < builders.size(); ++k) {
                // The builder comes from the model's list at the same index, not from the
                // reference stored in the mirror.
                if (floor.mapPartsList[k].mapPartEnabled && builders[k]) builders[k]->enableMapPart();
            }
        }
    }
}

void mapZoneUnlocker::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex) {
    for (mapPartInfo& part : buildingList[buildingIndex].buildingFloorsList[floorIndex].mapPartsList)
        part.mapPartEnabled = state;
}

// Rewrites the whole floor: parts outside the range are unticked too. The end is exclusive, so
// with state true, 1.5 and 4.5 round to 2 and 4 and tick parts 2 and 3.
void mapZoneUnlocker::enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex) {
    const int first = static_cast<int>(std::nearbyint(initialIndex)); // Halves go to the even neighbour.
    const int end = static_cast<int>(std::nearbyint(finalIndex));
    List<mapPartInfo>& parts = buildingList[buildingIndex].buildingFloorsList[floorIndex].mapPartsList;
    for (int k = 0; k < parts.size(); ++k)
        parts[k].mapPartEnabled = state && k >= first && k < end;
}

void mapZoneUnlocker::searchBuildingList() {
    fillFromScene(mapCreatorManager);
    if (!mapCreatorManager) return;
    // Cleared only once a model is known, so a failed search keeps the old choices. A successful
    // one drops every part's tick.
    buildingList.clear();
    for (const Shared<mapCreator::buildingInfo>& building : mapCreatorManager->buildingList) {
        buildingInfo mirror{building->Name, {}};
        for (const Shared<mapCreator::floorInfo>& floor : building->buildingFloorsList) {
            floorInfo floorMirror{floor->Name, floor->floorEnabled, {}};
            for (const Ref<mapTileBuilder>& builder : floor->mapTileBuilderList)
                floorMirror.mapPartsList.add(partMirrorOf(builder));
            mirror.buildingFloorsList.add(std::move(floorMirror));
        }
        buildingList.add(std::move(mirror));
    }
}

mapZoneUnlocker::mapPartInfo mapZoneUnlocker::partMirrorOf(Ref<mapTileBuilder> builder) {
    if (builder) return {builder->mapPartName, false, builder};
    logWarning("Warning, map tile builder component not found, make sure to use the button Set All Buildings Info or "
               "Get All Floor parts in every building in the Map Creator inspector, too assign the elemenets needed to "
               "the map system");
    // The empty entry still takes its place in the list, which keeps later parts at the model's
    // indexes.
    return {};
}

} // namespace game
