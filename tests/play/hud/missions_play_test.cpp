/*
 * Plays the tower's missions, log, talk, tutorials, ring course and cut-in by keys, pad and touch,
 * and checks both the components' state and what the canvas shows. The fixture opens the scene and
 * keeps the player, his character and his managers; the tests then place him on pads, zones and
 * rings, whose triggers start things once a few steps have run. A test that needs another screen,
 * language or kind of control relaunches the game and opens the stations again, and must then look
 * its components up afresh. Within a test the steps follow from one another, as a mission won or a
 * tutorial seen changes what the next visit does.
 */
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/input_manager.h"
#include "foundation/motor/player_controller.h"
#include "hud/course/waypoint_player_path_system.h"
#include "hud/dialog/dialog_system.h"
#include "hud/log/objective_log_system.h"
#include "hud/missions/objective_event_system.h"
#include "hud/tutorials/player_tutorial_system.h"
#include "platform/audio/sound_source.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The tower's missions and HUD stations, played by its player.
class MissionsPlay : public PlayTest {
protected:
    MissionsPlay() { openStations(); }

    // Also takes the three kept references again, since those from before a relaunch belong to the
    // run that ended. It must therefore come after a relaunch and before anything that uses them,
    // standAt included.
    void openStations() {
        openScene("tower");
        // As the front end leaves it for every scene after it.
        spawn("front/languages");
        // Past the fade from black, which a tutorial's stopped clock would hold.
        step(60);
        player = at("Players/Player 1");
        hero = player->find("Character");
        managers = player->find("Managers");
    }
    /// Opens the stations again on a screen of that size, in that language of the list.
    void reopen(int width, int height, int language) {
        // The size goes into the settings before the relaunch, and the language into the
        // preferences after it but before the scene opens, so that the stations come up with both
        // in place.
        settings.screenWidth = width;
        settings.screenHeight = height;
        relaunch();
        Preferences::setInt("language_selected", language);
        openStations();
    }
    /// Every widget that a press would reach lies wholly on the screen.
    void expectAllOnScreen(const std::string& where) {
        const Json answer = drive("widgets"); // Held here: a loop over a part of a temporary would outlive it.
        for (const Json& widget : answer["widgets"]) {
            // A widget's x and y are taken as its centre, so its edges lie half its size to either
            // side. Half a pixel of slack allows for rounding: on a screen 1280 wide, a widget 100
            // wide centred at 1230 ends at 1280 and passes, while one centred at 1231 ends at 1281
            // and fails.
            const float x = widget["x"], y = widget["y"], halfWidth = float(widget["width"]) / 2,
                        halfHeight = float(widget["height"]) / 2;
            EXPECT_TRUE(x - halfWidth >= -0.5f && x + halfWidth <= settings.screenWidth + 0.5f &&
                        y - halfHeight >= -0.5f && y + halfHeight <= settings.screenHeight + 0.5f)
                << where << ": " << widget["path"];
        }
    }

    /// Puts the player there and lets a frame of physics see it.
    void standAt(const std::string& path, Vec3 offset = {}) {
        // The offset is added to the position as it is, not turned with the object's rotation. He
        // is put there outright and does not walk the way between.
        hero->setPosition(at(path)->position() + offset);
        step(3);
    }
    Ref<objectiveEventSystem> mission(const std::string& name) const {
        return at("Missions/" + name)->get<objectiveEventSystem>();
    }
    bool shown(const std::string& path) const { return at(path)->isActive(); }
    /// The texts shown among the children of that part of a tutorial, of which one fits the controls in use.
    std::string shownWording(const std::string& part) const {
        // The texts are joined with nothing between them, so a second wording left showing would
        // lengthen the result and fail an exact comparison. There is no test for visibility here:
        // the result relies on the search passing over hidden texts.
        std::string shownTexts;
        for (const Ref<Text> text : managers->find("Canvas/Tutorials/" + part)->getAllInChildren<Text>())
            shownTexts += text->text;
        return shownTexts;
    }
    std::string textAt(const std::string& path) const { return at(path)->get<Text>()->text; }
    /// Kept for looking at when KEEP_MISSION_PICTURES names a folder.
    void pictures(const std::string& name) {
        // Without the variable nothing is drawn or written, so no check may depend on a picture.
        if (const char* folder = std::getenv("KEEP_MISSION_PICTURES")) drive("shot {}/{}.png", folder, name);
    }

