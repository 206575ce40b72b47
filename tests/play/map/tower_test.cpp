#include "devices/elevators/elevator_floors_panel.h"
#include "devices/elevators/elevator_system.h"
#include "devices/travel/quick_travel_station_system.h"
#include "map/map_creator.h"
#include "map/map_system.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/ui/text.h"
#include "support/runner_bot.h"
#include "support/yard_player_test.h"

namespace game {

// The tower's map as the player walks through it, by keys and mouse only: which building and floor its model shows,
// which parts are revealed, and what the player's map makes of it.

namespace {

class Tower : public YardPlayerTest {
protected:
    void SetUp() override {
        openScene("tower");
        hero = at("Players/Player 1/Character");
        eye = at("Players/Player 1")->find("**/Main Camera");
        model = at("Map")->get<mapCreator>();
        map = at("Players/Player 1/Managers")->get<mapSystem>();
        step(30);
    }

    /// Runs through the points in turn, steering the view at each.
    void runThrough(const List<Vec3>& points) {
        for (const Vec3 point : points) {
            const auto way = [&] { return (point - hero->position()).withY(0); };
            ASSERT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < 0.6f; })) << point.x << ", "
                                                                                                 << point.z;
        }
        step(10);
    }
    /// Opens the tower's door from the courtyard, by its handle.
    void openTheDoor() {
        runThrough({{-10, 0, 16}, {-10, 0, 18.6f}});
        press("E");
        stepSeconds(1.5f);
    }

    mapCreator::buildingInfo& building(const std::string& name) {
        return *model->buildingList[model->getBuldingIndexByName(name)];
    }
    mapTileBuilder& part(const std::string& buildingName, int floor, int index) {
        return *building(buildingName).buildingFloorsList[floor]->mapTileBuilderList[index];
    }
    bool floorShown(const std::string& buildingName, int floor) {
        return building(buildingName).buildingFloorsList[floor]->floor->isActive();
    }

    /// Whether a revealed tile of a floor that the model shows lies under the point, seen from above.
    bool groundShownUnder(Vec3 point) {
        for (const auto& each : model->buildingList) {
            if (!each->buildingFloorsParent->isActiveSelf()) continue;
            for (const auto& floor : each->buildingFloorsList) {
                if (!floor->floor->isActiveSelf()) continue;
                for (const auto& tile : floor->mapTileBuilderList) {
                    if (tile->mapTileRenderer->isActiveSelf() && encloses(*tile, point)) return true;
                }
            }
        }
        return false;
    }
    /// The even-odd rule over the part's ring of vertices, in x and z.
    static bool encloses(const mapTileBuilder& tile, Vec3 point) {
        bool inside = false;
        const auto& ring = tile.verticesPosition;
        for (int i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const Vec3 a = ring[i]->position();
            const Vec3 b = ring[j]->position();
            if ((a.z > point.z) != (b.z > point.z) && point.x < a.x + (point.z - a.z) * (b.x - a.x) / (b.z - a.z))
                inside = !inside;
        }
        return inside;
    }

    /// Where the minimap draws a point of the world, in pixels of the screen.
    Vec2 onMinimap(Vec3 point) const {
        const Vec3 viewport = map->mainMapCamera->worldToViewport(point);
        return pointIn(map->mapRender->screenRect(), {viewport.x, viewport.y});
    }
    /// The pixels of the screen that a map label's letters take on the minimap.
    Rect onMinimap(WorldText& label) const {
        const Rect letters = label.area();
        Vec2 least{1e9f, 1e9f};
        Vec2 most{-1e9f, -1e9f};
        for (const Vec2 corner : {letters.min(), letters.max(), Vec2{letters.x, letters.max().y},
                                  Vec2{letters.max().x, letters.y}}) {
            const Vec2 drawn = onMinimap(label.object->pointToWorld({corner.x, corner.y, 0}));
            least = {std::min(least.x, drawn.x), std::min(least.y, drawn.y)};
            most = {std::max(most.x, drawn.x), std::max(most.y, drawn.y)};
        }
        return {least.x, least.y, most.x - least.x, most.y - least.y};
    }

    Shared<mapSystem::mapObjectInfo> recordOf(const std::string& name) const {
        return map->mapObjects.find([&](const Shared<mapSystem::mapObjectInfo>& record) { return record->name == name; });
    }
    bool iconShown(const std::string& name) const { return recordOf(name)->mapIcon->object->isActiveSelf(); }
    std::string zone() const { return map->currentMapZoneText->text; }

    Ref<mapCreator> model;
    Ref<mapSystem> map;
};

