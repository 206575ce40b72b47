#include "hud/markers/player_screen_objectives_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// The homing launcher's station, where holding fire locks on to the three dummies, and the player's markers.
class LockMarkers : public RangePlayerTest {
protected:
    void SetUp() override {
        armWith("Launchers", {2, 0, -8.4f}, "Homing Launcher");
        markers = at("Players/Player 1/Managers")->get<playerScreenObjectivesSystem>();
    }
    void lockOnAll() {
        drive("key Mouse0 down");
        for (const auto& mark : marks) {
            ASSERT_TRUE(aimAt(chestOf(mark)));
            stepSeconds(0.3f);
        }
        step(2);
    }
    Vec2 onScreen(Vec3 point) const { return eye->get<Camera>()->worldToScreen(point).xy(); }

    const List<std::string> marks{"Left Mark", "Middle Mark", "Right Mark"};
    Ref<playerScreenObjectivesSystem> markers;
};

TEST_F(LockMarkers, EachLockedDummyHasAnIconOverItUntilFireIsLetGo) {
    lockOnAll();
    const auto& locked = firing("Homing Launcher")->locatedEnemies;
    ASSERT_EQ(markers->objectiveList.size(), marks.size());
    for (const auto& marker : markers->objectiveList) {
        EXPECT_TRUE(locked.contains(marker->mapObject)) << marker->Name;
        EXPECT_TRUE(marker->onScreenIcon->isActive()) << marker->Name;
        EXPECT_FALSE(marker->offScreenIcon->isActive() || marker->iconText->object->isActive()) << marker->Name;
        // The lock's marker sits on the locked point itself, drawn where the camera sees it.
        const Vec2 drawn = marker->iconTransform->screenRect().center();
        EXPECT_LT(distance(drawn, onScreen(marker->mapObject->position())), 2) << marker->Name;
    }

    drive("key Mouse0 up");
    step();
    EXPECT_TRUE(markers->objectiveList.empty());
    EXPECT_TRUE(markers->objectiveIconParent->children().empty());
}

TEST_F(LockMarkers, TurnedAwayTheMarkersBecomeArrowsOnTheSideOfTheDummies) {
    lockOnAll();
    // Facing the station's left, with fire still held, the dummies are off the right of the screen.
    ASSERT_TRUE(aimAt(eye->position() + station->pointToWorld({-20, 0, 0}) - station->position()));
    step(2);
    const Vec2 bounds = markers->halfMainCanvasSizeDelta * markers->iconOffset;
    ASSERT_EQ(markers->objectiveList.size(), marks.size());
    for (const auto& marker : markers->objectiveList) {
        EXPECT_TRUE(marker->offScreenIcon->isActive()) << marker->Name;
        EXPECT_FALSE(marker->onScreenIcon->isActive()) << marker->Name;
        EXPECT_NEAR(marker->iconTransform->offset().x, bounds.x, 0.5f) << marker->Name;
        // The arrow, drawn pointing up, is turned a quarter clockwise or so: towards the right.
        const Vec3 pointing = marker->iconTransform->object->rotation() * Vec3::up;
        EXPECT_GT(pointing.x, 0.7f) << marker->Name;
    }
}

/// The markers' hub and the player's side of it, used directly, at the same station.
class Markers : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("Launchers", {2, 0, -8.4f});
        markers = at("Players/Player 1/Managers")->get<playerScreenObjectivesSystem>();
        hub = markers->screenObjectivesManager;
        // A physics step in every frame, so that a frame shows what one step of the markers did.
        Clock::setStepTime(1.0f / 60);
    }
    /// A bare object on the player's line of sight, that far from the player.
    Ref<SceneObject> ahead(float metres) {
        const Ref<SceneObject> mark = createObject("Mark");
        mark->setPosition(hero->position() + eye->forward().withY(0).normalized() * metres);
        return mark;
    }
    void mark(Ref<SceneObject> target, bool useCloseDistance, float radius, const std::string& kind) {
        markers->addElementToPlayerList(target, false, useCloseDistance, radius, true, false, true, kind, false,
                                        Color::white, false, -1, 0, false);
    }

    Ref<playerScreenObjectivesSystem> markers;
    Ref<screenObjectivesSystem> hub;
};

