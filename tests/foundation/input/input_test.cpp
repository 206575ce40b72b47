/*
 * Covers the way from a key, pad or touch to what the game does with it: bindings and their files,
 * the captions that name them, movement axes, vehicles, menus and a pending load. The tests open a
 * small scene with the managers and one or two players, send raw input, let steps run and read the
 * result. Tests of saved files change them first and then relaunch and open again, since the files
 * take effect as a scene comes up. Actions are addressed by the index of their group and their
 * index within it, so much here guards that these indexes still fit after lists have changed.
 */
#include "camera/rig/player_camera.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/edit_control_position.h"
#include "foundation/touch/touch_button_listener.h"
#include "foundation/touch/touch_joystick.h"
#include "map/map_system.h"
#include "platform/audio/audio.h"
#include "platform/data/content.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "platform/ui/image.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "support/play_test.h"
#include "weapons/time_bullet.h"

#include <gmock/gmock.h>
#include <regex>

namespace game {
namespace {

using buttonType = inputManager::buttonType;
using testing::HasSubstr;

// The fixture opens no scene by itself. Each test does so when it is ready, which leaves room to
// write files or preferences beforehand.
class PlayerInput : public PlayTest {
protected:
    /// A floor, the managers with these changed components, players, and any other objects.
    void open(const std::string& managers = "{}", int players = 1, const std::string& others = "") {
        // Doubled braces come out of the formatting as single ones; the three single pairs take
        // the managers' changes, the number of players and the extra objects. The "each" entry
        // repeats the player from 1 to that number and uses the number for both his name and his
        // place along x.
        openObjects(fmt::format(R"([
            {{"name": "Floor", "position": [0, -0.5, 0], "scale": [200, 1, 200], "components": {{"BoxCollider": {{}}}}}},
            {{"template": "managers", "components": {}}},
            {{"name": "Players", "components": {{"playerCharactersManager": {{"searchPlayersAtStart": true}}}},
              "children": [{{"template": "player/player", "name": "Player ${{n}}", "position": ["$n", 0, 0],
                            "each": {{"n": [1, {}]}}}}]}}{}])",
                                managers, players, others.empty() ? "" : ", " + others));
        // Ten steps let the managers find the players and the players settle on the floor.
        step(10);
    }

    // These look the components up anew on each call. A test that relaunches gets new objects, and
    // a reference kept from before would no longer point at the running ones.
    static Ref<inputManager> catalogue() { return findComponent<inputManager>(); }
    static Ref<playerInputManager> input() { return findComponent<playerInputManager>(); }
    static Ref<menuPause> menu(int player = 0) { return findAllComponents<menuPause>()[player]; }
    static bool fires(int group, int action, buttonType type) {
        return input()->checkPlayerInputButtonWithoutEvents(group, action, type);
    }
};

TEST_F(PlayerInput, APadSilencesTheKeysUnlessBothAreAllowedAndItsAxesFireOncePerPush) {
    open(R"({"inputManager": {"allowKeyboardAndGamepad": false}})");
    input()->setMultiAxesEnabledState(false); // Its own actions would use the edges up.
    // The key stays down for the rest of the test, so the later checks ask whether it still
    // counts, not whether it was pressed again.
    drive("key Space down");
    step();
    EXPECT_TRUE(fires(0, 0, buttonType::getKey));
    // An axis reported at rest is enough to bring the pad into use without pressing anything.
    drive("pad axis 0 0");
    step(10);
    EXPECT_FALSE(fires(0, 0, buttonType::getKey));
    // Asked directly with its last argument true, the catalogue still sees the held key although
    // the pad silences it for the player.
    EXPECT_TRUE(catalogue()->checkPlayerInputButtonFromMultiAxesList(0, 0, buttonType::getKey, 1, false, true));

    // "Change View" is on the d-pad's left, "Aim" on the left trigger.
    const struct {
        const char* command;
        bool view, aimDown, aimUp;
    } frames[] = {{"pad button 10 down", true, false, false},  {"pad axis 4 1", false, true, false},
                  {"pad button 10 up", false, false, false},   {"pad axis 4 0", false, false, true},
                  {"pad button 11 down", false, false, false}, {"pad button 11 up", false, false, false},
                  {"pad button 10 down", true, false, false}};
    // One row is one step. An edge may show in the row of its command alone: the trigger is still
    // fully pushed in the third row, but aiming does not start again. The last row presses the
    // first button anew, and the action fires a second time.
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.command);
        driveLine(frame.command);
        step();
        EXPECT_EQ(fires(1, 0, buttonType::getKeyDown), frame.view);
        EXPECT_EQ(fires(1, 1, buttonType::getKeyDown), frame.aimDown);
        EXPECT_EQ(fires(1, 1, buttonType::getKeyUp), frame.aimUp);
    }

    // Negative indexes must be answered with false instead of reaching outside the lists.
    EXPECT_FALSE(fires(-1, 0, buttonType::getKey) || fires(0, -1, buttonType::getKey));
    EXPECT_TRUE(warned("in the Group of actions called Movement"));
}

