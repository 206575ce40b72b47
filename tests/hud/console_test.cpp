/*
 * Drives the console by whole lines and by single keys, and checks what its commands pass on, what
 * it answers and what it remembers. checkCurrentCommand echoes a line, keeps it in the history and
 * fires the command's event if the line is accepted. checkKeyPressed builds up currentTextWritten
 * until return runs it. The listeners set in the constructor store the event values in the
 * fixture, where the tests read them.
 */
#include "hud/console/console_mode.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A console with a table of four commands: a name and a number, true or false, a plain one, and another that
/// starts with the same letter as the first. What the commands pass on is kept.
class Console : public GameTest {
protected:
    Console() {
        console = make(R"({
            "children": [
              {"name": "Window"},
              {"template": "ui/group", "name": "Output", "components": {"ScrollView": {}}, "children": [
                {"template": "ui/label", "name": "Input"}]}],
            "components": {"consoleMode": {
              "consoleWindow": "Window", "commandTextParent": "Output", "currentConsoleCommandText": "Output/Input",
              "commandListScrollRect": "Output", "incorrectCommandMessage": "Unknown command", "lineSpacingAmount": 30,
              "allowedKeysList": ["g", "i", "v", "e", "space", "tab", "uparrow", "downarrow", "backspace", "return",
                                  "alpha1", "leftshift"],
              "commandInfoList": [
                {"Name": "give", "containsName": true, "containsAmount": true, "eventSendValues": true,
                 "commandExecutedText": "Given", "incorrectParametersText": "give NAME COUNT"},
                {"Name": "godmode", "containsBool": true, "eventSendValues": true,
                 "commandExecutedText": "Done", "incorrectParametersText": "godmode true or false"},
                {"Name": "list", "commandExecutedText": "Listed"}]}}})")
                      ->get<consoleMode>();
        // The indices follow the order of commandInfoList in the JSON above: 0 is give, 1 godmode,
        // 2 list. A command inserted between them would shift these subscriptions.
        auto& give = console->commandInfoList[0];
        give.eventToCallAmount.subscribe(console, [this](float value) { amount = value; });
        give.eventToCallName.subscribe(console, [this](std::string value) { name = std::move(value); });
        console->commandInfoList[1].eventToCallBool.subscribe(console, [this](bool value) { flag = value; });
        console->commandInfoList[2].eventToCall.subscribe(console, [this] { ++listed; });
        step();
    }
    // Needs at least one line in the output. After a command this is its answer, after an empty
    // line the echo.
    std::string lastOutput() const { return console->commandTextSceneObjectList.last()->get<Text>()->text; }
    void type(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            console->checkKeyPressed(key);
    }

    Ref<consoleMode> console;
    // No command here passes on -1 or "none", so an event that did not fire can be told from one
    // that passed 0.
    float amount = -1;
    std::string name = "none";
    bool flag = false;
    int listed = 0;
};

TEST_F(Console, ALineRunsOnlyWhenItGivesWhatTheCommandTakes) {
    struct Case {
        const char* line;
        bool ran;
        const char* answer;
        float amount;
        const char* name;
    };
    const Case cases[] = {
        {"give ammo 10", true, "Given", 10, "ammo"},
        {"GIVE Ammo 7", true, "Given", 7, "ammo"},
        // The number must end the line; taken out of the name, it leaves that damaged.
        {"give 10 ammo", true, "Given", 0, "1 amm"},
        {"give", false, "give NAME COUNT", -1, "none"},
        {"give ammo", false, "give NAME COUNT", -1, "none"},
        // A number and no name: nothing is left to cut.
        {"give 5", false, "give NAME COUNT", -1, "none"},
        // Larger than a count can be: no number at all.
        {"give ammo 99999999999", false, "give NAME COUNT", -1, "none"},
        {"take ammo 10", false, "Unknown command", -1, "none"},
    };
    for (const Case& each : cases) {
        // Set back for each line, so that a refused one cannot match by the values the line before
        // it left.
        amount = -1;
        name = "none";
        EXPECT_EQ(console->checkCurrentCommand(each.line), each.ran) << each.line;
        EXPECT_EQ(lastOutput(), each.answer) << each.line;
        EXPECT_EQ(amount, each.amount) << each.line;
        EXPECT_EQ(name, each.name) << each.line;
    }
    // Refused lines are kept in the history too.
    EXPECT_EQ(console->previousCommandList.size(), std::size(cases));
}

TEST_F(Console, ItsAnswersAreInTheChosenLanguageButWhatWasTypedIsNot) {
    // "hello" has a translation so that an echo sent through the lookup would show up as
    // "bonjour". Text not listed comes back unchanged.
    Translation::setLookup([](const std::string& text) -> std::string {
        if (text == "Given") return "Donné";
        if (text == "Unknown command") return "Commande inconnue";
        return text == "hello" ? "bonjour" : text;
    });
    console->checkCurrentCommand("give ammo 3");
    EXPECT_EQ(lastOutput(), "Donné");
    console->checkCurrentCommand("hello");
    EXPECT_EQ(lastOutput(), "Commande inconnue");
    // A command adds its echo and then its answer: 0 and 1 belong to "give ammo 3", so 2 is the
    // second echo.
    EXPECT_EQ(console->commandTextSceneObjectList[2]->get<Text>()->text, "> hello") << "the line as it was typed";
}

