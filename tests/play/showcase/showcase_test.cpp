#include "foundation/input/input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "hud/title_card/scene_title_card.h"
#include "platform/data/content.h"
#include "platform/storage/xml.h"
#include "platform/ui/text.h"
#include "support/bound_keys.h"
#include "support/play_test.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <set>

namespace game {
namespace {

/// How a card writes a key of the catalogue; the others go by their names.
std::string cardWordFor(const std::string& keyName) {
    if (keyName == "LeftShift") return "Shift";
    if (keyName == "Mouse0") return "left click";
    if (keyName == "Mouse1") return "right click";
    return keyName;
}

/// A showcase scene, the actions that its card names, and the press that sends the card away.
struct Showcase {
    std::string scene;
    std::vector<std::string> actions;
    std::vector<std::string> dismissal; ///< Driver commands, one a frame.
};

const std::vector<Showcase> showcases = {
    {"yard", {"Jump", "Run", "Crouch", "Activate Device"}, {"key W down", "key W up"}},
    {"range",
     {"Draw Weapon", "Fire", "Aim Weapon", "Reload", "Weapons Wheel", "Edit Attachments", "Change Mode"},
     {"pad button 0 down", "pad button 0 up"}},
    {"garage",
     {"Activate Device", "Vehicle Turbo", "Vehicle Brake", "Vehicle Jump", "Vehicle Camera"},
     {"touch 1 down 300 200", "touch 1 up 300 200"}},
    {"compound", {"Draw Weapon", "Crouch", "Fire", "Aim Weapon", "Map"}, {"key Mouse0 down", "key Mouse0 up"}},
    {"vault", {"Activate Device", "Player Menu", "Map"}, {"pad button 3 down", "pad button 3 up"}},
    {"tower", {"Map", "Next Floor", "Previous Floor", "Objective Log", "Activate Device"}, {"key E down", "key E up"}},
    {"operation", {"Activate Device", "Draw Weapon", "Objective Log", "Map"}, {"key Space down", "key Space up"}},
};

std::set<std::string> englishKeys() {
    std::set<std::string> keys;
    for (const XmlElement& entry : parseXml(readContent("languages/english.xml")).root.children)
        keys.insert(entry.attribute("key").value());
    return keys;
}

class Showcases : public PlayTest {
protected:
    Showcases() { keepTitleCards = true; }

