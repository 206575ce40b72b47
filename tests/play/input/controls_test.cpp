// The pause menu, rebinding, pads and touch controls, played in the yard.

#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/edit_control_position.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "support/play_test.h"

namespace game {
namespace {

// Each path is built from the one above it, and constants at namespace scope in one file are
// initialised in the order they are defined, so this one must stay first and menus must come
// before pages.
const std::string player = "Players/Player 1/";
const std::string menus = player + "Managers/Menus/";
const std::string pages = menus + "Pages/";
const std::string touchPanel = player + "Managers/Canvas/Touch Panel/";

// Every test starts from the yard after a second of play. SetUp has opened it before a test's body
// runs, so a test that wants touch controls from the start sets settings.touch and then calls
// restartGame.
class Controls : public PlayTest {
protected:
    void SetUp() override { openYard(); }

    void openYard() {
        openScene("yard");
        stepSeconds(1);
    }
    // What was written to storage, such as saved keys and a saved layout, outlives this, and so
    // does settings.touch. Scene objects do not, so look them up by path again afterwards.
    void restartGame() {
        relaunch();
        openYard();
    }

    // Looked up anew at each call, so it finds the hero of the present scene even after a restart,
    // when a Ref kept from before is empty.
    static Ref<SceneObject> hero() { return at(player + "Character"); }
    static float viewYaw() { return at(player + "Camera Rig")->eulerAngles().y; }
    static Vec2 centerOf(const std::string& path) { return at(path)->get<Widget>()->screenRect().center(); }
    static bool paused() { return Clock::scale() == 0; }

