/*
 * Plays the tower scene by keys and aim, and checks what the console, the visor, the pickup lines
 * and the device prompts then hold and show. GoogleTest builds a new fixture for each test, so
 * each opens the scene afresh and takes its own count of warnings to compare at the end. The tests
 * drive the player through the input helpers, let time pass in steps, then read the components'
 * fields and the widgets' rectangles on the screen. Within a test the parts build on each other,
 * as with the text left in the console or the entry the visor has read, so their order matters.
 */
#include "damage/health/health.h"
#include "foundation/devices/using_devices_system.h"
#include "hud/console/console_mode.h"
#include "hud/keep_clear.h"
#include "hud/pickups/pick_ups_screen_info.h"
#include "hud/pickups/player_pickup_icon_manager.h"
#include "hud/scanner/scan_element_info.h"
#include "hud/scanner/scanner_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "support/runner_bot.h"
#include "support/yard_player_test.h"

#include <cctype>

namespace game {
namespace {

/// The tower with its player by the HUD's stations, played by keys and mouse. A test fails on any warning logged
/// while it plays, but for the one that the tower's map gives at its start.
class TowerHud : public YardPlayerTest {
protected:
    // The count of warnings is taken only after the first second has run, so what the scene logs
    // while it starts is part of the baseline and what comes later fails the test in TearDown.
    TowerHud() {
        sceneName = "tower";
        openScene(sceneName);
        hero = at("Players/Player 1/Character");
        eye = at("Players/Player 1")->find("**/Main Camera");
        stations = at("HUD Stations");
        managers = at("Players/Player 1/Managers");
        stepSeconds(1);
        warningsAtStart = drive("stats")["warnings"];
    }
    void TearDown() override { EXPECT_EQ(drive("stats")["warnings"], warningsAtStart); }

    /// Presses the keys that write the text: letters, digits and blanks.
    void type(const std::string& text) {
        // Keys go by name, so "a" is pressed as "A" and "3" as "Alpha3". The casts keep a negative
        // char out of isdigit and toupper, where it would be undefined behaviour. Other characters
        // would be passed on as key names unchanged.
        for (const char c : text) {
            if (c == ' ')
                press("Space");
            else if (std::isdigit(static_cast<unsigned char>(c)))
                press(std::string("Alpha") + c);
            else
                press(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))));
        }
    }
    /// Runs until within `reach` of the point.
    void runTo(Vec3 place, float reach) {
        // Measured anew at each call, as the hero moves, and level with the ground: a difference
        // in height would otherwise keep the length above `reach` for good.
        const auto way = [&] { return (place - hero->position()).withY(0); };
        // A run that does not arrive is reported, but the test goes on from wherever the hero
        // stands.
        EXPECT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < reach; }));
    }

    Ref<SceneObject> stations, managers;
    int warningsAtStart = 0;
};

TEST_F(TowerHud, TheConsoleSpawnsCratesRecallsLinesKillsAndClosesByItsOwnKey) {
    const auto console = managers->get<consoleMode>();
    press("BackQuote");
    ASSERT_TRUE(console->consoleOpened);
    const Ref<SceneObject> window = console->consoleWindow;
    EXPECT_EQ(window->siblingIndex(), window->parent()->children().size() - 1) << "over the rest of the HUD";
    const Vec3 standing = hero->position();
    // The same press is repeated once the console is closed: under 0.05 from `standing` here, over
    // 0.3 there, so the key is shown to work and the open console to be what held him.
    press("W", 20);
    EXPECT_LT(distance(hero->position(), standing), 0.05f) << "the player stands still";
    press("Backspace"); // The W was typed.

    type("sp");
    press("Tab");
    // The completion brings its own trailing blank, so the "crate 3" typed next makes "spawn crate
    // 3".
    EXPECT_EQ(console->currentTextWritten, "spawn ");
    type("crate 3");
    press("Return");
    step(2);
    int crates = 0;
    // Counts box colliders, not objects, so the 3 below also relies on one such collider for each
    // crate. The "(Clone)" in the name keeps crates without that suffix out of the count.
    for (const auto& box : findAllComponents<BoxCollider>())
        if (box->object->name() == "Crate(Clone)") ++crates;
    EXPECT_EQ(crates, 3);
    EXPECT_EQ(console->commandTextSceneObjectList.last()->get<Text>()->text, "Spawned");

    press("UpArrow");
    EXPECT_EQ(console->currentTextWritten, "spawn crate 3");
    // "spawn crate 3" has 13 characters; one left over would stand before the next command and
    // spoil it.
    for (int each = 0; each < 13; ++each)
        press("Backspace");
    type("kill enemies");
    press("Return");
    step(2);
    EXPECT_TRUE(stations->find("Scan Range/Scan Dummy")->get<health>()->isDead());

    press("BackQuote");
    EXPECT_FALSE(console->consoleOpened);
    EXPECT_FALSE(console->consoleWindow->isActiveSelf());
    press("W", 20);
    EXPECT_GT(distance(hero->position(), standing), 0.3f) << "the player walks again";
}

