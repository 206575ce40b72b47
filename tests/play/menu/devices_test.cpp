/*
 * Goes from the first consent through settings, shop, heroes and weapons into a level, and repeats
 * this with mouse, touch, keys and pad, each alone. Mouse and touch press the middle of a control.
 * Keys and pad have to walk the selection there first, one arrow at a time, along a path that a
 * breadth-first search finds over the controls' neighbours. A control that cannot be reached this
 * way fails the test.
 */
#include "menu_test.h"

#include "platform/ui/ui.h"

#include <deque>

namespace game {
namespace {

// One direction in the forms that its users need: a vector for the search, a key name, and a pad
// axis with its value.
struct Arrow {
    Vec2 direction;
    const char* key;
    int padAxis;
    int axisValue;
};

// The order matters: walkTo uses entry 0 to wake the selection, and use pushes a slider with entry
// 3, to the right.
constexpr Arrow arrows[] = {{Vec2::up, "UpArrow", 1, -1},
                            {Vec2::down, "DownArrow", 1, 1},
                            {Vec2::left, "LeftArrow", 0, -1},
                            {Vec2::right, "RightArrow", 0, 1}};

/// The first step of a shortest walk to the goal; null when no walk leads there.
const Arrow* firstArrowToward(Ref<Selectable> goal) {
    // Needs a current selection, which walkTo checks first.
    List<Ref<Selectable>> seen{Selection::current()->get<Selectable>()};
    std::deque<std::pair<Ref<Selectable>, const Arrow*>> open{{seen[0], nullptr}};
    for (; !open.empty(); open.pop_front()) {
        const auto [control, first] = open.front();
        // Controls leave the queue in order of distance, so the first arrival is by a shortest
        // walk. A search that starts on the goal also returns null.
        if (control == goal) return first;
        for (const Arrow& arrow : arrows) {
            if (control->object->get<Slider>() && arrow.direction.x != 0) continue; // That would move its handle.
            const Ref<Selectable> next = control->neighbour(arrow.direction);
            if (!next || seen.contains(next)) continue;
            // Marked when queued, not when visited, so a control enters the queue once and circles
            // of neighbours come to an end.
            seen.add(next);
            // Carries the opening arrow along: for a goal reached by down and then right, the
            // answer is down.
            open.push_back({next, first ? first : &arrow});
        }
    }
    return nullptr;
}

/// Presses buttons with one device alone: "mouse", "touch", "keys" or "pad".
class OneDevice : public MenuTest, public testing::WithParamInterface<std::string> {
protected:
    void use(const std::string& path) {
        SCOPED_TRACE(path);
        const Ref<Selectable> control = at("Canvas/" + path)->get<Selectable>();
        const Vec2 middle = control->widget()->screenRect().center();
        if (GetParam() == "touch") {
            push(fmt::format("touch 0 down {} {}", middle.x, middle.y),
                 fmt::format("touch 0 up {} {}", middle.x, middle.y));
        } else if (GetParam() == "mouse") {
            drive("mouse at {} {}", middle.x, middle.y);
            press("Mouse0");
        } else {
            walkTo(control);
            // A slider has nothing to press, so one push to the right stands for using it.
            if (control->object->get<Slider>()) return nudge(arrows[3]);
            GetParam() == "keys" ? press("Return") : push("pad button 0 down", "pad button 0 up");
        }
        // Gives the panel that the press opened time to arrive before the next control is sought.
        step(30);
    }

private:
    void push(const std::string& down, const std::string& up) {
        // Steps after each edge, so that down and up fall in different frames.
        for (const std::string& line : {down, up}) {
            driveLine(line);
            step(2);
        }
    }

    void nudge(const Arrow& arrow) {
        if (GetParam() == "keys") return press(arrow.key);
        // The axis goes back to 0, so that the next push counts as a new one.
        push(fmt::format("pad axis {} {}", arrow.padAxis, arrow.axisValue),
             fmt::format("pad axis {} 0", arrow.padAxis));
    }

