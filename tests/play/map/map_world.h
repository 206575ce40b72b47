#pragma once

#include "map/map_object_information.h"
#include "map/map_system.h"
#include "support/play_test.h"

namespace game {

/// The tower's player with its map, on a floor beside a small model: "Tower" with a ground floor at height 0 and an
/// upper one at 4, numbered 0 and 1, and "Hall" with one floor, numbered 5. No part tiles: the view alone is played.
class MapWorld : public PlayTest {
protected:
    MapWorld() {
        openObjects(R"([{"template": "managers"},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}},
            {"name": "Map Creator", "components": {"mapCreator": {"buildingList": [
                {"Name": "Tower", "buildingMapParent": "Tower", "buildingFloorsParent": "Tower/Floors", "isCurrentMap": true,
                 "buildingFloorsList": [
                   {"Name": "Ground", "floorNumber": 0, "floor": "Tower/Floors/Ground", "floorEnabled": true},
                   {"Name": "Upper", "floorNumber": 1, "floor": "Tower/Floors/Upper", "floorEnabled": true}]},
                {"Name": "Hall", "buildingMapParent": "Hall", "buildingFloorsParent": "Hall/Floors",
                 "useCameraPositionOnMapMenu": true, "cameraPositionOnMapMenu": "Hall/Camera Place",
                 "buildingFloorsList": [
                   {"Name": "Main", "floorNumber": 5, "floor": "Hall/Floors/Main", "floorEnabled": true}]}]}},
             "children": [
               {"name": "Tower", "children": [{"name": "Floors", "children": [
                 {"name": "Ground"}, {"name": "Upper", "position": [0, 4, 0]}]}]},
               {"name": "Hall", "position": [40, 0, 0], "children": [
                 {"name": "Camera Place", "position": [40, 0, 10]},
                 {"name": "Floors", "children": [{"name": "Main"}]}]}]},
            {"template": "tower/player", "name": "Player",
             "overrides": {"Managers": {"components": {"mapSystem": {"currentBuildingName": "Tower"}}}},
             "author": [["/Player/Managers", "mapSystem.searchBuildingList"],
                        ["/Map Creator", "mapCreator.setMapIconTypes", 0]]}])");
        map = at("Player/Managers")->get<mapSystem>();
        character = at("Player/Character");
        stepSeconds(1);
    }

    /// An object registered on the map, of that kind, with more settings of its map object if given.
    Ref<mapObjectInformation> registered(const std::string& name, const std::string& kind, Vec3 position,
                                         const std::string& settings = "") {
        const Ref<SceneObject> obj = make(fmt::format(
            R"({{"name": "{}", "position": [{}, {}, {}], "components": {{"mapObjectInformation": {{
                "name": "{}", "typeName": "{}", "activateAtStart": false{}{}}}}}}})",
            name, position.x, position.y, position.z, name, kind, settings.empty() ? "" : ", ", settings));
        const Ref<mapObjectInformation> information = obj->get<mapObjectInformation>();
        information->createMapIconInfo();
        return information;
    }
    Shared<mapSystem::mapObjectInfo> recordOf(const std::string& name) const {
        for (const auto& record : map->mapObjects) {
            if (record->mapObject && record->mapObject->name() == name) return record;
        }
        return nullptr;
    }
    /// Opens the full map by its key and waits for the window and the zoom to settle.
    void openMap() {
        press("F4");
        stepSeconds(1.2f);
    }

    Ref<mapSystem> map;
    Ref<SceneObject> character;
};

} // namespace game
