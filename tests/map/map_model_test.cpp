/*
 * Checks the layout tools and run-time calls of mapCreator by comparing its lists, names and
 * indices with the scene objects behind them. Most tests start from an empty map and add
 * buildings, floors, parts, vertices and triggers through the model's own methods. The last two
 * open a scene whose building is already stored, so that the work done while a scene is read can
 * be seen. Indices count from 0 throughout, while the names of buildings, parts and vertices count
 * from 001 and those of floors from 000.
 */
#include "support/game_test.h"
#include "foundation/events/event_trigger_system.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/tiles/map_tile_builder.h"

namespace game {
namespace {

/// A model laid out with its own tools.
class MapModel : public GameTest {
protected:
    // The scene holds the Map object alone, so buildingList starts empty and a test has to add a
    // building before it asks for one.
    void SetUp() override {
        openObjects(R"([{"name": "Map", "components": {"mapCreator": {"mapLayer": "Map"}}}])");
        model = at("Map")->get<mapCreator>();
    }

    // Both helpers follow the list entry without a check, so the index must already exist.
    mapCreator::buildingInfo& building(int b) { return *model->buildingList[b]; }
    mapCreator::floorInfo& floor(int b, int f) { return *building(b).buildingFloorsList[f]; }
    // Reads the names from the scene objects in list order, so one comparison covers the count,
    // the numbering and the order of the parts.
    List<std::string> partNames(int b, int f) {
        List<std::string> names;
        for (const Ref<SceneObject>& part : floor(b, f).mapPartsList)
            names.add(part->name());
        return names;
    }

