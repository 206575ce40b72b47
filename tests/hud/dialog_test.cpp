/*
 * Plays conversations through one dialogSystem and checks which panel parts show, which line reads
 * and how the talk ends. The fixture builds the panel from scene text, and the speakers are
 * written as lists of nodes that point at one another by index, counted from 0. A talk is opened
 * on a speaker, then moved on by the next button's call or by an answer's button. Dialog and
 * speaker keep state between those calls, such as nodes and answers already used up, so the order
 * of the calls in a test matters.
 */
#include "foundation/devices/using_devices_system.h"
#include "foundation/events/remote_event_system.h"
#include "hud/dialog/dialog_system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A dialog panel with every part it names, and a speaker whose conversation each test writes.
class Dialog : public GameTest {
protected:
    // The dialog's own object serves as both the player and the using-devices manager, since both
    // are named ".". Plain and With lie at different heights, and Low and High differ in size, 400
    // x 120 against 400 x 300, so a check can tell which of each pair was used. The answer
    // template is inactive and lies outside the panel.
    Dialog() {
        dialog = make(R"({
            "components": {"usingDevicesSystem": {"usedByAI": true}, "dialogSystem": {
                "usingDevicesManager": ".", "playerSceneObject": ".", "dialogPanel": "Panel",
                "currentDialogOwnerNameText": "Panel/Owner", "dialogContentWithoutOptions": "Panel/Plain",
                "dialogContentWithOptions": "Panel/With", "mainLineText": "Panel/Line",
                "mainLineTextWithoutOptions": "Panel/Plain", "mainLineTextWithOptions": "Panel/With",
                "dialogOptionsPanel": "Panel/Answers", "dialogOptionsPanelRectTransform": "Panel/Answers",
                "dialogOptionsParent": "Panel/Answers/List/Window/Content", "dialogOptionsScrollRect": "Panel/Answers/List",
                "dialogOptionsScrollRectRectTransform": "Panel/Answers/List",
                "nextLineButton": "Panel/Next", "closeDialogButton": "Panel/Close", "dialogOptionTemplate": "Answer",
                "dialogOptionsWithDialogLinePosition": "Panel/Low", "dialogOptionsWithoutDialogLinePosition": "Panel/High",
                "dialogOptionsListSizeWithDialog": "Panel/Low", "dialogOptionsListSizeWithoutDialog": "Panel/High"}},
            "children": [
                {"name": "Panel", "components": {"Widget": {}}, "children": [
                    {"name": "$name", "components": {"Widget": {}, "Text": {}},
                     "each": [{"name": "Owner"}, {"name": "Line"}]},
                    {"name": "Plain", "position": [0, 10, 0], "components": {"Widget": {}}},
                    {"name": "With", "position": [0, 90, 0], "components": {"Widget": {}}},
                    {"name": "Low", "components": {"Widget": {"offset": [0, -100], "size": [400, 120]}}},
                    {"name": "High", "components": {"Widget": {"offset": [0, 0], "size": [400, 300]}}},
                    {"name": "Answers", "components": {"Widget": {}}, "children": [
                        {"name": "List", "components": {"Widget": {}, "ScrollView": {"content": "Window/Content"}},
                         "children": [{"name": "Window", "components": {"Widget": {}},
                                       "children": [{"name": "Content", "components": {"Widget": {}}}]}]}]},
                    {"name": "$name", "components": {"Widget": {}}, "each": [{"name": "Next"}, {"name": "Close"}]}]},
                {"name": "Answer", "active": false, "components": {"Widget": {}, "Button": {}},
                 "children": [{"name": "Label", "components": {"Widget": {}, "Text": {}}}]}]})")
                     ->get<dialogSystem>();
        step();
    }

    /// A speaker of one conversation with these nodes, written as in a scene.
    Ref<dialogContentSystem> speaker(const std::string& nodes, const std::string& extra = "") {
        // This is format text, so literal braces are doubled and the two single pairs take the
        // nodes and the extra fields. The extra text lands right after the conversation list, so
        // it must be empty or begin with a comma.
        const auto made = make(fmt::format(R"({{"components": {{"dialogContentSystem": {{
            "completeDialogInfoList": [{{"Name": "Talk", "dialogInfoList": {}}}]{}}}}}}})",
                                           nodes, extra))
                              ->get<dialogContentSystem>();
        step();
        return made;
    }
    void open(Ref<dialogContentSystem> talker) { dialog->setNewDialogContent(talker); }
    std::string line() const { return dialog->mainLineText->text; }
    bool shown(const std::string& path) const { return dialog->object->find(path)->isActiveSelf(); }
    // The index counts the panel's answer widgets and is not checked here, so a widget must exist
    // at it. A used answer does not shift the rest: the second is still at 1 once the first is
    // hidden.
    void answer(int index) { dialog->setDialogContentAnswer(dialog->dialogPanelInfoList[index].dialogOptionButton); }
    // Hiding the panel is not enough: the dialog must also count as inactive and the use button
    // must work again, or the player could use nothing after the talk.
    bool closedCleanly() const {
        return !dialog->dialogActive && !shown("Panel") && dialog->usingDevicesManager->useDeviceButtonEnabled;
    }

    Ref<dialogSystem> dialog;
};