    Ref<sceneTitleCard> titleCard() { return at("Title Card")->get<sceneTitleCard>(); }
    bool cardShows() { return at("Title Card/Card")->isActive(); }
    std::string cardText(const std::string& label) { return at("Title Card/Card/" + label)->get<Text>()->text; }
    Ref<menuPause> pauseMenu() { return at("Players/Player 1/Managers")->get<menuPause>(); }
    void stepPastDelay() { stepSeconds(titleCard()->openDelay + 0.1f); }
};

TEST_F(Showcases, EachOpensWithNoWarning) {
    for (const Showcase& showcase : showcases) {
        SCOPED_TRACE(showcase.scene);
        testing::internal::CaptureStderr();
        openScene(showcase.scene);
        step(120);
        const std::string log = testing::internal::GetCapturedStderr();
        const std::regex warningLine("^(Warning|WARNING).*$", std::regex::multiline);
        std::smatch found;
        EXPECT_FALSE(std::regex_search(log, found, warningLine)) << found.str();
        EXPECT_TRUE(world->troubles().warningTexts.empty()) << world->troubles().warningTexts.front();
    }
}

TEST_F(Showcases, EachIsListedAtTheSceneTerminal) {
    openScene("yard");
    const std::string list = drive("find sceneLoadSystem")["objects"][0]["fields"]["sceneInfoList"].dump();
    for (const Showcase& showcase : showcases) {
        std::string name = showcase.scene;
        name[0] = static_cast<char>(std::toupper(name[0]));
        EXPECT_NE(list.find("\"" + name + "\""), std::string::npos) << name;
    }
}

/// Every card names keys that the catalogue binds to the actions it says they do, in words that every language
/// has, and goes at the first press of any device.
TEST_F(Showcases, EachCardNamesTheBoundKeysInEveryLanguageAndGoesAtAPress) {
    const std::set<std::string> translated = englishKeys();
    for (const Showcase& showcase : showcases) {
        SCOPED_TRACE(showcase.scene);
        openScene(showcase.scene);
        step();
        EXPECT_FALSE(cardShows());
        stepPastDelay();
        ASSERT_TRUE(cardShows());
        EXPECT_TRUE(at("Title Card/Card/Keys")->isActive());
        for (const std::string label : {"Title", "Shows", "Keys", "Hint"})
            EXPECT_TRUE(translated.contains(cardText(label))) << label << ": " << cardText(label);

        for (const std::string& action : showcase.actions) {
            const std::string word = cardWordFor(boundKey(action));
            const std::regex named("\\b" + word + "\\b", std::regex::icase);
            EXPECT_TRUE(std::regex_search(cardText("Keys"), named)) << action << " is on " << word;
        }

        for (const std::string& command : showcase.dismissal) {
            driveLine(command);
            step();
        }
        EXPECT_FALSE(cardShows());
        stepSeconds(titleCard()->showSeconds);
        EXPECT_FALSE(cardShows()) << "it came back";
    }
}

/// How the help card writes a key of the catalogue.
std::string helpWordFor(const std::string& keyName) {
    if (keyName == "Mouse0") return "LMB";
    if (keyName == "Mouse1") return "RMB";
    if (keyName == "LeftShift") return "Shift";
    if (keyName == "Escape") return "Esc";
    return keyName;
}

/// A line of the help card, by what it says, and the actions whose keys it names.
struct HelpLine {
    std::string says;
    std::vector<std::string> actions;
};

const std::vector<HelpLine> helpLines = {
    {"Jump", {"Jump"}},
    {"Run, or boost", {"Run", "Vehicle Turbo"}},
    {"Crouch, or brake  /  air dash", {"Crouch", "Vehicle Brake", "Air Dash"}},
    {"Rope", {"Rope"}},
    {"Grab a ledge, or reload", {"Grab Ledge", "Reload"}},
    {"Use; get in and out", {"Activate Device"}},
    {"Gravity power on  /  off", {"Gravity Power On", "Gravity Power Off"}},
    {"Punch or fire  /  kick", {"Punch", "Fire", "Kick"}},
    {"Aim  /  lock on", {"Aim", "Lock On"}},
    {"Choose a weapon  /  draw it", {"Draw Weapon"}},
    {"The wheel  /  attachments", {"Weapons Wheel", "Edit Attachments"}},
    {"Change the view  /  zoom", {"Change View", "Zoom"}},
    {"Bullet time", {"Bullet Time"}},
    {"Mode  /  control mode", {"Change Mode", "Control Mode Menu"}},
    {"Player menu  /  inventory", {"Player Menu"}},
    {"Map  /  mission log", {"Map", "Objective Log"}},
    {"Pause, settings and keys", {"Pause"}},
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// F1's card of default keys, beside each line of the other column, names the keys that the catalogue binds to it.
TEST_F(Showcases, TheHelpCardNamesTheBoundKeys) {
    openScene("operation");
    const std::string card = "Players/Player 1/Managers/Menus/Controls Help";
    press("F1");
    step();
    ASSERT_TRUE(at(card)->isActive());
    const std::vector<std::string> names = linesOf(at(card + "/Names")->get<Text>()->text);
    const std::vector<std::string> says = linesOf(at(card + "/Texts")->get<Text>()->text);
    ASSERT_EQ(names.size(), says.size());
    for (const HelpLine& line : helpLines) {
        const auto found = std::find(says.begin(), says.end(), line.says);
        ASSERT_NE(found, says.end()) << line.says;
        const std::string& keys = names[found - says.begin()];
        for (const std::string& action : line.actions) {
            const std::regex named("(^|\\s)" + helpWordFor(boundKey(action)) + "(\\s|$)");
            EXPECT_TRUE(std::regex_search(keys, named)) << line.says << ": " << action << " is not on " << keys;
        }
    }
}

TEST_F(Showcases, UnderTouchControlsACardNamesNoKeysAndGoesAtATouch) {
    settings.touch = true;
    relaunch();
    openScene("garage");
    stepPastDelay();
    ASSERT_TRUE(cardShows());
    EXPECT_FALSE(at("Title Card/Card/Keys")->isActive());
    drive("touch 1 down 640 360");
    step();
    drive("touch 1 up 640 360");
    step();
    EXPECT_FALSE(cardShows());
}

// A key pressed before the card comes, from the visit's first frame to the one in which the card would come, sends it
// away as a key pressed after it would: the card does not come over a game begun.
TEST_F(Showcases, AnEarlyKeyKeepsTheCardFromComing) {
    for (const int frame : {0, 1, 30, 59, 60}) {
        SCOPED_TRACE(frame);
        openScene("compound");
        step(frame);
        press("Space");
        stepPastDelay();
        EXPECT_FALSE(cardShows());
        stepSeconds(titleCard()->showSeconds);
        EXPECT_FALSE(cardShows()) << "it came after the key";
    }
}

// The first press only sends the card away: the player neither jumps nor walks until those keys have been released,
// and the next press of them acts.
TEST_F(Showcases, TheKeysThatSendACardAwayDoNotAlsoAct) {
    openScene("yard");
    stepPastDelay();
    ASSERT_TRUE(cardShows());
    const Ref<playerController> motor = at("Players/Player 1/Character")->get<playerController>();
    ASSERT_TRUE(motor->playerOnGround);
    const Vec3 start = motor->object->position();
    drive("key Space down");
    drive("key W down");
    step();
    EXPECT_FALSE(cardShows());
    EXPECT_FALSE(stepUntil([&] { return !motor->playerOnGround; }, 0.5f)) << "it jumped";
    drive("key Space up");
    stepSeconds(0.5f);
    EXPECT_LT(distance(motor->object->position(), start), 0.05f) << "it walked while the key was held";

    drive("key W up");
    step();
    press("Space");
    EXPECT_TRUE(stepUntil([&] { return !motor->playerOnGround; }, 0.5f)) << "the next press did not jump";
    press("W", 30);
    EXPECT_GT(distance(motor->object->position(), start), 0.5f) << "the next press did not walk";
}

TEST_F(Showcases, ACardGoesByItselfAndComesAgainOnTheNextVisit) {
    openScene("tower");
    stepPastDelay();
    ASSERT_TRUE(cardShows());
    stepSeconds(titleCard()->showSeconds - 0.5f);
    EXPECT_TRUE(cardShows());
    stepSeconds(0.6f);
    EXPECT_FALSE(cardShows());

    openScene("tower");
    step();
    stepPastDelay();
    EXPECT_TRUE(cardShows());
}

TEST_F(Showcases, ACardWaitsForAnOpenMenuAndGoesWhenOneOpens) {
    openScene("yard");
    step();
    press("Escape");
    ASSERT_TRUE(pauseMenu()->gamePaused);
    stepPastDelay();
    stepSeconds(2);
    EXPECT_FALSE(cardShows()) << "over the pause menu";
    press("Escape");
    ASSERT_FALSE(pauseMenu()->gamePaused);
    step();
    EXPECT_TRUE(cardShows());

    // A menu that comes with no press of the player's, as a tutorial's does.
    pauseMenu()->usingSubMenuState(true);
    step();
    EXPECT_FALSE(cardShows()) << "over another menu";
    pauseMenu()->usingSubMenuState(false);
    stepSeconds(1);
    EXPECT_FALSE(cardShows()) << "twice in a visit";
}

} // namespace
} // namespace game