    Ref<mapCreator> model;
};

TEST_F(MapModel, NamesTheFirstBuildingFloorAndPartByNumber) {
    model->addNewBuilding();
    // Asserted rather than expected, because the lines below follow element 0.
    ASSERT_EQ(model->buildingList.size(), 1);
    EXPECT_EQ(building(0).Name, "Building-001");
    EXPECT_EQ(building(0).buildingMapParent->parent(), at("Map"));
    EXPECT_EQ(building(0).buildingFloorsParent->name(), "Building Content");
    // A new building brings one floor with one part along, which is why other tests can use
    // floor(0, 0) straight after adding a building.
    ASSERT_EQ(building(0).buildingFloorsList.size(), 1);
    EXPECT_EQ(floor(0, 0).Name, "Floor-000");
    EXPECT_EQ(floor(0, 0).floorNumber, 0);
    EXPECT_TRUE(floor(0, 0).floorEnabled);
    EXPECT_EQ(partNames(0, 0), (List<std::string>{"001"}));
    // A part keeps its own record of its place in the model, and this must agree with the lists
    // through which it was reached.
    const mapTileBuilder& part = *floor(0, 0).mapTileBuilderList[0];
    EXPECT_EQ(part.mapPartBuildingIndex, 0);
    EXPECT_EQ(part.mapPartFloorIndex, 0);
    EXPECT_EQ(part.mapPartIndex, 0);
    EXPECT_EQ(part.mapManager, model);
}

TEST_F(MapModel, RemovingAPartReadsTheFloorAgainAndNumbersTheRestInOrder) {
    model->addNewBuilding();
    // With the part that came with the building this makes 001, 002 and 003.
    model->addNewMapPartFromMapCreator(0, 0);
    model->addNewMapPartFromMapCreator(0, 0);
    const Ref<SceneObject> third = floor(0, 0).mapPartsList[2];
    // Taking out index 1 removes 002. The old 003 moves from index 2 to index 1 and is renamed
    // 002.
    model->removeMapPart(0, 0, 1);
    EXPECT_EQ(partNames(0, 0), (List<std::string>{"001", "002"}));
    // It is the same object as before, so removal renumbers the parts that stay and does not make
    // them anew.
    EXPECT_EQ(floor(0, 0).mapPartsList[1], third);
    EXPECT_EQ(third->get<mapTileBuilder>()->mapPartIndex, 1);
    EXPECT_EQ(third->get<mapTileBuilder>()->internalName, "002");
    EXPECT_EQ(floor(0, 0).mapTileBuilderList.size(), 2);
}

TEST_F(MapModel, RemovingAFloorRenumbersTheFloorIndicesOfItsPartsButKeepsFloorNumbers) {
    model->addNewBuilding();
    model->addNewFloor(0);
    model->addNewFloor(0);
    // The building's own floor is 000, so two more end at 002, at list index 2.
    ASSERT_EQ(floor(0, 2).Name, "Floor-002");
    model->removeFloor(0, 1);
    ASSERT_EQ(building(0).buildingFloorsList.size(), 2);
    // The last floor slides from list index 2 to 1 but keeps floorNumber 2, while its parts now
    // say 1. After a removal the number and the index of a floor differ, so neither can stand in
    // for the other.
    EXPECT_EQ(floor(0, 1).floorNumber, 2);
    EXPECT_EQ(floor(0, 1).mapTileBuilderList[0]->mapPartFloorIndex, 1);
    // The floor's scene object has to go as well as its list entry.
    EXPECT_FALSE(at("Map")->find("Building-001/Building Content/Floor-001"));
}

TEST_F(MapModel, AnyOtherParentGivesAPartOfNoFloor) {
    model->addNewBuilding();
    // This parent is no floor's object, so the new part gets -1 for both indices and no floor
    // lists it.
    const Ref<SceneObject> loose = make(R"({"name": "Loose"})");
    const Ref<SceneObject> part = model->addNewMapPart(loose);
    EXPECT_EQ(part->get<mapTileBuilder>()->mapPartBuildingIndex, -1);
    EXPECT_EQ(part->get<mapTileBuilder>()->mapPartFloorIndex, -1);
    EXPECT_EQ(floor(0, 0).mapPartsList.size(), 1);
    // A part outside the floors has no indices to be removed by, so this overload takes the parent
    // and the part themselves. The floor's own list must stay as it was.
    model->removeMapPart(loose, part);
    EXPECT_TRUE(loose->children().empty());
    EXPECT_EQ(floor(0, 0).mapPartsList.size(), 1);
}

TEST_F(MapModel, InsertingAVertexAfterTheFirstOfFourNamesAllFiveInOrder) {
    model->addNewBuilding();
    mapTileBuilder& part = *floor(0, 0).mapTileBuilderList[0];
    // A new part has no vertices, and an index of -1 puts each new one at the end.
    for (int i = 0; i < 4; ++i)
        part.addNewVertex(-1);
    const Ref<Transform> second = part.verticesPosition[1];
    // Any other index inserts after that vertex: with 0 the new one takes index 1, the old second
    // moves to index 2, and the names run from 001 to 005 again.
    part.addNewVertex(0);
    ASSERT_EQ(part.verticesPosition.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(part.verticesPosition[i]->name(), fmt::format("{:03}", i + 1));
    EXPECT_EQ(part.verticesPosition[2], second);
    // The order of the children in the scene has to follow the order of the list.
    EXPECT_EQ(part.verticesPosition[1]->siblingIndex(), part.verticesPosition[0]->siblingIndex() + 1);
    EXPECT_TRUE(isNear(part.verticesPosition[1]->localPosition(), {1, 1, 0})) << "one step on from the first";
}

TEST_F(MapModel, TriggersAreNamedAfterTheirFloorOrBuildingAndTellTheModelWhatWasEntered) {
    // One template serves both kinds of trigger. It carries an event list with a single empty
    // entry, and on the finished trigger that entry holds the model and the floor.
    model->triggerToChangeFloorTemplate = make(R"({"name": "Floor Trigger Template", "components": {
        "BoxCollider": {"trigger": true}, "eventTriggerSystem": {"eventList": [{}]}}})");
    model->triggerToChangeBuildingTemplate = model->triggerToChangeFloorTemplate;
    model->addNewBuilding();
    model->addTriggerToChangeFloor(0, 0);
    model->addTriggerToChangeFloor(0, 0);
    model->addTriggerToChangeBuilding(0);
    const List<Ref<SceneObject>>& floorTriggers = floor(0, 0).triggerToChangeFloorList;
    ASSERT_EQ(floorTriggers.size(), 2);
    // The name ends in the floor's 0 and the trigger's place in its list, so the second one is
    // 0-1. A building's trigger carries the building's name in place of a number.
    EXPECT_EQ(floorTriggers[1]->name(), "Trigger To Change Floor 0-1");
    EXPECT_EQ(floorTriggers[1]->parent()->name(), "Trigger Parent Floor 0");
    EXPECT_EQ(building(0).triggerToChangeBuildingList[0]->name(), "Trigger To Change Building-Building-001-0");
    const auto& entry = floorTriggers[0]->get<eventTriggerSystem>()->eventList[0];
    EXPECT_EQ(entry.objectToCall, at("Map"));
    // This is the object that changeCurrentFloor looks a floor up by, so it must be the floor's
    // scene object.
    EXPECT_EQ(entry.objectToSend, floor(0, 0).floor);

