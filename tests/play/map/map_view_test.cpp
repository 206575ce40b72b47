/*
 * Plays what the map shows as a whole: the building and floor it picks, the text of the zone, the
 * window's way between minimap and full map, and how it follows the player. The fixture has
 * already run for a second with the player on the tower's ground floor, so the tests start from a
 * settled minimap. Those about the movement of the window press the key themselves and count
 * frames, since openMap would wait until it is over.
 */
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "map/map_creator.h"
#include "platform/ui/text.h"
#include "play/map/map_world.h"

namespace game {
namespace {

// The current label in full, the building's name and the floor's in capitals, as in "TOWER -
// GROUND".
std::string zoneText(const Ref<mapSystem>& map) { return map->currentMapZoneText->text; }

TEST_F(MapWorld, TheMinimapStartsInTheNamedBuildingOnTheFloorUnderThePlayer) {
    EXPECT_TRUE(map->mapEnabled);
    EXPECT_EQ(map->currentBuildingName, "Tower");
    EXPECT_EQ(map->currentFloorIndex, 0);
    EXPECT_EQ(zoneText(map), "TOWER - GROUND");
    EXPECT_TRUE(at("Map Creator/Tower/Floors")->isActiveSelf());
    EXPECT_FALSE(at("Map Creator/Hall/Floors")->isActiveSelf()) << "only the current building's floors show";
}

TEST_F(MapWorld, TheKeyOpensTheMapAndFreezesThePlayerUnlessADeviceAPauseOrAnotherMenuIsInTheWay) {
    const auto motor = character->get<playerController>();
    const auto pause = at("Player/Managers")->get<menuPause>();
    const auto game = findComponent<gameManager>();
    // Each case carries a switch that sets or clears one obstacle, so all of them go through the
    // same key press.
    struct Case {
        const char* name;
        std::function<void(bool)> block;
    };
    const Case cases[] = {
        {"using a device", [&](bool on) { motor->usingDevice = on; }},
        {"paused", [&](bool on) { game->gamePaused = on; }},
        {"another player menu", [&](bool on) { pause->playerMenuActive = on; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.block(true);
        press("F4");
        EXPECT_FALSE(map->mapOpened);
        // Cleared before the next case, so that each obstacle is tried alone and the map can open
        // after the loop.
        each.block(false);
    }
    openMap();
    EXPECT_TRUE(map->mapOpened);
    EXPECT_TRUE(at("Player/Managers/Canvas/Map Menu/Menu")->isActive());
    // Holding W for half a second would move a player who is free to walk; the position before it
    // is the measure.
    const Vec3 before = character->position();
    drive("key W down");
    stepSeconds(0.5f);
    drive("key W up");
    EXPECT_TRUE(isNear(character->position(), before, 0.01f)) << "the motor is frozen while the map is open";
    pause->playerMenuActive = true; // Closing is allowed while the map's own menu is the open one.
    press("F4");
    EXPECT_FALSE(map->mapOpened);
}

TEST_F(MapWorld, TheWindowReachesTheFullMapsPlaceAfterASecondAndGoesBackOnClosing) {
    const Ref<Widget> window = map->mapWindow;
    const Ref<Widget> place = map->mapWindowTargetPosition;
    const Vec3 minimap = window->object->position();
    press("F4");
    // Thirty frames are half a second. With the 32 that follow, the count passes the sixty frames
    // of the full second.
    step(30);
    EXPECT_NE(window->size(), place->size()) << "half-way";
    step(32);
    // Compared exactly: at the end the window has to take the target's size itself, not merely
    // come close to it.
    EXPECT_EQ(window->size(), place->size());
    EXPECT_TRUE(isNear(window->object->position(), place->object->position()));
    EXPECT_EQ(map->mapRender->size(), place->size());
    press("F4");
    stepSeconds(1.1f);
    EXPECT_TRUE(isNear(window->object->position(), minimap));
    EXPECT_EQ(window->size(), map->originalMapScale);
}

// Half-way through the opening the round cut of the map has grown with the window, within its ring as on the minimap,
// rather than showing a minimap's small disc in a large ring.
TEST_F(MapWorld, TheMapGrowsWithTheWindowAsItOpens) {
    const Ref<Widget> window = map->mapWindow;
    const Ref<Widget> cut = map->mapCircleTransform->get<Widget>();
    // The width left for the ring, which must not change as the window grows. If a window of 200
    // holds a cut of 180, a window of 600 has to hold one of 580.
    const float ring = window->screenRect().width - cut->screenRect().width;
    press("F4");
    step(30);
    // Makes sure the window really has grown; at its starting size the comparison below would hold
    // by itself.
    ASSERT_GT(window->screenRect().width, map->originalMapScale.x * 1.5f) << "half-way";
    EXPECT_NEAR(window->screenRect().width - cut->screenRect().width, ring, 0.5f);
}

// Closing, the map shrinks within its round cut from the first frame, as it grows within it on opening, rather than
// square until the window has landed.
TEST_F(MapWorld, TheMapShrinksWithinItsRoundCutAsItCloses) {
    const Ref<Widget> window = map->mapWindow;
    const Ref<Widget> cut = map->mapCircleTransform->get<Widget>();
    // Measured on the minimap, before opening, as the width to compare with during the closing.
    const float ring = window->screenRect().width - cut->screenRect().width;
    openMap();
    press("F4");
    step(5);
    ASSERT_GT(window->screenRect().width, map->originalMapScale.x * 1.5f) << "still shrinking";
    // The render must already be a child of the cut while the window is still large, or the cut
    // could not clip it on the way down.
    EXPECT_EQ(map->mapRender->object->parent(), cut->object);
    EXPECT_NEAR(window->screenRect().width - cut->screenRect().width, ring, 0.5f);
}

TEST_F(MapWorld, ABuildingBrowsedOnTheOpenMapIsDroppedOnClosingForTheOneThePlayerIsIn) {
    openMap();
    // Browsing does not move the player, who stays in the tower. The hall stands at x 40 and its
    // camera place another 40 from it, which gives the 80 expected below.
    tap("Player/Managers/Canvas/Map Menu/Menu/Building/Next");
    EXPECT_EQ(map->currentBuildingName, "Hall");
    EXPECT_EQ(zoneText(map), "HALL - MAIN");
    EXPECT_TRUE(at("Map Creator/Hall/Floors")->isActiveSelf());
    // The hall's own camera place, raised by the rig's height.
    EXPECT_TRUE(isNear(map->mapCamera->position(), Vec3{80, map->cameraOffset.y, 10}));
    tap("Player/Managers/Canvas/Map Menu/Menu/Building/Next");
    EXPECT_EQ(map->currentBuildingIndex, 1) << "the last building is as far as it goes";
    map->openOrCloseMap(true); // As the pad's open action does on the open map.
    EXPECT_TRUE(map->mapOpened);
    press("F4");
    EXPECT_EQ(map->currentBuildingName, "Tower");
    EXPECT_EQ(zoneText(map), "TOWER - GROUND");
    EXPECT_FALSE(at("Map Creator/Hall/Floors")->isActiveSelf());
}

TEST_F(MapWorld, ClimbingChangesTheFloorShownButTheZoneTextOnlyThroughTheFloorTriggers) {
    // At 3.9 the player is 0.1 below the upper floor and 3.9 above the ground, so the nearest
    // floor is the upper one.
    character->setPosition({0, 3.9f, 0});
    step(2);
    EXPECT_EQ(map->currentFloorIndex, 1);
    EXPECT_TRUE(at("Map Creator/Tower/Floors/Upper")->isActiveSelf());
    EXPECT_FALSE(at("Map Creator/Tower/Floors/Ground")->isActiveSelf());
    EXPECT_EQ(zoneText(map), "TOWER - GROUND");
    // Called by hand in place of a floor trigger; until then the text keeps the old floor although
    // the floor shown has changed.
    map->updateCurrentFloorNumber();
    EXPECT_EQ(zoneText(map), "TOWER - UPPER");
}

TEST_F(MapWorld, AFloorBoxMetBeforeItsBuildingsBoxTakesTheMapToThatBuilding) {
    const Ref<mapCreator> model = findComponent<mapCreator>();
    model->getPlayerSceneObject(character);
    // Puts the map in the hall while the player is in the tower, so that the floor's report
    // arrives with the wrong building current.
    model->changeCurrentBuilding(at("Map Creator/Hall"));
    ASSERT_EQ(map->currentBuildingName, "Hall");
    // Set down on the tower's upper floor, whose box reports before the tower's own box.
    character->setPosition({0, 4, 0});
    // No call names the tower itself, so its building has to be found from the floor.
    model->changeCurrentFloor(at("Map Creator/Tower/Floors/Upper"));
    EXPECT_EQ(map->currentBuildingName, "Tower");
    EXPECT_EQ(map->currentFloorIndex, 1);
    EXPECT_EQ(zoneText(map), "TOWER - UPPER");
    EXPECT_TRUE(at("Map Creator/Tower/Floors")->isActiveSelf());
    EXPECT_FALSE(at("Map Creator/Hall/Floors")->isActiveSelf());
    EXPECT_THAT(world->troubles().warningTexts, testing::IsEmpty());
}

TEST_F(MapWorld, NextFloorStopsAtTheTopAndPreviousAtTheBottom) {
    openMap();
    const std::string floor = "Player/Managers/Canvas/Map Menu/Menu/Floor/";
    tap(floor + "Up");
    // The first tap goes from index 0 to 1, the last floor; the second must leave it there. The
    // two PageDown presses do the same at the bottom.
    tap(floor + "Up");
    EXPECT_EQ(map->currentFloorIndex, 1);
    // Index and number agree only because the tower's floors are numbered from 0; the hall's floor
    // has index 0 and number 5.
    EXPECT_EQ(map->currentFloorNumber, 1);
    EXPECT_EQ(at(floor + "Number")->get<Text>()->text, "1");
    press("PageDown");
    press("PageDown");
    EXPECT_EQ(map->currentFloorIndex, 0);
}

TEST_F(MapWorld, WithoutTurningTheMapThePlayersArrowTurnsTheOtherWayOfItsYaw) {
    character->setEulerAngles({0, 90, 0});
    step();
    // Euler angles are read back between 0 and 360, so a turn of -90 appears as 270.
    EXPECT_NEAR(map->playerMapIcon->object->eulerAngles().z, 270, 0.01f) << "turned by -90 degrees";
    EXPECT_EQ(map->mapCamera->rotation(), Quat::identity);
}

TEST_F(MapWorld, TheClosedMapFollowsThePlayerAtTheRigsHeight) {
    character->setPosition({12, 0, -7});
    // The camera is given two seconds to catch up, and a small remainder is allowed.
    stepSeconds(2);
    EXPECT_TRUE(isNear(map->mapCamera->position(), Vec3{12, map->cameraOffset.y, -7}, 0.05f));
}

} // namespace
} // namespace game