// Two calls lead from "one" to "three"; the third finds no node after it and closes. Only then
// does the last node's event rename the speaker, which is why the name is read before the talk
// opens.
TEST_F(Dialog, TheNextButtonWalksTheNodesAndClosesOnTheLastOneShown) {
    const auto talker = speaker(R"([{"dialogContent": "one"}, {"dialogContent": "two"},
        {"dialogContent": "three", "activateWhenDialogClosed": true, "eventOnDialog": [["/", "setName", "told"]]}])");
    const std::string name = talker->object->name();
    open(talker);
    EXPECT_EQ(line(), "one");
    EXPECT_TRUE(shown("Panel/Next") && !shown("Panel/Close") && !shown("Panel/Answers"));
    dialog->setNextDialog();
    dialog->setNextDialog();
    EXPECT_EQ(line(), "three");
    EXPECT_EQ(talker->object->name(), name) << "its events wait for the closing";
    dialog->setNextDialog();
    EXPECT_TRUE(closedCleanly());
    // The index stays on the last node shown, 2, and neither runs on to 3 nor returns to 0.
    EXPECT_EQ(dialog->currentDialogContentIndex, 2);
    EXPECT_EQ(talker->object->name(), "told");
}

// The node asks for the next button as well, so this also fixes which flag wins: the end of the
// dialog does.
TEST_F(Dialog, AnEndNodeShowsOnlyTheCloseButton) {
    open(speaker(R"([{"dialogContent": "bye", "isEndOfDialog": true, "useNexLineButton": true}])"));
    EXPECT_TRUE(shown("Panel/Close") && !shown("Panel/Next"));
    dialog->closeDialog();
    EXPECT_TRUE(closedCleanly());
}

// Node 0's answer leads to 1, and leaving 1 disables it on the way to 2. Node 2 jumps back to 1,
// which is now disabled, so its own dialogInfoIDToJump sends the talk to 3. Node 3 returns to 0,
// whose answer still opens 1.
TEST_F(Dialog, AJumpToADisabledNodeIsRedirectedButAnAnswerToItIsNot) {
    open(speaker(R"([
        {"dialogContent": "start", "dialogLineInfoList": [{"dialogLineContent": "ask", "dialogInfoIDToActivate": 1}]},
        {"dialogContent": "once", "disableDialogAfterSelect": true, "dialogInfoIDToJump": 3,
         "changeToDialogInfoID": true, "dialogInfoIDToActivate": 2},
        {"dialogContent": "back", "changeToDialogInfoID": true, "dialogInfoIDToActivate": 1},
        {"dialogContent": "instead", "changeToDialogInfoID": true, "dialogInfoIDToActivate": 0}])"));
    answer(0);
    dialog->setNextDialog(); // leaves "once", which disables it
    EXPECT_EQ(line(), "back");
    dialog->setNextDialog();
    EXPECT_EQ(line(), "instead");
    dialog->setNextDialog();
    answer(0);
    EXPECT_EQ(line(), "once");
}

// Taking "first" uses it up and leads to node 1, which has one answer, so the second widget hides.
// "again" leads back to node 0, where widget 0 is now hidden and "second" still sits in widget 1
// instead of moving up.
TEST_F(Dialog, AUsedAnswerGoesAndTheOthersKeepTheirPlaces) {
    open(speaker(R"([
        {"dialogContent": "Which?", "dialogLineInfoList": [
            {"dialogLineContent": "first", "dialogInfoIDToActivate": 1, "disableLineAfterSelect": true},
            {"dialogLineContent": "second", "dialogInfoIDToActivate": 1}]},
        {"dialogContent": "", "showPreviousDialogLineOnOptions": true, "dialogLineInfoList": [
            {"dialogLineContent": "again", "dialogInfoIDToActivate": 0}]}])"));
    const auto& widgets = dialog->dialogPanelInfoList;
    EXPECT_TRUE(shown("Panel/With") && !shown("Panel/Plain"));
    EXPECT_EQ(dialog->mainLineText->object->position(), dialog->object->find("Panel/With")->position());
    // This is the size of Low; High, for answers without a line above them, would give 400 x 300.
    EXPECT_EQ(dialog->dialogOptionsPanelRectTransform->size(), Vec2(400, 120)) << "a line stands above the answers";
    answer(0);
    EXPECT_EQ(line(), "Which?") << "the line before repeats above the answers";
    EXPECT_EQ(widgets[0].dialogOptionText->text, "again");
    EXPECT_FALSE(widgets[1].dialogOptionSceneObject->isActiveSelf());
    answer(0);
    EXPECT_FALSE(widgets[0].dialogOptionSceneObject->isActiveSelf());
    EXPECT_TRUE(widgets[1].dialogOptionSceneObject->isActiveSelf());
    EXPECT_EQ(widgets[1].dialogOptionText->text, "second");
    dialog->setDialogContentAnswer(widgets[0].dialogOptionButton);
    EXPECT_EQ(line(), "Which?") << "a hidden answer's button is not one of this node's now";
}

