// The tower's map zones: revealing chosen parts, and the orientation zone's plane.

#include "map/map_creator.h"
#include "map/map_system.h"
#include "map/map_zone_unlocker.h"
#include "map/tiles/map_tile_builder.h"
#include "map/travel/set_map_orientation_system.h"
#include "support/play_test.h"

namespace game {
namespace {

const std::string wing = "Map/Tower/Building Content/Floor-000/003 (West Wing)";

class TowerZones : public PlayTest {
protected:
    // The unlocker is made at run time, after the scene has had half a second to run, so the model
    // is there before searchBuildingList copies its buildings, floors and parts into the
    // unlocker's own lists.
    TowerZones() {
        openScene("tower");
        stepSeconds(0.5f);
        unlocker = make(R"({"name": "Plan", "components": {"mapZoneUnlocker": {}}})")->get<mapZoneUnlocker>();
        step();
        unlocker->searchBuildingList();
    }

    bool revealed(const std::string& part) const { return at(part)->get<mapTileBuilder>()->mapPartEnabled; }
    // Building 1 is the tower and floor 0 its ground floor. The reference leads into the
    // unlocker's lists, so a test's changes are what unlockMapZone reads.
    mapZoneUnlocker::floorInfo& towerGround() const { return unlocker->buildingList[1].buildingFloorsList[0]; }

    Ref<mapZoneUnlocker> unlocker;
};

TEST_F(TowerZones, TheMirrorFollowsTheModelWithNothingChosen) {
    ASSERT_EQ(unlocker->buildingList.size(), 2);
    EXPECT_EQ(towerGround().mapPartsList.size(), 3);
    EXPECT_EQ(towerGround().mapPartsList[2].mapPartName, "West Wing");
    EXPECT_FALSE(towerGround().mapPartsList[2].mapPartEnabled);
}

TEST_F(TowerZones, UnlockingRevealsTheChosenPartsOfEnabledFloorsOnly) {
    // Choosing a part is not enough while its floor is disabled: the first unlock leaves the wing
    // hidden, the second reveals it with the same choice.
    towerGround().mapPartsList[2].mapPartEnabled = true;
    towerGround().floorEnabled = false;
    unlocker->unlockMapZone();
    EXPECT_FALSE(revealed(wing));
    towerGround().floorEnabled = true;
    unlocker->unlockMapZone();
    EXPECT_TRUE(revealed(wing));
}

TEST_F(TowerZones, AMirrorOlderThanTheModelPassesOverPartsThatAreGone) {
    // The model has three parts on this floor and two buildings, so "Cellar" at index 3 and
    // "Demolished" at index 2 have no counterpart there. Both are enabled, so the unlock has to
    // pass over them by itself.
    towerGround().mapPartsList.add({"Cellar", true, nullptr});
    unlocker->buildingList.add({"Demolished", {{"Floor-000", true, {{"Shed", true, nullptr}}}}});
    unlocker->unlockMapZone();
    EXPECT_FALSE(revealed(wing));
}

TEST_F(TowerZones, TheRangeToolRoundsItsBoundsToTheEvenNeighbour) {
    // The end of the range is left out: 0 to 2 enables parts 0 and 1.
    unlocker->initialIndex = 0.5f;
    unlocker->finalIndex = 2.5f;
    unlocker->enableOrDisableMapPartsRange(true, 1, 0);
    const auto& parts = towerGround().mapPartsList;
    EXPECT_TRUE(parts[0].mapPartEnabled && parts[1].mapPartEnabled) << "0.5 rounds to 0 and 2.5 to 2";
    EXPECT_FALSE(parts[2].mapPartEnabled);
    // The bounds become 2 and 4. The call also switches off what lies outside its range, here
    // parts 0 and 1 from the call before, and an end beyond the three parts does no harm.
    unlocker->initialIndex = 1.5f;
    unlocker->finalIndex = 3.5f;
    unlocker->enableOrDisableMapPartsRange(true, 1, 0);
    EXPECT_FALSE(parts[0].mapPartEnabled);
    EXPECT_FALSE(parts[1].mapPartEnabled) << "1.5 rounds to 2";
    EXPECT_TRUE(parts[2].mapPartEnabled);
    unlocker->enableOrDisableAllFloorParts(false, 1, 0);
    EXPECT_FALSE(parts[2].mapPartEnabled);
}

TEST_F(TowerZones, AnOrientationZoneOfThePresentPlaneChangesNothing) {
    const auto map = at("Players/Player 1/Managers")->get<mapSystem>();
    const auto zone = at("Devices/Side View Zone")->get<setMapOrientationSystem>();
    zone->setCurrentPlayer(at("Players/Player 1/Character"));
    zone->mapCameraMovementType = setMapOrientationSystem::mapCameraMovement::XZ;
    const Vec3 offset = map->cameraOffset;
    zone->setMapOrientation();
    EXPECT_EQ(map->cameraOffset, offset);
    // XY differs from the map's plane, so this time the map takes the position of the zone's
    // transform as its camera offset.
    zone->mapCameraMovementType = setMapOrientationSystem::mapCameraMovement::XY;
    zone->setMapOrientation();
    EXPECT_EQ(map->mapCameraMovementType, mapSystem::mapCameraMovement::XY);
    EXPECT_EQ(map->cameraOffset, zone->mapOrientationTransform->position());
    EXPECT_NEAR(map->mapCamera->position().z, zone->mapOrientationTransform->position().z, 1e-3f);
}

} // namespace
} // namespace game
