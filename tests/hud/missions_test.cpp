/*
 * Checks missions made of named entries, and the log that lists them. The fixture builds one log
 * scene; each mission made through it is tied to that log and adds its not-complete events to one
 * shared counter. A test starts a mission, sends it completions as a string of letters, and then
 * reads the mission's flags and count, the event counter, and the log's slot, icons and buttons. A
 * mission has to be started before its entries count.
 */
#include "hud/log/objective_log_system.h"
#include "hud/missions/objective_event_system.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

// These repeat buttonUsable (#ffffff) and buttonNotUsable (#000000) in the log's JSON below;
// change both places together, or the tint checks fail.
const Color usable = Color::white, notUsable = Color::black;

/// A mission log with its detail texts, buttons and slot template, and missions that report to it.
class Missions : public GameTest {
protected:
    // The component's fields name the children they use, so renaming a child means renaming it
    // there too. A child called $name stands for one child for each element of its "each" list,
    // which gives five texts and images from two entries here.
    Missions() {
        log = make(R"({
            "name": "Log",
            "components": {"objectiveLogSystem": {
                "objectiveMenuSceneObject": ".", "objectiveSlotTemplate": "Slot", "objectiveListContent": "List",
                "objectiveNameText": "Name", "objectiveDescriptionText": "Description",
                "objectiveFullDescriptionText": "Full", "activeObjectiveButtonImage": "Activate",
                "cancelObjectiveButtonImage": "Cancel", "buttonUsable": "#ffffff", "buttonNotUsable": "#000000"}},
            "children": [
                {"name": "$name", "components": {"Widget": {}, "Text": {}},
                 "each": [{"name": "Name"}, {"name": "Description"}, {"name": "Full"}]},
                {"name": "$name", "components": {"Widget": {}, "Image": {}},
                 "each": [{"name": "Activate"}, {"name": "Cancel"}]},
                {"name": "List", "components": {"Widget": {}}},
                {"name": "Slot", "active": false,
                 "components": {"Widget": {}, "objectiveMenuIconElement": {
                     "objectiveNameText": "Title", "objectiveLocationText": "Place", "currentObjectiveIcon": "Current",
                     "objectiveCompletePanel": "Done", "selectedObjectiveIcon": "Selected",
                     "objectiveCompleteText": "Done Text"}},
                 "children": [
                     {"name": "$name", "components": {"Widget": {}, "Text": {}},
                      "each": [{"name": "Title"}, {"name": "Place"}]},
                     {"name": "$name", "active": false,
                      "each": [{"name": "Current"}, {"name": "Done"}, {"name": "Selected"}, {"name": "Done Text"}]}]}]})")
                  ->get<objectiveLogSystem>();
        step();
    }

    /// Entries A, B and C; C is disabled when asked.
    Ref<objectiveEventSystem> mission(bool inOrder, bool disableC = false, const std::string& extra = "") {
        // Doubled braces come out as single ones. The three gaps take the order flag, C's enabled
        // flag and the extra fields. The last gap follows the closing bracket of the entry list,
        // so a non-empty extra has to begin with a comma.
        const auto made = make(fmt::format(R"({{"components": {{"objectiveEventSystem": {{
            "generalObjectiveName": "Deliver", "objectivesFollowsOrder": {}, "callEventWhenObjectiveNotComplete": true,
            "objectiveInfoList": [{{"Name": "A"}}, {{"Name": "B"}}, {{"Name": "C", "objectiveEnabled": {}}}]{}}}}}}})",
                                           inOrder, !disableC, extra))
                              ->get<objectiveEventSystem>();
        step();
        // The log comes from a separate make call, so it is handed over here. This has to come
        // before a test starts the mission, since the tests look for its slot in this log.
        made->currentObjectiveLogSystem = log;
        made->eventWhenObjectiveNotComplete.subscribe(made, [this] { ++notCompleteEvents; });
        return made;
    }

    // Turns each letter into one call, from left to right: "ABb" completes A, completes B, then
    // takes B back. Lower case is raised again before the call because the entries are named in
    // upper case.
    static void play(Ref<objectiveEventSystem> mission, const std::string& moves) {
        for (const char move : moves) {
            if (std::islower(move))
                mission->removeSubObjectiveComplete(std::string(1, char(std::toupper(move))));
            else
                mission->addSubObjectiveComplete(std::string(1, move));
        }
    }

    // Matches on the mission itself and not on its name, as all missions made here share the name
    // "Deliver".
    Shared<objectiveLogSystem::objectiveSlotInfo> slotOf(Ref<objectiveEventSystem> mission) const {
        return log->objectiveSlotInfoList.find(
            [&](const auto& slot) { return slot->objectiveEventManager == mission; });
    }
    void expectButtons(Color activate, Color cancel) const {
        EXPECT_EQ(log->activeObjectiveButtonImage->color, activate);
        EXPECT_EQ(log->cancelObjectiveButtonImage->color, cancel);
    }

    Ref<objectiveLogSystem> log;
    // One counter for all missions of a test: with two missions, it holds the sum of their events.
    int notCompleteEvents = 0;
};