    Ref<SceneObject> player, hero, managers;
};

// Three runs of one mission: lost by touching C straight after A, won by A, B and C in turn, and
// lost by letting the time run out. Standing on the start pad begins each of them.
TEST_F(MissionsPlay, TheTimedDeliveryIsWonInOrderAndLostOutOfTurnOrByTheClock) {
    const Ref<objectiveEventSystem> delivery = mission("Delivery");
    standAt("Missions/Delivery/Start");
    ASSERT_TRUE(delivery->objectiveInProcess);
    step();
    EXPECT_TRUE(shown("Players/Player 1/Managers/Canvas/Missions/Info/Name"));
    EXPECT_EQ(textAt("Players/Player 1/Managers/Canvas/Missions/Info/Name"), delivery->generalObjectiveName);
    EXPECT_TRUE(shown("Players/Player 1/Managers/Canvas/Missions/Timer"));
    const float limit = delivery->secondsToComplete;
    // The few steps since the start have used a fraction of a second, and the timer shows whole
    // seconds left, so a limit of 60 would read 00:59. The minutes are written as 00, which fits
    // limits of up to 60 seconds.
    EXPECT_EQ(textAt("Players/Player 1/Managers/Canvas/Missions/Timer"), fmt::format("00:{:02}", int(limit) - 1));

    standAt("Missions/Delivery/Beacon A");
    // The index has gone on to 1 while the panel shows the description of entry 0, so the index is
    // not the place in the list of the text on show.
    EXPECT_EQ(delivery->currentSubObjectiveIndex, 1);
    EXPECT_EQ(textAt("Players/Player 1/Managers/Canvas/Missions/Info/Description"),
              delivery->objectiveInfoList[0].objectiveDescription);
    pictures("delivery_running");
    standAt("Missions/Delivery/Beacon C");
    EXPECT_FALSE(delivery->objectiveInProcess) << "C out of turn loses it";
    EXPECT_FALSE(shown("Players/Player 1/Managers/Canvas/Missions/Timer"));

    standAt("Missions/Delivery/Start");
    ASSERT_TRUE(delivery->objectiveInProcess) << "the pad starts it again";
    for (const char* beacon : {"Beacon A", "Beacon B", "Beacon C"})
        standAt(std::string("Missions/Delivery/") + beacon);
    EXPECT_TRUE(delivery->objectiveComplete);
    EXPECT_FALSE(shown("Players/Player 1/Managers/Canvas/Missions/Info"));

    // The run before was won. The flag is cleared by hand so that the pad can start the mission a
    // third time.
    delivery->objectiveComplete = false;
    standAt("Missions/Delivery/Start");
    // With a limit of 60 and a threshold of 10, say, this waits 50 seconds. The steps in standAt
    // have already used a little more, so the time left is just under the threshold. The second
    // wait, 10.5 seconds, then goes past the end.
    stepSeconds(limit - delivery->secondSoundTimerLowerThan);
    EXPECT_TRUE(delivery->mainAudioSource->isPlaying()) << "the last seconds tick";
    stepSeconds(delivery->secondSoundTimerLowerThan + 0.5f);
    EXPECT_FALSE(delivery->objectiveInProcess) << "the clock ran out";
}