    void walkTo(Ref<Selectable> goal) {
        // With nothing selected, the first arrow serves to bring a selection about; the walk
        // begins after it.
        if (!Selection::current()) nudge(arrows[0]);
        // The walk is searched anew after each arrow, from wherever the selection really went. The
        // limit of 20 ends a walk that makes no progress, and the check below then fails.
        for (int steps = 0; steps < 20 && Selection::current() && Selection::current() != goal->object; ++steps)
            if (const Arrow* arrow = firstArrowToward(goal)) nudge(*arrow);
        ASSERT_TRUE(Selection::current() == goal->object);
    }
};

TEST_P(OneDevice, WorksEveryPanel) {
    if (GetParam() == "touch") becomeAPhone();
    serviceSettings().privacyLink = "https://example.org/privacy";
    Preferences::setInt("total_coins", 200);
    Preferences::setInt("levels_unlocked", 3);
    Preferences::setFloat("music_value", 0.1f);
    openScene("preloading");
    step(2);
    use("Consent/Accept");
    awaitScene("main_menu");
    for (const char* path : {"Languages/List/French",
                             "Title/Choices/Tools/Settings",
                             "Settings/Rows/Sound/Switch",
                             "Settings/Rows/Music/Switch",
                             "Settings/Rows/Music/Slider",
                             "Settings/Back",
                             "Title/Choices/Tools/Info",
                             "Title/Slot/Tray/Privacy",
                             "Shop",
                             "Store/Kicks/Buy",
                             "Store/Close",
                             "Title/Choices/Play",
                             "Characters/Cards/Previous",
                             "Characters/Cards/Card 3/Locked/Buy",
                             "Too Poor/Answers/OK",
                             "Characters/Cards/Previous",
                             "Characters/Cards/Card 2/Locked/Buy",
                             "Characters/Cards/Card 2/Owned/Next",
                             "Weapon_Selection/Rack/Weapon 2",
                             "Weapon_Selection/Cards/Card 2/Locked/Buy",
                             "Weapon_Selection/Cards/Card 2/zoom/Buy",
                             "Weapon_Selection/Back",
                             "Title/Choices/Offers/Video"})
        use(path);
    // Kicks 20, hero 2 120, weapon 2 40 and its zoom 15 leave 5 coins. Hero 3 was refused, and the
    // video has not paid yet.
    EXPECT_EQ(coins(), 200 - 20 - 120 - 40 - 15);
    EXPECT_EQ(Preferences::getInt("language_selected"), 3);
    EXPECT_EQ(Preferences::getString("Sound") + Preferences::getString("Music"), "yesyes");
    // Music began at 0.1, so the one use of the slider must have raised it.
    EXPECT_GT(Preferences::getFloat("music_value"), 0.11f);
    EXPECT_EQ(lastOpened(), "https://example.org/privacy");

    // Lets the video run to its end, which brings up the reward.
    stepSeconds(4);
    for (const char* path : {"Reward/Answers/OK", "Title/Choices/Weapons", "Weapon_Selection/Cards/Card 2/Next",
                             "Levels/Strip/Content/Level 3/Open"})
        use(path);
    awaitScene("1");
    use("House Ads/Interstitial/Poster/Ways/Close");
    use("Start/Start");
    EXPECT_EQ(game_data::Instance()->level_no, 3);
    EXPECT_EQ(Clock::scale(), 1);

    relaunch();
    launch();
    // Consent and language are remembered, so the title is there at once. "No" declines the
    // question, not the quitting.
    use("Title/Choices/Tools/Quit");
    use("Question/Answers/No");
    EXPECT_TRUE(world->isQuitting());
}

INSTANTIATE_TEST_SUITE_P(Menu, OneDevice, testing::Values("mouse", "touch", "keys", "pad"),
                         [](const auto& run) { return run.param; });

} // namespace
} // namespace game