    /// Whether the hero leaves the ground after `act`. It waits for the landing.
    bool jumpsOn(const std::function<void()>& act) {
        // The height is taken before the act, so the hero must be standing still on level ground
        // when this is called.
        const float ground = hero()->position().y;
        act();
        step(12);
        const bool jumped = hero()->position().y > ground + 0.3f;
        // Without this wait a second call could take its ground height in mid-air and miss the
        // next jump.
        stepSeconds(2);
        return jumped;
    }
    // Gives the signed turn in degrees by the shorter way round, so a view that passes from 350 to
    // 10 counts as 20. The view stays where it turned to; only differences are compared, so calls
    // may follow each other.
    float yawOfMouseMove() {
        const float before = viewYaw();
        drive("mouse by 50 0");
        stepSeconds(1);
        return deltaAngle(before, viewYaw());
    }
    // The button is held for two frames and released for two, so the game sees both edges and a
    // second press of the same button counts as a new one.
    void pressPad(int button) {
        drive("pad button {} down", button);
        step(2);
        drive("pad button {} up", button);
        step(2);
    }
    // The finger rests at its goal for the given frames before it lifts: two are enough to drop a
    // button or a knob, while a stick needs many, since it acts only as long as it is held.
    void dragFinger(Vec2 from, Vec2 to, int frames = 2) {
        drive("touch 0 down {} {}", from.x, from.y);
        step();
        drive("touch 0 move {} {}", to.x, to.y);
        step(frames);
        drive("touch 0 up {} {}", to.x, to.y);
        step(2);
    }
    // Starts from the running game, because its first tap is on the pause button. Where a pause
    // page is still open, as after the editor's Cancel, resume first.
    void openLayoutEditor() {
        tap(menus + "Pause Button");
        tap(pages + "Pause/Buttons/Touch");
        tap(pages + "Touch/Edit Layout");
    }
};

TEST_F(Controls, EveryActionOfThePlayerPointsAtTheCatalogueEntryOfItsName) {
    const Ref<playerInputManager> input = hero()->get<playerInputManager>();
    for (const ActionList::multiAxes& group : input->multiAxesList) {
        for (const ActionList::Axes& action : group.axes) {
            // The action finds its entry by two positions, the group's and its own within the
            // group, so an entry inserted into or moved within the catalogue shifts what later
            // actions point at. Comparing the names catches that.
            const auto& bound = input->input->multiAxesList[group.multiAxesStringIndex].axes[action.axesStringIndex];
            const bool hasNameOfItsOwn = input->getButtonKey(action.Name).empty(); // A second use of a button.
            EXPECT_TRUE(hasNameOfItsOwn || action.Name == bound.Name) << action.Name << " points at " << bound.Name;
        }
    }
}

TEST_F(Controls, ThePauseStopsTheWorldAndItsSettingsApplyAfterwards) {
    // The baseline for the last turn of this test, taken before any setting changes. It must be
    // clearly above zero, or the comparison with its double would prove nothing.
    const float usualTurn = yawOfMouseMove();
    ASSERT_GT(usualTurn, 1);
    EXPECT_TRUE(Input::cursorLocked());
    EXPECT_EQ(at(menus + "Pause Button")->get<Shortcut>()->hint(), "Esc");

    // W stays down through the pause, so the hero would walk on if the world still ran. The exact
    // comparison of positions below leaves no room even for one more small step.
    drive("key W down");
    step(20);
    press("Escape");
    const Vec3 stoppedAt = hero()->position();
    step(20);
    drive("key W up");
    EXPECT_EQ(hero()->position(), stoppedAt);
    EXPECT_TRUE(Audio::isPaused());
    EXPECT_FALSE(Input::cursorLocked());
    const Ref<Image> blur = at(pages + "Blur Holder/Blur")->get<Image>();
    EXPECT_TRUE(blur->isLive() && blur->blur > 0);
    const Rect window = at(pages + "Pause")->get<Widget>()->screenRect();
    EXPECT_TRUE(window.contains(centerOf(pages + "Pause/Buttons/Exit")));

    tap(pages + "Pause/Buttons/Settings");
    tap(pages + "Settings/Switches/Invert look sideways/Switch");
    const Vec2 knob = centerOf(pages + "Settings/Sliders/Mouse/Slider/Rail/Knob");
    dragFinger(knob, knob + Vec2{180, 0});
    EXPECT_EQ(at(pages + "Settings/Sliders/Mouse/Value")->get<Text>()->text, "2");
    press("Escape");
    EXPECT_TRUE(paused()) << "the first press only leaves the page";
    tap(pages + "Pause/Resume");
    stepSeconds(1);
    EXPECT_FALSE(Audio::isPaused() || blur->isLive());
    EXPECT_TRUE(Input::cursorLocked());
    // Inversion gives the minus and the slider's 2 the factor: had the first turn been 10 degrees,
    // this one would have to lie between -20.5 and -19.5.
    EXPECT_NEAR(yawOfMouseMove(), -2 * usualTurn, 0.5f);

    // A Ref turns false once its object is gone, which tells a real restart from a mere resume.
    const Ref<SceneObject> oldHero = hero();
    press("Escape");
    tap(pages + "Pause/Buttons/Restart");
    step(2);
    EXPECT_FALSE(oldHero || paused() || Audio::isPaused());
}

TEST_F(Controls, ThePlayerMenuOpensCyclesAndGivesWayToThePauseKey) {
    const Ref<SceneObject> controlModes = at(player + "Managers/Canvas/Control Modes");
    const Ref<SceneObject> missionLog = at(player + "Managers/Canvas/Mission Log");
    // The rows are one sequence, each starting from the state the row before left, so they cannot
    // be reordered. Tab opens the menu on the modes and closes it from there, and the brackets
    // change pages only while it is open.
    const struct {
        const char* key;
        bool modesOpen;
        bool logOpen;
    } openAfter[] = {{"RightBracket", false, false}, {"Tab", true, false},  {"RightBracket", false, true},
                     {"LeftBracket", true, false},   {"Tab", false, false}, {"Tab", true, false},
                     {"Escape", false, false}};
    for (const auto& [key, modesOpen, logOpen] : openAfter) {
        press(key);
        EXPECT_EQ(controlModes->isActive(), modesOpen) << key;
        EXPECT_EQ(missionLog->isActive(), logOpen) << key;
        EXPECT_EQ(Input::cursorLocked(), !modesOpen && !logOpen) << key;
    }
    // The last Escape was spent on closing the menu and must not have paused the game as well.
    EXPECT_FALSE(paused());
    EXPECT_GT(yawOfMouseMove(), 1);
}

TEST_F(Controls, AReboundKeyIsKeptOnlyWhenSavedAndSurvivesARelaunch) {
    // Leaves the keys page open with the new key chosen, so that the caller decides between Back,
    // which drops the change, and Save. The two frames let the prompt appear before the key is
    // pressed.
    const auto rebindJump = [&](const std::string& key) {
        press("Escape");
        tap(pages + "Pause/Buttons/Keys");
        tap(pages + "Keys/Groups/Movement/Window/Content/Jump");
        step(2);
        press(key);
    };
    rebindJump("K");
    tap(pages + "Keys/Back");
    tap(pages + "Pause/Resume");
    EXPECT_FALSE(jumpsOn([&] { press("K"); }));

    // A key that the row shows otherwise than it is named: the save keeps its name.
    rebindJump("RightShift");
    EXPECT_EQ(at(pages + "Keys/Groups/Movement/Window/Content/Jump/Key")->get<Text>()->text, "Right Shift");
    tap(pages + "Keys/Save");
    restartGame();
    // The saved key replaces the old one rather than joining it.
    EXPECT_FALSE(jumpsOn([&] { press("Space"); }));
    EXPECT_TRUE(jumpsOn([&] { press("RightShift"); }));
}

// The keys page names the keys as a player reads them, in the chosen language, whatever the bindings call them.
TEST_F(Controls, TheKeysPageNamesTheKeysAsAPlayerReadsThemInTheChosenLanguage) {
    const std::string rows = pages + "Keys/Groups/Movement/Window/Content/";
    const auto shown = [&](const std::string& action) { return at(rows + action + "/Key")->get<Text>()->text; };
    const struct {
        int language; // its place in the list of language files
        const char* jump;
        const char* run;
    } languages[] = {{1, "Space", "Left Shift"}, {4, "Leertaste", "Umschalt links"}};
    for (const auto& [language, jump, run] : languages) {
        SCOPED_TRACE(language);
        relaunch(); // which drops the language manager that the last round kept
        // Set before the language manager is spawned below, so that it starts with this choice.
        Preferences::setInt("language_selected", language);
        openYard();
        spawn("front/languages"); // As the front end leaves it for every scene after it.
        step(3);
        press("Escape");
        tap(pages + "Pause/Buttons/Keys");
        EXPECT_EQ(shown("Jump"), jump);
        EXPECT_EQ(shown("Run"), run);
        EXPECT_EQ(shown("Crouch"), "C");
        EXPECT_EQ(hero()->get<playerInputManager>()->getButtonKey("Run"), "LeftShift") << "the binding keeps its name";
    }
}

TEST_F(Controls, AFingerCanLeaveThePromptForANewKey) {
    settings.touch = true;
    restartGame();
    tap(player + "Managers/Menus/Pause Button");
    // The switch to keys leaves the menu, so the pause button is tapped again to reach the keys
    // page.
    tap(pages + "Pause/Buttons/Use Keys");
    step(2);
    tap(player + "Managers/Menus/Pause Button");
    tap(pages + "Pause/Buttons/Keys");
    tap(pages + "Keys/Groups/Movement/Window/Content/Jump");
    step(2);
    tap(pages + "Keys/Prompt/Cancel");
    step();
    EXPECT_FALSE(at(pages + "Keys/Prompt")->isActive());
}

TEST_F(Controls, APadPlaysAndDrivesThePauseMenu) {
    const Ref<playerInputManager> input = hero()->get<playerInputManager>();
    // The name follows the device last used: E for the keyboard here, Y for the same action once a
    // stick has moved.
    EXPECT_EQ(input->getButtonKey("Activate Device"), "E");
    const Vec3 start = hero()->position();
    // The axis is negative forwards: -1 walks the hero towards greater z.
    drive("pad axis 1 -1");
    stepSeconds(1);
    drive("pad axis 1 0");
    EXPECT_GT(hero()->position().z, start.z + 2);
    EXPECT_EQ(input->getButtonKey("Activate Device"), "Y");
    drive("pad axis 2 1");
    step(10);
    drive("pad axis 2 0");
    EXPECT_GT(deltaAngle(0, viewYaw()), 3);
    EXPECT_TRUE(jumpsOn([&] { pressPad(0); }));

    // The right stick takes the cursor from the centre to a button, and X clicks it.
    pressPad(7);
    ASSERT_TRUE(paused());
    const Rect settings = at(pages + "Pause/Buttons/Settings")->get<Widget>()->screenRect();
    // Sideways for a fixed 12 frames first, then along the other axis until the cursor lies within
    // the button, for at most a second.
    drive("pad axis 2 -1");
    step(12);
    drive("pad axis 2 0");
    drive("pad axis 3 1");
    EXPECT_TRUE(stepUntil([&] { return settings.contains(Input::mousePosition()); }, 1));
    drive("pad axis 3 0");
    pressPad(2);
    EXPECT_TRUE(at(pages + "Settings")->isActive());
    pressPad(1);

    tap(pages + "Pause/Buttons/Keys"); // The real mouse still works.
    tap(pages + "Keys/Groups/Movement/Window/Content/Jump");
    step(2);
    // With the pad in use the prompt ignores this key and goes on waiting, so the bumper pressed
    // next is what gets bound.
    press("F5");
    EXPECT_TRUE(input->input->editingInput) << "a key that ends in a digit is no pad button";
    pressPad(5);
    tap(pages + "Keys/Save");
    EXPECT_EQ(input->getButtonKey("Jump"), "RightBumper");
    pressPad(7);
    EXPECT_TRUE(jumpsOn([&] { pressPad(5); }));
}

// The driver plugs the pad in with its first press. Pressed in any of the first frames of the scene, that press
// pauses, where it was lost until the input manager next looked for pads, a tenth of a second later.
TEST_F(Controls, APadsFirstPressCountsFromTheFrameItIsPluggedIn) {
    // Each round relaunches, so that the pad is unplugged again, and opens the scene directly,
    // since openYard would let the very frames under test go by.
    for (int frames = 0; frames < 8; ++frames) {
        relaunch();
        openScene("yard");
        step(frames);
        drive("pad button 7 down");
        step();
        EXPECT_TRUE(paused()) << "pressed after " << frames << " frames";
        drive("pad button 7 up");
        step();
    }
}

TEST_F(Controls, ConfirmingResumeWithThePadDoesNotJump) {
    // This press plugs the pad in, so that the pause below comes from a pad already known.
    pressPad(9);
    step(10);
    pressPad(7);
    ASSERT_TRUE(paused());
    // Button 0 jumps in play and confirms in the menu. The check after this one matters too: were
    // the game still paused, the hero could not jump and this would pass for nothing.
    EXPECT_FALSE(jumpsOn([&] { pressPad(0); }));
    EXPECT_FALSE(paused());
}

TEST_F(Controls, SwitchingToTouchGivesSticksAndButtons) {
    EXPECT_FALSE(at(touchPanel + "Jump")->isActive());
    press("Escape");
    tap(pages + "Pause/Buttons/Use Touch");
    step(2);
    ASSERT_FALSE(paused());

    const Vec3 start = hero()->position();
    const Vec2 move = centerOf(touchPanel + "Move Stick");
    dragFinger(move, move + Vec2{0, 200}, 60);
    EXPECT_GT(hero()->position().z, start.z + 2);
    const Vec2 look = centerOf(touchPanel + "Look Stick");
    dragFinger(look, look + Vec2{70, 0}, 20);
    EXPECT_GT(deltaAngle(0, viewYaw()), 5);
    EXPECT_TRUE(jumpsOn([&] { tap(touchPanel + "Jump"); }));
}

TEST_F(Controls, AMovedTouchControlStaysUntilTheDefaultIsRestored) {
    settings.touch = true;
    restartGame();
    const Vec2 home = centerOf(touchPanel + "Jump");
    // A drop point well inside the screen, away from the button's home, so that kept and restored
    // places cannot be confused.
    const Vec2 moved{640, 420};
    const Vec2 stickMoved{200, 560};

    openLayoutEditor();
    dragFinger(home, moved);
    tap(menus + "Layout/Cancel");
    EXPECT_LT(distance(centerOf(touchPanel + "Jump"), home), 1);
    tap(pages + "Pause/Resume");

    openLayoutEditor();
    dragFinger(home, moved);
    dragFinger(centerOf(touchPanel + "Move Stick"), stickMoved);
    tap(menus + "Layout/Done");
    restartGame();
    EXPECT_LT(distance(centerOf(touchPanel + "Jump"), moved), 1);
    EXPECT_LT(distance(centerOf(touchPanel + "Move Stick/Base"), stickMoved), 1);
    EXPECT_TRUE(jumpsOn([&] { tap(touchPanel + "Jump"); }));
    const Vec3 start = hero()->position();
    // The drag begins where the stick was dropped, which shows that the area answering the finger
    // moved along with the picture.
    dragFinger(stickMoved, stickMoved + Vec2{0, 70}, 60);
    EXPECT_GT(hero()->position().z, start.z + 2);

    openLayoutEditor();
    // Default is not followed by Done, yet the restart finds the button at home: it takes effect
    // in storage by itself.
    tap(menus + "Layout/Default");
    restartGame();
    EXPECT_LT(distance(centerOf(touchPanel + "Jump"), home), 1);
}

// A finger dragged past the screen's edge leaves the button at the edge, so that the saved layout is one the next start
// takes. The monkey found the button saved off the screen and the layout refused (tower, MONKEY_SEED=9000).
TEST_F(Controls, AButtonDraggedPastTheScreensEdgeStaysAtTheEdgeAndIsKept) {
    settings.touch = true;
    const float width = float(settings.screenWidth), height = float(settings.screenHeight);
    // Each coordinate is held to the screen on its own: -300 becomes 0 while 420 stays, and the
    // last drag is corrected in both, from width + 80 and -40 to width and 0. The edge itself
    // counts as on the screen.
    const struct {
        Vec2 dragTo, kept;
    } drags[] = {{{-300, 420}, {0, 420}}, {{640, height + 150}, {640, height}}, {{width + 80, -40}, {width, 0}}};
    for (const auto& [dragTo, kept] : drags) {
        restartGame();
        openLayoutEditor();
        dragFinger(centerOf(touchPanel + "Jump"), dragTo);
        tap(menus + "Layout/Done");
        restartGame();
        EXPECT_LT(distance(centerOf(touchPanel + "Jump"), kept), 1) << dragTo.x << " " << dragTo.y;
        EXPECT_FALSE(warned("it puts a button off the screen")) << dragTo.x << " " << dragTo.y;
        openLayoutEditor();
        tap(menus + "Layout/Default");
    }
}

// The shield's button, shown only in the powers' mode, is placed while it shows, as the riding buttons are in a
// vehicle, and stays where it was dropped. A layout saved holds the hidden buttons too, on the screen, or the next
// start would refuse it.
TEST_F(Controls, AButtonShownOnlyAtTimesIsPlacedWhileItShowsAndStaysThere) {
    settings.touch = true;
    restartGame();
    const std::string shield = touchPanel + "More Buttons/Shield";
    const Vec2 moved{640, 420};
    at(shield)->setActive(true); // as the powers' mode shows it
    openLayoutEditor();
    dragFinger(centerOf(shield), moved);
    tap(menus + "Layout/Done");
    restartGame();
    // The layout keeps a button's place, not whether it shows, so the button is hidden again after
    // the restart and has to be shown once more.
    EXPECT_FALSE(at(shield)->isActive());
    at(shield)->setActive(true);
    EXPECT_LT(distance(centerOf(shield), moved), 1);
    EXPECT_FALSE(warned("it puts a button off the screen"));
}

TEST_F(Controls, ALayoutThatPutsAButtonOffTheScreenIsRefusedForTheScenesOwn) {
    settings.touch = true;
    restartGame();
    const Vec2 home = centerOf(touchPanel + "Jump");
    const Ref<editControlPosition> editor = at(player + "Managers")->get<editControlPosition>();
    const std::string file =
        editor->getDataPath() + editor->mainGameManager->getTouchControlsPositionFileName() + ".txt";
    // Each row is wrong in one coordinate only, twice by a single unit, so that every side of the
    // screen is tested by itself.
    const struct {
        float x, y;
    } offScreen[] = {{-5000, 100}, {100, -1}, {float(settings.screenWidth) + 1, 100}, {100, 99999}};
    for (const auto& [x, y] : offScreen) {
        // Every round first saves a good layout through the editor and then spoils only its first
        // entry. The button was dropped at 640, 420, so finding it at home after the restart shows
        // that the file was not applied.
        openLayoutEditor();
        dragFinger(home, {640, 420});
        tap(menus + "Layout/Done");
        List<float> xs, ys;
        ASSERT_TRUE(loadRecords(file, xs, ys));
        xs[0] = x;
        ys[0] = y;
        ASSERT_TRUE(saveRecords(file, xs, ys));
        restartGame();
        EXPECT_LT(distance(centerOf(touchPanel + "Jump"), home), 1) << x << " " << y;
        EXPECT_TRUE(warned("it puts a button off the screen")) << x << " " << y;
        // Nothing under this name may be left over from one round to the next.
        Files::remove(file + ".damaged");
    }
}

} // namespace
} // namespace game