TEST_F(Tower, TheCourtyardIsCurrentAtTheStartAndTheHiddenPartsAreNot) {
    EXPECT_TRUE(building("Annex").buildingFloorsParent->isActiveSelf());
    EXPECT_FALSE(building("Tower").buildingFloorsParent->isActiveSelf());
    EXPECT_TRUE(part("Annex", 0, 0).mapTileRenderer->isActiveSelf());
    EXPECT_FALSE(part("Tower", 0, 1).mapPartEnabled) << "the closed room";
    EXPECT_FALSE(part("Tower", 0, 1).mapTileRenderer->isActiveSelf());
    EXPECT_FALSE(part("Tower", 0, 2).mapPartEnabled) << "the west wing";
    EXPECT_EQ(findAllComponents<quickTravelStationSystem>().size(), 2) << "one station in each building";
    EXPECT_EQ(drive("stats")["faults"], 0);
}

TEST_F(Tower, EnteringTheTowerMakesItCurrentAndFindingTheClosedRoomRevealsIt) {
    openTheDoor();
    runThrough({{-10, 0, 23}});
    EXPECT_TRUE(building("Tower").buildingFloorsParent->isActiveSelf());
    EXPECT_FALSE(building("Annex").buildingFloorsParent->isActiveSelf());
    EXPECT_FALSE(part("Tower", 0, 1).mapPartEnabled);

    runThrough({{-10.25f, 0, 29.5f}, {-10.25f, 0, 32.8f}});
    EXPECT_TRUE(part("Tower", 0, 1).mapPartEnabled);
    EXPECT_TRUE(part("Tower", 0, 1).mapTileRenderer->isActiveSelf());
    EXPECT_FALSE(part("Tower", 0, 1).eventTriggerList[0]->isActiveSelf()) << "its box has done its work";

    runThrough({{-10.25f, 0, 29}, {-10, 0, 21}, {-10, 0, 16}});
    EXPECT_TRUE(building("Annex").buildingFloorsParent->isActiveSelf()) << "back in the courtyard";
    EXPECT_EQ(drive("stats")["faults"], 0);
}

TEST_F(Tower, ClimbingTheStairsShowsTheUpperFloorAndComingDownTheLowerOne) {
    openTheDoor();
    runThrough({{-10, 0, 22}, {-5.5f, 0, 21}});
    EXPECT_TRUE(floorShown("Tower", 0));
    runThrough({{-5.5f, 4, 35}, {-9, 4, 35}});
    EXPECT_GT(hero->position().y, 3.5f) << "upstairs";
    EXPECT_TRUE(floorShown("Tower", 1));
    EXPECT_FALSE(floorShown("Tower", 0));
    runThrough({{-5.5f, 4, 35}, {-5.5f, 0, 21}});
    EXPECT_TRUE(floorShown("Tower", 0));
    EXPECT_FALSE(floorShown("Tower", 1));
}

TEST_F(Tower, RidingTheLiftUpShowsTheUpperFloor) {
    const auto cabin = at("Devices/Lift/Cabin")->get<elevatorSystem>();
    openTheDoor();
    runThrough({{-10, 0, 23}, {-12.8f, 0, 24.8f}});
    ASSERT_TRUE(aimAt(at("Devices/Lift/Floor 1/Call")->position() + Vec3{0, 1, 0}));
    press("E");
    stepSeconds(2);
    runThrough({{-14.3f, 0, 24.8f}, {-14.3f, 0, 22}});
    ASSERT_TRUE(cabin->inside);
    press("E");
    stepSeconds(1.5f);
    const auto buttons = at("Devices/Lift/Cabin/Floor Panel")->get<elevatorFloorsPanel>()->floorButtonList;
    ASSERT_EQ(buttons.size(), 2) << "the tower's two floors";
    click(buttons[1]->position());
    ASSERT_TRUE(stepUntil([&] { return cabin->moving; }));
    ASSERT_TRUE(stepUntil([&] { return !cabin->moving; }, 20));
    EXPECT_GT(hero->position().y, 3.5f);
    EXPECT_TRUE(floorShown("Tower", 1));
    EXPECT_FALSE(floorShown("Tower", 0));
    EXPECT_EQ(zone(), "TOWER - FIRST FLOOR");
    EXPECT_EQ(recordOf("Lift")->floorNumber, 1) << "the lift's icon went up with it";
}

TEST_F(Tower, TheClosedRoomShowsItsTileAndTheChestsIconOnceFoundAndThePlanShowsTheWing) {
    ASSERT_TRUE(recordOf("Vault Chest"));
    EXPECT_FALSE(recordOf("Vault Chest")->isActivated) << "its room is not found yet";
    openTheDoor();
    runThrough({{-10, 0, 23}, {-10.25f, 0, 29.5f}});
    EXPECT_FALSE(iconShown("Vault Chest"));
    runThrough({{-10.25f, 0, 32.8f}});
    EXPECT_TRUE(recordOf("Vault Chest")->isActivated);
    EXPECT_TRUE(iconShown("Vault Chest"));
    EXPECT_TRUE(part("Tower", 0, 1).mapTileRenderer->isActiveSelf());

    // To the store behind the annex's workshop, where the tower's plan lies.
    EXPECT_FALSE(part("Tower", 0, 2).mapTileRenderer->isActiveSelf());
    runThrough({{-10.25f, 0, 29}, {-10, 0, 21}, {-10, 0, 16}, {0, 0, 16}, {0, 0, 26}, {6, 0, 26}, {13, 0, 25},
                {13, 0, 30}});
    EXPECT_TRUE(part("Tower", 0, 2).mapPartEnabled) << "the west wing";
    EXPECT_TRUE(part("Tower", 0, 2).mapTileRenderer->isActiveSelf());
    EXPECT_EQ(drive("stats")["warnings"], 0);
}