    // Index 0 is right both times, since the second trigger moves up when the first is removed.
    model->removeTriggerToChangeFloor(0, 0, 0);
    model->removeTriggerToChangeFloor(0, 0, 0);
    EXPECT_FALSE(floor(0, 0).currentFloorParent) << "the parent goes with the last trigger";
}

TEST_F(MapModel, BindingAPlayerDropsGoneOnesAndUpdatesTheLaterOfTwo) {
    const Ref<SceneObject> gone = make(R"({"name": "Gone"})");
    const Ref<SceneObject> player = make(R"({"name": "Hero"})");
    // The first entry is bound to an object that is destroyed before the call, and the other two
    // share one player.
    model->mapSystemInfoList = {{"Player 1", gone, nullptr}, {"Player 2", player, nullptr},
                                {"Player 3", player, nullptr}};
    destroyNow(gone);
    model->addNewPlayer(nullptr, player);
    // Three entries less the one whose player is gone leaves two. The double binding is not
    // merged.
    ASSERT_EQ(model->mapSystemInfoList.size(), 2) << "nothing added for a player already bound";
    EXPECT_EQ(model->mapSystemInfoList[0].Name, "Player 2");

    // With an empty list the same call does add an entry, and its name is numbered from 1.
    model->mapSystemInfoList.clear();
    model->addNewPlayer(nullptr, player);
    ASSERT_EQ(model->mapSystemInfoList.size(), 1);
    EXPECT_EQ(model->mapSystemInfoList[0].Name, "Player 1");
}

TEST_F(MapModel, TheFloorTriggerShowsEveryFloorOfItsNumberAndAnUnknownObjectNothing) {
    model->addNewBuilding();
    model->addNewFloor(0);
    model->addNewFloor(0);
    // Floors 1 and 2 now share the number 1, so a choice by number and a choice by index give
    // different results.
    floor(0, 2).floorNumber = 1;
    model->changeCurrentFloor(make(R"({"name": "Stranger"})"));
    for (int f = 0; f < 3; ++f)
        EXPECT_TRUE(floor(0, f).floor->isActiveSelf()) << "unchanged";
    // Floor 1 has the number 1, so both floors with that number are on and floor 0 goes off.
    model->changeCurrentFloor(floor(0, 1).floor);
    EXPECT_FALSE(floor(0, 0).floor->isActiveSelf());
    EXPECT_TRUE(floor(0, 1).floor->isActiveSelf());
    EXPECT_TRUE(floor(0, 2).floor->isActiveSelf()) << "of the same number";
}

TEST_F(MapModel, TheBuildingTriggerShowsOnlyThatBuildingAndNamesAreExact) {
    model->addNewBuilding();
    model->addNewBuilding();
    // The building is found by its buildingMapParent, but what is switched on or off is its
    // buildingFloorsParent.
    model->changeCurrentBuilding(building(1).buildingMapParent);
    EXPECT_FALSE(building(0).buildingFloorsParent->isActiveSelf());
    EXPECT_TRUE(building(1).buildingFloorsParent->isActiveSelf());
    EXPECT_EQ(model->getBuldingIndexByName("Building-002"), 1);
    // The comparison minds upper and lower case, and -1 means that no building has the name.
    EXPECT_EQ(model->getBuldingIndexByName("building-002"), -1);
}

TEST_F(MapModel, RunTimeNumbersFollowThoseOfTheLevelsObjectsAfterOneLeftOut) {
    for (const char* name : {"Chest", "Door", "Lift"})
        make(fmt::format(R"({{"name": "{}", "components": {{"mapObjectInformation": {{"activateAtStart": false}}}}}})",
                         name));
    // With three numbered objects the last holds 3. Number 4 is passed over, so the next two calls
    // give 5 and 6.
    model->setMapObjectInformationID();
    EXPECT_EQ(at("Lift")->get<mapObjectInformation>()->ID, 3);
    EXPECT_EQ(model->getAndIncreaselastMapObjectInformationIDAssigned(), 5) << "N + 2 for N numbered objects";
    EXPECT_EQ(model->getAndIncreaselastMapObjectInformationIDAssigned(), 6);
}

TEST_F(MapModel, ADynamicObjectTriggerMovesAnObjectThatMayChangeBuildingAndFloor) {
    model->addNewBuilding();
    model->addNewBuilding();
    // Building 1 came with floor 0 only, so it needs a second floor for the index 1 to exist.
    model->addNewFloor(1);
    const Ref<SceneObject> crate = make(R"({"name": "Crate", "components": {
        "mapObjectInformation": {"activateAtStart": false, "canChangeBuildingAndFloor": true}}})");
    model->setBuildingAndFloorInfoToObject(crate, building(1).buildingMapParent, floor(1, 1).floor);
    EXPECT_EQ(crate->get<mapObjectInformation>()->buildingIndex, 1);
    EXPECT_EQ(crate->get<mapObjectInformation>()->floorIndex, 1);
    // The floor is looked for among those of the given building. With no match the object keeps
    // its old place instead of moving to building 0 alone.
    model->setBuildingAndFloorInfoToObject(crate, building(0).buildingMapParent, floor(1, 1).floor);
    EXPECT_EQ(crate->get<mapObjectInformation>()->buildingIndex, 1) << "a floor of another building matches nothing";
}