TEST_F(PlayerInput, BadFilesLeaveTheScenesOwnValues) {
    open();
    const std::string bindings = catalogue()->getDataPath("Input File 3-01.txt");
    const std::string layout = findComponent<editControlPosition>()->getDataPath() + "Touch Positions 3-01.txt";
    const std::string jump = "Players/Player 1/Managers/Canvas/Touch Panel/Jump";
    const Vec3 jumpPlace = at(jump)->position();
    // A good layout is saved and read back first, so that the damaged files can be made from real
    // values.
    findComponent<editControlPosition>()->Save();
    List<float> xs, ys;
    ASSERT_TRUE(loadRecords(layout, xs, ys));
    const std::string goodBindings = *Files::read(bindings);
    List<inputManager::multiAxes> unknownKey = catalogue()->multiAxesList;
    // A number that stands for no key, in a file that is otherwise well formed.
    unknownKey[0].axes[0].key = static_cast<Key>(9999);

    // Each entry damages both files in a different way. The first cuts the bindings in half and
    // leaves out the second list of the layout; the second gives each file content of the wrong
    // kind; the third keeps the format but stores an impossible key and a single y for all the xs.
    const std::function<void()> damages[] = {[&] {
                                                 Files::write(bindings,
                                                              goodBindings.substr(0, goodBindings.size() / 2));
                                                 saveRecords(layout, xs);
                                             },
                                             [&] {
                                                 saveRecords(bindings, xs);
                                                 Files::write(layout, goodBindings);
                                             },
                                             [&] {
                                                 saveRecords(bindings, unknownKey);
                                                 saveRecords(layout, xs, List<float>{1});
                                             }};
    for (const auto& damage : damages) {
        // The damage is done before the relaunch, so the new start meets it. Both files must be
        // reported in each round, which shows that a fault in one does not keep the other from
        // being checked.
        damage();
        relaunch();
        open();
        EXPECT_TRUE(warned("Input File 3-01.txt") && warned("Touch Positions 3-01.txt"));
        EXPECT_EQ(input()->getButtonKey("Jump"), "Space");
        EXPECT_TRUE(isNear(at(jump)->position(), jumpPlace));
    }
}

TEST_F(PlayerInput, AnOlderBindingsFileKeepsThePlayersKeysAndTakesTheRestFromTheScene) {
    open();
    const List<inputManager::multiAxes> scene = catalogue()->multiAxesList;
    const int weapons = scene.indexWhere([](const auto& group) { return group.axesName == "Weapons"; });
    ASSERT_GE(weapons, 0);
    // Saved before the weapons came, with a rebound jump and a group that has since gone.
    List<inputManager::multiAxes> older = scene;
    older.removeAt(weapons);
    older[0].axes[0].key = Key::J;
    // The loss of one action inside a group that still exists is a different case from a whole
    // missing group, and moves the indexes of the actions after it.
    older[0].axes.removeAt(1);
    older.add({.axesName = "Gone", .axes = {{.Name = "Vanished", .key = Key::Z}}});
    ASSERT_TRUE(saveRecords(catalogue()->getDataPath("Input File 3-01.txt"), older));

    relaunch();
    open();
    const List<inputManager::multiAxes>& loaded = catalogue()->multiAxesList;
    // Groups, their order and their sizes must come from the scene, because code asks for actions
    // by index. From the file come just the keys of actions that exist in both.
    ASSERT_EQ(loaded.size(), scene.size());
    for (int group = 0; group < scene.size(); ++group) {
        EXPECT_EQ(loaded[group].axesName, scene[group].axesName);
        EXPECT_EQ(loaded[group].axes.size(), scene[group].axes.size()) << scene[group].axesName;
    }
    EXPECT_EQ(input()->getButtonKey("Jump"), "J");
    // The action missing from the file sits at index 1 again, with the scene's own key.
    EXPECT_EQ(loaded[0].axes[1].key, scene[0].axes[1].key);
    EXPECT_EQ(input()->getButtonKey("Fire"), "Mouse0");
    EXPECT_EQ(input()->getButtonKey("Vanished"), "");
    // Each weapon action is polled by its index, as a weapon would do. An index that no longer
    // fitted would log the warning checked below.
    for (int action = 0; action < scene[weapons].axes.size(); ++action)
        catalogue()->checkPlayerInputButtonFromMultiAxesList(weapons, action, buttonType::getKey, 1, false, true);
    EXPECT_FALSE(warned("has changed or has been removed"));
}

