#include "operation_play.h"

#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "hud/dialog/dialog_system.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "hud/title_card/scene_title_card.h"
#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "vehicles/car/car_controller.h"

namespace game {
namespace {

// By touch alone: the sticks walk and turn the view, the touch panel's "Activate Device" talks, takes things up and
// uses devices, and a finger presses the dialog's and the save menu's buttons and the keypad's keys, all the way
// into the car.
TEST_F(Operation, ByTouchTheBotIsBriefedGetsInFreesTheScoutSavesAndTakesTheCar) {
    playBy(InputDevice::touch);
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
}

// Under touch controls the card hides its keys line, so the line above it must still say whom to see first.
TEST_F(Operation, UnderTouchControlsTheCardStillSaysWhomToSeeFirst) {
    keepTitleCards = true;
    playBy(InputDevice::touch);
    const Ref<SceneObject> card = at("Title Card/Card");
    ASSERT_TRUE(stepUntil([&] { return card->isActive(); }, at("Title Card")->get<sceneTitleCard>()->openDelay + 1));
    EXPECT_THAT(card->find("Shows")->get<Text>()->text, testing::HasSubstr("handler"));
}

/// The touch panel and what a finger meets in the operation.
class OperationByTouch : public Operation {
protected:
    OperationByTouch() { playBy(InputDevice::touch); }

    /// The panel itself for an empty path.
    static Ref<SceneObject> panel(const std::string& path) {
        return at("Players/Player 1/Managers/Canvas/Touch Panel" + (path.empty() ? "" : "/" + path));
    }
    /// The pixels of a stick's base, where it is drawn; nothing while it is hidden.
    static std::optional<Rect> shownStick(const std::string& stick) {
        const Ref<SceneObject> base = panel(stick + "/Base");
        if (!base->isActive()) return std::nullopt;
        return base->get<Widget>()->screenRect();
    }
    static Rect rectOf(const Ref<SceneObject>& widget) { return widget->get<Widget>()->screenRect(); }
    /// The smallest target for a finger that the game's look allows: 64 pixels at 720 rows.
    static float smallestTarget() { return 64.0f * float(appSettings().screenHeight) / 720; }
};

// Nothing in the depot wants the rope, the gravity power, the air dash or a ledge; what a player there does keeps
// its button.
TEST_F(OperationByTouch, ThePanelShowsOnlyTheButtonsThatTheOperationUses) {
    ASSERT_TRUE(bot->waitForPlay());
    for (const char* unused : {"Rope", "Gravity Power On", "Gravity Power Off", "Air Dash", "Grab Ledge"})
        EXPECT_FALSE(panel(std::string("More Buttons/") + unused)->isActive()) << unused;
    for (const char* used : {"Run", "Crouch", "Punch", "Aim"})
        EXPECT_TRUE(panel(std::string("More Buttons/") + used)->isActive()) << used;
    EXPECT_TRUE(panel("Jump")->isActive());
    picture("touch_panel");
}

// The fist's and the kick's buttons show in each mode what they do there, and only where they do something: in the
// weapons' mode the fist fires the weapon and shows a gun, in the powers' mode it has no shot to fire, as the
// operation's shield has none, and in close combat alone the two fight.
TEST_F(OperationByTouch, TheFistsAndTheKicksButtonsShowWhatTheyDoInEachMode) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<playerStatesManager> modes = findComponent<playerStatesManager>();
    const Ref<SceneObject> fist = panel("More Buttons/Punch"), kick = panel("More Buttons/Kick");
    const struct {
        const char* mode;
        bool fistShown;
        const char* fistPicture;
        bool kickShown;
    } inTurn[] = {{"Weapons", true, "ui/gun", false},
                  {"Powers", false, nullptr, false},
                  {"Close Combat", true, "ui/punch", true},
                  {"Weapons", true, "ui/gun", false}};
    for (const auto& expected : inTurn) {
        SCOPED_TRACE(expected.mode);
        ASSERT_EQ(modes->playersMode[modes->currentStateIndex].nameMode, expected.mode);
        EXPECT_EQ(fist->isActive(), expected.fistShown);
        if (expected.fistShown) {
            EXPECT_EQ(fist->find("Icon")->get<Image>()->picture, Asset<Texture>::load(expected.fistPicture));
        }
        EXPECT_EQ(kick->isActive(), expected.kickShown);
        picture(fmt::format("touch_mode_{}", modes->currentStateIndex));
        tap("Players/Player 1/Managers/Canvas/Player HUD/Mode Badge");
        step(2);
    }
}

// What was taken is named beside the move stick, not over it, where the lines begin off touch controls.
TEST_F(OperationByTouch, ThePickupLinesKeepOffTheMoveStick) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> lines = at("Players/Player 1/Managers/Canvas/Pickups");
    const auto shownLines = [&] {
        List<Ref<SceneObject>> shown = lines->children();
        shown.removeWhere([](Ref<SceneObject> line) { return !line->isActive(); });
        return shown;
    };
    ASSERT_TRUE(bot->walkTo(at("Yard/Pistol Pickup")->position(), 0.8f));
    ASSERT_TRUE(stepUntil([&] { return !shownLines().empty(); }, 2)) << "the pistol's line";
    const std::optional<Rect> stick = shownStick("Move Stick");
    ASSERT_TRUE(stick);
    for (const Ref<SceneObject>& line : shownLines())
        EXPECT_FALSE(line->get<Widget>()->screenRect().overlaps(*stick)) << line->name();
    picture("touch_pistol_line");
}

