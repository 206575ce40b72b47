/*
 * Plays the map's icons, names, legend, compass and marks, from registration to removal. Objects
 * are mostly registered through the fixture, which creates their record at once; a test finds the
 * record by its object's name and steps frames where the map has to place, hide or resize widgets.
 * The record carries the building, floor, part and activation that the tests set or read to tell
 * why an icon shows. Records are looked up through living objects, so tests that destroy one keep
 * their own reference first.
 */
#include "map/map_creator.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "play/map/map_world.h"

namespace game {
namespace {

// Ends in a slash so that the paths of rows can be added to it; the legend itself is looked up
// with the same string.
const std::string legend = "Player/Managers/Canvas/Map Menu/Menu/Legend/";

TEST_F(MapWorld, AnIconSitsWhereTheCameraSeesItsObjectAndAFarOneOnTheMinimapsRim) {
    registered("Near Chest", "Chest", {3, 0, 4});
    registered("Far Chest", "Chest", {0, 0, 90});
    step(3);
    const Ref<Widget> near = recordOf("Near Chest")->mapIcon;
    // Viewport coordinates run from 0 to 1 from a corner, while offsets count from the window's
    // centre. In a window 200 wide, 0.75 becomes 150 - 100 = 50.
    const Vec3 viewport = map->mainMapCamera->worldToViewport({3, 0, 4});
    const Vec2 window = map->mapWindow->rect().size();
    EXPECT_TRUE(isNear(Vec3::from(near->offset()),
                       {viewport.x * window.x - window.x / 2, viewport.y * window.y - window.y / 2, 0}, 0.5f));
    EXPECT_GT(near->offset().y, 0) << "ahead of the player is up the map";
    // Held at the window's border first, which lies beyond the rim.
    ASSERT_LT(map->circleMapRadius, map->mapWindow->size().y / 2 - map->borderOffScreen);
    const Ref<Widget> far = recordOf("Far Chest")->mapIcon;
    // Measured from the map render's own offset, which is the centre of the rim.
    EXPECT_NEAR(distance(far->offset(), map->mapRender->offset()), map->circleMapRadius, 0.01f);
    // Sizes are given a second to settle before the two icons are compared.
    stepSeconds(1);
    EXPECT_NEAR(far->size().x, map->offScreenIconSize, 0.1f) << "an icon on the rim is the smaller one";
    EXPECT_NEAR(near->size().x, map->iconSize, 0.1f);
}

TEST_F(MapWorld, IconsShowOnlyInTheirBuildingAndOnTheirFloorAndNotWhenZoomedFarOut) {
    registered("Upstairs", "Chest", {2, 4, 2}, R"("calculateFloorAtStart": true)");
    registered("Hall Chest", "Chest", {42, 0, 2}, R"("buildingIndex": 1)");
    registered("Downstairs", "Chest", {-2, 0, 2});
    // The player stands on the tower's ground floor, so each of the first two objects fails one
    // condition: Upstairs its floor, Hall Chest its building. Downstairs meets both and is the
    // control for the zoom check.
    step(2);
    EXPECT_EQ(recordOf("Upstairs")->floorNumber, 1) << "the floor nearest in height";
    EXPECT_FALSE(recordOf("Upstairs")->mapIcon->object->isActiveSelf());
    EXPECT_FALSE(recordOf("Hall Chest")->mapIcon->object->isActiveSelf());
    EXPECT_TRUE(recordOf("Downstairs")->mapIcon->object->isActiveSelf());
    // Written straight into the wanted size, just past the threshold, so that only the zoom
    // differs from the frame before.
    map->currentCameraSize = map->zoomToActivateIcons + 1;
    step();
    EXPECT_FALSE(recordOf("Downstairs")->mapIcon->object->isActiveSelf());
    EXPECT_TRUE(map->playerMapIcon->object->isActiveSelf()) << "the player's own arrow stays";
}

// Floor numbers here: the tower's ground 0 at height 0 and upper 1 at 4; the hall's only floor 5.
TEST_F(MapWorld, ARegistrationTakesItsFloorByItsRoleOrByHeightAndTheFirstOfEqualFloorsWins) {
    registered("Reached", "Chest", {0, 0, 6},
               R"("disableWhenPlayerHasReached": true, "calculateFloorAtStart": true, "floorIndex": 1, "ID": 7,
                  "belongToMapPart": true, "mapPartIndex": 3)");
    // Height 2 is 2 away from both floors, at 0 and at 4. The tie goes to the first in the list,
    // and the configured index 1 is not used because the height is asked for.
    registered("Halfway", "Chest", {0, 2, 6}, R"("calculateFloorAtStart": true, "floorIndex": 1)");
    // At 3.9 it is 0.1 from the upper floor and 3.9 from the ground. It has no
    // mapObjectInformation, so it is registered through the creator directly.
    const Ref<SceneObject> bare = make(R"({"name": "Bare", "position": [0, 3.9, 6]})");
    at("Map Creator")->get<mapCreator>()->addMapObject(false, false, false, bare, "Chest", 9, -1, 0, 0, 0, 0, 0, 0,
                                                       false, false, false, nullptr);
    const auto reached = recordOf("Reached");
    // The settings gave 7 as the ID and 3 as the part; the role replaces both with -1.
    EXPECT_EQ(reached->ID, -1) << "the reached-marker role has no number";
    EXPECT_EQ(reached->mapPartIndex, -1);
    EXPECT_EQ(reached->floorNumber, 1) << "its configured floor, though it lies on the ground";
    EXPECT_EQ(recordOf("Halfway")->floorNumber, 0) << "as near the one floor as the other: the first";
    EXPECT_EQ(recordOf("Bare")->floorNumber, 1) << "without a map object, always by height";
}

TEST_F(MapWorld, AnElevatorsIconTakesTheFloorAtItsHeightOnlyOnAnEnabledMapAndInTheBuildingShown) {
    const Ref<mapObjectInformation> cabin = registered("Cabin", "Chest", {0, 0, 6});
    const Ref<mapObjectInformation> hallChest = registered("Hall Chest", "Chest", {42, 0, 2}, R"("buildingIndex": 1)");
    step();
    // At registration the number comes from the object's own building, whose only floor is 5.
    EXPECT_EQ(recordOf("Hall Chest")->floorNumber, 5);
    cabin->object->setPosition({0, 4, 6});
    cabin->changeMapObjectIconFloorByPosition();
    EXPECT_EQ(recordOf("Cabin")->floorNumber, 1);
    // The same object, not moved, now gets another number: at height 0 the nearest floor of the
    // shown building is the tower's ground, numbered 0.
    hallChest->changeMapObjectIconFloorByPosition();
    EXPECT_EQ(recordOf("Hall Chest")->floorNumber, 0) << "the floors searched are the tower's, which the map shows";
    map->mapEnabled = false;
    // Back at ground height, where an enabled map would give floor 0, so a kept 1 shows that
    // nothing was searched.
    cabin->object->setPosition({0, 0, 6});
    cabin->changeMapObjectIconFloorByPosition();
    EXPECT_EQ(recordOf("Cabin")->floorNumber, 1) << "a disabled map keeps it";
}

TEST_F(MapWorld, RegisteringAgainChangesOnlyTheIconAndSwitchesItOn) {
    const Ref<mapObjectInformation> chest = registered("Chest", "Locked Chest", {2, 0, 2}, R"("ID": 7)");
    const Shared<mapSystem::mapObjectInfo> record = recordOf("Chest");
    const Ref<Widget> first = record->mapIcon;
    // Switched off first, so that isActivated being true afterwards can only come from the second
    // registration.
    map->enableOrDisableSingleMapIconByID(7, false);
    // Moved up to the upper floor's height as well, to show that registering again does not work
    // the floor out anew.
    chest->object->setPosition({2, 4, 2});
    chest->addMapObject("Chest");
    step();
    EXPECT_EQ(map->mapObjects.size(), 1);
    EXPECT_EQ(recordOf("Chest"), record);
    EXPECT_EQ(record->typeName, "Chest");
    // The old widget is destroyed when the new icon replaces it, and a reference to a destroyed
    // object reads as false.
    EXPECT_FALSE(first);
    EXPECT_TRUE(record->isActivated);
    EXPECT_EQ(record->floorNumber, 0) << "the first registration's floor stays";
    EXPECT_EQ(record->ID, 7);
}

TEST_F(MapWorld, AKindThatTheListLacksLeavesARecordWithoutIconAndAWarning) {
    registered("Oddity", "Spaceship", {1, 0, 1});
    // The frames run the map's update over a record that has no icon to place.
    step(3);
    EXPECT_TRUE(warned("WARNING: the icon type Spaceship is not configured in the map icon manager"));
    EXPECT_TRUE(warned("Map Icon for object Oddity wasn't found"));
}

TEST_F(MapWorld, LabelsShowOneWordALineOnlyOnTheOpenMap) {
    registered("Old Supply Crate", "Chest", {2, 0, 3});
    const Ref<Widget> label = recordOf("Old Supply Crate")->textName;
    // The label is hidden while the map is closed, so the search has to include hidden objects.
    EXPECT_EQ(label->object->getInChildren<Text>(Search::includeHidden)->text, "Old\nSupply\nCrate");
    step();
    EXPECT_FALSE(label->object->isActiveSelf());
    openMap();
    EXPECT_TRUE(label->object->isActive());
    // A label that took hits could catch a press meant for an icon beneath it.
    EXPECT_FALSE(label->object->get<Text>()->takesHits);
}

// A door and its keypad a metre apart, near the window's centre and near its lower edge, where a name below its icon
// would leave the window: each name is read whole, inside the window, off the other, off both icons and off the
// player's, and nearer its own icon than the player's arrow, which it would seem to name if it went down past it. A
// name with nothing near stays above its icon.
TEST_F(MapWorld, NamesOfObjectsSideBySideLieApartInsideTheWindowAndALoneOneAboveItsIcon) {
    const Ref<mapObjectInformation> door = registered("Strongroom Door", "Locked Door", {2, 0, 3});
    const Ref<mapObjectInformation> keypad = registered("Keypad", "Objective", {3, 0, 3});
    registered("Supply Crate", "Chest", {-12, 0, -8});
    openMap();
    const Rect window = map->mapWindowBorder->screenRect();
    // A tenth of the window's half height above its lower edge: less than an icon and a line of letters.
    const float nearTheBottom = character->position().z - map->mainMapCamera->orthographicSize * 0.9f;
    // The pair is laid out twice, first near the centre and then near the lower edge, with three
    // frames each time for the names to find their places.
    for (const float z : {3.0f, nearTheBottom}) {
        door->object->setPosition({2, 0, z});
        keypad->object->setPosition({3, 0, z});
        step(3);
        const std::vector<Shared<mapSystem::mapObjectInfo>> pair = {recordOf("Strongroom Door"), recordOf("Keypad")};
        ASSERT_GT(pair[1]->mapIcon->screenRect().y, window.y) << "the icons are inside the window";
        const Rect doorName = mapSystem::lettersOf(pair[0]->textName);
        // An empty rectangle overlaps nothing, so without this check the tests for overlap below
        // would pass with no letters drawn.
        ASSERT_GT(doorName.width, 0);
        EXPECT_FALSE(doorName.overlaps(mapSystem::lettersOf(pair[1]->textName))) << "both names can be read at " << z;
        for (const auto& named : pair) {
            const Rect name = mapSystem::lettersOf(named->textName);
            EXPECT_TRUE(name.y >= window.y && name.max().y <= window.max().y) << named->name << " inside at " << z;
            // Each name is held against both icons, its own included.
            for (const auto& icon : pair)
                EXPECT_FALSE(name.overlaps(icon->mapIcon->screenRect()))
                    << named->name << "'s name under " << icon->name << "'s icon at " << z;
            EXPECT_FALSE(name.overlaps(map->playerIconChild->screenRect())) << named->name << " at " << z;
            EXPECT_LT(distance(name.center(), named->mapIcon->screenRect().center()),
                      distance(name.center(), map->playerIconChild->screenRect().center()))
                << named->name << " by its own icon at " << z;
        }
    }
    const Shared<mapSystem::mapObjectInfo> crate = recordOf("Supply Crate");
    EXPECT_GT(mapSystem::lettersOf(crate->textName).y, crate->mapIcon->screenRect().center().y) << "above";
}

TEST_F(MapWorld, TheLegendHidesAKindAndBringsBackOnlyIconsOfRevealedParts) {
    registered("Chest A", "Chest", {2, 0, 2});
    registered("Chest B", "Chest", {-2, 0, 2});
    // Stands for an icon whose part of the map has not been revealed; everything else about the
    // two chests is alike.
    recordOf("Chest B")->mapPartOwnerFound = false;
    EXPECT_EQ(map->glossaryList.size(), map->mapIconTypes.size());
    EXPECT_EQ(at(legend + "Rows/Window/Content/Chest/Name")->get<Text>()->text, "Chest");
    openMap();
    tap("Player/Managers/Canvas/Map Menu/Menu/Legend Button");
    ASSERT_TRUE(map->mapIndexEnabled);
    // The sliders act as switches, 0 for off and 1 for on. "All" puts every kind out first, so the
    // row's own switch is what brings Chest A back.
    at(legend + "All")->get<Slider>()->setValue(0);
    EXPECT_FALSE(recordOf("Chest A")->isActivated);
    at(legend + "Rows/Window/Content/Chest/Shown")->get<Slider>()->setValue(1);
    EXPECT_TRUE(recordOf("Chest A")->isActivated);
    EXPECT_FALSE(recordOf("Chest B")->isActivated) << "its part is not revealed";
    press("F4");
    EXPECT_FALSE(at(legend)->isActiveSelf()) << "closing hides the legend";
}

TEST_F(MapWorld, TheCompassPlacesEachMarkByItsBearingAndDropsOnesWhoseTargetIsGone) {
    const Ref<mapObjectInformation> beacon = registered("Beacon", "Beacon", {40, 0, 0});
    registered("Ahead", "Objective", {0, 0, 30});
    step();
    const float scale = map->compassScale;
    EXPECT_NEAR(recordOf("Ahead")->compassIcon->iconRectTransform->offset().x, 0, 0.01f);
    // The beacon lies due east of a player who faces north, at 90 degrees. With a scale of 2 and a
    // right limit of 150 its mark would stop at 150, while the letter for east goes on to 180.
    EXPECT_NEAR(recordOf("Beacon")->compassIcon->iconRectTransform->offset().x, std::min(90 * scale, map->maximumRightDistance), 0.01f);
    EXPECT_NEAR(map->east->offset().x, 90 * scale, 0.01f) << "the letters are never held";
    EXPECT_NEAR(map->west->offset().x, -90 * scale, 0.01f);
    // Both are taken before the object goes, since recordOf finds records through their living
    // objects.
    const Ref<SceneObject> icon = recordOf("Beacon")->compassIcon->iconSceneObject;
    const int entries = map->compassIconList.size();
    destroyNow(beacon->object);
    step(2);
    EXPECT_EQ(map->compassIconList.size(), entries - 1);
    EXPECT_FALSE(icon);
}

TEST_F(MapWorld, MarksAreNamedByTheirCountAndRemovedWithTheirObjectAndCompassIcon) {
    openMap();
    const std::string info = "Player/Managers/Canvas/Map Menu/Menu/Info/";
    tap(info + "Mark");
    // Two marks are needed so that one stays behind to share its number with the mark placed at
    // the end.
    tap(info + "Mark");
    ASSERT_EQ(map->markList.size(), 2);
    const Ref<SceneObject> first = map->markList[0]->mapObject;
    EXPECT_EQ(first->name(), "Mark_1");
    // Selects the first mark, which is the one that Remove then takes. The name shown is "Mark",
    // not the object's own "Mark_1".
    map->getMapObjectInfo(0);
    EXPECT_EQ(map->mapObjectNameField->text, "Mark");
    tap(info + "Remove");
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(map->markList.size(), 1);
    EXPECT_EQ(map->mapObjects.size(), 1);
    // Either nothing is selected or the selected mark still has its object; a selection left on
    // the destroyed mark would fail.
    EXPECT_TRUE(!map->currentMark || map->currentMark->mapObject) << "the removed mark is no longer selected";
    // One mark is left, so the new one is the second by count and is called Mark_2 again. These
    // names are therefore not unique.
    tap(info + "Mark");
    EXPECT_EQ(map->markList[1]->mapObject->name(), "Mark_2") << "named by the count, like the one that stayed";
}

TEST_F(MapWorld, AMarkNeedsAFloorAndRemovalNeedsASelection) {
    // The tower has floor indices 0 and 1 only, so 5 points past its list and no mark may be
    // placed.
    map->currentFloorIndex = 5;
    map->placeMark();
    EXPECT_TRUE(map->markList.empty());
    map->removeMark();
    EXPECT_TRUE(map->mapObjects.empty());
}

TEST_F(MapWorld, AMovedObjectTakesItsFloorOnlyFromFloorsTheViewHas) {
    registered("Crate", "Chest", {2, 0, 2}, R"("canChangeBuildingAndFloor": true)");
    const Shared<mapSystem::mapObjectInfo> record = recordOf("Crate");
    // The arguments are a building index and a floor index, not a floor number; index 1 of the
    // tower happens to be numbered 1.
    map->setnewBuilingAndFloorIndexToMapObject(record, 0, 1);
    EXPECT_EQ(record->floorNumber, 1);
    // Index 3 does not exist in the hall, so the whole move is refused: the building stays as it
    // was too, and the record never pairs one building with another's floor.
    map->setnewBuilingAndFloorIndexToMapObject(record, 1, 3);
    EXPECT_EQ(record->buildingIndex, 0) << "the hall has one floor";
    EXPECT_EQ(record->floorNumber, 1);
    // Without a record the call has nothing to change and only needs to return.
    map->setnewBuilingAndFloorIndexToMapObject(nullptr, 0, 0);
}

} // namespace
} // namespace game