TEST_F(PlayerInput, AnUpdateAddsTheNewActionsDefaultsToTheBindingsThatThePlayerSavedBeforeIt) {
    // The game as it was before the pad's d-pad opened the map, whose player lists that action every frame.
    const std::string catalogueFile = "fragments/managers/actions.json";
    const std::string current = readContent(catalogueFile);
    // Matches the comma before the entry and everything up to its first closing brace. The entry
    // must therefore not be the first in its list, nor hold braces of its own.
    const std::regex openMap(R"(,\s*\{"Name": "Open Map"[^}]*\})");
    // If the pattern found nothing, the older file would equal the current one and the test would
    // pass without testing anything.
    ASSERT_TRUE(std::regex_search(current, openMap));
    writeContent(catalogueFile, std::regex_replace(current, openMap, ""));
    openScene("tower");
    step();
    ASSERT_EQ(catalogue()->getAxesListIndexByName("Menus"), 6);
    // Confirms that the scene really runs without the action before its bindings are saved.
    ASSERT_FALSE(catalogue()->multiAxesList[6].axes.any([](const auto& action) { return action.Name == "Open Map"; }));
    // The rebound jump marks the file as the player's own; it has to survive the update.
    ASSERT_TRUE(catalogue()->changeKeyValue("J", 0, 0));
    catalogue()->saveButtonsInputToSaveFile();

    // The full catalogue is back before the relaunch, so the second start meets new actions with
    // an old file.
    writeContent(catalogueFile, current);
    relaunch();
    openScene("tower");
    step(10);
    const auto& menuActions = catalogue()->multiAxesList[6].axes;
    // The place is searched for by name, as the merge may put the action anywhere in its group.
    const int openMapIndex = menuActions.indexWhere([](const auto& action) { return action.Name == "Open Map"; });
    ASSERT_GE(openMapIndex, 0) << "the action the saved file lacks is added";
    const inputManager::Axes& added = menuActions[openMapIndex];
    EXPECT_EQ(added.joystickButton, inputManager::joystickButtons::BottomDPadY);
    EXPECT_EQ(catalogue()->getButtonKey("Jump"), "J");
    const int dPadDown = 13;
    // The button is held for three steps and then released, so the map's own polling sees a whole
    // press. An open map shows that the added action works at the index the map uses, not merely
    // that it is in the list.
    drive("pad button {} down", dPadDown);
    step(3);
    drive("pad button {} up", dPadDown);
    step();
    EXPECT_TRUE(at("Players/Player 1/Managers")->get<mapSystem>()->mapOpened);
    EXPECT_FALSE(warned("has changed or has been removed"));
}

// The examine help line names a key as the rebinding menu does and a pad button as the HUD's caps do, each in the
// chosen language and as bound now; under touch controls the buttons on the screen stand for them.
TEST_F(PlayerInput, AHintLineNamesTheKeysAndButtonsAsThePlayerReadsThem) {
    open();
    Translation::setLookup([](const std::string& text) -> std::string {
        if (text == "Page Up") return "Bild auf";
        if (text == "Pad Back") return "Zurück";
        return text;
    });
    const Ref<SceneObject> help = at("Players/Player 1/Managers/Canvas/Devices/Examine Help");
    help->setActive(true);
    // A step runs before the line is read, since the text follows the bindings from one step to
    // the next.
    const auto line = [&] {
        step();
        return help->getInChildren<Text>()->text;
    };
    EXPECT_THAT(line(), HasSubstr("[Bild auf] Closer   ·   [Page Down] Farther   ·   [R] Straighten"));

    drive("pad axis 0 0");
    step(10);
    EXPECT_THAT(line(), HasSubstr("[RT] Closer   ·   [LT] Farther   ·   [RB] Straighten"));
    const int devices = catalogue()->getAxesListIndexByName("Devices");
    // Index 1 among the device actions is the one the line calls "Closer". Its caption is looked
    // up as "Pad Back", not as the bare name of the button.
    ASSERT_TRUE(catalogue()->changeGamepadKeyValue("Back", devices, 1));
    EXPECT_THAT(line(), HasSubstr("[Zurück] Closer"));

    catalogue()->setKeyboardControls(false);
    // The whole line is compared here, so a bracket left over from the pad would fail the test.
    EXPECT_EQ(line(), "Drag to turn   ·   Closer   ·   Farther   ·   Straighten   ·   Read   ·   Put down");
    // The lookup is set for the whole program and would otherwise reach into the tests that run
    // afterwards.
    Translation::setLookup({});
}