// However far the output has scrolled, the window shows its lines whole: none is half under its edge.
TEST_F(TowerHud, TheConsoleShowsItsLinesWholeAsItScrolls) {
    const auto console = managers->get<consoleMode>();
    press("BackQuote");
    const Rect window = console->commandListScrollRect->object->get<Widget>()->screenRect();
    const float edge = 0.5f; // px, for rounding
    for (int entered = 1; entered <= 3; ++entered) {
        type("help");
        press("Return");
        step(2);
        int shown = 0;
        for (const Ref<SceneObject>& line : console->commandTextParent->children()) {
            const Rect at = line->get<Widget>()->screenRect();
            // Whole within both edges, or wholly past one of them. A line reaching from 10 px
            // outside an edge to 10 px inside it is neither, and fails.
            const bool inside = at.y >= window.y - edge && at.max().y <= window.max().y + edge;
            const bool outside = at.max().y <= window.y + edge || at.y >= window.max().y - edge;
            EXPECT_TRUE(inside || outside) << line->get<Text>()->text << " after " << entered;
            shown += inside;
        }
        // The one added is the input line, and 9 caps what is asked of the window: with 5 lines of
        // output it must show 6, with 20 still 9.
        EXPECT_GE(shown, std::min(console->numberOfLines + 1, 9)) << "the newest lines and the input line";
    }
}

// Held, delete takes a character at once, then one when the hold reaches startDeletingTimeAmount and one every
// deletingTextRate after that, until it is let go.
TEST_F(TowerHud, AHeldBackspaceDeletesOnceThenAfterAPauseAtItsRate) {
    // Despite its name, deletingTextRate is used as a time in seconds between two deletions, not
    // as a number per second.
    const auto console = managers->get<consoleMode>();
    press("BackQuote");
    type("abcdefgh");
    ASSERT_EQ(console->currentTextWritten, "abcdefgh");
    const float pause = console->startDeletingTimeAmount, rate = console->deletingTextRate;
    drive("key Backspace down");
    step();
    // Eight letters are typed and the press takes one. With a pause of 0.5 and a rate of 0.1 the
    // checks fall at 0.45, 0.55, 0.65 and 0.75 s and find 7, 6, 5 and 4. The 0.05 s on either side
    // must outlast a step, since the one made right after the press is not counted in `held`.
    const struct {
        float held; ///< s since the press
        int left;
    } cases[] = {{pause - 0.05f, 7}, {pause + 0.05f, 6}, {pause + rate + 0.05f, 5}, {pause + 2 * rate + 0.05f, 4}};
    float held = 0;
    for (const auto& each : cases) {
        // The times count from the press, so only the difference from the last check is stepped.
        stepSeconds(each.held - held);
        held = each.held;
        EXPECT_EQ(console->currentTextWritten.size(), each.left) << each.held << " s";
    }
    drive("key Backspace up");
    // Long enough for two more deletions, which would leave "ab" were the key still taken as held.
    stepSeconds(2 * rate);
    EXPECT_EQ(console->currentTextWritten, "abcd") << "letting go ends it";
}

TEST_F(TowerHud, TheVisorReadsTheDummyLabelsItsWeakSpotsAndKeepsItsEntry) {
    const auto visor = hero->get<scannerSystem>();
    const Ref<SceneObject> dummy = stations->find("Scan Range/Scan Dummy");
    runTo(dummy->position(), 4);
    // F3 has two uses: a short press puts the visor on, and holding it at a target reads that
    // target.
    press("F3");
    stepSeconds(0.5f);
    ASSERT_TRUE(visor->isScannerActivated());
    EXPECT_TRUE(visor->scannerMainCamera->isEnabled());
    EXPECT_EQ(visor->scannerMainCamera->layers, eye->get<Camera>()->layers) << "nor the map's shapes, say";
    ASSERT_TRUE(aimAt(dummy->position() + Vec3::up * 1.2f));
    step(2);
    ASSERT_EQ(visor->scannedObject, dummy);

    // At the visor's rate the bar fills in 1 / scanSpeed seconds.
    drive("key F3 down");
    // Half the time to fill, then 0.6 of it, makes 1.1 in all: at a scanSpeed of 0.5 the bar needs
    // 2 s, is checked at 1 s while still filling, and is let go at 2.2 s.
    stepSeconds(0.5f / visor->scanSpeed);
    EXPECT_EQ(visor->scanStatus->text, "SCANNING...");
    stepSeconds(0.6f / visor->scanSpeed);
    drive("key F3 up");
    step(2);
    EXPECT_TRUE(dummy->get<scanElementInfo>()->isScanned());
    EXPECT_TRUE(visor->isScannerActivated()) << "letting go at a target does not switch the visor off";

    drive("key F3 down");
    step(2);
    EXPECT_EQ(visor->scanStatus->text, "SCAN COMPLETED") << "a read object shows its text at once";
    EXPECT_EQ(visor->objectName->text, "SPARRING DUMMY");
    List<std::string> labels;
    // The list can hold labels that are not in use; their text must not count.
    for (const auto& label : visor->healtWeakSpotList)
        if (label.used) labels.add(label.healthSpot->text);
    EXPECT_TRUE(labels.contains("Death")) << "the head";
    EXPECT_TRUE(labels.any([](const std::string& label) { return label.starts_with("x"); })) << "the multipliers";
    drive("key F3 up");
    step();

    const auto entries = scanElementInfo::getList();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, "SPARRING DUMMY");
    EXPECT_TRUE(entries[0].read);

    const float before = visor->scannerMainCamera->fieldOfView;
    press("Z");
    stepSeconds(1);
    EXPECT_LT(visor->scannerMainCamera->fieldOfView, before) << "the zoom narrows the visor too";
}

