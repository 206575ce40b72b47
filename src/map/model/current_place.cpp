/*
 * Binds players to their maps and switches the shared model's buildings and floors on and off. A
 * change that arrives as a scene object is first turned into list indices, then applied to the
 * model's objects, and last passed to the maps bound to the player concerned. A floor index is a
 * position in its building's list, while a floor number is a value the floor carries, and the two
 * need not agree. Methods that look up a building, floor or part by a given index do no range
 * check, so the caller must pass one that exists.
 */
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/tiles/map_tile_builder.h"

namespace game {

// Binding players, and which building and floor are current.

void mapCreator::addNewPlayer(Ref<mapSystem> map, Ref<SceneObject> player) {
    // Bindings whose player is gone go first, so they neither match the search below nor count
    // towards the new name.
    mapSystemInfoList.removeWhere([](const mapSystemInfo& binding) { return !binding.playerSceneObject; });
    // Stays at -1 when the player has no binding; with several, the last one is the one rebound.
    const int last = [&] {
        int found = -1;
        for (int i = 0; i < mapSystemInfoList.size(); ++i)
            if (mapSystemInfoList[i].playerSceneObject == player) found = i;
        return found;
    }();
    if (last >= 0) {
        mapSystemInfoList[last].playerSceneObject = player;
        mapSystemInfoList[last].mainMapSystem = map;
    } else {
        // The size is read before the entry is added, so the first binding in an empty list is
        // named "Player 1".
        mapSystemInfoList.add({fmt::format("Player {}", mapSystemInfoList.size() + 1), player, map});
    }
    logInfo(player->name() + " added to the Map Creator");
}

// The first building with the name wins; a negative result means none has it, so test it before
// using it as an index.
int mapCreator::getBuldingIndexByName(const std::string& name) const {
    return buildingList.indexWhere([&](const Shared<buildingInfo>& building) { return building->Name == name; });
}

// Visits the whole list so that the old building goes off as the new one comes on. An index that
// matches nothing, such as -1, turns them all off.
void mapCreator::setCurrentBuildingByBuildingIndex(int buildingIndex) {
    for (int i = 0; i < buildingList.size(); ++i)
        buildingList[i]->buildingFloorsParent->setActive(i == buildingIndex);
}

// Selects by the floor's own number. With floors numbered -1, 0 and 1, passing 0 shows the second
// floor, which is index 1. Floors that share a number come on together.
void mapCreator::setCurrentFloorByFloorNumber(int buildingIndex, int floorNumber) {
    for (const Shared<floorInfo>& floor : buildingList[buildingIndex]->buildingFloorsList)
        floor->floor->setActive(floor->floorNumber == floorNumber);
}

// Selects by position in the list, so exactly one floor is on when the index is in range and none
// when it is not.
void mapCreator::setCurrentFloorByFloorIndex(int buildingIndex, int floorIndex) {
    const List<Shared<floorInfo>>& floors = buildingList[buildingIndex]->buildingFloorsList;
    for (int i = 0; i < floors.size(); ++i)
        floors[i]->floor->setActive(i == floorIndex);
}

// Touches this one floor and leaves its neighbours as they are, unlike the two selections above.
void mapCreator::setFloorActiveState(int buildingIndex, int floorIndex, bool state) {
    buildingList[buildingIndex]->buildingFloorsList[floorIndex]->floor->setActive(state);
}

// A floor gets its holder of 3D blocks when its first block is filed, so floors without one are
// skipped.
void mapCreator::enableOrDisabled3dMap(bool state, int buildingIndex) {
    for (const Shared<floorInfo>& floor : buildingList[buildingIndex]->buildingFloorsList)
        if (floor->mapPart3dMeshesParent) floor->mapPart3dMeshesParent->setActive(state);
}

void mapCreator::enableOrDisabled2dMap(bool state, int buildingIndex) {
    buildingList[buildingIndex]->buildingFloorsParent->setActive(state);
}

// With `setOriginalColor` on, `color` is ignored and the part restores its own.
void mapCreator::set3dMapPartMeshColor(Color color, bool setOriginalColor, int buildingIndex, int floorIndex,
                                       int mapPartIndex) {
    mapTileBuilder& part = *buildingList[buildingIndex]->buildingFloorsList[floorIndex]->mapTileBuilderList[mapPartIndex];
    if (setOriginalColor)
        part.setOriginal3dMapPartMaterialColor();
    else
        part.set3dMapPartMaterialColor(color);
}

// The parent object identifies the building; one that belongs to no building changes nothing. The
// model is switched for everyone, but only the maps of `currentPlayerDetected` are told, building
// first and floor number after it.
void mapCreator::changeCurrentBuilding(Ref<SceneObject> buildingMapParent) {
    logInfo(buildingMapParent->name());
    for (int i = 0; i < buildingList.size(); ++i) {
        if (buildingList[i]->buildingMapParent != buildingMapParent) continue;
        setCurrentBuildingByBuildingIndex(i);
        forEachMapOf(currentPlayerDetected, [&](mapSystem& map) {
            map.updateCurrentBuilding(i);
            map.updateCurrentFloorNumber();
        });
    }
}

// Takes the index as given, without a search, and tells the maps of the character passed in
// instead of the detected player.
void mapCreator::changeCurrentBuilding(int buildingIndex, Ref<SceneObject> character) {
    setCurrentBuildingByBuildingIndex(buildingIndex);
    forEachMapOf(character, [&](mapSystem& map) {
        map.updateCurrentBuilding(buildingIndex);
        map.updateCurrentFloorNumber();
    });
}

// Looks the floor object up in all buildings to get both indices, because the trigger hands over
// nothing but the object.
void mapCreator::changeCurrentFloor(Ref<SceneObject> floorObject) {
    int buildingIndex = -1;
    int floorIndex = -1;
    for (int b = 0; b < buildingList.size(); ++b) {
        const List<Shared<floorInfo>>& floors = buildingList[b]->buildingFloorsList;
        for (int f = 0; f < floors.size(); ++f) {
            if (floors[f]->floor != floorObject) continue;
            setCurrentFloorByFloorNumber(b, floors[f]->floorNumber);
            buildingIndex = b;
            floorIndex = f;
        }
    }
    // An object that is no floor of the model leaves the maps as they were.
    if (floorIndex < 0) return;
    forEachMapOf(currentPlayerDetected, [&](mapSystem& map) {
        // A player set down inside a building (a load, a teleport, a respawn) meets its floor's box and its own box
        // in one step, in either order; the floor's index means nothing in another building.
        if (map.currentBuildingIndex != buildingIndex) {
            setCurrentBuildingByBuildingIndex(buildingIndex);
            map.updateCurrentBuilding(buildingIndex);
        }
        // This comes after the building is settled, because the index counts within the map's
        // current building.
        map.setCurrentFloorIndex(floorIndex);
        map.updateCurrentFloorNumber();
    });
}

// Turns the two parents into indices and hands them to the object's map entry, which may still
// refuse the move. Without an entry, or with an unknown building or floor, nothing changes.
void mapCreator::setBuildingAndFloorInfoToObject(Ref<SceneObject> obj, Ref<Transform> buildingMapParent,
                                                 Ref<Transform> floorParent) {
    const Ref<mapObjectInformation> mapEntry = obj->get<mapObjectInformation>();
    if (!mapEntry) return;
    const int b = buildingList.indexWhere(
        [&](const Shared<buildingInfo>& building) { return building->buildingMapParent == buildingMapParent; });
    if (b < 0) return;
    // The test for an empty floor object keeps an empty `floorParent` from matching a floor that
    // has none.
    const int f = buildingList[b]->buildingFloorsList.indexWhere(
        [&](const Shared<floorInfo>& floor) { return floor->floor && floor->floor == floorParent; });
    if (f >= 0) mapEntry->setNewBuildingAndFloorIndex(b, f);
}

// Files the block under the first floor whose part list holds `mapPart`, and warns when no floor
// does.
void mapCreator::addMapPart3dMeshToFloorParent(Ref<SceneObject> mapPart, Ref<SceneObject> mapPart3dMesh) {
    for (const Shared<buildingInfo>& building : buildingList)
        for (const Shared<floorInfo>& floor : building->buildingFloorsList) {
            if (!floor->mapPartsList.contains(mapPart)) continue;
            // The 3D view shows the floor's blocks; until then they stay hidden. The holder starts hidden: hidden
            // only once the floor's last part was filed, the blocks stayed on the flat map over the parts' labels
            // wherever a flat part, such as the ground round a building, came last.
            if (!floor->mapPart3dMeshesParent) {
                floor->mapPart3dMeshesParent =
                    createObject("Map Part3d Meshes Parent " + floor->Name, building->buildingMapParent);
                floor->mapPart3dMeshesParent->setActive(false);
            }
            mapPart3dMesh->setParent(floor->mapPart3dMeshesParent);
            if (floor->mapPartsList.last() == mapPart) floor->mapPart3dMeshesParent->setActive(false);
            return;
        }
    logWarning("Map floor or map part " + mapPart->name() + " not found");
}

} // namespace game