// A pad stays plugged in while the player goes back to the keys: the hint line then names the keys again, as the
// HUD's caps do, and not the buttons of a pad that he has put down.
TEST_F(PlayerInput, AHintLineNamesTheControlsLastUsedAsTheCapsDo) {
    open();
    const Ref<SceneObject> help = at("Players/Player 1/Managers/Canvas/Devices/Examine Help");
    help->setActive(true);
    // The pause button's own caption is read beside the line, so the two are seen to change
    // together.
    const Ref<Shortcut> pauseButton = at("Players/Player 1/Managers/Menus/Pause Button")->get<Shortcut>();
    const auto line = [&] {
        step();
        return help->getInChildren<Text>()->text;
    };
    drive("pad axis 0 0");
    step(10);
    EXPECT_THAT(line(), HasSubstr("[RT] Closer"));
    EXPECT_EQ(pauseButton->hint(), captionOf(padKey(0, PadButton::start)));
    // A key press alone switches back; the pad is neither unplugged nor moved.
    press("K");
    EXPECT_THAT(line(), HasSubstr("[Page Up] Closer"));
    EXPECT_EQ(pauseButton->hint(), captionOf(Key::Escape)) << "the caps name the keys again too";
}

// A button added to the panel before the riding ones, as a fragment may add one, moves none of the riding actions,
// which name their buttons; and the list, collected again, keeps the buttons that are hidden, which the actions
// after them count.
TEST_F(PlayerInput, TouchButtonsKeepTheirActionsWhenTheListChanges) {
    // The scene is written out here because the extra button has to be put inside the player's
    // template by an override.
    openObjects(R"([
        {"template": "managers"},
        {"name": "Players", "components": {"playerCharactersManager": {"searchPlayersAtStart": true}},
         "children": [{"template": "player/player", "name": "Player 1", "overrides": {
           "Managers/Canvas/Touch Panel/More Buttons": {"children": [
             {"template": "touch/action_button", "name": "Extra", "with": {"icon": "hand", "at": [-400, 100]}}]}}}]}])");
    step(10);
    // Some actions differ in name from their buttons, such as "Vehicle Turbo" and "Boost", so a
    // match by equal names would not be enough.
    const struct {
        const char* action;
        const char* button;
    } bindings[] = {{"Jump", "Jump"},
                    {"Shield", "Shield"},
                    {"Vehicle Turbo", "Boost"},
                    {"Vehicle Jump", "Car Jump"},
                    {"Vehicle Camera", "Car View"},
                    {"Vehicle Fire", "Fire"}};
    // An assertion that fails in here leaves just this lambda, so the second round still runs and
    // reports under its own label.
    const auto expectBound = [&](const std::string& when) {
        for (const auto& [action, button] : bindings) {
            const Ref<touchButtonListener> bound = catalogue()->getTouchButton(action);
            ASSERT_TRUE(bound) << action << " " << when;
            EXPECT_EQ(bound->object->name(), button) << action << " " << when;
        }
    };
    expectBound("at the start");
    // Collecting again is where hidden buttons could drop out and shift the indexes of those after
    // them.
    catalogue()->getTouchButtonList();
    expectBound("once the list is collected again");
    EXPECT_FALSE(warned("is not on the touch panel"));
}

