#include "hud/markers/screen_objectives_system.h"
#include "map/map_object_information.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The scene managers' marker hub, and a map object whose reached event it runs when the marker goes.
class MarkerHub : public GameTest {
protected:
    MarkerHub() {
        openObjects(R"([{"template": "managers"}])");
        hub = findComponent<screenObjectivesSystem>();
        marked = make(R"({"components": {"mapObjectInformation": {
            "activateAtStart": false, "typeName": "Objective", "callEventWhenPointReached": true}}})");
        step();
    }
    void mark(const std::string& kind) {
        hub->addElementToScreenObjectiveList(marked, false, -1, true, true, kind, false, Color::white, true, 0);
    }

    Ref<screenObjectivesSystem> hub;
    Ref<SceneObject> marked;
};

TEST_F(MarkerHub, ARefusedKindStillSpendsItsNumberAndANegativeCloseDistanceTakesTheKinds) {
    mark("Nothing Such");
    EXPECT_TRUE(hub->objectiveList.empty());
    mark("Path Element");
    ASSERT_EQ(hub->objectiveList.size(), 1);
    EXPECT_EQ(hub->objectiveList[0]->ID, 1);
    EXPECT_FLOAT_EQ(hub->objectiveList[0]->closeDistance, hub->kindNamed("Path Element")->minDefaultDistance);
}

TEST_F(MarkerHub, AMarkerRemovedAgainWhileItGoesRunsItsReachedEventOnce) {
    mark("Objective");
    int reached = 0;
    // As the map does for anything but a path element, the event removes the object here again.
    const auto information = marked->get<mapObjectInformation>();
    information->pointReachedEvent.wire(hub, "removeSceneObjectFromList", marked);
    information->pointReachedEvent.subscribe(information, [&] { ++reached; });
    hub->removeSceneObjectFromList(marked);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(hub->objectiveList.empty());
}

} // namespace
} // namespace game
