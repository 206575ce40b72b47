/*
 * Checks how mapObjectInformation registers a scene object with the map and runs its events, and
 * how addMapObjectInformation adds that component during play. Most tests have no mapCreator in
 * the scene, so the calls have to manage without one, and the last two make a model of their own.
 * Event lists are observed through the name of a counter object, and refusals through the logged
 * warnings.
 */
#include "support/game_test.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/objects/add_map_object_information.h"

namespace game {
namespace {

/// A map object, and a counter that its event lists raise.
class MapObjects : public GameTest {
protected:
    // The settings are JSON members without braces, placed after a comma, so at least one has to
    // be given. Each call also makes a new counter, and wire and ran use the latest.
    Ref<mapObjectInformation> mapObject(const std::string& settings) {
        counter = make(R"({"name": "Counter"})");
        const Ref<SceneObject> obj = make(fmt::format(
            R"({{"name": "Crate", "components": {{"mapObjectInformation": {{"activateAtStart": false, {}}}}}}})",
            settings));
        return obj->get<mapObjectInformation>();
    }
    /// Each wired entry renames the counter, so its name says which list ran.
    void wire(EventList& list, const std::string& name) const { list.wire(counter, "setName", name); }
    // The name is still "Counter" if no list ran. If several ran, only the last one shows.
    std::string ran() const { return counter->name(); }

