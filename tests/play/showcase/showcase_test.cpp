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
#include <array>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace game {
namespace {

/// How a card writes a key of the catalogue; the others go by their names.
std::string cardWordFor(const std::string& keyName) {
    if (keyName == "LeftShift") return "Shift";
    if (keyName == "Mouse0") return "left click";
    if (keyName == "Mouse1") return "right click";
    if (keyName == "PageUp") return "Page Up";
    if (keyName == "PageDown") return "Page Down";
    return keyName;
}

/// How a card writes a pad button of the catalogue, in the catalogue's order; a stick's button is its click. There is
/// no word for no button.
std::string cardWordFor(inputManager::joystickButtons button) {
    static const std::array<const char*, 16> words = {
        "A",     "B",     "X",          "Y",           "LB",       "RB",         "Back", "Start",
        "click", "click", "d-pad left", "d-pad right", "d-pad up", "d-pad down", "LT",   "RT"};
    return words.at(static_cast<std::size_t>(button));
}

/// A showcase scene, the actions that its card names on the keys line and on the pad line, and the press that sends
/// the card away. The pad line leaves out what the pad has no button for: drawing by a key (the pad draws by the
/// wheel, which its closing push draws from, so a card that tells of drawing names both), the mission log, the
/// attachments and the floors of the map by key.
struct Showcase {
    std::string scene;
    std::vector<std::string> actions;
    std::vector<std::string> padActions;
    std::vector<std::string> dismissal; ///< Driver commands, one a frame.
};

const std::vector<Showcase> showcases = {
    {"yard",
     {"Jump", "Run", "Crouch", "Activate Device"},
     {"Jump", "Run", "Crouch", "Activate Device"},
     {"key W down", "key W up"}},
    {"range",
     {"Draw Weapon", "Fire", "Aim Weapon", "Reload", "Weapons Wheel", "Edit Attachments", "Change Mode"},
     {"Weapons Wheel", "Close Weapons Wheel", "Fire", "Aim Weapon", "Reload", "Change Mode"},
     {"pad button 0 down", "pad button 0 up"}},
    {"garage",
     {"Activate Device", "Vehicle Turbo", "Vehicle Brake", "Vehicle Jump", "Vehicle Camera"},
     {"Activate Device", "Vehicle Turbo", "Vehicle Brake", "Vehicle Jump", "Vehicle Camera"},
     {"touch 1 down 300 200", "touch 1 up 300 200"}},
    {"compound",
     {"Draw Weapon", "Crouch", "Fire", "Aim Weapon", "Map"},
     {"Weapons Wheel", "Close Weapons Wheel", "Crouch", "Fire", "Aim Weapon"},
     {"key Mouse0 down", "key Mouse0 up"}},
    {"vault",
     {"Activate Device", "Player Menu", "Map"},
     {"Activate Device", "Player Menu", "Open Map"},
     {"pad button 3 down", "pad button 3 up"}},
    {"tower",
     {"Map", "Next Floor", "Previous Floor", "Objective Log", "Activate Device"},
     {"Open Map", "Next Floor", "Previous Floor", "Activate Device"},
     {"key E down", "key E up"}},
    {"operation",
     {"Activate Device", "Draw Weapon", "Objective Log", "Map"},
     {"Activate Device", "Weapons Wheel", "Close Weapons Wheel"},
     {"key Space down", "key Space up"}},
};

/// Whether a line names a key or button by that word: a letter as written, a longer word in any case.
bool names(const std::string& line, const std::string& word) {
    const auto flags = word.size() > 1 ? std::regex::icase : std::regex::ECMAScript;
    return std::regex_search(line, std::regex("\\b" + word + "\\b", flags));
}

std::set<std::string> englishKeys() {
    std::set<std::string> keys;
    for (const XmlElement& entry : parseXml(readContent("languages/english.xml")).root.children)
        keys.insert(entry.attribute("key").value());
    return keys;
}

/// Each language file's texts by their keys, by the file's name.
std::map<std::string, std::map<std::string, std::string>> textsOfEachLanguage() {
    std::map<std::string, std::map<std::string, std::string>> languages;
    for (const std::string& language : listContent("languages", ".xml"))
        for (const XmlElement& entry : parseXml(readContent("languages/" + language + ".xml")).root.children)
            languages[language][entry.attribute("key").value()] = entry.text;
    return languages;
}

class Showcases : public PlayTest {
protected:
    Showcases() { keepTitleCards = true; }