TEST_F(MissionsPlay, TheLogListsTheMissionsAndCancelsAndRestartsTheSelectedOne) {
    const Ref<objectiveEventSystem> delivery = mission("Delivery");
    standAt("Missions/Delivery/Start");
    // He leaves the pad with the delivery still running, so that the restart further down comes
    // from the log's Activate button and not from his standing on the start.
    standAt("Missions/Delivery/Start", {0, 0, -6});
    press("O");
    const Ref<objectiveLogSystem> log = managers->get<objectiveLogSystem>();
    ASSERT_TRUE(log->objectiveMenuOpened);
    EXPECT_FALSE(hero->get<playerController>()->canMove) << "the player stands still while it is open";
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 1);
    const std::string choose = "Players/Player 1/Managers/Canvas/Mission Log/Details/Choose";
    EXPECT_TRUE(shown(choose)) << "where the chosen mission's texts go, the line that asks to choose one";
    // This slot is tapped again after the log has been closed and reopened, so the log has to keep
    // a mission's slot object rather than build a new one at each opening.
    const Ref<SceneObject> slot = log->objectiveSlotInfoList[0]->objectiveSlotSceneObject;
    tap(slot->path());
    EXPECT_EQ(textAt(log->objectiveNameText->object->path()), delivery->generalObjectiveName);
    EXPECT_FALSE(shown(choose));
    pictures("log_selected");
    tap(at("Players/Player 1/Managers/Canvas/Mission Log/Cancel")->path());
    EXPECT_FALSE(delivery->objectiveInProcess);
    tap(at("Players/Player 1/Managers/Canvas/Mission Log/Activate")->path());
    EXPECT_TRUE(delivery->objectiveInProcess);
    press("O");
    EXPECT_FALSE(log->objectiveMenuOpened);
    EXPECT_TRUE(hero->get<playerController>()->canMove);

    // The restart from the log counts from the first beacon, as one from the pad does, so the
    // three in order finish the mission.
    for (const char* beacon : {"Beacon A", "Beacon B", "Beacon C"})
        standAt(std::string("Missions/Delivery/") + beacon);
    press("O");
    EXPECT_TRUE(shown(choose)) << "opened again, with none chosen";
    tap(slot->path());
    EXPECT_TRUE(log->objectiveSlotInfoList[0]->objectiveCompletePanel->isActive()) << "a finished one shows complete";
    pictures("log_complete");
}

// Opened before any mission has started, the log says so, in the chosen language, with no buttons to activate or
// cancel one, and its close button shows O, the key that opens and closes it; Esc closes it too, as it closes the
// other menus. The line goes once a mission is listed, and the buttons come.
TEST_F(MissionsPlay, BeforeAnyMissionTheLogSaysThereIsNoneAndItsCloseButtonShowsItsKey) {
    // Two languages are tried so that the line is seen to follow the chosen one: entry 0 of the
    // list gives the English words and entry 3 the French.
    for (const auto& [language, none] :
         {std::pair{0, "No mission has started yet."}, std::pair{3, "Aucune mission n'a encore commencé."}}) {
        reopen(1280, 720, language);
        const Ref<objectiveLogSystem> log = managers->get<objectiveLogSystem>();
        const std::string window = "Players/Player 1/Managers/Canvas/Mission Log/";
        ASSERT_TRUE(log->objectiveSlotInfoList.empty());
        press("O");
        ASSERT_TRUE(log->objectiveMenuOpened);
        EXPECT_TRUE(shown(window + "No Missions"));
        EXPECT_EQ(textAt(window + "No Missions"), none);
        EXPECT_FALSE(shown(window + "Activate"));
        EXPECT_FALSE(shown(window + "Cancel"));
        EXPECT_FALSE(shown(window + "Details/Choose")) << "there is none to choose";
        EXPECT_EQ(at(window + "Close")->get<Shortcut>()->hint(), "O");
        pictures(fmt::format("log_empty_{}", language));
        press("Escape");
        EXPECT_FALSE(log->objectiveMenuOpened);
    }
    // The game is still in the last language of the loop, so from here on the checks ask what is
    // shown and not how it is worded.
    standAt("Missions/Delivery/Start");
    press("O");
    EXPECT_FALSE(shown("Players/Player 1/Managers/Canvas/Mission Log/No Missions")) << "the delivery is listed";
    EXPECT_TRUE(shown("Players/Player 1/Managers/Canvas/Mission Log/Activate"));
    EXPECT_TRUE(shown("Players/Player 1/Managers/Canvas/Mission Log/Cancel"));
}

// Node 0 of the talk is the greeting and node 1 offers the answers. The first answer leads to a
// node that starts the hunt, from which Return goes back to node 1; the third leads to a line
// after which Return ends the talk.
TEST_F(MissionsPlay, TheQuartermasterTalksAndHandsOutTheHunt) {
    const auto dialog = player->get<dialogSystem>();
    standAt("Missions/Quartermaster", {0, 0, -1.5f});
    press("E");
    step(10);
    ASSERT_TRUE(dialog->dialogActive);
    EXPECT_EQ(textAt(dialog->currentDialogOwnerNameText->object->path()), "Quartermaster");
    pictures("dialog_greeting");
    press("O");
    EXPECT_FALSE(managers->get<objectiveLogSystem>()->objectiveMenuOpened) << "not while a device is used on foot";
    press("Return");
    ASSERT_EQ(dialog->currentDialogContentIndex, 1);
    pictures("dialog_answers");
    tap(dialog->dialogPanelInfoList[0].dialogOptionSceneObject->path());
    EXPECT_TRUE(mission("Crates")->objectiveInProcess) << "the hunt's node starts it";
    press("Return");
    EXPECT_EQ(dialog->currentDialogContentIndex, 1);
    EXPECT_FALSE(dialog->dialogPanelInfoList[0].dialogOptionSceneObject->isActiveSelf()) << "a used answer goes";
    // Index 2 is still the third answer: a used one is hidden but keeps its place in the list, so
    // the others do not move up.
    tap(dialog->dialogPanelInfoList[2].dialogOptionSceneObject->path());
    press("Return");
    step(10);
    EXPECT_FALSE(dialog->dialogActive);
    EXPECT_FALSE(shown("Players/Player 1/Managers/Canvas/Dialog"));
    EXPECT_TRUE(hero->get<playerController>()->canMove) << "closing gives control back";
}