// A touch panel cloned while its player rides has no record of how its walking buttons were before the ride: they
// come back as he gets out.
TEST_F(PlayerInput, APanelClonedDuringARideShowsItsWalkingButtonsAfterIt) {
    open(R"({"gameManager": {"useTouchControls": true}})");
    const Ref<playerController> rider = findComponent<playerController>();
    const Ref<SceneObject> panel = at("Players/Player 1/Managers/Canvas/Touch Panel");
    // The flag is set by hand, so the panel changes to its riding form without any vehicle in the
    // scene.
    rider->driving = true;
    step(2);
    // The copy must be taken while the walking buttons are hidden. If they were still shown, the
    // clone would start out right and prove nothing.
    ASSERT_FALSE(panel->find("Jump")->isActiveSelf());
    const Ref<SceneObject> copy = clone(panel, panel->parent());
    step(2);
    rider->driving = false;
    step(2);
    // The original is checked along with the copy, as the two share a parent and follow the same
    // rider.
    for (const Ref<SceneObject> shown : {panel, copy}) {
        EXPECT_TRUE(shown->find("Jump")->isActiveSelf()) << shown->name();
        EXPECT_TRUE(shown->find("More Buttons")->isActiveSelf()) << shown->name();
        EXPECT_FALSE(shown->find("Ride Buttons")->isActiveSelf()) << shown->name();
    }
}

// A line of hints and a key cap that a device shows follow the bindings of the player at the device, not the scene's
// first player's: while a pad is in use, the one who has the keyboard alone reads his key, the other the pad's button.
TEST_F(PlayerInput, ADevicesHintsAndCapsFollowThePlayerWhoUsesIt) {
    open("{}", 2, R"({"name": "Desk", "components": {"electronicDevice": {}}, "children": [
        {"template": "ui/canvas", "children": [
          {"template": "ui/label", "name": "Help",
           "components": {"ActionHints": {"device": "/Desk",
                                          "hints": [{"action": "Activate Device", "text": "Leave"}]}}},
          {"template": "ui/icon_button", "name": "Close", "with": {"icon": "close"},
           "components": {"ActionCaps": {"device": "/Desk", "keyAction": "Activate Device",
                                         "padAction": "Activate Device"}}}]}]})");
    // The first player is held to the keyboard, so the pad brought into use next can belong to the
    // second alone.
    drive(R"(set "Players/Player 1/Character" playerInputManager useOnlyKeyboard true)");
    drive("pad axis 0 0");
    step(10);
    const Ref<electronicDevice> desk = at("Desk")->get<electronicDevice>();
    const Ref<Text> help = desk->object->find("**/Help")->get<Text>();
    const Ref<Shortcut> close = desk->object->find("**/Close")->get<Shortcut>();
    // The second player comes first in the table, so that the change to the keyboard player has to
    // clear a pad button that was already shown.
    const struct {
        const char* user;
        const char* line;
        Key pad;
    } users[] = {{"Players/Player 2/Character", "[Y] Leave", padKey(0, PadButton::y)},
                 {"Players/Player 1/Character", "[E] Leave", Key::None}};
    for (const auto& expected : users) {
        SCOPED_TRACE(expected.user);
        // One desk serves both users in turn, so its captions must follow the change and not stay
        // with whoever was there first.
        desk->setCurrentUser(at(expected.user));
        step();
        EXPECT_EQ(help->text, expected.line);
        // The key stays E for both. The pad's part is what differs, and it must be none for the
        // player who has no pad.
        EXPECT_EQ(close->key, Key::E);
        EXPECT_EQ(close->pad, expected.pad);
    }
}

// A device's prompt names its key as the HUD's caps do, short enough for its cap, in the chosen language and as bound
// now; under touch controls it shows the picture of the hand's button instead.
TEST_F(PlayerInput, ADevicesPromptNamesItsKeyAsTheHudsCapsDo) {
    open();
    Translation::setLookup([](const std::string& text) { return text == "Pad Back" ? "Zurück" : text; });
    const Ref<usingDevicesSystem> user = findComponent<usingDevicesSystem>();
    // The text is set afresh on each call, after a step has let the latest device or binding take
    // effect.
    const auto prompt = [&] {
        step();
        user->setKeyText(true);
        return user->keyText->text;
    };
    const int devices = catalogue()->getAxesListIndexByName("Devices");
    EXPECT_EQ(prompt(), "[E]");
    // "LeftShift" must appear as "Shift": the cap shows a short caption, not the name that the
    // binding is stored under.
    ASSERT_TRUE(catalogue()->changeKeyValue("LeftShift", devices, 0));
    EXPECT_EQ(prompt(), "[Shift]");

    drive("pad axis 0 0");
    step(10);
    EXPECT_EQ(prompt(), "[Y]");
    ASSERT_TRUE(catalogue()->changeGamepadKeyValue("RightBumper", devices, 0));
    EXPECT_EQ(prompt(), "[RB]");
    ASSERT_TRUE(catalogue()->changeGamepadKeyValue("Back", devices, 0));
    EXPECT_EQ(prompt(), "[Zurück]");

    catalogue()->setKeyboardControls(false);
    // Under touch controls the text must be empty, not merely hidden, while the icon takes its
    // place.
    EXPECT_EQ(prompt(), "");
    EXPECT_TRUE(user->keyIcon->object->isActiveSelf());
    Translation::setLookup({});
}