/// The creation step, which runs when the scene is read: a floor that is off, with one part, and a binding or none.
class MapModelAtLoad : public GameTest {
protected:
    // The bindings are JSON text for a whole array, put in as they are. Paths such as
    // "B/Content/F" start at the Map object, while "/Map" starts at the top of the scene.
    Ref<mapCreator> open(const std::string& bindings) {
        openObjects(fmt::format(R"([{{"name": "Map", "components": {{"mapCreator": {{
            "mapSystemInfoList": {},
            "buildingList": [{{"Name": "B", "buildingMapParent": "B", "buildingFloorsParent": "B/Content",
                "buildingFloorsList": [{{"Name": "F", "floor": "B/Content/F", "floorEnabled": false,
                    "mapPartsList": ["B/Content/F/001"], "mapTileBuilderList": ["B/Content/F/001"]}}]}}]}}}},
            "children": [{{"name": "B", "children": [{{"name": "Content", "children": [{{"name": "F", "children": [
                {{"name": "001", "components": {{"mapTileBuilder": {{"mapManager": "/Map"}}}}}}]}}]}}]}}]}}])",
                                bindings));
        return at("Map")->get<mapCreator>();
    }
    bool partRevealed() const { return at("Map/B/Content/F/001")->get<mapTileBuilder>()->mapPartEnabled; }
};

TEST_F(MapModelAtLoad, WithoutBindingsItSaysSoAndLeavesEveryPartAsStored) {
    // An empty array ends the step with a warning before it reaches the parts, so the part keeps
    // its stored state.
    open("[]");
    EXPECT_TRUE(warned("The Map System and the Map Creator are not configured correctly"));
    EXPECT_TRUE(partRevealed()) << "though its floor is off";
}

TEST_F(MapModelAtLoad, FloorsThatAreOffStartUnrevealedAndAMissingMapIsWarnedOf) {
    // A binding with nothing but a name is enough for the floor states to be applied, yet it has
    // no map behind it for an object to be added to.
    const Ref<mapCreator> model = open(R"([{"Name": "Player 1"}])");
    EXPECT_FALSE(partRevealed());
    model->addMapObject(true, true, false, at("Map"), "Chest", 1, -1, 0, 0, 0, 0, 0, 0, false, false, false, nullptr);
    EXPECT_TRUE(warned("WARNING: the map system list configured in Map Creator inspector contains some missing"));
}

} // namespace
} // namespace game