// The quartermaster waits on the grass, and the hunt that he hands out is for crates on the same ground: its words
// send nobody up onto a roof to look for them.
TEST_F(MissionsPlay, TheHuntsWordsPutItsCratesWhereTheyLie) {
    const float ground = at("Missions/Quartermaster")->position().y;
    const Ref<objectiveEventSystem> hunt = mission("Crates");
    // Every child of the mission's object is taken for a crate, so anything else put under it is
    // held to the same height. With the quartermaster at 0, a crate at 0.4 passes and one at 3
    // fails.
    for (const Ref<SceneObject>& crate : hunt->object->children())
        EXPECT_NEAR(crate->position().y, ground, 0.5f) << crate->name();
    for (const std::string& words : {hunt->generalObjectiveDescription, hunt->objectiveFullDescription})
        EXPECT_EQ(words.find("roof"), std::string::npos) << words;
}

TEST_F(MissionsPlay, ATutorialZoneStopsTimeShowsItsClipAndPagesByAnyKeyOnce) {
    const auto tutorials = managers->get<playerTutorialSystem>();
    standAt("Missions/Jump Tutorial Zone");
    step(2);
    ASSERT_TRUE(tutorials->tutorialOpened);
    EXPECT_EQ(Clock::scale(), 0);
    const Ref<VideoPlayer> video = tutorials->mainVideoPlayer;
    ASSERT_TRUE(video && video->isPlaying());
    // The game's clock stands still at scale 0, but this still lets a second of real time go by,
    // which is what the clip plays on.
    stepSeconds(1);
    EXPECT_GT(video->time(), 0.5f) << "clips run in real time";
    pictures("tutorial_jump");
    EXPECT_EQ(shownWording("Jump/Hints"), "Press any key, or tap");
    EXPECT_EQ(shownWording("Jump/Pages/Run"), "Run with W, and jump with Space.");
    // The tutorial has two pages. The first K goes from page 0 to page 1, and the second, pressed
    // on the last page, closes it and sets the clock going again.
    press("K");
    EXPECT_EQ(tutorials->currentTutorialPanelIndex, 1);
    press("K");
    EXPECT_FALSE(tutorials->tutorialOpened);
    EXPECT_EQ(Clock::scale(), 1);

    // He goes out of the zone and comes back, so that a fresh entry is what fails to open it, and
    // not merely his staying inside.
    standAt("Missions/Jump Tutorial Zone", {0, 0, -6});
    standAt("Missions/Jump Tutorial Zone");
    EXPECT_FALSE(tutorials->tutorialOpened) << "it shows once";
}