TEST_F(PlayerInput, InvertedDirectionButtonsEaseToTheirTargetAndAnOverrideKeepsWhatWasGiven) {
    open(R"({"gameManager": {"useTouchControls": true}})");
    // With the joystick off, the direction buttons are what drives the movement.
    input()->setUsingTouchMovementJoystickState(false);
    // An orientation of -1 turns the right button into a move to the left, so all the expected x
    // values below are negative.
    input()->setHorizontalMovementOrientationValue(-1);
    input()->setPressingTouchHorizontalRightInputState(true);
    // After six steps the eased axis is halfway to its target of -1. A value of -1 at this point
    // would mean that the easing had been skipped.
    step(6);
    EXPECT_NEAR(input()->getPlayerMovementAxis("keys").x, -0.5f, 0.01f);

    input()->overrideInputValues({0.3f, -0.7f}, true);
    step(10);
    // The raw axis takes just the direction of each overriding value: 0.3 becomes 1 and -0.7
    // becomes -1. The auxiliary axis still holds the -1 that the pressed button gives.
    EXPECT_EQ(input()->getPlayerRawMovementAxis(), (Vec2{1, -1}));
    EXPECT_EQ(input()->getAuxMovementAxis(), (Vec2{-1, 0}));
    // Pausing has to bring the axis to zero although a button is still pressed and an override is
    // in force.
    input()->pauseOrResumeInput(true);
    EXPECT_EQ(input()->getPlayerMovementAxis("keys"), Vec2::zero);
}

TEST_F(PlayerInput, AStickIsLimitedToItsTravelAndAPadAnswersStrokes) {
    open(R"({"gameManager": {"useTouchControls": true}})");
    const Ref<touchJoystick> stick = input()->touchMovementControl;
    // Sends one command, lets one step run and returns the stick's axis, so each call shows what
    // that command alone did.
    const auto after = [&](const char* command) {
        driveLine(command);
        step();
        return stick->GetAxis();
    };
    // A touch belongs to the stick by where it begins. This one starts outside and then moves in,
    // and must stay without effect.
    after("touch 0 down 600 600");
    EXPECT_EQ(after("touch 0 move 200 150"), Vec2::zero) << "it began outside the zone";
    after("touch 1 down 100 100");
    // 35 pixels read as 0.5, so the full travel is 70. The next move goes 140 pixels up and is cut
    // to a length of 1.
    EXPECT_EQ(after("touch 1 move 135 100"), (Vec2{0.5f, 0}));
    EXPECT_EQ(after("touch 1 move 100 240"), Vec2::up);
    stick->setTouchPadState(true);
    // As a pad it answers the movement since the last step and not the distance from the start: 7
    // pixels to the right give 0.8, and the same place once more gives zero with the finger still
    // down.
    EXPECT_EQ(after("touch 1 move 107 240"), (Vec2{0.8f, 0}));
    EXPECT_EQ(after("touch 1 move 107 240"), Vec2::zero);
    after("touch 1 up 107 240");
    EXPECT_FALSE(stick->touching);
}

TEST_F(PlayerInput, AVehicleTakesItsDriversInputOnlyWhileDriven) {
    open();
    const Ref<inputActionManager> vehicle =
        make(R"({"components": {"inputActionManager": {"multiAxesList": [{}]}}})")->get<inputActionManager>();
    // Fills the vehicle's first group from the catalogue's group 0. This has to come before
    // subscribing, as the handler is attached to the jump action found there.
    vehicle->setAllAxesList(0);
    int jumps = 0;
    vehicle->multiAxesList[0].axes[0].buttonEvent.subscribe(vehicle, [&] { ++jumps; });
    // The player's own input is off from here on, so whatever the vehicle reads does not depend on
    // the character acting on it.
    input()->setInputCurrentlyActiveState(false);
    drive("key W down");
    // W and Space are given with no driver, and neither may count. The total of 1 at the end
    // belongs to the press that follows the driver's arrival.
    press("Space");
    EXPECT_EQ(vehicle->getPlayerRawMovementAxis(), Vec2::zero);
    vehicle->enableOrDisableInput(true, input()->object);
    press("Space");
    EXPECT_EQ(vehicle->getPlayerRawMovementAxis(), Vec2::up);
    EXPECT_EQ(jumps, 1);
}

