#pragma once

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
             "author": [["/Player/Managers", "mapSystem.searchBuildingList"]]}])");
        map = at("Player/Managers")->get<mapSystem>();
        character = at("Player/Character");
        stepSeconds(1);
    }

    Ref<mapSystem> map;
    Ref<SceneObject> character;
};

} // namespace game
