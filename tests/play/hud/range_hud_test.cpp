#include "damage/health/health.h"
#include "hud/state_icons/sleeping_state_icon_system.h"
#include "platform/ui/widget.h"
#include "support/range_player_test.h"

namespace game {
namespace {

using RangeHud = RangePlayerTest;

TEST_F(RangeHud, ADartPutsRisingLettersOverTheDummyUntilItWakes) {
    armWith("Darts and Shield", {-2, 0, -8.4f}, "Dart Gun");
    const Ref<SceneObject> dummy = station->find("Sleeper");
    const auto life = dummy->get<health>();
    const auto letters = dummy->find("Sleep Icons")->get<sleepingStateIconSystem>();
    ASSERT_TRUE(aimAt(chestOf("Sleeper")));
    press("Mouse0");
    ASSERT_TRUE(stepUntil([&] { return life->sedateActive; }, 2));
    EXPECT_TRUE(letters->sleepStateActive);
    EXPECT_FLOAT_EQ(letters->sleepDuration, firing("Dart Gun")->weaponSettings.sedateDuration);

    stepSeconds(2);
    ASSERT_FALSE(letters->sleepIconList.empty());
    EXPECT_LE(letters->sleepIconList.size(), letters->maxNumberOfIconsAtTime);
    const Ref<Transform> first = letters->sleepIconList[0].iconTransform;
    EXPECT_GT(first->position().y, letters->spawnPosition->position().y + 0.3f) << "it rises";
    EXPECT_GT(first->localScale().x, 1) << "and grows";

    EXPECT_TRUE(stepUntil([&] { return !life->sedateActive; }, letters->sleepDuration));
    step();
    EXPECT_TRUE(letters->sleepIconList.empty()) << "waking takes the letters away";
}

// Without a minimap, as in the range, the log's button stands at the top left right below the player's bars, under
// the heart, rather than alone where the row of buttons beside a minimap would begin.
TEST_F(RangeHud, WithoutAMinimapTheLogsButtonStandsBelowThePlayersBars) {
    openAtTheStart();
    const auto rectOf = [&](const std::string& path) {
        return at("Players/Player 1/Managers/Canvas/" + path)->get<Widget>()->screenRect();
    };
    const Rect button = rectOf("Player HUD/Log Button"), energy = rectOf("Energy/Bar");
    EXPECT_LT(button.max().y, energy.y) << "below the bars";
    EXPECT_LT(energy.y - button.max().y, button.height) << "right below them";
    EXPECT_LT(button.x, rectOf("Player HUD/Health/Bar").x) << "at the left, under the heart";
}

} // namespace
} // namespace game
