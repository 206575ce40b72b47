/*
 * Fires trigger boxes and named remote events at a component that writes one mark for each call,
 * then compares the string it has gathered. The order and number of the marks thus show which
 * functions ran, how often and in what sequence. Some tests use a real visitor and the clock,
 * while others hand a contact straight to the trigger so that many settings can be tried without
 * physics.
 */
#include "foundation/events/event_trigger_system.h"
#include "foundation/events/remote_event_activator.h"
#include "support/game_test.h"

namespace game {

/// Writes down what it is told.
class EventDiary : public Component {
public:
    std::string text;

    // The two marks differ, so a string such as "211" tells which list each call came from.
    void first() { text += "1"; }
    void second() { text += "2"; }
    void meet(Ref<SceneObject> other) { text += other->name(); }
    void amount(float value) { text += numberText(value); }
};
// The registration lists the methods by name, which is how the events written in JSON can call
// them.
COMPONENT(EventDiary, METHODS(first, second, meet, amount));

namespace {

using Contact = eventTriggerSystem::triggerType;

class SceneEvents : public GameTest {
protected:
    // The fields are pasted into the component as they are, so they must be valid JSON members
    // without a trailing comma. Each call replaces the kept box, and diary() then reads the new
    // one, which starts empty.
    Ref<eventTriggerSystem> makeBox(const std::string& fields) {
        box = make(R"({"name": "Box", "components": {"EventDiary": {}, "BoxCollider": {"trigger": true},
                       "eventTriggerSystem": {)" +
                   fields + "}}}");
        return box->get<eventTriggerSystem>();
    }
    std::string diary() const { return box->get<EventDiary>()->text; }

    Ref<SceneObject> box;
};

// The delays follow one another instead of starting together: the first element is due at 1 s and
// the second at 1 + 2 = 3 s. The looks at 0.9, 2.9 and 3.2 s fall on either side of these moments.
// The visitor is passed on before the element's own function runs, hence "V" before "2".
TEST_F(SceneEvents, AVisitorFiresTheDelayedElementsInOrderAndOnce) {
    makeBox(R"("useTagToTrigger": true, "tagNeededToTrigger": "Player", "eventList": [
        {"objectToCall": ".", "functionNameList": ["first"], "secondsDelay": 1},
        {"objectToCall": ".", "functionNameList": ["second"], "secondsDelay": 2,
         "sendObjectDetected": true, "sendObjectDetectedFunction": "meet"}])");
    const auto visitor =
        make(R"({"tag": "Player", "components": {"SphereCollider": {}, "RigidBody": {"kinematic": true}}})");
    visitor->setName("V");
    stepSeconds(0.9f);
    EXPECT_EQ(diary(), "");
    stepSeconds(2);
    EXPECT_EQ(diary(), "1");
    stepSeconds(0.3f);
    EXPECT_EQ(diary(), "1V2");

    // The visitor leaves and comes back, with 4 s after each move, longer than the whole sequence
    // takes. Nothing may be added, as the trigger is not set to fire every time.
    for (const Vec3 place : {Vec3::up * 9, Vec3::zero}) {
        visitor->setPosition(place);
        stepSeconds(4);
    }
    EXPECT_EQ(diary(), "1V2");
}

TEST_F(SceneEvents, WhatAnEntryAndAnExitFire) {
    // Three lists with different marks: the plain list writes "1", the one for entering "2" and
    // the one for leaving "11".
    const std::string common = R"("dontUseDelay": true, "useSameObjectToCall": true, "callThisObject": true,
        "eventList": [{"functionNameList": ["first"]}], "enterEventList": [{"functionNameList": ["second"]}],
        "exitEventList": [{"functionNameList": ["first", "first"]}], )";
    const std::string always = R"("callFunctionEveryTimeTriggered": true, )";
    const std::string anyone = R"("justCallOnTrigger": true)";
    // The untagged box passes by the tag list and also by the open condition. One contact then
    // fires once, or twice when repeated firing is allowed.
    const std::string twoTests = R"("useTagToTrigger": true, "useTagList": true, "tagList": ["Untagged"], )" + anyone;
    const struct {
        std::string fields, afterEnter, afterExit;
    } cases[] = {
        {R"("useTagToTrigger": true, "tagNeededToTrigger": "Player")", "", ""},
        {R"("triggerEventType": "exit", )" + anyone, "", "1"},
        {R"("triggerEventType": "both", )" + always + anyone, "2", "211"},
        {R"("triggeredByButton": true, )" + anyone, "", ""},
        {twoTests, "1", "1"},
        {always + twoTests, "11", "11"},
        {R"("useSameFunctionInList": true, "sameFunctionList": ["second"], )" + anyone, "2", "2"},
    };
    for (const auto& [fields, afterEnter, afterExit] : cases) {
        const auto trigger = makeBox(common + fields);
        // The box is passed in as its own visitor, with no physics involved. It has no tag, so the
        // case that asks for "Player" stays silent.
        trigger->checkTriggerEventType(box, Contact::enter);
        EXPECT_EQ(diary(), afterEnter) << fields;
        // The diary is not cleared between the two contacts, so afterExit includes what entering
        // wrote: "211" is "2" and then "11".
        trigger->checkTriggerEventType(box, Contact::exit);
        EXPECT_EQ(diary(), afterExit) << fields;
    }
}

// The first element names no object to call, while the second brings its own event and needs none.
// The "2" shows that the failure of one element does not end the list.
TEST_F(SceneEvents, AnElementWithoutATargetWarnsAndTheRestGoOn) {
    makeBox(R"("dontUseDelay": true, "triggerEventAtStart": true, "eventList": [
        {"functionNameList": ["first"]}, {"useEventFunction": true, "eventFunction": [[".", "second"]]}])");
    step();
    EXPECT_EQ(diary(), "2");
    EXPECT_TRUE(warned("no object to call"));
}

TEST_F(SceneEvents, ARemoteEventReachesEveryEntryOfItsNameAndFirstKind) {
    box = make(R"({"components": {"EventDiary": {},
        "remoteEventActivator": {"remoteEventToCall": "Go", "useAmount": true, "amountValue": 7, "useBool": true},
        "remoteEventSystem": {"eventInfoList": [
            {"Name": "Go", "useAmountOnEvent": true, "eventToActiveAmount": [[".", "amount"]]},
            {"Name": "Go", "eventToActive": [[".", "first"]],
             "useBoolOnEvent": true, "eventToActiveBool": [[".", "first"]]},
            {"Name": "Stop", "useAmountOnEvent": true, "eventToActiveAmount": [[".", "first"]]},
            {"Name": "Go", "useAmountOnEvent": true, "eventToActiveAmount": [[".", "second"]]}]}}})");
    // The activator offers an amount and a bool, and the amount decides. The first "Go" writes 7;
    // the second has no amount event and is passed over, bool and plain event included; "Stop" has
    // another name; the last "Go" writes "2". That makes "72".
    box->get<remoteEventActivator>()->callRemoteEvent(box);
    EXPECT_EQ(diary(), "72");
}

} // namespace
} // namespace game