TEST_F(MissionsPlay, TheLogTheTalkAndATutorialGoByPad) {
    // Holds the button for one step and then leaves it up for two, so that a later press of the
    // same button counts as a new one.
    const auto padPress = [&](int button) {
        drive("pad button {} down", button);
        step();
        drive("pad button {} up", button);
        step(2);
    };
    constexpr int a = 0, rightBumper = 5, back = 6, dpadLeft = 10, dpadDown = 13;
    drive("pad axis 0 0"); // plugs the pad in
    step(2);
    standAt("Missions/Delivery/Start");
    const Ref<objectiveLogSystem> log = managers->get<objectiveLogSystem>();
    padPress(back);        // the first player menu: the control modes
    padPress(rightBumper); // the next: the mission log
    ASSERT_TRUE(log->objectiveMenuOpened);
    padPress(dpadDown); // brings the ring, to the close button
    padPress(dpadLeft);
    padPress(a);
    EXPECT_EQ(log->currentObjectiveSlot, log->objectiveSlotInfoList[0]) << "the pad walks to the slot and presses it";
    padPress(back);
    EXPECT_FALSE(log->objectiveMenuOpened);

    const auto dialog = player->get<dialogSystem>();
    standAt("Missions/Quartermaster", {0, 0, -1.5f});
    padPress(3); // Y uses a device
    step(10);
    ASSERT_TRUE(dialog->dialogActive);
    padPress(a);
    EXPECT_EQ(dialog->currentDialogContentIndex, 1);
    // The greeting has been paged and the answers are up. Which answer the ring lands on is left
    // open, so the check asks just that the talk has moved on from node 1.
    padPress(dpadDown);
    padPress(a);
    EXPECT_NE(dialog->currentDialogContentIndex, 1) << "an answer was walked to and pressed";

    standAt("Missions/Jump Tutorial Zone");
    const auto tutorials = managers->get<playerTutorialSystem>();
    ASSERT_TRUE(stepUntil([&] { return tutorials->tutorialOpened; }, 1));
    EXPECT_EQ(shownWording("Jump/Hints"), "Press any button");
    EXPECT_EQ(shownWording("Jump/Pages/Run"), "Run with the left stick, and jump with A.");
    // This is Y, not the A that picks things elsewhere in this test, so the page is seen to turn
    // by another button too.
    padPress(3);
    EXPECT_EQ(tutorials->currentTutorialPanelIndex, 1) << "any pad button pages it";
}

TEST_F(MissionsPlay, TheLogTheTalkAndATutorialGoByTouch) {
    // Touch is switched on before the relaunch, and the stations are opened again after it, as the
    // constructor opened them for a run without touch.
    settings.touch = true;
    relaunch();
    openStations();
    standAt("Missions/Delivery/Start");
    tap("Players/Player 1/Managers/Canvas/Player HUD/Log Button");
    const Ref<objectiveLogSystem> log = managers->get<objectiveLogSystem>();
    ASSERT_TRUE(log->objectiveMenuOpened);
    tap(log->objectiveSlotInfoList[0]->objectiveSlotSceneObject->path());
    tap("Players/Player 1/Managers/Canvas/Mission Log/Close");
    EXPECT_FALSE(log->objectiveMenuOpened);

    const auto dialog = player->get<dialogSystem>();
    standAt("Missions/Quartermaster", {0, 0, -1.5f});
    // This button does by touch what E does in the test by keys.
    tap(hero->get<usingDevicesSystem>()->touchButton->path());
    step(10);
    ASSERT_TRUE(dialog->dialogActive);
    tap("Players/Player 1/Managers/Canvas/Dialog/Next");
    // Next has paged the greeting, so the answers are up. The third leads to the closing line, as
    // it does by keys, and Close then ends the talk.
    tap(dialog->dialogPanelInfoList[2].dialogOptionSceneObject->path());
    tap("Players/Player 1/Managers/Canvas/Dialog/Close");
    step(10);
    EXPECT_FALSE(dialog->dialogActive);

    standAt("Missions/Jump Tutorial Zone");
    const auto tutorials = managers->get<playerTutorialSystem>();
    ASSERT_TRUE(stepUntil([&] { return tutorials->tutorialOpened; }, 1));
    EXPECT_EQ(shownWording("Jump/Hints"), "Tap to go on");
    EXPECT_EQ(shownWording("Jump/Pages/Run"), "Run with the left stick, and jump with the jump button.");
    // The finger goes to a fixed point on the screen rather than to a named button, and stays down
    // for a step before it lifts.
    drive("touch 1 down 640 360");
    step();
    drive("touch 1 up 640 360");
    step();
    EXPECT_EQ(tutorials->currentTutorialPanelIndex, 1) << "a finger pages it";
}

