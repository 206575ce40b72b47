#include "damage/health/health.h"
#include "hud/state_icons/sleeping_state_icon_system.h"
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

} // namespace
} // namespace game
