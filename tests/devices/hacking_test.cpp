/*
 * Plays a hack panel by keyboard: a row of directions is entered, and the hack is won, failed or
 * runs out of time. The fixture presses E and waits until the row takes input, so each test begins
 * with a hack in progress, while two counters record the success and failure events. Tests read
 * the wanted directions from the panel's order list and send the matching arrow keys. Status lines
 * are typed out over typeTime, so a finished line can be compared only after that wait.
 */
#include "devices/hacking/enemy_hack_panel.h"
#include "devices/hacking/hack_terminal.h"
#include "foundation/devices/electronic_device.h"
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
        // The order has to match the panel's numbering of directions: 0 left, 1 right, 2 up, 3
        // down.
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
    // Picks a direction that is surely wrong: 1 where 0 is wanted, and 0 in all other cases.
    enter(hack->order[1] == 0 ? 1 : 0);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(hack->hacked);
    // Two flags follow a failure. checkHackState drops at once, usingPanel only when the bar has
    // run back, and a new start is refused until then.
    EXPECT_FALSE(hack->checkHackState);
    hack->activeHack();
    EXPECT_FALSE(hack->checkHackState) << "not while the bar runs back";
    ASSERT_TRUE(stepUntil([&] { return !hack->usingPanel; }, 10));
    EXPECT_FALSE(hack->hackHud->isActive()) << "the closed row leaves the screen";
    hack->activeHack();
    EXPECT_TRUE(hack->checkHackState);
    EXPECT_TRUE(hack->hackHud->isActive());
    // One right direction was entered before the failure, so the index must have been put back for
    // the new row.
    EXPECT_EQ(hack->currentButtonIndex, 0);
}

TEST_F(Hacking, TheBarRunsOutAfterItsMaximumOverItsSpeed) {
    // The time allowed is the bar's maximum divided by its speed; a maximum of 10 at speed 2, for
    // instance, would give 5 s. The two waits bracket it, ending 0.3 s before and 0.2 s after.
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
    // The bar begins to run back, as it does after a wrong key.
    EXPECT_TRUE(hack->setSliderToZero);
}

TEST_F(Hacking, ALineTypesInItsTimeWithAScramblingLastCharacter) {
    // Lets the opening line finish first, so that the winning line is timed from its own start.
    ASSERT_TRUE(stepUntil([&] { return hack->hackTextComplete; }, 2));
    const List<int> row = hack->order;
    for (const int direction : row)
        enter(direction);
    const std::string line = "Hacked Successfully!";
    stepSeconds(hack->typeTime / 2);
    const std::string half = status();
    EXPECT_GT(half.size(), 3);
    EXPECT_LT(half.size(), line.size());
    // The last character shown is a scrambled one, so only those before it have to match the line.
    EXPECT_EQ(half.substr(0, half.size() - 1), line.substr(0, half.size() - 1));
    stepSeconds(hack->typeTime / 2 + 0.2f);
    EXPECT_EQ(status(), line);
}

TEST_F(Hacking, AWinIsNotUndoneByAnotherKeyOfItsFrameNorByLeavingAfterIt) {
    const List<int> row = hack->order;
    for (int index = 0; index + 1 < row.size(); ++index)
        enter(row[index]);
    // Down is never asked, and its key is tested after the others.
    const int wrong = 3;
    // Both keys go down before a single step, so the panel meets them in the same frame. The right
    // one must end the hack before the wrong one can count.
    drive("key {} down", keyFor(row.last()));
    drive("key {} down", keyFor(wrong));
    step();
    drive("key {} up", keyFor(row.last()));
    drive("key {} up", keyFor(wrong));
    step();
    EXPECT_TRUE(hack->hacked);
    hack->stopHacking();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(failures, 0) << "neither the key after the winning one nor the leaving fail it";
}

TEST_F(Hacking, ANewLineTypesFromItsStartEvenWhenShorterThanWhereTheLastHadGot) {
    hack->setHackText("A long line that is being typed");
    // After 80 percent of its time, the line of 31 characters has got well past the length of
    // "Hi". A typing position carried over would show the short line whole at once.
    stepSeconds(hack->typeTime * 0.8f);
    ASSERT_GT(hack->j, 4);
    hack->setHackText("Hi");
    step();
    EXPECT_EQ(status().size(), 1) << "only the scrambling character, not the whole line at once";
}

// A line in a language whose letters take several bytes, ending in one, never shows half a letter while it types.
TEST_F(Hacking, ALetterOfSeveralBytesIsTypedWholeToTheLast) {
    const std::string line = "Tür geöffnet, Schlüssel übrig: ä";
    hack->setHackText(line);
    hack->hackTextComplete = false; // as the panel does with each line it starts
    std::set<std::string> typed;
    ASSERT_TRUE(stepUntil([&] {
        const std::string shown = status();
        if (!hack->hackTextComplete && !shown.empty()) {
            const std::string prefix = shown.substr(0, shown.size() - 1); // less the scrambling character
            EXPECT_TRUE(line.starts_with(prefix)) << shown;
            // In UTF-8 the later bytes of a letter have the top bits 10, so a next byte that gives
            // 0x80 under the mask 0xC0 means the cut fell inside a letter. For "ü", the bytes C3
            // BC, a prefix ending after C3 is caught, as 0xBC & 0xC0 is 0x80. The size check comes
            // first because a full prefix has no next byte.
            const bool halfALetter =
                prefix.size() < line.size() && (static_cast<unsigned char>(line[prefix.size()]) & 0xC0) == 0x80;
            EXPECT_FALSE(halfALetter) << shown;
            typed.insert(prefix);
        }
        return hack->hackTextComplete;
    }, hack->typeTime + 1));
    EXPECT_EQ(status(), line);
    // This prefix stops just before "ä", so both bytes of that last letter must arrive in one
    // tick.
    EXPECT_TRUE(typed.contains("Tür geöffnet, Schlüssel übrig: ")) << "the tick before the last letter";
}

TEST_F(Hacking, APanelWithMoreIconsThanSlotsRefusesToStart) {
    const auto other = make(R"({"template": "turrets/hack_panel", "position": [4, 0, 1]})")->get<hackTerminal>();
    step();
    // Repeating the first icon takes the list past the number of slots. The empty list further
    // down is the opposite extreme and is refused as well.
    other->icons.add(other->icons[0]);
    other->activeHack();
    EXPECT_FALSE(other->usingPanel);
    other->icons.clear();
    other->activeHack();
    EXPECT_FALSE(other->usingPanel);
}

} // namespace
} // namespace game