TEST_F(Markers, TheDistanceIsInWholeMetresWithHalvesToTheEvenNeighbour) {
    const auto target = ahead(12.5f);
    mark(target, false, 0, "Homing Located Enemy");
    const auto text = markers->objectiveList[0]->iconText;
    for (const auto& [metres, shown] : {std::pair{12.5f, "12"}, {13.5f, "14"}, {20.2f, "20"}}) {
        target->setPosition(hero->position() + (target->position() - hero->position()).normalized() * metres);
        step();
        EXPECT_EQ(text->text, shown) << metres;
        EXPECT_TRUE(text->object->isActive());
    }
}

TEST_F(Markers, AnUnknownKindIsRefusedYetSpendsItsNumber) {
    const int first = hub->currentID;
    mark(ahead(8), false, 0, "No Such Kind");
    EXPECT_TRUE(markers->objectiveList.empty() && hub->objectiveList.empty());
    mark(ahead(9), false, 0, "Homing Located Enemy");
    ASSERT_EQ(markers->objectiveList.size(), 1);
    EXPECT_EQ(markers->objectiveList[0]->ID, first + 1);
    EXPECT_EQ(hub->objectiveList[0]->ID, first + 1);
}

TEST_F(Markers, ComingCloseRemovesAMarkerAndTheOthersWaitForTheNextStep) {
    // A negative radius takes the kind's own close distance.
    const float close = hub->objectiveIconList[0].minDefaultDistance;
    const auto near = ahead(close + 2), far = ahead(close + 6);
    mark(near, true, -1, "Homing Located Enemy");
    mark(far, true, -1, "Homing Located Enemy");
    step();
    ASSERT_EQ(markers->objectiveList.size(), 2);
    const auto farMarker = markers->objectiveList[1];
    near->moveBy((hero->position() - near->position()).withY(0).normalized() * 4);
    far->moveBy(Vec3{0, 0.5f, 0});
    const Vec2 farWas = farMarker->iconTransform->offset();
    step();
    ASSERT_EQ(markers->objectiveList.size(), 1);
    EXPECT_EQ(markers->objectiveList[0], farMarker);
    EXPECT_TRUE(hub->objectiveList.size() == 1 && hub->objectiveList[0]->mapObject == far);
    EXPECT_EQ(farMarker->iconTransform->offset(), farWas) << "a later marker moved in the step of a removal";
    step();
    EXPECT_NE(farMarker->iconTransform->offset(), farWas);
}

TEST_F(Markers, TheHubTintsWithTheLastKindOfItsNameAndFadesBackOnceBeforeDroppingIt) {
    auto earlier = hub->objectiveIconList[0];
    earlier.objectiveColor = Color::green;
    hub->objectiveIconList.insert(0, earlier);
    const auto colorOf = [](Ref<SceneObject> crate) { return crate->getInChildren<Renderer>()->materialAt(0).color; };
    const auto once = station->find("Crate"), twice = station->find("Crate[1]");
    const Color before = colorOf(once);
    for (const auto& crate : {once, twice}) {
        hub->addElementToScreenObjectiveList(crate, false, 0, true, false, "Homing Located Enemy", false,
                                             Color::white, false, 0);
        EXPECT_EQ(colorOf(crate), hub->objectiveIconList.last().objectiveColor);
    }
    ASSERT_EQ(markers->objectiveList.size(), 2);

    hub->removeSceneObjectFromList(once);
    // The map calls back when it drops a map object: a record on its way out is left to its one fade.
    hub->removeSceneObjectFromList(twice);
    hub->removeSceneObjectFromList(twice);
    step(3);
    EXPECT_EQ(markers->objectiveList.size(), 2) << "a marker went before its tint faded";
    EXPECT_EQ(colorOf(twice), colorOf(once));
    stepSeconds(1.1f);
    EXPECT_TRUE(hub->objectiveList.empty() && markers->objectiveList.empty());
    const Color after = colorOf(once);
    EXPECT_TRUE(isNear(Vec3{after.r, after.g, after.b}, Vec3{before.r, before.g, before.b}, 0.01f));
}

} // namespace
} // namespace game
