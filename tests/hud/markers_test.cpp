#include "hud/markers/player_screen_objectives_system.h"
#include "hud/markers/screen_objectives_system.h"
#include "map/map_object_information.h"
#include "platform/scene/app.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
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

/// A player on a floor, whose manager places the markers of the hub's "Objective" kind on an overlay canvas, with
/// distances measured from a fixed point at the height of what is marked.
class Markers : public GameTest {
protected:
    Markers() {
        openObjects(R"([{"template": "managers"},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}},
            {"name": "Players", "components": {"playerCharactersManager": {"searchPlayersAtStart": true}},
             "children": [{"template": "player/player", "name": "Player 1"}]}])");
        step(30);
        markers = at("Players/Player 1/Managers")->get<playerScreenObjectivesSystem>();
        hub = findComponent<screenObjectivesSystem>();
        markers->player = make(R"({"position": [0, 1, 0]})");
    }
    /// An object marked at that place, one step later.
    const screenObjectivesSystem::objectiveInfo& markAt(Vec3 place) {
        const auto marked = make(fmt::format(R"({{"position": [{}, {}, {}]}})", place.x, place.y, place.z));
        hub->addElementToScreenObjectiveList(marked, false, 0, true, true, "Objective", false, Color::white, true, 0);
        step(3); // Markers are placed in the physics steps, which do not come every frame.
        return *markers->objectiveList.last();
    }
    static Vec2 screenCentre() { return {appSettings().screenWidth / 2.0f, appSettings().screenHeight / 2.0f}; }

    Ref<playerScreenObjectivesSystem> markers;
    Ref<screenObjectivesSystem> hub;
};

TEST_F(Markers, TheDistanceReadsInWholeMetresWithHalvesToTheEvenOne) {
    const std::pair<float, const char*> cases[] = {{12.5f, "12"}, {13.5f, "14"}, {13.4f, "13"}};
    for (const auto& [ahead, shown] : cases) {
        const auto& marker = markAt({0, 1, ahead});
        ASSERT_TRUE(marker.onScreenIcon->isActiveSelf()) << ahead;
        EXPECT_TRUE(marker.iconText->object->isActiveSelf()) << ahead;
        EXPECT_EQ(marker.iconText->text, shown) << ahead;
    }
}

TEST_F(Markers, OutOfViewAnArrowAtTheEdgePointsTheWayEvenFromBehind) {
    const Vec2 centre = screenCentre();
    const Vec2 bounds = centre * markers->iconOffset;
    const struct {
        Vec3 place;
        const char* where;
        float side; ///< +1 right of the centre, -1 left.
        bool onSideBound;
    } cases[] = {{{30, 1, 2}, "far right", 1, true},
                 {{-30, 1, 2}, "far left", -1, true},
                 {{6, 1, -25}, "behind and to the right", 1, false},
                 {{-6, 1, -25}, "behind and to the left", -1, false}};
    for (const auto& each : cases) {
        const auto& marker = markAt(each.place);
        ASSERT_TRUE(marker.offScreenIcon->isActiveSelf()) << each.where;
        EXPECT_FALSE(marker.onScreenIcon->isActiveSelf()) << each.where;
        EXPECT_FALSE(marker.iconText->object->isActiveSelf()) << each.where;
        const Vec2 point = marker.iconTransform->object->position().xy() - centre;
        EXPECT_GT(point.x * each.side, 0) << each.where;
        EXPECT_LE(std::abs(point.x), bounds.x + 0.5f) << each.where;
        EXPECT_LE(std::abs(point.y), bounds.y + 0.5f) << each.where;
        if (each.onSideBound) {
            EXPECT_NEAR(std::abs(point.x), bounds.x, 0.5f) << each.where;
        }
    }
}

} // namespace
} // namespace game