// The log's tutorial says how to open the log with the controls in use: a phone has no O, and a pad reaches the log
// among the player's menus, by the buttons of the catalogue that its words name. Off touch its NEXT shows the key or
// the pad button that pages it.
TEST_F(MissionsPlay, TheLogsTutorialSaysHowToOpenTheLogAndToPageItWithTheControlsInUse) {
    // The wordings expected below are fixed texts that name O, Back, LB and RB. These checks tie
    // them to the catalogue: if one of its bindings changes, they fail here and show that the
    // words must change with it.
    const Ref<inputManager> catalogue = findComponent<inputManager>();
    EXPECT_EQ(catalogue->getBinding("Objective Log").key, Key::O);
    EXPECT_EQ(catalogue->getBinding("Player Menu").pad, padKey(0, PadButton::back));
    EXPECT_EQ(catalogue->getBinding("Previous Menu").pad, padKey(0, PadButton::leftBumper));
    EXPECT_EQ(catalogue->getBinding("Next Menu").pad, padKey(0, PadButton::rightBumper));
    const struct {
        const char* controls;
        bool touch;
        const char* wording;
        std::string cap;
    } cases[] = {{"keys", false, "O, or the list button at the top, opens the mission log.", captionOf(Key::Return)},
                 {"pad", false, "Back opens the player menu, and LB or RB goes on to the mission log.",
                  captionOf(padKey(0, PadButton::a))},
                 {"touch", true, "The list button at the top opens the mission log.", ""}};
    ASSERT_EQ(catalogue->getBinding("Next Tutorial Page").key, Key::Return);
    ASSERT_EQ(catalogue->getBinding("Next Tutorial Page").pad, padKey(0, PadButton::a));
    // Each case runs in a launch of its own, so that its touch setting holds and the zone opens
    // its tutorial again although the case before has already shown it. The pad is plugged in
    // before he enters the zone, so that the tutorial opens with the pad's words.
    for (const auto& c : cases) {
        settings.touch = c.touch;
        relaunch();
        openStations();
        if (std::string(c.controls) == "pad") drive("pad axis 0 0"); // plugs the pad in
        standAt("Missions/Mission Log Tutorial Zone");
        const auto tutorials = managers->get<playerTutorialSystem>();
        ASSERT_TRUE(stepUntil([&] { return tutorials->tutorialOpened; }, 2)) << c.controls;
        EXPECT_EQ(shownWording("Log/Pages/Open"), c.wording) << c.controls;
        step(); // the caps follow the bindings every frame
        EXPECT_EQ(managers->find("Canvas/Tutorials/Log/Next")->get<Shortcut>()->hint(), c.cap) << c.controls;
    }
}

TEST_F(MissionsPlay, TheCourseIsRunRingByRingAndASkippedRingFailsIt) {
    const auto course = at("Missions/Course")->get<waypointPlayerPathSystem>();
    // Used twice: for the run that fails and, after it, for the one that is finished.
    const auto start = [&] {
        standAt("Missions/Course/Post", {0, 0, -1.2f});
        press("E");
        step(2);
    };
    start();
    ASSERT_TRUE(course->pathActive);
    const float limit = course->secondsToComplete;
    const auto line = course->object->get<LineRenderer>();
    step();
    // The line has as many points as there are rings still ahead: four at the start and three
    // after ring 1.
    EXPECT_EQ(line->points.size(), 4);
    standAt("Missions/Course/Points/1", {0, -1.2f, 0});
    step(5);
    ASSERT_EQ(course->pointsReached, 1) << "its marker reported the ring";
    EXPECT_EQ(line->points.size(), 3) << "the line shortens";
    // The timer is compared with the full limit, not with its value just before the ring. If 0.2
    // of 20 seconds were spent and 5 added, it would stand at 24.8, above the 20 that it began
    // with.
    EXPECT_GT(course->totalSecondsTimer, limit) << "time was added";
    pictures("course_running");
    standAt("Missions/Course/Points/3", {0, -1.2f, 0});
    step(5);
    EXPECT_FALSE(course->pathActive) << "skipping ring 2 fails it";

    start();
    for (const char* ring : {"1", "2", "3", "4"}) {
        standAt(std::string("Missions/Course/Points/") + ring, {0, -1.2f, 0});
        step(5);
    }
    // The failed run had reached one ring, so starting again must set the count back to 0, or it
    // would end at 5. The count is also what tells a win from a loss here, since the path stops
    // being active in both.
    EXPECT_EQ(course->pointsReached, 4);
    EXPECT_FALSE(course->pathActive);
}

