#include "platform/input/input.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text/translation.h"
#include "widget_test.h"

namespace platform {
namespace {

class Keys : public WidgetTest {
protected:
    static std::string selected() { return Selection::current() ? Selection::current()->name() : ""; }

    /// Presses each key, and lists what is selected after each.
    std::string walk(std::initializer_list<const char*> keys) {
        std::string names;
        for (const char* key : keys) {
            press(key);
            names += selected() + " ";
        }
        return names;
    }
};

constexpr const char* game = R"(
    {"template": "ui/hud", "children": [
        {"name": "Block", "components": {"Widget": {"anchor": "bottomRight", "size": [100, 100]}, "Image": {},
                                         "PressSpy": {}, "Shortcut": {"key": "LeftShift", "pad": "PadButton0"}}},
        {"template": "ui/icon_button", "name": "Pause", "with": {"anchor": "topRight", "key": "Escape"},
         "components": {"Button": {"onClick": [["/Canvas/Dialog", "setActive", true]]}}}]},
    {"template": "ui/dialog", "active": false, "children": [
        {"template": "ui/slider", "with": {"at": [0, 60]}},
        {"template": "ui/button", "name": "Locked", "with": {"at": [0, -30]},
         "components": {"Button": {"interactable": false}}},
        {"template": "ui/icon_button", "name": "Home", "with": {"at": [-220, -130]}, "components": {"PressSpy": {}}},
        {"template": "ui/main_button", "name": "Resume", "with": {"at": [0, -130], "key": "Escape"},
         "components": {"Button": {"onClick": [["/Canvas/Dialog", "setActive", false]]}}}]})";

TEST_F(Keys, AKeyHoldsACustomButtonOnlyWhileAPointerCould) {
    openCanvas(game);
    play({"key LeftShift down"});
    step(5);
    EXPECT_EQ(eventsOf("HUD/Block"), "down ");

    press("Escape");
    play({"key LeftShift up"});
    EXPECT_EQ(eventsOf("HUD/Block"), "up ") << "released under the dialog, so no click";
    press("LeftShift");
    EXPECT_EQ(eventsOf("HUD/Block"), "");

    press("Escape");
    EXPECT_FALSE(at("Canvas/Dialog")->isActive()) << "one press must not close it and open it again";
    play({"pad button 0 down", "pad button 0 up"});
    EXPECT_EQ(eventsOf("HUD/Block"), "down up click ");
}

// The press of a key that presses a widget is the widget's alone, as a confirming press is the control's: no other
// reader sees it, such as a player's action behind the menu or a pad's cursor, which would click where it rests. The
// widget still gets its click at the release.
TEST_F(Keys, APressThatPressesAWidgetIsTheWidgetsAlone) {
    openCanvas(game);
    play({"key LeftShift down", "key Q down"});
    EXPECT_EQ(eventsOf("HUD/Block"), "down ");
    EXPECT_FALSE(Input::held(Key::LeftShift));
    EXPECT_TRUE(Input::held(Key::Q)) << "a key that presses nothing is everyone's";
    step(5);
    EXPECT_EQ(eventsOf("HUD/Block"), "") << "held, so no click yet";
    play({"key LeftShift up"});
    EXPECT_EQ(eventsOf("HUD/Block"), "up click ");
    EXPECT_FALSE(Input::released(Key::LeftShift));
}

TEST_F(Keys, TheHintFollowsTheDeviceAndIsAbsentOnTouchPlatforms) {
    openCanvas(game);
    const Ref<Shortcut> shortcut = part<Shortcut>("HUD/Block");
    EXPECT_EQ(shortcut->hint(), "Shift");
    play({"pad button 3 down"});
    EXPECT_EQ(shortcut->hint(), "A");
    shortcut->padPresses = false;
    press("PadButton0");
    EXPECT_EQ(eventsOf("HUD/Block"), "") << "only shown, for a pad that reaches the same end another way";
    EXPECT_EQ(shortcut->hint(), "A");
    press("LeftShift");
    EXPECT_EQ(eventsOf("HUD/Block"), "down up click ") << "the keys still press";
    shortcut->pressesOnKeys = false;
    press("LeftShift");
    EXPECT_EQ(eventsOf("HUD/Block"), "") << "only shown, for keys that something else acts on";
    appSettings().touch = true;
    EXPECT_EQ(shortcut->hint(), "");
}

// A pad button named by a word reads in the chosen language, looked up as "Pad" and the word, since the bare word may
// mean another thing ("Start" a game); one that the language lacks reads as it is, and a key of the keyboard is not
// looked up.
TEST_F(Keys, APadButtonsWordReadsInTheChosenLanguage) {
    openCanvas(game);
    Translation::setLookup([](const std::string& text) -> std::string {
        if (text == "Pad Start") return "Menü";
        if (text == "Start" || text == "Shift") return "wrong";
        return text;
    });
    const Ref<Shortcut> shortcut = part<Shortcut>("HUD/Block");
    EXPECT_EQ(shortcut->hint(), "Shift");
    play({"pad button 3 down"});
    EXPECT_EQ(shortcut->hint(), "A");
    shortcut->pad = Key::PadButton7;
    EXPECT_EQ(shortcut->hint(), "Menü");
    shortcut->pad = Key::PadButton11; // the d-pad's right, which the language lacks
    EXPECT_EQ(shortcut->hint(), "Right");
    Translation::setLookup({});
}

TEST_F(Keys, ArrowsWalkThePanelInFrontAndLeaveTheHudAlone) {
    openCanvas(game);
    EXPECT_EQ(walk({"UpArrow"}), " ");
    press("Escape");
    EXPECT_EQ(walk({"DownArrow", "UpArrow", "RightArrow", "UpArrow", "DownArrow", "LeftArrow", "Return"}),
              "Resume Slider Slider Slider Resume Home Home ");
    EXPECT_FLOAT_EQ(part<Slider>("Dialog/Slider")->value(), 0.6f);
    EXPECT_EQ(eventsOf("Dialog/Home"), "submit ");

    play({"pad button 11 down", "pad button 11 up", "pad button 0 down", "pad button 0 up"});
    EXPECT_FALSE(at("Canvas/Dialog")->isActive());
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(eventsOf("HUD/Block"), "") << "the confirming press is used up";
}

// A talk at the bottom of the screen, its lines one panel after another, and a button of the HUD's own above it that
// is not held in a HUD.
TEST_F(Keys, WalkingGoesOnInThePanelThatTakesThePlaceOfOneButNotIntoWhatWasBesideIt) {
    openCanvas(R"(
        {"template": "ui/button", "name": "Allies", "with": {"anchor": "topLeft", "at": [120, -96]},
         "components": {"PressSpy": {}}},
        {"template": "ui/panel", "name": "First Line", "with": {"anchor": "bottom", "at": [0, 20]}, "children": [
            {"template": "ui/button", "name": "Next",
             "components": {"Button": {"onClick": [["..", "setActive", false], ["../../Last Line", "setActive", true]]}}}]},
        {"template": "ui/panel", "name": "Last Line", "active": false, "with": {"anchor": "bottom", "at": [0, 20]},
         "children": [{"template": "ui/button", "name": "Close",
                       "components": {"Button": {"onClick": [["..", "setActive", false]]}}}]})");
    EXPECT_EQ(walk({"PadButton13", "PadButton13"}), "Allies Next ");
    EXPECT_EQ(walk({"PadButton0"}), "Close ") << "the next line is walked on";
    EXPECT_EQ(walk({"PadButton0"}), " ") << "the HUD's button is left alone";
    press("PadButton0");
    EXPECT_EQ(eventsOf("Allies"), "");
}

TEST_F(Keys, TheStickWalksTooAndANamedNeighbourWinsWhileItIsUsable) {
    openCanvas(R"(
        {"template": "ui/button", "name": "Top", "with": {"at": [0, 100]}, "components": {"Button": {"down": "../Low"}}},
        {"template": "ui/button", "name": "Middle"},
        {"template": "ui/button", "name": "Low", "with": {"at": [0, -100]}})");
    const auto pushDownFromTop = [&] {
        part<Button>("Top")->select();
        play({"pad axis 1 1", "pad axis 1 0"});
        return selected();
    };
    EXPECT_EQ(pushDownFromTop(), "Low");
    part<Button>("Low")->interactable = false;
    EXPECT_EQ(pushDownFromTop(), "Middle");
}

// A pad's cursor, which the game glides to the middle of the screen as a menu opens, lies there while the d-pad
// walks: only the control with the ring may look chosen, until a hand moves the mouse.
TEST_F(Keys, WalkingTakesTheHoverFromTheMouseUntilAHandMovesIt) {
    openCanvas(R"(
        {"template": "ui/button", "name": "Top", "with": {"at": [0, 100]}},
        {"template": "ui/button", "name": "Middle"})");
    const auto lit = [&](const char* name) { return part<Button>(name)->tint() != Color::white; };
    play({"mouse at 640 360"});
    ASSERT_TRUE(lit("Middle"));
    part<Button>("Top")->select();
    step();
    EXPECT_FALSE(lit("Middle"));
    EXPECT_TRUE(part<Button>("Top")->isFocused());
    Input::warpCursor({645, 365});
    step(2);
    EXPECT_FALSE(lit("Middle")) << "the game moved it, not a hand";
    play({"mouse by 1 2"});
    EXPECT_TRUE(lit("Middle"));
}

TEST_F(Keys, TheFirstArrowLeavesTheMainButtonWhichShowedTheFocus) {
    openCanvas(game);
    press("Escape");
    EXPECT_EQ(walk({"LeftArrow", "RightArrow", "UpArrow"}), "Home Resume Slider ");
    EXPECT_EQ(part<Shortcut>("Dialog/Home")->hint(), "");
    part<Button>("Dialog/Home")->select();
    EXPECT_EQ(part<Shortcut>("Dialog/Home")->hint(), "Enter");
}

TEST_F(Keys, ConfirmingWithNothingSelectedPressesTheMainButton) {
    openCanvas(game);
    press("Escape");
    press("Return");
    EXPECT_FALSE(at("Canvas/Dialog")->isActive());
}

TEST_F(Keys, AHeldArrowRunsDownAListWhichScrollsAlongUntilADialogTakesOver) {
    openCanvas(R"(
        {"template": "ui/scroll_view", "name": "List", "with": {"size": [300, 200], "cell": [200, 84], "columns": 1},
         "overrides": {"Window/Content": {"children": [{"template": "ui/button", "name": "${n}", "each": {"n": [1, 10]},
            "components": {"Button": {"onClick": [["/Canvas/Dialog", "setActive", true]]}}}]}}},
        {"template": "ui/dialog", "active": false, "children": [{"template": "ui/button", "name": "Yes"}]})");
    press("DownArrow", 120);
    EXPECT_EQ(selected(), "10");
    EXPECT_NEAR(part<ScrollView>("List")->position().y, 0, 0.001f);
    EXPECT_EQ(walk({"Return", "UpArrow"}), "Yes Yes ");
}

} // namespace
} // namespace platform