// A cut-in takes the touch controls away with the HUD, none of which acts in it, and gives them back after.
TEST_F(OperationByTouch, TheOpeningCutInHidesTheTouchControlsUntilPlayBegins) {
    const auto opening = at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
    ASSERT_TRUE(stepUntil([&] { return opening->playerComponentsPaused; }, 1));
    step(2);
    EXPECT_FALSE(panel("")->isActive()) << "over the opening";
    ASSERT_TRUE(bot->waitForPlay());
    EXPECT_TRUE(panel("")->isActive());
    EXPECT_TRUE(panel("Jump")->isActive() && shownStick("Move Stick") && shownStick("Look Stick"));
}

// While the handler talks, a finger meets only the dialog: the panel's buttons, Jump at the foot of the right side
// with Kick and Change View above it, stood over the dialog's bottom right, beside NEXT, and took presses there. They
// come back as the talk ends.
TEST_F(OperationByTouch, TheTouchPanelMakesWayForTheDialog) {
    ASSERT_TRUE(bot->waitForPlay());
    const auto dialog = bot->hero->parent()->get<dialogSystem>();
    ASSERT_TRUE(bot->useDevice("Briefing/Handler", 1.6f));
    ASSERT_TRUE(stepUntil([&] { return dialog->dialogActive; }, 2));
    stepSeconds(1); // the camera's way to the handler
    const auto reached = [&] {
        std::set<std::string> paths;
        const Json answer = drive("widgets");
        for (const Json& widget : answer["widgets"])
            paths.insert(widget["path"].get<std::string>());
        return paths;
    };
    const std::set<std::string> duringTheTalk = reached();
    EXPECT_TRUE(duringTheTalk.contains(dialog->nextLineButton->path()));
    for (const std::string& path : duringTheTalk)
        EXPECT_EQ(path.find("/Touch Panel/"), std::string::npos) << path << " beside the dialog";
    picture("touch_dialog");

    for (int line = 0; line < 8 && dialog->nextLineButton->isActive(); ++line) {
        ASSERT_TRUE(bot->tap(dialog->nextLineButton->path()));
        step(20);
    }
    ASSERT_TRUE(bot->tap(dialog->closeDialogButton->path()));
    stepSeconds(1);
    EXPECT_FALSE(dialog->dialogActive);
    EXPECT_TRUE(panel("")->isActive() && panel("Jump")->isActive()) << "back in play";
    EXPECT_TRUE(reached().contains(panel("Jump")->path()));
}

// In the keypad's view every key is at least a finger's smallest target, and no stick lies over them: both sticks
// are hidden while the keypad holds the view, and come back as the player leaves it.
TEST_F(OperationByTouch, TheKeypadsKeysAreAFingersSizeAndNoStickLiesOverThem) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f)) << "by the quiet west side";
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    stepSeconds(1); // the camera's way to the keypad
    const List<Ref<SceneObject>> keys = at("Strongroom/Keypad/Screen/Keys")->children();
    ASSERT_EQ(keys.size(), 11) << "ten digits and HACK";
    for (const Ref<SceneObject>& key : keys) {
        const Rect shown = key->get<Widget>()->screenRect();
        EXPECT_GE(shown.width, smallestTarget()) << key->name();
        EXPECT_GE(shown.height, smallestTarget()) << key->name();
        for (const char* stick : {"Move Stick", "Look Stick"}) {
            const std::optional<Rect> base = shownStick(stick);
            EXPECT_FALSE(base && base->overlaps(shown)) << stick << " over " << key->name();
        }
    }
    picture("touch_keypad");

    bot->use();
    stepSeconds(1);
    EXPECT_TRUE(shownStick("Move Stick") && shownStick("Look Stick")) << "back in play";
}

