/*
 * Covers three devices worked by a use: a switch, a lamp and a readable note. The same call,
 * activateDevice, drives them all, and a switch passes it on through wired event lists or as a
 * message sent by method name. Lamps double as probes: a lamp with its bulb in place toggles on
 * each call, so its light shows whether a list ran an odd number of times. Tests step a frame
 * after building objects, before the first use.
 */
#include "devices/switches/interaction_object_message.h"
#include "devices/switches/simple_lamp.h"
#include "devices/switches/simple_switch.h"
#include "platform/animation/clip_player.h"
#include "support/game_test.h"

namespace game {
namespace {

// Times, lengths and speeds are asked for by this short name, while the clip is loaded by its path
// under "switches/".
constexpr const char* clip = "simpleSwitch";

class Switches : public GameTest {
protected:
    /// A lamp with its light off.
    Ref<SceneObject> lamp() {
        const auto made = make(R"({"components": {"simpleLamp": {}}, "children": [{"name": "Light"}]})");
        made->get<simpleLamp>()->lampLight = made->find("Light");
        made->find("Light")->setActive(false);
        return made;
    }
};

TEST_F(Switches, ALeverTurnsRoundWhereItsClipIsAndRunsTheListOfItsNewState) {
    // The busy check is turned off here so that a second use in the middle of the clip is
    // accepted.
    const auto lever = make(R"({"components": {"ClipPlayer": {"clips": ["switches/simpleSwitch"]},
        "simpleSwitch": {"useSingleSwitch": false, "notUsableWhileAnimationIsPlaying": false}},
        "children": [{"name": "Handle"}]})");
    const auto use = lever->get<simpleSwitch>();
    const auto clips = lever->get<ClipPlayer>();
    const auto light = lamp();
    // Without its bulb the lamp would ignore the calls from the lever and stay dark.
    light->get<simpleLamp>()->lampPlaced();
    // Both lists toggle the same lamp, so running both on one use would leave the light unchanged
    // and fail the check after it.
    use->turnOnEvent.wire(light->get<simpleLamp>(), "activateDevice");
    use->turnOffEvent.wire(light->get<simpleLamp>(), "activateDevice");
    step();

    use->activateDevice();
    EXPECT_TRUE(use->switchTurnedOn);
    EXPECT_TRUE(light->find("Light")->isActiveSelf()) << "on runs the on list";
    const float halfway = clips->length(clip) / 2;
    stepSeconds(halfway);
    // Taken just before the second use, so that a jump to the start or the end of the clip would
    // miss it by half the clip's length.
    const float reached = clips->time(clip);
    use->activateDevice();
    EXPECT_FALSE(use->switchTurnedOn);
    EXPECT_FALSE(light->find("Light")->isActiveSelf()) << "off runs the off list";
    EXPECT_NEAR(clips->time(clip), reached, 0.02f) << "it turns round, not jumping to an end";
    EXPECT_EQ(clips->speed(clip), -1);
    step(3);
    EXPECT_LT(clips->time(clip), reached);
}

TEST_F(Switches, ABusyOrDisabledSwitchIgnoresAUse) {
    const auto lever = make(R"({"components": {"ClipPlayer": {"clips": ["switches/simpleSwitch"]},
        "simpleSwitch": {"useSingleSwitch": false}}, "children": [{"name": "Handle"}]})");
    const auto use = lever->get<simpleSwitch>();
    step();
    use->activateDevice();
    step();
    use->activateDevice();
    // A use that got through would turn this two-state lever off, so staying on is the sign of a
    // refusal, both here and when disabled.
    EXPECT_TRUE(use->switchTurnedOn) << "its clip still plays";
    stepSeconds(1);
    use->setButtonEnabledState(false);
    use->activateDevice();
    EXPECT_TRUE(use->switchTurnedOn);
}