TEST_F(TowerHud, ThreePickupsLoseTheirIconsAndTheirLinesStackAndExpire) {
    const auto icons = managers->get<playerPickupIconManager>();
    const auto lines = managers->find("Canvas/Pickups")->get<pickUpsScreenInfo>();
    ASSERT_EQ(icons->pickUpIconList.size(), 4) << "three of the stations and the tower's plan";
    // Hurt, so that the health packs are taken; then in front of each in turn, walking back into it.
    hero->get<health>()->takeHealth(80);
    stepSeconds(4); // Up again after the blow.
    const Ref<SceneObject> row = stations->find("Pickup Row");
    // Walks a List of its own, since the pickups vanish while the loop is still running.
    for (const Ref<SceneObject>& pickup : List(row->children())) {
        hero->setPosition(pickup->position() + Vec3{0, 0, 1.6f});
        step(10);
        drive("key S down");
        // The reference turns false when its object is gone, so the walk ends with the taking, or
        // after 120 steps if the pickup is never taken.
        for (int frame = 0; frame < 120 && pickup; ++frame)
            step();
        drive("key S up");
        EXPECT_FALSE(pickup) << "taken";
    }
    step(2);
    EXPECT_EQ(icons->pickUpIconList.size(), 1);
    EXPECT_EQ(lines->textList.size(), 3);
    for (const auto& line : lines->textList)
        EXPECT_TRUE(line.hasIcon && line.pickupIcon->isActive()) << "each line shows the icon of its kind";

    // Three full durations suffice even if the lines expire one after another rather than
    // together.
    stepSeconds(3 * lines->durationTimerPerText + 0.5f);
    EXPECT_TRUE(lines->textList.empty());
}

// The rope's mark stood on the second line of the prompt of the tower's door and of its lever, walked up to from the
// courtyard: the prompt keeps its room from the mark, as from the HUD's buttons.
TEST_F(TowerHud, TheDoorsAndTheLeversPromptsKeepOffTheRopesMark) {
    const auto user = hero->get<usingDevicesSystem>();
    const Ref<SceneObject> prompt = managers->find("Canvas/Devices/Use Icon");
    const Ref<Widget> mark = managers->find("Canvas/Rope Reticle")->get<Widget>();
    // The gap is in the canvas's units while screenRect is in pixels: a gap of 10 at a scale of 2
    // is 20 px.
    const float room = prompt->get<KeepClear>()->gap * prompt->get<Widget>()->canvas()->scale();
    for (const char* device : {"Devices/Door Lever", "Devices/Tower Door"})
        for (const float metres : {1.2f, 1.7f}) {
            SCOPED_TRACE(testing::Message() << device << " from " << metres << " m");
            hero->setPosition(at(device)->position() + Vec3{0, 0, -metres});
            stepSeconds(1.5f);
            // Without a prompt on show its rectangle would prove nothing, so the test stops here.
            ASSERT_TRUE(user->getCurrentIconButtonState()) << "the prompt shows";
            const Rect shown = prompt->get<Widget>()->screenRect();
            // The mark grown by `room` on each side: from x 100 and 40 wide, with a room of 20, it
            // becomes x 80 and 80 wide.
            const Rect kept{mark->screenRect().x - room, mark->screenRect().y - room,
                            mark->screenRect().width + 2 * room, mark->screenRect().height + 2 * room};
            EXPECT_FALSE(shown.overlaps(kept));
        }
    drive("shot {}tower_lever_prompt.png", testing::TempDir());
}

} // namespace
} // namespace game