// The HUD's buttons are a finger's smallest target under touch controls, and none lies over another, over a stick,
// over the minimap or over the panel's buttons.
TEST_F(OperationByTouch, TheHudsButtonsAreAFingersSizeAndKeepOffTheRest) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> canvas = at("Players/Player 1/Managers/Canvas");
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const char* name : {"Map Button", "Log Button", "Bag", "Allies Button", "Mode Badge"})
        buttons.push_back({name, rectOf(canvas->find(std::string("Player HUD/") + name))});
    std::vector<std::pair<std::string, Rect>> others{
        {"minimap", rectOf(canvas->find("Map/Minimap"))},
        {"pause", rectOf(at("Players/Player 1/Managers/Menus/Pause Button"))},
        {"jump", rectOf(panel("Jump"))}};
    for (const char* stick : {"Move Stick", "Look Stick"})
        others.push_back({stick, *shownStick(stick)});
    for (const Ref<SceneObject>& more : panel("More Buttons")->children())
        if (more->isActive()) others.push_back({more->name(), rectOf(more)});

    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, shown] = buttons[i];
        EXPECT_GE(shown.width, smallestTarget()) << name;
        EXPECT_GE(shown.height, smallestTarget()) << name;
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(shown.overlaps(buttons[j].second)) << name << " over " << buttons[j].first;
        for (const auto& [other, rect] : others)
            EXPECT_FALSE(shown.overlaps(rect)) << name << " over " << other;
    }
    picture("touch_hud_buttons");

    // Off touch controls again, as from the pause menu, each takes back the size it was laid out with.
    at("Players/Player 1/Managers")->get<menuPause>()->enableOrDisableTouchControls(false);
    step(2);
    EXPECT_EQ(rectOf(canvas->find("Player HUD/Log Button")).size(), (Vec2{52, 52}));
    EXPECT_EQ(rectOf(canvas->find("Player HUD/Mode Badge")).size(), (Vec2{210, 46}));
}

// In the car the panel's riding buttons stand in place of the walking ones, each for the car what its key does:
// the boost, the brake, the horn and the way out, LeftShift, C, H and E. The car has no weapons, and shows no fire.
// Before, the walking panel stayed, with a runner for the boost, a fist, a kick and an aim that did nothing, and
// no horn.
TEST_F(OperationByTouch, InTheCarThePanelsRidingButtonsBoostBrakeSoundTheHornAndGetOut) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    const Ref<SceneObject> body = at("Yard/Car/Body");
    const Ref<carController> car = body->get<carController>();
    step(2);
    EXPECT_FALSE(panel("More Buttons")->isActive() || panel("Jump")->isActive()) << "walking";
    for (const char* riding : {"Boost", "Brake", "Car Jump", "Car View", "Horn", "Get Out"})
        EXPECT_TRUE(panel(std::string("Ride Buttons/") + riding)->isActive()) << riding;
    EXPECT_FALSE(panel("Ride Buttons/Fire")->isActive()) << "an unarmed car";
    picture("touch_car_panel");

    const auto finger = [&](int id, const std::string& phase, Vec2 at) {
        drive("touch {} {} {} {}", id, phase, at.x, at.y);
    };
    const auto centreOf = [](const std::string& control) { return rectOf(panel(control)).center(); };
    const Vec2 stick = centreOf("Move Stick");
    finger(1, "down", stick);
    step();
    finger(1, "move", stick + Vec2{0, 70}); // full ahead
    stepSeconds(1);
    EXPECT_GT(car->currentSpeed, 1) << "the move stick drives it";

    finger(2, "down", centreOf("Ride Buttons/Boost"));
    step(3);
    EXPECT_TRUE(car->usingBoost) << "Boost boosts";
    finger(2, "up", centreOf("Ride Buttons/Boost"));
    step(3);
    EXPECT_FALSE(car->usingBoost);

    finger(1, "up", stick + Vec2{0, 70});
    finger(3, "down", centreOf("Ride Buttons/Brake"));
    step(3);
    EXPECT_TRUE(car->braking) << "Brake brakes";
    finger(3, "up", centreOf("Ride Buttons/Brake"));
    ASSERT_TRUE(stepUntil([&] { return car->currentSpeed < 0.5f; }, 5));

    const Ref<SoundSource> horn = car->otherCarParts.hornAudio;
    ASSERT_FALSE(horn->isPlaying());
    bot->tapTouchPanel("Ride Buttons/Horn");
    EXPECT_TRUE(horn->isPlaying()) << "Horn sounds it";

    bot->tapTouchPanel("Ride Buttons/Get Out");
    ASSERT_TRUE(stepUntil([&] { return !car->driving; }, 3)) << "Get Out gets out";
    step(2);
    EXPECT_FALSE(panel("Ride Buttons")->isActive());
    EXPECT_TRUE(panel("Jump")->isActive() && panel("More Buttons/Run")->isActive()) << "walking again";
    EXPECT_FALSE(panel("More Buttons/Rope")->isActive()) << "the operation's own hidden ones stay hidden";
}

} // namespace
} // namespace game