// In order, an entry named out of turn, named twice or taken back fails the mission and sets its
// count to 0. In any order, completions are simply counted: "AAB" reaches 3 with A named twice,
// and "ABa" goes 1, 2, 1, with one event while the mission keeps running. With C disabled two
// completions are enough, so "CA" completes it.
TEST_F(Missions, SubObjectivesCountInOrderOrInAnyOrder) {
    enum Outcome { running, complete, failed };
    const struct {
        bool inOrder;
        bool disableC;
        std::string moves; ///< Upper case completes an entry, lower case takes its completion back.
        Outcome outcome;
        int count;
        int notCompleteEvents;
    } cases[] =
        {
            {true, false, "ABC", complete, 3, 0},
            {true, false, "B", failed, 0, 1},
            {true, false, "AA", failed, 0, 1},
            {true, false, "ABb", failed, 0, 1},
            {true, false, "AX", running, 1, 0}, // an unknown name is ignored
            {false, false, "AAB", complete, 3, 0},
            {false, true, "CA", complete, 2, 0}, // a disabled entry named still counts
            {false, false, "ABa", running, 1, 1},
            {false, false, "Ab", running, 1, 0}, // only a completed entry is taken back
        };
    for (const auto& test : cases) {
        // The counter outlives a case, so without this reset a row would also see the events of
        // the rows before it.
        notCompleteEvents = 0;
        const Ref<objectiveEventSystem> made = mission(test.inOrder, test.disableC);
        made->startObjective();
        play(made, test.moves);
        SCOPED_TRACE(test.moves);
        EXPECT_EQ(made->objectiveInProcess, test.outcome == running);
        EXPECT_EQ(made->objectiveComplete, test.outcome == complete);
        // The index is not compared after a success, so the count in a "complete" row is there for
        // the reader.
        if (test.outcome != complete) {
            EXPECT_EQ(made->currentSubObjectiveIndex, test.count);
        }
        EXPECT_EQ(notCompleteEvents, test.notCompleteEvents);
    }
}

// Uses a mission without order, where three completions would be enough had it been started; the
// missing start is thus the one thing that holds the count at 0.
TEST_F(Missions, NothingCountsWhileAMissionIsNotRunning) {
    const Ref<objectiveEventSystem> made = mission(false);
    play(made, "ABC");
    EXPECT_FALSE(made->objectiveComplete);
    EXPECT_EQ(made->currentSubObjectiveIndex, 0);
}

TEST_F(Missions, TheClockFailsAMissionAndCompletedEntriesLengthenIt) {
    const Ref<objectiveEventSystem> made = mission(
        false, false, R"(, "useTimeLimit": true, "timerSpeed": 1, "minutesToComplete": 1, "secondsToComplete": 2)");
    // Entry A gives ten seconds when completed. The clock starts at 1 * 60 + 2 = 62, is at about
    // 60 after two seconds, and goes to about 70 with A; the tolerance allows for time passing in
    // frames.
    made->objectiveInfoList[0].giveExtraTime = true;
    made->objectiveInfoList[0].extraTime = 10;
    made->startObjective();
    EXPECT_FLOAT_EQ(made->totalSecondsTimer, 62);
    stepSeconds(2);
    made->addSubObjectiveComplete("A");
    EXPECT_NEAR(made->totalSecondsTimer, 70, 0.05f);
    // Leaves about 0.1 of the 70 seconds, so the mission still runs; the next 0.2 take the clock
    // past zero. The failure then puts the count back from 1 to 0.
    stepSeconds(69.9f);
    EXPECT_TRUE(made->objectiveInProcess);
    stepSeconds(0.2f);
    EXPECT_FALSE(made->objectiveInProcess);
    EXPECT_EQ(notCompleteEvents, 1);
    EXPECT_EQ(made->currentSubObjectiveIndex, 0);
}

