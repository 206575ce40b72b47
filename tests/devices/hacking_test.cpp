#include "devices/hacking/enemy_hack_panel.h"
#include "devices/hacking/hack_terminal.h"
#include "foundation/devices/electronic_device.h"
#include "platform/render/texture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// The player before a hack panel, which E starts; the arrows enter directions.
class Hacking : public PlayerOnFloor {
protected:
    Hacking() {
        panel = make(R"({"template": "turrets/hack_panel", "position": [0, 0, 1], "rotation": [0, 180, 0]})");
        hack = panel->get<hackTerminal>();
        hack->correctHackedlyFunction.subscribe(hack, [&] { ++wins; });
        hack->incorrectlyHackedFunction.subscribe(hack, [&] { ++failures; });
        step(5);
        press("E");
        // The row opens before it takes input.
        stepSeconds(0.5f);
    }
    static std::string keyFor(int direction) {
        return std::array{"LeftArrow", "RightArrow", "UpArrow", "DownArrow"}[direction];
    }
    void enter(int direction) {
        press(keyFor(direction));
        step();
    }
    std::string status() const { return hack->hackText->get<Text>()->text; }

    Ref<SceneObject> panel;
    Ref<hackTerminal> hack;
    int wins = 0;
    int failures = 0;
};

TEST_F(Hacking, TheWholeRowInOrderWinsAndTheLastIconIsNeverAsked) {
    ASSERT_TRUE(hack->usingPanel);
    ASSERT_EQ(hack->order.size(), 4);
    for (const int direction : hack->order)
        EXPECT_NE(direction, 3) << "the last icon of the list";
    const List<int> row = hack->order;
    for (const int direction : row)
        enter(direction);
    EXPECT_TRUE(hack->hacked);
    EXPECT_EQ(wins, 1);
    stepSeconds(hack->typeTime + 0.3f);
    EXPECT_EQ(status(), "Hacked Successfully!");
    hack->activeHack();
    EXPECT_FALSE(hack->checkHackState) << "a hacked panel never starts again";
}

TEST_F(Hacking, OneWrongDirectionFailsTheWholeRowAndAnotherMayStartOnceTheBarIsBack) {
    enter(hack->order[0]);
    enter(hack->order[1] == 0 ? 1 : 0);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(hack->hacked);
    EXPECT_FALSE(hack->checkHackState);
    hack->activeHack();
    EXPECT_FALSE(hack->checkHackState) << "not while the bar runs back";
    ASSERT_TRUE(stepUntil([&] { return !hack->usingPanel; }, 10));
    hack->activeHack();
    EXPECT_TRUE(hack->checkHackState);
    EXPECT_EQ(hack->currentButtonIndex, 0);
}

TEST_F(Hacking, TheBarRunsOutAfterItsMaximumOverItsSpeed) {
    const float limit = hack->timeSlider->maxValue / hack->timerSpeed;
    stepSeconds(limit - 0.3f);
    EXPECT_EQ(failures, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(failures, 1);
    stepSeconds(hack->typeTime + 0.3f);
    EXPECT_EQ(status(), "Hack failed!");
}

TEST_F(Hacking, StoppingFromOutsideFailsAsAWrongEntryDoes) {
    panel->get<enemyHackPanel>()->activateHackPanel(false);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(hack->checkHackState);
    EXPECT_TRUE(hack->setSliderToZero);
}

// The time-out or a second key in the frame of a win, and leaving the panel afterwards, find no attempt to fail.
TEST_F(Hacking, AfterAWinNeitherAnEntryNorLeavingRunsTheFailureList) {
    const List<int> row = hack->order;
    for (const int direction : row)
        enter(direction);
    ASSERT_TRUE(hack->hacked);
    hack->checkButton(-1);
    hack->checkButton(row[0] == 0 ? 1 : 0);
    panel->get<enemyHackPanel>()->activateHackPanel(false);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(hack->currentButtonIndex, 0);
}

TEST_F(Hacking, AShorterLineTypesFromItsStart) {
    hack->setHackText("Hacked Successfully!");
    hack->hackTextComplete = false;
    stepSeconds(hack->typeTime * 0.9f);
    ASSERT_GT(hack->j, 12);
    hack->setHackText("Hack failed!");
    step();
    EXPECT_FALSE(hack->hackTextComplete);
    EXPECT_LE(status().size(), 2) << "the new line starts again, it is not shown whole at once";
}

TEST_F(Hacking, APanelWithoutIconsOrWithoutASlotForEachRefusesToStart) {
    const auto other = make(R"({"template": "turrets/hack_panel", "position": [3, 0, 1]})");
    step();
    const auto otherHack = other->get<hackTerminal>();
    const List<Asset<Texture>> icons = otherHack->icons;
    List<Asset<Texture>> tooMany = icons;
    for (int slot = 0; slot <= otherHack->iconsImage.size() - icons.size(); ++slot)
        tooMany.add(icons[0]);
    for (const List<Asset<Texture>>& bad : {List<Asset<Texture>>{}, tooMany}) {
        otherHack->icons = bad;
        otherHack->activeHack();
        EXPECT_FALSE(otherHack->usingPanel) << bad.size() << " icons";
        EXPECT_TRUE(otherHack->order.empty());
    }
    EXPECT_TRUE(warned("cannot be hacked"));
}

TEST_F(Hacking, ALineTypesInItsTimeWithAScramblingLastCharacter) {
    ASSERT_TRUE(stepUntil([&] { return hack->hackTextComplete; }, 2));
    const List<int> row = hack->order;
    for (const int direction : row)
        enter(direction);
    const std::string line = "Hacked Successfully!";
    stepSeconds(hack->typeTime / 2);
    const std::string half = status();
    EXPECT_GT(half.size(), 3);
    EXPECT_LT(half.size(), line.size());
    EXPECT_EQ(half.substr(0, half.size() - 1), line.substr(0, half.size() - 1));
    stepSeconds(hack->typeTime / 2 + 0.2f);
    EXPECT_EQ(status(), line);
}

} // namespace
} // namespace game