TEST_F(Console, TrueOrFalseMustBeSaidAndAPlainCommandMatchesOnlyWhole) {
    // flag starts out false, so true has to come first; only then does a false flag prove that the
    // second event arrived.
    EXPECT_TRUE(console->checkCurrentCommand("godmode true"));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(console->checkCurrentCommand("godmode false"));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(console->checkCurrentCommand("godmode"));
    EXPECT_EQ(lastOutput(), "godmode true or false");

    // A further word makes the plain command fail, while a capital letter does not. The count of 1
    // shows that the refused line fired nothing.
    EXPECT_FALSE(console->checkCurrentCommand("list all"));
    EXPECT_TRUE(console->checkCurrentCommand("List"));
    EXPECT_EQ(listed, 1);

    // An empty line is echoed as a bare prompt and gets no error message.
    EXPECT_FALSE(console->checkCurrentCommand(""));
    EXPECT_EQ(lastOutput(), "> ");
}

TEST_F(Console, TabGoesThroughTheCommandsThatStartSoAndThenFromTheTop) {
    type({"g", "tab"});
    EXPECT_EQ(console->currentTextWritten, "give ");
    type({"tab"});
    EXPECT_EQ(console->currentTextWritten, "godmode ");
    type({"tab"});
    EXPECT_EQ(console->currentTextWritten, "give ");

    // Had the old completion gone on, this tab would give "godmode " instead.
    type({"backspace", "tab"}); // Any other key ends the completion: "give" is searched anew.
    EXPECT_EQ(console->currentTextWritten, "give ");
}

TEST_F(Console, TheArrowsWalkTheHistoryAndStopAtItsEnds) {
    type({"uparrow"});
    EXPECT_EQ(console->currentTextWritten, "") << "nothing to recall yet";
    for (const char* line : {"give ammo 1", "godmode true", "list"})
        console->checkCurrentCommand(line);

    type({"uparrow"});
    EXPECT_EQ(console->currentTextWritten, "list") << "the first press recalls the last line";
    // Only two older lines are left for three presses, so the last press stays at the oldest. One
    // step down then reaches "godmode true", which shows that the position did not run past the
    // end.
    type({"uparrow", "uparrow", "uparrow"});
    EXPECT_EQ(console->currentTextWritten, "give ammo 1");
    type({"downarrow"});
    EXPECT_EQ(console->currentTextWritten, "godmode true");
}

TEST_F(Console, TypingFollowsTheCaseToggleAndKeysNotAllowedAreIgnored) {
    // leftshift switches between small and capital letters until it is pressed again. "Alpha1"
    // matches the allowed "alpha1" and writes 1, while x is not in the list and adds nothing,
    // which leaves g, I, 1, v, a space and e.
    type({"g", "leftshift", "i", "Alpha1", "leftshift", "v", "x", "space", "e"});
    EXPECT_EQ(console->currentTextWritten, "gI1v e");
    EXPECT_EQ(console->currentConsoleCommandText->text, "> gI1v e");

    // Two backspaces take off the "e" and the space. The line that return runs is then kept in
    // small letters.
    type({"backspace", "backspace", "return"});
    EXPECT_EQ(console->previousTextWritten, "gi1v");
    EXPECT_EQ(lastOutput(), "Unknown command");
    EXPECT_EQ(console->currentTextWritten, "");
}

TEST_F(Console, ClearingEmptiesTheOutputAndTheHistory) {
    console->checkCurrentCommand("list");
    // The echo and the answer must be there first, or an empty output afterwards would prove
    // nothing.
    ASSERT_EQ(console->numberOfLines, 2);
    console->clearCommandList();
    step();
    EXPECT_TRUE(console->commandTextSceneObjectList.empty());
    EXPECT_EQ(console->object->find("Output")->children().size(), 1) << "only the input line is left";
    EXPECT_TRUE(console->previousCommandList.empty());
}

TEST_F(Console, SpawnMakesTheNamedTemplateAndNoMoreThanFiftyAtOnce) {
    make(R"({"children": [{"name": "Box", "components": {"BoxCollider": {}}}], "components": {"templatesManager": {
        "templateTypeInfoList": [{"Name": "Props", "templateInfoList": [{"Name": "Box", "templateSceneObject": "Box"}]}]}}})");
    console->spawnPosition = console->object;
    const auto boxes = [] {
        int count = 0;
        // The template is named plain "Box", so only its copies are counted.
        for (const auto& box : findAllComponents<BoxCollider>())
            count += box->object->name() == "Box(Clone)" ? 1 : 0;
        return count;
    };
    // spawnObject takes its line from previousTextWritten, which is set directly here instead of
    // running a command.
    console->previousTextWritten = "spawn box 3";
    console->spawnObject();
    EXPECT_EQ(boxes(), 3);
    // The count is cut to 50, and the three earlier boxes are still there, hence 53.
    console->previousTextWritten = "spawn box 100000";
    console->spawnObject();
    EXPECT_EQ(boxes(), 3 + 50);
    EXPECT_TRUE(warned("spawn makes at most 50"));

    console->previousTextWritten = "spawn boat 2";
    console->spawnObject();
    EXPECT_EQ(lastOutput(), "That object doesn't exist");
}

} // namespace
} // namespace game