    Ref<sceneTitleCard> titleCard() { return at("Title Card")->get<sceneTitleCard>(); }
    bool cardShows() { return at("Title Card/Card")->isActive(); }
    std::string cardText(const std::string& label) { return at("Title Card/Card/" + label)->get<Text>()->text; }
    Ref<menuPause> pauseMenu() { return at("Players/Player 1/Managers")->get<menuPause>(); }
    void stepPastDelay() { stepSeconds(titleCard()->openDelay + 0.1f); }
    bool shows(const std::string& label) { return at("Title Card/Card/" + label)->isActive(); }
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
/// has, a key of a name of its own in each language ("Page Up") by that name, as the keys page writes it, and goes
/// at the first press of any device.
TEST_F(Showcases, EachCardNamesTheBoundKeysInEveryLanguageAndGoesAtAPress) {
    const std::set<std::string> translated = englishKeys();
    const auto languages = textsOfEachLanguage();
    const auto expectNamedInEachLanguage = [&](const std::string& line, const std::string& key) {
        for (const auto& [language, texts] : languages) {
            const auto translatedLine = texts.find(line), name = texts.find(key);
            if (translatedLine == texts.end() || name == texts.end()) continue;
            EXPECT_NE(translatedLine->second.find(name->second), std::string::npos)
                << language << ": " << name->second << " in " << translatedLine->second;
        }
    };
    for (const Showcase& showcase : showcases) {
        SCOPED_TRACE(showcase.scene);
        openScene(showcase.scene);
        drive("mouse by 30 0"); // after a pad button that sent the last card away
        step();
        EXPECT_FALSE(cardShows());
        stepPastDelay();
        ASSERT_TRUE(cardShows());
        EXPECT_TRUE(shows("Controls/Keys"));
        for (const std::string label :
             {"Title", "Shows", "Controls/Keys", "Controls/Pad", "Hints/Hint", "Hints/Touch Hint", "Hints/Pad Hint"})
            EXPECT_TRUE(translated.contains(cardText(label))) << label << ": " << cardText(label);

        for (const std::string& action : showcase.actions) {
            const std::string word = cardWordFor(boundKey(action));
            EXPECT_TRUE(names(cardText("Controls/Keys"), word)) << action << " is on " << word;
            // A letter is a letter in every language: "E" is translated only as the compass's east.
            if (word.size() > 1) expectNamedInEachLanguage(cardText("Controls/Keys"), word);
        }
        for (const std::string& action : showcase.padActions) {
            const std::string word = cardWordFor(boundPadButton(action));
            EXPECT_TRUE(names(cardText("Controls/Pad"), word)) << action << " is on " << word;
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
    {"Punch or fire  /  kick or shield", {"Punch", "Fire", "Kick", "Shield"}},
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

/// In every language each line of the card's second column stays one line, beside the keys that it is about.
TEST_F(Showcases, TheHelpCardsLinesStayBesideTheirKeysInEveryLanguage) {
    openScene("operation");
    const std::string card = "Players/Player 1/Managers/Menus/Controls Help";
    press("F1");
    step();
    const Ref<Text> says = at(card + "/Texts")->get<Text>();
    const std::string english = says->text;
    const int lines = int(linesOf(at(card + "/Names")->get<Text>()->text).size());
    for (const std::string& language : listContent("languages", ".xml")) {
        bool translated = false;
        for (const XmlElement& entry : parseXml(readContent("languages/" + language + ".xml")).root.children)
            if (entry.attribute("key").value() == english) {
                says->setText(entry.text);
                translated = true;
            }
        ASSERT_TRUE(translated) << language << " lacks the card's lines";
        EXPECT_EQ(says->layout().lineCount, lines) << language;
    }
}

// Touch controls have no keys to name, nor to ask for: a phone's hint asks only for a tap, where it had asked to
// press any key. A pad in use beside them, as on a tablet, has its buttons named, as the hint asks for a button: also
// one plugged in while the card is up. The card had said "Press any button" and named none. A touch sends it away.
TEST_F(Showcases, UnderTouchControlsACardNamesNoKeysButAPadsButtonsAndGoesAtATouch) {
    settings.touch = true;
    relaunch();
    openScene("garage");
    stepPastDelay();
    ASSERT_TRUE(cardShows());
    EXPECT_FALSE(shows("Controls"));
    EXPECT_TRUE(shows("Hints/Touch Hint"));
    EXPECT_FALSE(shows("Hints/Hint"));
    EXPECT_TRUE(englishKeys().contains(cardText("Hints/Touch Hint")));
    EXPECT_THAT(cardText("Hints/Touch Hint"), testing::Not(testing::HasSubstr("key")));
    drive("pad axis 0 0"); // plugged in
    step();
    EXPECT_TRUE(shows("Controls"));
    EXPECT_TRUE(shows("Controls/Pad"));
    EXPECT_FALSE(shows("Controls/Keys"));
    EXPECT_TRUE(shows("Hints/Pad Hint"));
    ASSERT_TRUE(cardShows()) << "plugging a pad in is no press";
    drive("touch 1 down 640 360");
    step();
    drive("touch 1 up 640 360");
    step();
    EXPECT_FALSE(cardShows());
}

/// The presses before the card comes, with a pad plugged in since the start, and the line that the card then shows.
struct EarlyPresses {
    std::vector<std::string> presses; ///< Driver commands, one a frame.
    bool padLine;
};

// The card comes after its first press has sent it away, so a menu's presses before it, which leave it to come,
// choose its line: those of a pad and of the keys in either order. A pad that is only plugged in is in the player's
// hands. Once up, the card follows the look: by the mouse or by the pad's right stick, which does not send it away.
TEST_F(Showcases, TheCardNamesThePadsButtonsWhileThePadIsInUse) {
    const std::string start = "pad button 7";
    const std::vector<EarlyPresses> cases = {
        {{}, true},
        {{start, start}, true},
        {{"key Escape", "key Escape"}, false},
        {{start, "key Escape"}, false},
        {{"key Escape", start}, true},
    };
    for (const auto& [presses, padLine] : cases) {
        SCOPED_TRACE(testing::PrintToString(presses));
        relaunch();
        drive("pad axis 0 0");
        openScene("yard");
        step(10); // the catalogue has taken the pad in
        for (const std::string& press : presses) {
            drive("{} down", press);
            step(2);
            drive("{} up", press);
            step(2);
        }
        ASSERT_FALSE(pauseMenu()->gamePaused);
        stepPastDelay();
        ASSERT_TRUE(cardShows());
        EXPECT_EQ(shows("Controls/Pad"), padLine);
        EXPECT_EQ(shows("Controls/Keys"), !padLine);
        EXPECT_EQ(shows("Hints/Pad Hint"), padLine);
        EXPECT_EQ(shows("Hints/Hint"), !padLine);
    }

    drive("mouse by 30 0");
    step();
    EXPECT_TRUE(shows("Controls/Keys"));
    drive("pad axis 2 1");
    step();
    drive("pad axis 2 0");
    step();
    EXPECT_TRUE(shows("Controls/Pad"));
    EXPECT_TRUE(cardShows()) << "the look sends it away";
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
