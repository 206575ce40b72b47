/*
 * Passes registrations and changes of map objects on to the players' maps, by two routes. One
 * walks `mapSystemList`, which the model fills from the player bindings when it is created, so a
 * registration has to come after that. The other walks the bindings themselves and picks out the
 * maps of a single player.
 */
#include "map/map_creator.h"

namespace game {

// Every registration and change of a map object goes to each player's map in the fan-out list.

void mapCreator::forEachMap(const std::function<void(mapSystem&)>& call, bool warnOfMissing) const {
    // An empty entry is skipped either way. The flag decides whether it is also logged, which
    // registering an object and moving its record ask for and the other changes do not.
    for (const Ref<mapSystem>& map : mapSystemList) {
        if (map)
            call(*map);
        else if (warnOfMissing)
            logWarning("WARNING: the map system list configured in Map Creator inspector contains some missing element "
                       "related to a player map system, make sure it is properly configured");
    }
}

// A player with several bindings gets the call once for each; one without a binding, or with an
// empty map, is passed over silently.
void mapCreator::forEachMapOf(Ref<SceneObject> player, const std::function<void(mapSystem&)>& call) const {
    for (const mapSystemInfo& binding : mapSystemInfoList)
        if (binding.playerSceneObject == player && binding.mainMapSystem) call(*binding.mainMapSystem);
}

// The values go through unchanged, including the -1 that stands for no icon number or no map part.
void mapCreator::addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                              Ref<SceneObject> obj, const std::string& typeName, int ID, int mapPartIndex,
                              float offsetX, float offsetY, float offsetZ, float extraIconSizeOnMap,
                              float verticalOffset, int buildingIndex, bool followCameraRotation,
                              bool setCustomCompassSettings, bool useCompassIcon, Ref<SceneObject> compassIconTemplate) {
    forEachMap(
        [&](mapSystem& map) {
            map.addMapObject(visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart, obj, typeName, ID,
                             mapPartIndex, offsetX, offsetY, offsetZ, extraIconSizeOnMap, verticalOffset,
                             buildingIndex, followCameraRotation, setCustomCompassSettings, useCompassIcon,
                             compassIconTemplate);
        },
        true);
}

void mapCreator::removeMapObject(Ref<SceneObject> obj, bool isPathElement) {
    forEachMap([&](mapSystem& map) { map.removeMapObject(obj, isPathElement); }, false);
}

void mapCreator::enableOrDisableSingleMapIconByID(int ID, bool state) {
    forEachMap([&](mapSystem& map) { map.enableOrDisableSingleMapIconByID(ID, state); }, false);
}

// Takes a floor number, not a position in the building's floor list.
void mapCreator::changeMapObjectIconFloor(Ref<SceneObject> obj, int floorNumber) {
    forEachMap([&](mapSystem& map) { map.changeMapObjectIconFloor(obj, floorNumber); }, false);
}

void mapCreator::changeMapObjectIconFloorByPosition(Ref<SceneObject> obj) {
    forEachMap([&](mapSystem& map) { map.changeMapObjectIconFloorByPosition(obj); }, false);
}

// All listed maps receive the same shared record, not copies of it.
void mapCreator::setnewBuilingAndFloorIndexToMapObject(Shared<mapSystem::mapObjectInfo> mapObjectInfo,
                                                       int buildingIndex, int floorIndex) {
    forEachMap(
        [&](mapSystem& map) { map.setnewBuilingAndFloorIndexToMapObject(mapObjectInfo, buildingIndex, floorIndex); },
        true);
}

// The order here is building, part, floor, whereas other calls use building, floor, part. All
// three are plain integers, so a swap compiles without complaint.
void mapCreator::enableOrDisableSingleMapIconByMapPartIndex(int buildingIndex, int mapPartIndex, int floorIndex,
                                                            bool state) {
    forEachMap(
        [&](mapSystem& map) {
            map.enableOrDisableSingleMapIconByMapPartIndex(buildingIndex, mapPartIndex, floorIndex, state);
        },
        false);
}

// Goes by `currentCharacterToUse`, not by the detected player that the building and floor changes
// use.
void mapCreator::setCurrentMapPartIndex(int mapPartIndex) {
    forEachMapOf(currentCharacterToUse, [&](mapSystem& map) { map.setCurrentMapPartIndex(mapPartIndex); });
}

} // namespace game