// Nodes 1 and 4 exist but are not in the list, so a draw over the whole range of nodes would show
// up as an extra entry.
TEST_F(Dialog, ARandomListYieldsOnlyItsEntries) {
    const auto talker = speaker(R"([{"dialogContent": "roll", "changeToDialogInfoID": true,
        "useRandomDialogInfoID": true, "randomDialogIDList": [2, 3, 5]},
        {}, {"dialogContent": "2"}, {"dialogContent": "3"}, {"dialogContent": "4"}, {"dialogContent": "5"}])");
    std::set<std::string> seen;
    // With three equally likely entries, the chance that 60 draws miss one of them is about 3 x
    // (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        open(talker);
        dialog->setNextDialog();
        seen.insert(line());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"2", "3", "5"}));
}

// Each case breaks one index: a conversation or node that does not exist, a random list that is
// empty or holds only negative numbers, or an answer that leads nowhere. One dialog serves them
// all, so each talk must close fully before the next opens.
TEST_F(Dialog, BadDataEndsTheTalkWithAWarningAndGivesTheUseKeyBack) {
    const struct {
        std::string nodes;
        std::string extra;
        std::string warning;
        // Set where the bad index belongs to an answer, so that the fault is met only when the
        // answer is chosen.
        bool byAnswer = false;
    } cases[] = {
        {R"([{"dialogContent": "a"}])", R"(, "currentDialogIndex": 3)", "has no conversation 3"},
        {"[]", "", "has no line in conversation 0"},
        {R"([{"changeToDialogInfoID": true, "dialogInfoIDToActivate": 9}])", "", "jumps from line 0 to no line"},
        {R"([{"changeToDialogInfoID": true, "useRandomDialogInfoID": true}])", "", "jumps from line 0 to no line"},
        {R"([{"changeToDialogInfoID": true, "useRandomDialogInfoID": true, "randomDialogIDList": [-5, -3]}])", "",
         "jumps from line 0 to no line"},
        {R"([{"dialogLineInfoList": [{"dialogInfoIDToActivate": -1}]}])", "", "leads from line 0 to line -1", true},
        {R"([{"dialogLineInfoList": [{"useRandomDialogInfoID": true}]}])", "", "draws no line from an answer", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.nodes);
        open(speaker(test.nodes, test.extra));
        // Some talks end as soon as they open and others at the answer, so the state is asked
        // again before each move.
        if (dialog->dialogActive && test.byAnswer) answer(0);
        if (dialog->dialogActive) dialog->setNextDialog();
        EXPECT_TRUE(closedCleanly());
        EXPECT_TRUE(warned(test.warning));
    }
}

// The same node is played by two speakers. Without an owner its trigger reaches no table, but its
// event list still tags the speaker. With an owner, the "greet" entry calls setParent with the
// player, so the owner ends up under the dialog's object.
TEST_F(Dialog, ANodeFiresItsRemoteTriggerOnlyWhenTheSpeakerHasAnOwnerWithATable) {
    const auto owner = make(R"({"components": {"remoteEventSystem": {"eventInfoList": [
        {"Name": "greet", "useRegularEvent": false, "useSceneObjectOnEvent": true,
         "eventToActiveSceneObject": [["/", "setParent"]]}]}}})");
    const std::string node = R"([{"activateRemoteTriggerSystem": true, "remoteTriggerName": "greet",
                                  "eventOnDialog": [["/", "setTag", "friend"]]}])";
    const auto alone = speaker(node);
    open(alone);
    EXPECT_EQ(alone->object->tag(), "friend") << "the event list runs all the same";
    dialog->closeDialog();

    const auto owned = speaker(node);
    // The owner must be set before the talk opens, because the node fires its trigger as it is
    // shown.
    owned->dialogOwner = owner;
    open(owned);
    EXPECT_EQ(owner->parent(), dialog->object) << "the owner's table got the player";
}

} // namespace
} // namespace game