// The box at the tower's door hands the cart's map entry to the tower as the cart passes it.
TEST_F(Tower, TheCartPushedThroughTheDoorTakesItsIconIntoTheTower) {
    EXPECT_EQ(recordOf("Supply Cart")->buildingIndex, 0);
    hero->setPosition({-10, 0.1f, 11}); // In line with the cart and the door, facing them.
    step(20);
    drive("key W down");
    stepSeconds(2.5f);
    drive("key W up");
    step(10);
    press("E");
    stepSeconds(1);
    drive("key W down");
    stepSeconds(1.5f);
    drive("key W up");
    step(5);
    EXPECT_GT(at("Devices/Cart")->position().z, 21) << "pushed through the door";
    EXPECT_EQ(recordOf("Supply Cart")->buildingIndex, 1);
    EXPECT_EQ(recordOf("Supply Cart")->floorIndex, 0);
    EXPECT_EQ(drive("stats")["warnings"], 0);
}

TEST_F(Tower, TheZoneTextAndTheIconsFollowThePlayerIntoTheOtherBuildingUpTheRampAndDown) {
    EXPECT_EQ(zone(), "ANNEX - GROUND FLOOR");
    openTheDoor();
    runThrough({{-10, 0, 22}});
    EXPECT_EQ(zone(), "TOWER - GROUND FLOOR");
    EXPECT_TRUE(iconShown("Tower Door"));
    runThrough({{-5.5f, 0, 21}, {-5.5f, 4, 35}, {-9, 4, 35}});
    EXPECT_EQ(zone(), "TOWER - FIRST FLOOR");
    EXPECT_FALSE(iconShown("Tower Door")) << "it is on the floor below";
    runThrough({{-5.5f, 4, 35}, {-5.5f, 0, 21}});
    EXPECT_EQ(zone(), "TOWER - GROUND FLOOR");
    EXPECT_TRUE(iconShown("Tower Door"));
    EXPECT_EQ(drive("stats")["warnings"], 0);
}

// Out of both buildings the minimap is the plan of the park from above, with the player's arrow along the way he
// faces, also after the strip east of the annex has shown it from the side.
TEST_F(Tower, OutOfTheBuildingsTheMinimapShowsTheGroundsFromAboveAfterTheSideViewStrip) {
    const auto arrowUp = [&] { return map->playerMapIcon->object->rotation() * Vec3{0, 1, 0}; };
    const float rigHeight = map->cameraOffset.y; // m over the player, as the map rig stands before any zone
    hero->setPosition({18, 0.1f, 18});
    step(5);
    runThrough({{18, 0, 26}});
    EXPECT_EQ(map->mapCameraMovementType, mapSystem::mapCameraMovement::YZ) << "in the strip";
    runThrough({{18, 0, 36}, {30, 0, 40}, {30, 0, 44}});
    EXPECT_EQ(map->mapCameraMovementType, mapSystem::mapCameraMovement::XZ);
    EXPECT_NEAR(map->mainMapCameraTransform->forward().y, -1, 1e-3f) << "looking straight down";
    EXPECT_NEAR(map->cameraOffset.y, rigHeight, 1e-3f) << "the plan's height is the rig's own";
    EXPECT_NEAR(map->mapCamera->position().y, hero->position().y + rigHeight, 0.5f);
    const Vec3 facing = hero->forward();
    EXPECT_NEAR(arrowUp().x, facing.x, 0.05f);
    EXPECT_NEAR(arrowUp().y, facing.z, 0.05f) << "the arrow points up the minimap as he faces north";
    EXPECT_TRUE(groundShownUnder(hero->position()));
    const Ref<WorldText> name = part("Annex", 0, 3).textMeshList[0]->get<WorldText>();
    EXPECT_FALSE(onMinimap(*name).overlaps(map->playerMapIcon->screenRect())) << "the park's name is clear of him";

    // The park's far corners, within its hedges, and the way in at the gate.
    for (const Vec3 point : List<Vec3>{{-88, 0, -14}, {88, 0, -14}, {88, 0, 204}, {-88, 0, 204}, {0, 0, 4}})
        EXPECT_TRUE(groundShownUnder(point)) << point.x << ", " << point.z;
    EXPECT_EQ(drive("stats")["warnings"], 0);
}

} // namespace
} // namespace game