TEST_F(MissionsPlay, TheCutInHidesTheHudLendsTheCameraAndGivesControlBack) {
    const Ref<SceneObject> camera = player->find("**/Main Camera");
    // Kept before the plate takes the camera away, because having this parent again is the sign
    // that the cut-in has given it back.
    const Ref<SceneObject> rig = camera->parent();
    const Ref<SceneObject> hud = at("Players/Player 1/Managers/Canvas/Player HUD");
    // The course's clock, running as the cut-in starts, goes with the HUD and comes back with it.
    const auto course = at("Missions/Course")->get<waypointPlayerPathSystem>();
    const Ref<SceneObject> clock = at("Players/Player 1/Managers/Canvas/Missions/Timer");
    // The course is started first, so that its clock is on screen when the cut-in begins and there
    // is something to hide and bring back.
    standAt("Missions/Course/Post", {0, 0, -1.2f});
    press("E");
    step(2);
    ASSERT_TRUE(clock->isActive());
    standAt("Missions/Cut In/Plate");
    step(2);
    EXPECT_FALSE(hud->isActiveSelf());
    EXPECT_FALSE(clock->isActive());
    // The walking HUD is all of it, the map's and the log's buttons too, and the minimap goes with its ring; the pause
    // button on the menus' canvas goes by the cut-in's events.
    const Ref<SceneObject> pauseButton = at("Players/Player 1/Managers/Menus/Pause Button");
    for (const Json& widget : drive("widgets")["widgets"])
        EXPECT_FALSE(widget["path"].get<std::string>().starts_with("Players/Player 1/Managers/"))
            << widget["path"] << " stays on screen";
    EXPECT_FALSE(at("Players/Player 1/Managers/Canvas/Map/Minimap")->isActive());
    EXPECT_FALSE(camera->parent()) << "the scene has the camera";
    EXPECT_FALSE(hero->get<playerController>()->canMove);
    stepSeconds(2);
    pictures("cut_in_flight");
    EXPECT_GT(distance(camera->position(), hero->position()), 6) << "it flew off";
    ASSERT_TRUE(stepUntil([&] { return camera->parent() == rig; }, 20)) << "the flight ends by bringing it back";
    // Control and the HUD may return some steps after the camera does, so they get a wait of their
    // own. Both must hold in the same step.
    EXPECT_TRUE(stepUntil([&] { return hero->get<playerController>()->canMove && hud->isActiveSelf(); }, 10));
    EXPECT_TRUE(pauseButton->isActive());
    // The course may or may not have run out of time during the cut-in, so the clock is compared
    // with the course's state rather than expected to show.
    EXPECT_EQ(clock->isActive(), course->pathActive) << "the clock shows while the course runs";
    pictures("cut_in_back");
}

TEST_F(MissionsPlay, TheLogAndTheDialogFitFromFourByThreeToTwentyOneByNineAndSpeakArabic) {
    constexpr int arabic = 5; // its place in the list of language files
    // At a height of 720, a width of 960 is 4 by 3 and 1680 is 21 by 9. Arabic is tried at 1280,
    // which is 16 by 9, so a failure points either to the shape or to the language.
    const struct {
        int width, height, language;
        std::string name;
    } screens[] = {{960, 720, 0, "4x3"}, {1680, 720, 0, "21x9"}, {1280, 720, arabic, "arabic"}};
    for (const auto& screen : screens) {
        reopen(screen.width, screen.height, screen.language);
        // Starting the delivery puts it in the log. Without it the list would be empty, and there
        // would be no slot 0 to tap below.
        standAt("Missions/Delivery/Start");
        step();
        pictures("hud_" + screen.name);
        press("O");
        expectAllOnScreen(screen.name + " log");
        tap(managers->get<objectiveLogSystem>()->objectiveSlotInfoList[0]->objectiveSlotSceneObject->path());
        pictures("log_" + screen.name);
        press("O");
        standAt("Missions/Quartermaster", {0, 0, -1.5f});
        press("E");
        press("Return");
        step(10);
        expectAllOnScreen(screen.name + " dialog");
        pictures("dialog_" + screen.name);
        if (screen.language == arabic) {
            // Return has brought the talk to the node with the answers, whose line asks "What do
            // you want to know?". The log is closed by now, but its button's label, "Activate",
            // can be read all the same, as textAt does not need the text to be shown.
            EXPECT_EQ(textAt("Players/Player 1/Managers/Canvas/Dialog/Line"), "ماذا تريد أن تعرف؟");
            EXPECT_EQ(textAt("Players/Player 1/Managers/Canvas/Mission Log/Activate/Label"), "تفعيل");
        }
    }
}

} // namespace
} // namespace game