// A driver who gets in as he lets go of W after walking up leaves the eased axis running down for a few frames: the
// vehicle reads none of that, until he holds a key again.
TEST_F(PlayerInput, AVehicleTakesNoneOfTheWalkThatBroughtItsDriver) {
    open();
    const Ref<inputActionManager> vehicle =
        make(R"({"components": {"inputActionManager": {"multiAxesList": [{}]}}})")->get<inputActionManager>();
    drive("key W down");
    stepSeconds(0.5f);
    drive("key W up");
    // One step after the release, the axis has begun to fall but has not reached zero.
    step();
    // Without this leftover movement the vehicle would read zero anyway, and the check below would
    // mean nothing.
    ASSERT_GT(input()->getPlayerMovementAxis("keys").y, 0) << "easing out";
    vehicle->enableOrDisableInput(true, input()->object);
    step();
    EXPECT_EQ(vehicle->getPlayerMovementAxis("keys"), Vec2::zero);
    // Ignoring the leftover must not last: a key pressed after the change has to count from the
    // next step.
    drive("key D down");
    step();
    EXPECT_GT(vehicle->getPlayerMovementAxis("keys").x, 0) << "a key held is the driver's";
}

// On a pad one button both gets the driver in and switches the engine: the press belongs to the getting in.
TEST_F(PlayerInput, ThePressThatGivesAVehicleItsDriverDoesNotAlsoWorkTheVehicle) {
    open();
    // Makes a list of actions with the jump on Space, so that two of them answer the same button.
    const auto actions = [&] {
        const auto list =
            make(R"({"components": {"inputActionManager": {"multiAxesList": [{}]}}})")->get<inputActionManager>();
        list->setAllAxesList(0);
        return list;
    };
    const Ref<inputActionManager> door = actions(); // made first, so it polls first in a frame
    const Ref<inputActionManager> vehicle = actions();
    input()->setInputCurrentlyActiveState(false);
    door->enableOrDisableInput(true, input()->object);
    // The vehicle gets its driver in the middle of a step, while Space is still freshly pressed.
    // The condition leaves a vehicle that already has a driver alone, so the second press does not
    // start the handing over again.
    door->multiAxesList[0].axes[0].buttonEvent.subscribe(door, [&] {
        if (!vehicle->inputActivated) vehicle->enableOrDisableInput(true, input()->object);
    });
    int jumps = 0;
    vehicle->multiAxesList[0].axes[0].buttonEvent.subscribe(vehicle, [&] { ++jumps; });
    press("Space");
    EXPECT_TRUE(vehicle->inputActivated);
    // The vehicle is active by now, yet it must not count the press that made it so. The next
    // press is new and counts once.
    EXPECT_EQ(jumps, 0);
    press("Space");
    EXPECT_EQ(jumps, 1);
}

TEST_F(PlayerInput, EitherPlayerResumesBothAndBulletTimeComesBack) {
    open("{}", 2);
    const Ref<timeBullet> slowMotion = findComponent<timeBullet>();
    findAllComponents<playerInputManager>()[1]->setPlayerInputEnabledState(false); // Both share the keyboard.
    // Slow motion is running before the pause, so there is a time scale other than 1 to come back
    // to.
    press("B");
    menu(0)->pause();
    step();
    EXPECT_TRUE(menu(1)->isMenuPaused());
    EXPECT_EQ(Clock::scale(), 0);
    // The menu that resumes is not the one that paused. Both must close, and the scale must return
    // to the slow value, not to 1.
    menu(1)->pause();
    step(3);
    EXPECT_FALSE(menu(0)->isMenuPaused());
    EXPECT_EQ(Clock::scale(), slowMotion->timeBulletTimeSpeed);
}

