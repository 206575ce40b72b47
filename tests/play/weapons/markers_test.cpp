#include "hud/player_screen_objectives_system.h"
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

} // namespace
} // namespace game