TEST_F(Switches, AButtonSendsItsMessageWithItselfAndATargetWithoutTheMethodIsNoFault) {
    // With wired events off, the switch calls activeFunctionName on objectToActive and passes
    // itself along. The target is another switch because its setCurrentUser keeps what it was
    // given in currentPlayer, where the test can read it.
    const auto button = make(R"({"components": {"simpleSwitch": {"useWiredEvents": false,
        "activeFunctionName": "setCurrentUser", "sendThisButton": true}}})");
    const auto target = make(R"({"components": {"simpleSwitch": {}}})");
    const auto use = button->get<simpleSwitch>();
    use->objectToActive = target;
    step();
    use->activateDevice();
    EXPECT_EQ(target->get<simpleSwitch>()->currentPlayer, button);

    // This object has no components, so nothing can answer the call. There is nothing to compare
    // afterwards: the test passes if the use and the next frame go by without an error.
    use->objectToActive = make(R"({"name": "Deaf"})");
    use->activeFunctionName = "noSuchMethod";
    use->activateDevice();
    step();
}

TEST_F(Switches, ALampStaysDarkUntilItsBulbIsPlacedThenToggles) {
    const auto light = lamp();
    const auto use = light->get<simpleLamp>();
    step();
    use->activateDevice();
    EXPECT_FALSE(light->find("Light")->isActiveSelf());
    use->lampPlaced();
    // The use made without a bulb is not remembered; otherwise this one would count as the second
    // toggle and leave the light off.
    use->activateDevice();
    EXPECT_TRUE(light->find("Light")->isActiveSelf());
    use->activateDevice();
    EXPECT_FALSE(light->find("Light")->isActiveSelf());
}

TEST_F(Switches, ANoteClosesByItsTimeByASecondUseOrNotAtAll) {
    struct Case {
        float time;
        bool second, pause;
        bool openAfterThreeSeconds; ///< Of a note opened and left alone.
        bool openAfterSecondUse;    ///< Of a note opened and used again at once.
    };
    for (const auto& [time, second, pause, leftOpen, usedOpen] : {
             Case{2, false, false, false, false}, // its time closes it, or an earlier use
             Case{2, true, true, true, false},    // held until used again, whatever its time
             Case{0, false, false, true, true},   // no time and no second press: it cannot be closed
             Case{0, true, false, false, false},  // a second press without a hold: closed the next frame
         }) {
        for (const bool useAgain : {false, true}) {
            // A fresh note for each of the eight runs keeps one reading from affecting the next.
            // The flags are printed as true and false, which JSON accepts as they are.
            const auto note = make(fmt::format(R"({{"components": {{"interactionObjectMessage": {{"message": "Hi",
                "showMessageTime": {}, "pressSecondTimeToStopReading": {}, "pausePlayerWhileReading": {}}}}}}})",
                                               time, second, pause))
                                  ->get<interactionObjectMessage>();
            step();
            note->activateDevice();
            ASSERT_TRUE(note->usingDevice);
            // The two branches exclude each other: a note used again is checked at once, before
            // its time can run out, and one left alone gets 3 s, longer than the 2 s of the timed
            // cases.
            if (useAgain) note->activateDevice();
            if (!useAgain) stepSeconds(3);
            EXPECT_EQ(note->usingDevice, useAgain ? usedOpen : leftOpen)
                << "time " << time << ", second press " << second << ", used again " << useAgain;
        }
    }
}

TEST_F(Switches, ANotesOnceOnlyListsRunForTheFirstReadingAndARemovedNoteIsNotRead) {
    const auto note = make(R"({"components": {"interactionObjectMessage": {"showMessageTime": 1,
        "callEventOnInteraction": true}}})")
                          ->get<interactionObjectMessage>();
    const auto begun = lamp(), ended = lamp();
    begun->get<simpleLamp>()->lampPlaced();
    ended->get<simpleLamp>()->lampPlaced();
    note->eventOnInteraction.wire(begun->get<simpleLamp>(), "activateDevice");
    note->eventOnEndInteraction.wire(ended->get<simpleLamp>(), "activateDevice");
    step();
    note->activateDevice();
    note->activateDevice();
    // The first use opened the note and the second closed it, so both lists have run once and both
    // lamps are lit.
    EXPECT_TRUE(begun->find("Light")->isActiveSelf() && ended->find("Light")->isActiveSelf());
    note->activateDevice();
    note->activateDevice();
    // A whole second reading has passed. Had the lists run again, each lamp would have toggled
    // back to dark.
    EXPECT_TRUE(begun->find("Light")->isActiveSelf() && ended->find("Light")->isActiveSelf()) << "not again";

    note->removeMessage();
    note->activateDevice();
    EXPECT_FALSE(note->usingDevice);
}

} // namespace
} // namespace game