TEST_F(Missions, TheClockReadsInWholeMinutesAndSeconds) {
    const Ref<objectiveEventSystem> made = mission(false);
    // Fractions are cut off, not rounded: 89.5 is one minute and 29.5 seconds and reads 01:29, and
    // 59.99 does not become 01:00. The first element spells out std::pair to give the list its
    // type; the bare braces after it convert to that.
    for (const auto& [left, shown] : {std::pair{75.5f, "01:15"}, {89.5f, "01:29"}, {59.99f, "00:59"}, {600, "10:00"}}) {
        made->totalSecondsTimer = left;
        EXPECT_EQ(made->convertSeconds(), shown);
    }
}

TEST_F(Missions, AMissionThatMayCancelTheCurrentOneStopsItWithoutTheFailureSound) {
    const auto failing = R"(, "useSoundOnObjectiveNotComplete": true, "soundOnObjectiveNotComplete": "back")";
    const Ref<objectiveEventSystem> first = mission(false, false, failing);
    const Ref<objectiveEventSystem> second =
        mission(false, false, R"(, "canCancelPreviousMissionToStartNewOne": true)");
    first->mainAudioSource = make(R"({"components": {"SoundSource": {}}})")->get<SoundSource>();
    first->startObjective();
    second->startObjective();
    EXPECT_FALSE(first->objectiveInProcess);
    EXPECT_TRUE(second->objectiveInProcess);
    EXPECT_EQ(log->currentObjectiveEventManager, second);
    EXPECT_FALSE(first->mainAudioSource->isPlaying());
    EXPECT_EQ(notCompleteEvents, 1) << "the not-complete event still runs";

    // The same mission and sound source, stopped directly, do play the sound. This shows that the
    // silence above came from the way the mission was cancelled and not from a sound that was not
    // set up.
    first->startObjective();
    first->stopObjective();
    EXPECT_TRUE(first->mainAudioSource->isPlaying()) << "a plain stop is a failure";
}

TEST_F(Missions, TheLogKeepsOneSlotAMissionAndTintsTheButtonsThatApply) {
    const Ref<objectiveEventSystem> made = mission(false);
    made->startObjective();
    made->stopObjective();
    made->startObjective();
    // Two starts of the same mission share one slot; the second start does not add another.
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 1);
    const auto slot = slotOf(made);
    EXPECT_EQ(slot->objectiveSlotSceneObject->get<objectiveMenuIconElement>()->objectiveNameText->text, "Deliver");
    EXPECT_TRUE(slot->currentObjectiveIcon->isActiveSelf());

    log->showObjectiveInformation(slot->objectiveSlotSceneObject);
    EXPECT_EQ(log->objectiveNameText->text, "Deliver");
    expectButtons(notUsable, usable);
    // Acts on the mission whose slot was shown just before, as does activeObjective below. The
    // buttons swap with each call, since a running mission can be cancelled and a stopped one
    // started.
    log->cancelObjective();
    EXPECT_FALSE(made->objectiveInProcess);
    EXPECT_FALSE(slot->currentObjectiveIcon->isActiveSelf());
    expectButtons(usable, notUsable);
    log->activeObjective();
    EXPECT_TRUE(made->objectiveInProcess);
    expectButtons(notUsable, usable);

    play(made, "ABC");
    log->showObjectiveInformation(slot->objectiveSlotSceneObject);
    expectButtons(notUsable, notUsable);
    EXPECT_TRUE(slot->objectiveCompletePanel->isActiveSelf() && slot->objectiveCompleteText->isActiveSelf());
    EXPECT_FALSE(slot->currentObjectiveIcon->isActiveSelf());
    log->activeObjective();
    EXPECT_FALSE(made->objectiveInProcess) << "the log never restarts a completed mission";

    // The log's own object is not a slot, so this clears the selection: neither button applies and
    // the slot loses its selected icon.
    log->showObjectiveInformation(log->object);
    expectButtons(notUsable, notUsable);
    EXPECT_FALSE(slot->selectedObjectiveIcon->isActiveSelf());
}

TEST_F(Missions, CancellingTheCurrentMissionLeavesOneThatHasEndedAlone) {
    const Ref<objectiveEventSystem> made = mission(false);
    made->startObjective();
    play(made, "ABC");
    // The mission was the last one started but has already completed, so cancelling must not turn
    // its success into a failure or hide its complete panel.
    log->cancelPreviousObjective();
    EXPECT_TRUE(made->objectiveComplete);
    EXPECT_EQ(notCompleteEvents, 0) << "a success runs no not-complete event";
    EXPECT_TRUE(slotOf(made)->objectiveCompletePanel->isActiveSelf());
}

} // namespace
} // namespace game