TEST_F(PlayerInput, MenusNestCycleAndGiveWayToThePauseAndDeathBlocksIt) {
    open();
    menu()->playerMenuInfoList.clear();
    // Called with an empty list, which must do no harm.
    menu()->openOrClosePlayerMenu();
    std::string toggled;
    for (const std::string name : {"a", "b", "c"}) {
        // The name is captured by value because the handler runs long after this turn of the loop
        // is over. The same handler opens and closes its menu, writing its letter each time.
        const auto toggle = [&, name] {
            toggled += name;
            menu()->openOrClosePlayerMenu(!menu()->playerMenuActive, nullptr, false);
            menu()->setIngameMenuOpenedState(name, menu()->playerMenuActive);
        };
        // The second value turns "a" off, so cycling has to pass over it in both directions.
        menu()->playerMenuInfoList.add({name, name != "a", {}});
        menu()->playerMenuInfoList.last().currentMenuEvent.subscribe(menu(), toggle);
        menu()->ingameMenuInfoList.add({name, false, {}});
        menu()->ingameMenuInfoList.last().closeMenuEvent.subscribe(menu(), toggle);
    }
    for (const char* key : {"Tab", "RightBracket", "RightBracket", "LeftBracket", "Escape"})
        press(key);
    // Tab opens b. The right bracket closes b and opens c, then closes c and wraps past a to b.
    // The left bracket closes b and wraps back to c. Escape closes c, and the check below shows
    // that it did not also pause the game.
    EXPECT_EQ(toggled, "b"
                       "bc"
                       "cb"
                       "bc"
                       "c");
    EXPECT_FALSE(menu()->isMenuPaused());

    // Two requests to show the cursor and one to hide it leave one open, so requests are counted
    // and not overwritten.
    for (const bool shown : {true, true, false})
        menu()->showOrHideCursor(shown);
    EXPECT_TRUE(Input::cursorVisible()) << "the outer menu still needs it";
    menu()->showOrHideCursor(false);
    EXPECT_FALSE(Input::cursorVisible());

    // Dead, the player cannot pause; after getting up, the same key works again.
    menu()->death();
    press("Escape");
    EXPECT_FALSE(menu()->isMenuPaused());
    menu()->getUp();
    press("Escape");
    ASSERT_TRUE(menu()->isMenuPaused());

    // An empty scene is enough as the place to arrive at.
    writeContent("scenes/preloading.json", R"({"objects": []})");
    menu()->confirmGoToHomeMenu();
    step();
    EXPECT_EQ(Scenes::currentIndex(), 0);
    // The game was left while paused, so time and sound must be set running again on the way out.
    EXPECT_TRUE(Clock::scale() == 1 && !Audio::isPaused());
}

TEST_F(PlayerInput, APendingLoadPlacesThePlayerOnTheFloorOnce) {
    // Writes what a save station leaves behind for the next start. No x is given, and the player
    // is expected at x = 0.
    const auto leaveHandOver = [] {
        for (const char* key : {"loadingGame", "useRaycastToPlacePlayer", "usePlayerCameraOrientation"})
            Preferences::setInt(key, 1);
        // The saved height is 30, far above the floor. The ray has to bring the player down to the
        // floor's top, which is at 0.
        Preferences::setFloat("saveStationPositionY", 30);
        Preferences::setFloat("saveStationPositionZ", 12);
        Preferences::setFloat("playerCameraRotationY", 90);
        Preferences::setFloat("playerCameraPivotRotationX", 340);
    };
    leaveHandOver();
    open(R"({"gameManager": {"loadEnabled": true, "mainPlayerSceneObject": "/Players/Player 1/Character",
        "mainPlayerCameraSceneObjec": "/Players/Player 1/Camera Rig", "currentPlayerCamera": "/Players/Player 1/Camera Rig"}})");
    EXPECT_TRUE(isNear(input()->object->position(), {0, 0, 12}, 0.1f));
    // The pitch of 340 degrees comes from the pivot's entry and the yaw of 90 from the camera's,
    // joined here in one rotation.
    EXPECT_TRUE(isNear(findComponent<playerCamera>()->getPivotCameraTransform()->eulerAngles(), {340, 90, 0}, 0.5f));
    // The entries are removed once used. If they stayed, the next start would move the player
    // again.
    EXPECT_FALSE(Preferences::has("loadingGame") || Preferences::has("saveStationPositionZ"));

    relaunch();
    leaveHandOver();
    // Loading is not enabled this time, so the player stays where the scene puts him. The entry
    // must be cleared all the same, or it would wait for some later start.
    open();
    EXPECT_NEAR(input()->object->position().z, 0, 0.1f);
    EXPECT_FALSE(Preferences::has("loadingGame"));
}

} // namespace
} // namespace game