    Ref<SceneObject> counter;
};

TEST_F(MapObjects, WithNoModelOrHubInTheSceneItRegistersAndRemovesNothing) {
    // With a type given, a missing type cannot be the reason that nothing is registered.
    const Ref<mapObjectInformation> crate = mapObject(R"("typeName": "Chest", "useCustomValues": true)");
    crate->createMapIconInfo();
    crate->addMapObject("Locked Chest");
    crate->changeMapObjectIconFloor(1);
    crate->changeMapObjectIconFloorByPosition();
    crate->enableSingleMapIconByID();
    crate->removeMapObject();
    // Both managers are still null after all the calls, so none of those calls may count on having
    // one.
    EXPECT_FALSE(crate->mapCreatorManager);
    EXPECT_FALSE(crate->screenObjectivesManager);
    EXPECT_EQ(crate->mapPartIndex, -1) << "it belongs to no part";
}

TEST_F(MapObjects, AnObjectWithoutATypeIsReportedAndNotRegistered) {
    const Ref<mapObjectInformation> crate = mapObject(R"("typeName": "")");
    crate->createMapIconInfo();
    EXPECT_TRUE(warned("Object without map object information configurated Crate"));
}

TEST_F(MapObjects, TheFloorEventsRunByWhetherTheMapsFloorIsTheObjects) {
    struct Case {
        const char* name;
        bool useEvents;
        int building, floor;
        const char* expected;
    };
    // The object is on floor 2 of building 1, and both numbers have to match. Floor 2 of building
    // 0 therefore counts as another floor, and with the events off neither list runs.
    const Case cases[] = {
        {"its own floor", true, 1, 2, "enabled"},
        {"another floor", true, 1, 0, "disabled"},
        {"another building", true, 0, 2, "disabled"},
        {"events off", false, 1, 2, "Counter"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<mapObjectInformation> crate = mapObject(fmt::format(
            R"("useEventsOnChangeFloor": {}, "useEventOnEnabledFloor": true, "useEventOnDisabledFloor": true,
               "buildingIndex": 1, "floorIndex": 2)",
            each.useEvents));
        // Both lists are wired in each case, so running the wrong one would show in the name.
        wire(crate->evenOnEnabledFloor, "enabled");
        wire(crate->evenOnDisabledFloor, "disabled");
        crate->checkEventOnChangeFloor(each.building, each.floor);
        EXPECT_EQ(ran(), each.expected);
        // The next case makes a Counter and a Crate again, so those of this case are cleared away
        // first.
        destroyNow(counter);
        destroyNow(crate->object);
    }
}

TEST_F(MapObjects, TheReachedEventRunsOnlyWhenAskedForAndWired) {
    const Ref<mapObjectInformation> point = mapObject(R"("callEventWhenPointReached": true)");
    // Here the event is asked for but its list is empty. Below, the list is wired but the flag is
    // off, and only with both does it run.
    point->checkPointReachedEvent();
    EXPECT_EQ(ran(), "Counter");
    wire(point->pointReachedEvent, "reached");
    point->callEventWhenPointReached = false;
    point->checkPointReachedEvent();
    EXPECT_EQ(ran(), "Counter");
    point->callEventWhenPointReached = true;
    point->checkPointReachedEvent();
    EXPECT_EQ(ran(), "reached");
}

TEST_F(MapObjects, OnlyAMovableObjectTakesANewBuildingAndFloorAndWithoutARecordNothingElseHappens) {
    const Ref<mapObjectInformation> crate = mapObject(R"("buildingIndex": 0, "floorIndex": 0)");
    // Without canChangeBuildingAndFloor the request is dropped and the object stays in building 0.
    crate->setNewBuildingAndFloorIndex(2, 3);
    EXPECT_EQ(crate->getBuildingIndex(), 0);
    crate->canChangeBuildingAndFloor = true;
    // The same call is now accepted. There is no model in the scene, so the two indices are all
    // that changes.
    crate->setNewBuildingAndFloorIndex(2, 3);
    EXPECT_EQ(crate->getBuildingIndex(), 2);
    EXPECT_EQ(crate->getFloorIndex(), 3);
}

TEST_F(MapObjects, ThePathElementSettingsNameItsType) {
    const Ref<mapObjectInformation> point = mapObject(R"("typeName": "Chest")");
    // The flags stand for the off-screen icon, the map window icon and the distance, in that
    // order. The call also replaces the type set above.
    point->setPathElementInfo(false, true, false);
    EXPECT_EQ(point->typeName, "Path Element");
    EXPECT_FALSE(point->showOffScreenIcon);
    EXPECT_TRUE(point->showMapWindowIcon);
    EXPECT_FALSE(point->showDistance);
}

TEST_F(MapObjects, ThePartCheckOfTheFirstFrameReportsAPartThatTheModelLacks) {
    // This model has no buildings, so there can be no part 4 for the object to belong to.
    make(R"({"name": "Map", "components": {"mapCreator": {}}})");
    const Ref<mapObjectInformation> crate =
        mapObject(R"("typeName": "Chest", "belongToMapPart": true, "mapPartIndex": 4)");
    crate->createMapIconInfo();
    // The part is checked in a frame and not in the call above, so one has to pass before the
    // warning is looked for.
    step();
    EXPECT_TRUE(crate->checkMapPart);
    EXPECT_TRUE(warned("WARNING: map object information not properly configured in object Crate"));
}

TEST_F(MapObjects, ARunTimeMapObjectNeedsAModelAndThenTakesItsNextNumber) {
    const Ref<SceneObject> loot = make(R"({"name": "Loot", "components": {"addMapObjectInformation": {
        "addMapIcon": true, "mapObjectName": "Loot", "description": "Spare parts", "activateAtStart": true,
        "setFloorNumber": true, "buildingIndex": 1, "floorNumber": 2}}})");
    // With activateAtStart on, the component tries by itself here. It finds no model, so it warns
    // and adds nothing.
    step();
    EXPECT_TRUE(warned("Warning: there is no map system configured, so the object Loot won't use a new map object"));
    EXPECT_FALSE(loot->get<mapObjectInformation>());

    make(R"({"name": "Map", "components": {"mapCreator": {"lastMapObjectInformationIDAssigned": 7}}})");
    // The failed attempt does not use the component up: once there is a model, it can be activated
    // by hand.
    loot->get<addMapObjectInformation>()->activateMapObject();
    const Ref<mapObjectInformation> added = loot->get<mapObjectInformation>();
    ASSERT_TRUE(added);
    // The model's last number was 7. It is raised before it is handed out, which gives 8.
    EXPECT_EQ(added->ID, 8);
    EXPECT_EQ(added->name, "Loot");
    EXPECT_EQ(added->description, "Spare parts");
    EXPECT_EQ(added->buildingIndex, 1);
    // The floorNumber of the settings arrives as the floorIndex of the new component.
    EXPECT_EQ(added->floorIndex, 2);
}

} // namespace
} // namespace game
