/*
 * Pins down the order and timing of what a scene's objects go through: creation, frames and fixed
 * steps, destruction, messages, searches, cloning, moves and smoothed drawing. Most tests build
 * objects from JSON, let probes react inside a callback and compare the diary's lines in exact
 * order. A reaction is used up by its first call, so tests that need it again set it again.
 * Several tests change the scene from inside the very round that is walking it, since that is
 * where order and lifetime are easiest to break.
 */
#include "platform/scene/listeners.h"
#include "platform/scene/pose_smoothing.h"
#include "platform/scene/probe.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LifecycleTest = GameTest;

// Creation runs over the whole scene first: the early probe goes ahead of A although it stands
// last in the file, a disabled component is created but not enabled, and one on a hidden object is
// not even created.
TEST_F(LifecycleTest, ASceneIsCreatedWholeBeforeAnythingStarts) {
    openObjects(R"([{"name": "A", "components": {"BusyProbe": {}}},
                    {"name": "Off", "components": {"Probe": {"enabled": false}}},
                    {"name": "Hidden", "active": false, "components": {"Probe": {}}},
                    {"name": "Early", "components": {"EarlyProbe": {}}}])");
    EXPECT_THAT(Diary::take(), ElementsAre("Early create", "Early enable", "A create", "A enable", "Off create"));
    // A frame lasts 1/60 s and a step 1/50 s. The first frame ends before a step is due, so "A
    // step" appears only in the second, ahead of that frame's own callbacks.
    step(2);
    EXPECT_THAT(Diary::take(),
                ElementsAre("Early start", "A start", "A frame", "A late", "A step", "A frame", "A late"));

    // Activation creates and enables within the call itself. The object is hidden again before the
    // next frame, so its probe gets no start.
    at("Hidden")->setActive(true);
    at("Hidden")->setActive(false);
    at("A")->get<Probe>()->setEnabled(false);
    step();
    EXPECT_THAT(Diary::take(), ElementsAre("Hidden create", "Hidden enable", "Hidden disable", "A disable"));
}

TEST_F(LifecycleTest, FiftyStepsMeetSixtyFramesAndNoneAFrozenOne) {
    make(R"({"name": "A", "components": {"BusyProbe": {}}})");
    step(60);
    EXPECT_EQ(std::ranges::count(Diary::take(), "A step"), 50);
    // With time frozen, frame and late callbacks go on with a frame time of zero while steps stop.
    // Only the real clock advances, by one frame.
    Clock::setScale(0);
    step();
    EXPECT_THAT(Diary::take(), ElementsAre("A frame", "A late"));
    EXPECT_EQ(Clock::frameTime(), 0);
    EXPECT_NEAR(Clock::realNow() - Clock::now(), 1 / 60.0, 1e-4);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndSurvivesItsOwnCallbacks) {
    const auto parent = make(R"({"name": "P", "components": {"Probe": {}},
                                 "children": [{"name": "C", "components": {"Probe": {}}}]})");
    const auto child = at("P/C");
    // The child's own callback destroys its parent while the child is being destroyed. The child
    // must not go through disable and destroy a second time as part of the parent's tree.
    child->get<Probe>()->reactions["destroy"] = [&] { destroyNow(parent); };
    step();
    Diary::take();

    destroy(child);
    destroy(child);
    EXPECT_TRUE(child);
    step();
    EXPECT_FALSE(child || parent);
    EXPECT_THAT(Diary::take(), ElementsAre("C disable", "C destroy", "P disable", "P destroy"));

    // Half a second is 30 frames. The checks stand at 29 and 31, so rounding in the summed time
    // cannot tip the result.
    const auto late = createObject("Late");
    destroy(late, 0.5f);
    step(29);
    EXPECT_TRUE(late);
    step(2);
    EXPECT_FALSE(late);
}

TEST_F(LifecycleTest, AReferenceNeverFindsALaterTenantOfItsSlot) {
    // The slot of what is destroyed is let again at once, to one tenant after another, each of a new generation: more
    // tenants than there are generations must not bring the first one's back.
    const Ref<SceneObject> first = createObject("First");
    destroyNow(first);
    Ref<SceneObject> later;
    // Makes 65537 tenants, one more than 16 bits can tell apart. In the first round there is no
    // earlier tenant, so destroyNow gets an empty reference.
    for (int tenant = 0; tenant <= 1 << 16; ++tenant) {
        destroyNow(later);
        later = createObject("Later");
        if (tenant % 4096 == 0) step(); // frees what was destroyed
    }
    EXPECT_FALSE(first);
    EXPECT_TRUE(first.lostTarget());
    EXPECT_TRUE(later);
}

TEST_F(LifecycleTest, WhatIsMovedIntoADyingObjectIsDestroyedWithItsCallbacks) {
    const auto dying = make(R"({"name": "A", "components": {"Probe": {}}})");
    const auto moved = make(R"({"name": "B", "components": {"Probe": {}}})");
    // The newcomer arrives when its new parent is already in its destroy callback. It must be
    // taken along, with its own disable and destroy, rather than be left below an object that is
    // gone.
    dying->get<Probe>()->reactions["destroy"] = [&] { moved->setParent(dying); };
    Diary::take();
    destroyNow(dying);
    EXPECT_THAT(Diary::take(), ElementsAre("A disable", "A destroy", "B disable", "B destroy"));
}

TEST_F(LifecycleTest, AFaultEndsOnlyItsCallbackAndIsLoggedOnceWithItsPlace) {
    openObjects(R"([{"name": "A", "components": {"BusyProbe": {}}}, {"name": "B", "components": {"BusyProbe": {}}}])");
    const auto probe = at("A")->get<Probe>();
    for (int i = 0; i < 2; ++i) {
        // The probe has no target, so this use of an empty reference raises a fault in A's
        // callback. B's frame must still run in the same round. Both passes fault at the same
        // place, so two faults are counted but one text is kept.
        probe->reactions["frame"] = [&] { probe->target->setActive(false); };
        step();
    }
    EXPECT_EQ(std::ranges::count(Diary::take(), "B frame"), 2);
    EXPECT_EQ(world->troubles().faults, 2);
    EXPECT_EQ(world->troubles().faultTexts.size(), 1u);
    // The expected text stops before the line number, so the test does not depend on where the
    // lambda stands.
    expectFault("onFrame of BusyProbe on \"A\": an empty or destroyed reference was used (lifecycle_test.cpp:");
}

TEST_F(LifecycleTest, AHeldBackgroundLoadStopsAtNineTenthsAndKeptObjectsSurvive) {
    writeContent("scenes/next.json", R"({"objects": [{"name": "New", "components": {"Probe": {}}}]})");
    openObjects(R"([{"name": "Old", "components": {"Probe": {}}}, {"name": "Kept"}])");
    Scenes::keep(at("Kept"));
    const auto load = Scenes::loadInBackground("next");
    load->allowActivation = false;
    // Freezing time shows that a load makes progress without the game clock, and that changing
    // scenes leaves the scale alone.
    Clock::setScale(0);
    step(30);
    EXPECT_EQ(load->progress, 0.9f);
    Diary::take();

    // The switch happens within one step, and the old scene is destroyed before the new one is
    // created. The kept object outlives it.
    load->allowActivation = true;
    step();
    EXPECT_THAT(Diary::take(), ElementsAre("Old disable", "Old destroy", "New create", "New enable"));
    EXPECT_TRUE(load->done && objectAtPath("Kept"));
    EXPECT_EQ(Clock::scale(), 0);
}

TEST_F(LifecycleTest, APathInASceneFileMeansItsOwnObjectNotAKeptNamesake) {
    const char* objects = R"([{"name": "A", "components": {"Probe": {"target": "/A"}}}])";
    openObjects(objects);
    Scenes::keep(at("A"));
    // The second opening leaves two objects at the path "/A": the kept one first and the new one
    // as "A[1]". The new probe's target must be the new object, although a plain search from the
    // front would meet the kept one.
    openObjects(objects);
    EXPECT_EQ(at("A[1]")->get<Probe>()->target, at("A[1]"));
}

TEST_F(LifecycleTest, SearchesSeeActiveObjectsOfTheSceneAndMatchSubclasses) {
    writeContent("templates/unit.json", R"({"tag": "Enemy", "components": {"BusyProbe": {}}})");
    openObjects(R"([{"name": "Team", "children": [{"template": "unit", "active": false}, {"template": "unit"}],
                     "components": {"EarlyProbe": {"target": "@unit"}}}])");
    // The two are the early probe on the team and the busy probe on the shown unit, both found as
    // subclasses of Probe. The hidden unit is left out unless a search asks for it.
    EXPECT_EQ(findAllComponents<Probe>().size(), 2);
    EXPECT_EQ(findWithTag("Enemy")->path(), "Team/unit[1]");
    EXPECT_EQ(findObject("Team/unit"), at("Team/unit[1]"));
    EXPECT_EQ(at("Team")->getAllInChildren<BusyProbe>(Search::includeHidden).size(), 2);
    // The hidden unit still carries the tag "Enemy", yet the search comes back empty.
    at("Team/unit[1]")->setTag("dead");
    EXPECT_FALSE(findWithTag("Enemy"));
}

TEST_F(LifecycleTest, ASearchByTypeAskedAgainSeesWhatChangedSince) {
    openObjects(R"([{"name": "Team", "children": [{"name": "A", "components": {"Probe": {}}},
                                                  {"name": "B", "components": {"Probe": {}}}]}])");
    const auto names = [] {
        std::vector<std::string> found;
        for (const Ref<Probe> probe : findAllComponents<Probe>())
            found.push_back(probe->object->name());
        return found;
    };
    // The changes build on one another, so each expected list describes the scene after all
    // changes up to that one. The team's probe is listed last although the team is the parent: it
    // was added last.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"B hidden", [] { at("Team/B")->setActive(false); }},
        {"B shown", [] { at("Team/B")->setActive(true); }},
        {"the team hidden", [] { at("Team")->setActive(false); }},
        {"the team shown", [] { at("Team")->setActive(true); }},
        {"a probe added to the team", [] { at("Team")->add<Probe>(); }},
        {"A's probe destroyed", [] { destroyNow(at("Team/A")->get<Probe>()); }},
        {"B destroyed", [] { destroyNow(at("Team/B")); }}};
    const std::vector<std::vector<std::string>> expected = {
        {"A"}, {"A", "B"}, {}, {"A", "B"}, {"A", "B", "Team"}, {"B", "Team"}, {"Team"}};
    // Asks once before any change, so that an answer remembered from here would show up as out of
    // date below.
    EXPECT_EQ(names(), std::vector<std::string>({"A", "B"}));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].second();
        EXPECT_EQ(names(), expected[i]) << changes[i].first;
        // The second question comes with nothing changed in between, so a remembered answer has to
        // be as good as a fresh one.
        EXPECT_EQ(names(), expected[i]) << changes[i].first << ", asked twice";
    }
}

TEST_F(LifecycleTest, ACloneRemapsWhatPointsInsideItAndCopiesSharedRecordsOnce) {
    openObjects(R"([{"name": "Outside"}, {"name": "A", "children": [{"name": "Inner", "components": {"Probe": {}}}],
        "components": {"Probe": {"target": "/Outside", "partner": "Inner", "parts": [{"target": "Inner"}],
                                 "onUsed": [["Inner", "take", "."]]}}}])");
    const auto original = at("A")->get<Probe>();
    // Now two fields lead to one record. The clone must make one copy that both of its fields
    // share, not two copies and not the original's record.
    original->current = original->parts[0];
    const auto copy = clone(at("A"))->get<Probe>();

    EXPECT_EQ(copy->target, at("Outside"));
    EXPECT_EQ(copy->partner->object, at("A(Clone)/Inner"));
    EXPECT_EQ(copy->current->target, at("A(Clone)/Inner"));
    EXPECT_TRUE(copy->current == copy->parts[0] && copy->current != original->current);
    Diary::take();
    // Both the receiver "Inner" and the argument "." were bound to objects inside the original.
    // The line names the clone, so the event's wiring was remapped as well.
    copy->onUsed();
    EXPECT_THAT(Diary::take(), ElementsAre("Inner object A(Clone)"));
}

TEST_F(LifecycleTest, MessagesPickTheOverloadAndMayReenter) {
    // A's probe is disabled, yet it answers all the messages below: being disabled stops
    // callbacks, not messages.
    const auto top = make(R"({"name": "A", "components": {"Probe": {"enabled": false}}, "children": [
        {"name": "B", "components": {"Probe": {}}}, {"name": "C", "components": {"Probe": {}}}]})");
    Diary::take();
    // The argument's type picks the overload, a number here and an object in the next call. The
    // ping takes no argument, so its 1.5 is dropped rather than making the call fail.
    top->send("take", 2);
    at("A/B")->sendUp("take", top);
    top->send("ping", 1.5f);
    EXPECT_THAT(Diary::take(), ElementsAre("A number 2", "B object A", "A object A", "A ping"));

    // Runs while the message is on its way down from A through B to C. C is destroyed before its
    // turn and must be passed over, and the nested message to A is delivered at once.
    at("A/B")->get<Probe>()->reactions["ping"] = [&] {
        destroyNow(at("A/C"));
        top->send("take", 1);
    };
    top->sendDown("ping");
    EXPECT_THAT(Diary::take(), ElementsAre("A ping", "B ping", "C disable", "C destroy", "A number 1"));

    // Neither overload of take accepts a text, so nobody receives it: send returns false, and the
    // required receiver turns that into a warning.
    EXPECT_FALSE(top->send("take", std::string("text"), Receiver::required));
    EXPECT_TRUE(warned("\"take\" has no receiver on \"A\""));
}

TEST_F(LifecycleTest, AReceiverThatRemovesItselfDoesNotCostTheNextOneItsMessage) {
    const auto object = make(R"({"name": "A", "components": {"Probe": {}, "Probe#2": {}}})");
    // The first probe leaves the component list during its own call, which moves the second into
    // its place. A loop that simply counted on would skip the second.
    object->get<Probe>()->reactions["ping"] = [&] { destroyNow(object->get<Probe>()); };
    Diary::take();
    object->send("ping");
    EXPECT_THAT(Diary::take(), ElementsAre("A ping", "A disable", "A destroy", "A ping"));
}

TEST_F(LifecycleTest, AMessageReachesWhatABaseAnswersButNotWhatItsReceiversAdd) {
    const auto object = make(R"({"name": "A", "components": {"BusyProbe": {}}})");
    // The probe added here misses the message being delivered and hears only the next one. The
    // reaction is spent by then, so the second send adds no third probe.
    object->get<Probe>()->reactions["ping"] = [&] { object->add<Probe>(); };
    Diary::take();
    EXPECT_TRUE(object->send("ping", {}, Receiver::required));
    EXPECT_THAT(Diary::take(), ElementsAre("A ping", "A create", "A enable"));
    object->send("ping");
    EXPECT_THAT(Diary::take(), ElementsAre("A ping", "A ping"));
}

TEST_F(LifecycleTest, CallsWiredInACircleAreAFaultAndLaterCallsWork) {
    // Each click raises two more, so a limit on depth alone would still leave a doubling number of
    // calls to run. The fault has to end the whole tree of calls, and the ping afterwards shows
    // that nothing stays blocked.
    const auto object = make(R"({"name": "A", "components": {"Probe": {},
        "Button": {"onClick": [[".", "click"], [".", "click"]]}}})");
    object->send("click");
    expectFault("lead in a circle");
    Diary::take();
    object->send("ping");
    EXPECT_THAT(Diary::take(), ElementsAre("A ping"));
}

TEST_F(LifecycleTest, AComponentThatRemovesItselfDoesNotCostTheNextItsNotification) {
    const auto object = make(R"({"components": {"BusyProbe": {}, "BusyProbe#2": {}, "BusyProbe#3": {}}})");
    const auto probes = object->components();
    List<Ref<Component>> notified;
    notifyComponents(object, Callback::onFrame, "a test", [&](Component& component) {
        notified.add(&component);
        if (notified.size() == 2) destroyNow(notified.last());
    });
    // One of the references is to a destroyed component by now. It still equals the reference
    // taken before the round, so the lists can be compared whole.
    EXPECT_EQ(notified, probes);
}

TEST_F(LifecycleTest, ListenersAreThoseThatHearTheCallbackAsTheComponentsStandAtEachCall) {
    const auto object = make(R"({"components": {"Probe": {}, "BusyProbe": {}, "BusyProbe#2": {}, "BusyProbe#3": {}}})");
    const auto probes = object->components();
    Listeners frameListeners{Callback::onFrame};
    List<Ref<Component>> notified;
    const auto notify = [&](auto&& alsoDo) {
        notified = {};
        frameListeners.notify(object, "a test", [&](Component& component) {
            notified.add(&component);
            alsoDo();
        });
    };
    notify([] {});
    // The plain probe does not hear onFrame, so the first component is left out.
    EXPECT_EQ(notified, List<Ref<Component>>({probes[1], probes[2], probes[3]}));

    // As many components as before, but one went and one came on the way: the newcomer is called in the same round.
    Ref<Component> added;
    notify([&] {
        // The component being called is already in the list, so the size is 1 in the first call
        // only and the swap happens once. The count of components is four before and after, so the
        // listeners cannot notice the change by counting.
        if (notified.size() > 1) return;
        destroyNow(probes[2]);
        added = object->add<BusyProbe>();
    });
    EXPECT_EQ(notified, List<Ref<Component>>({probes[1], probes[3], added}));
}

TEST_F(LifecycleTest, EventListsPassFixedOrGivenArgumentsAndSurviveChanges) {
    const auto probe = make(R"({"name": "A", "children": [{"name": "Lamp"}], "components": {"Probe": {
        "onAmount": [[".", "take"], [".", "take", 7], ["Lamp", "setActive", false], [".", "ping"]]}}})")
                           ->get<Probe>();
    // Clears the entries while the second of four is running. The lamp and the ping after it must
    // still have their turn in this round, and only the next call finds the list empty.
    probe->reactions["number 7"] = [&] { probe->onAmount.entries.clear(); };
    // The subscriber removes itself while it runs and then writes its line, so it must stay alive
    // until it returns. It is called after the entries, with the amount given.
    probe->onAmount.subscribe(probe, [&](float) {
        probe->onAmount.unsubscribe(probe);
        Diary::note("subscriber");
    });
    Diary::take();
    probe->onAmount(3);
    EXPECT_THAT(Diary::take(), ElementsAre("A number 3", "A number 7", "A ping", "subscriber"));
    EXPECT_FALSE(at("A/Lamp")->isActive());
    probe->onAmount(3);
    EXPECT_THAT(Diary::take(), IsEmpty());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndAScaleOfZeroGivesNoNaN) {
    openObjects(R"([{"name": "P", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 4]},
                    {"name": "Flat", "scale": 0}, {"name": "C", "position": [5, 0, 0], "scale": 3}])");
    const auto child = at("C");
    child->setParent(at("P"));
    EXPECT_TRUE(isNear(child->position(), {5, 0, 0}));
    EXPECT_TRUE(isNear(child->worldScale(), {3, 3, 3}));
    EXPECT_EQ(child->rotation(), Quat::identity);
    // An object cannot go below its own child, which would close the tree into a circle, and a
    // position that is not a number is refused.
    EXPECT_THROW(at("P")->setParent(child), Fault);
    EXPECT_THROW(child->setPosition({NAN, 0, 0}), Fault);

    // Turning a world position into a local one divides by the parent's scale, here zero on every
    // axis. The result must stay finite.
    child->setParent(at("Flat"));
    child->setPosition({1, 1, 1});
    EXPECT_TRUE(child->position().isFinite() && child->localScale().isFinite());
}

TEST_F(LifecycleTest, AMoveReachesEveryDescendantWhicheverOfThemWereReadSinceTheLast) {
    // R holds A, which holds B (holding C) and D. Each case reads some of them between two moves of R.
    const std::map<std::string, Vec3> offsets = {
        {"R", {}}, {"R/A", {1, 0, 0}}, {"R/A/B", {1, 1, 0}}, {"R/A/B/C", {1, 1, 1}}, {"R/A/D", {1, 2, 0}}};
    const std::vector<std::vector<std::string>> cases = {
        {}, {"R"}, {"R/A"}, {"R/A/B/C"}, {"R/A/D"}, {"R/A/B", "R/A/D"}, {"R/A/B/C", "R"}};
    for (const std::vector<std::string>& read : cases) {
        const auto root = make(R"({"name": "R", "children": [{"name": "A", "position": [1, 0, 0], "children": [
                                      {"name": "B", "position": [0, 1, 0], "children": [
                                          {"name": "C", "position": [0, 0, 1]}]},
                                      {"name": "D", "position": [0, 2, 0]}]}]})");
        // Reads every position once, so all of them are worked out before the first move. The
        // reads between the two moves then bring only some up to date, and the second move must
        // reach those and the others alike.
        for (const auto& [path, offset] : offsets)
            at(path)->position();
        root->setPosition({10, 0, 0});
        for (const std::string& path : read)
            at(path)->position();
        root->setPosition({20, 0, 0});
        for (const auto& [path, offset] : offsets)
            EXPECT_TRUE(isNear(at(path)->position(), Vec3{20, 0, 0} + offset)) << path << " after reading "
                                                                               << read.size() << " of them";
        destroyNow(root);
    }

    // Read, and then moved among its siblings by a change to them, or put under an object whose children were all told
    // of the last move.
    const std::map<std::string, std::function<void()>> changes = {
        {"the first goes", [] { destroyNow(at("R/B")); }},
        {"it goes first", [] { at("R/D")->setSiblingIndex(0); }},
        {"it moves in", [] { at("R/D")->setParentLocal(at("R/B")); }}};
    for (const auto& [change, makeIt] : changes) {
        const auto root = make(R"({"name": "R", "children": [{"name": "B"}, {"name": "C"}, {"name": "D"}]})");
        const auto last = at("R/D");
        for (const Ref<SceneObject> child : root->children())
            child->position();
        root->setPosition({1, 0, 0});
        last->position();
        // D was read since the last move while its siblings were not. Each change then gives it
        // another place: from index 2 to 1, from 2 to 0, or under B. The next move must still
        // reach it there. Its local pose is zero throughout, so it ends where R is.
        makeIt();
        root->setPosition({2, 0, 0});
        EXPECT_TRUE(isNear(last->position(), {2, 0, 0})) << change;
        destroyNow(root);
    }

    // Among more children than the parent keeps track of one by one, also when none of those that it does was read.
    for (const std::vector<std::string>& reads : {std::vector<std::string>{"3", "35"}, {"35"}}) {
        const auto crowded = createObject("Crowded");
        for (int i = 0; i < 40; ++i)
            createObject(std::to_string(i), crowded)->position();
        crowded->setPosition({1, 0, 0});
        // Child 3 is among those the parent tracks singly and child 35 is not. Reading 35 alone
        // leaves no tracked child read, and the second move must reach it all the same.
        for (const std::string& read : reads)
            at("Crowded/" + read)->position();
        crowded->setPosition({2, 0, 0});
        for (const std::string& read : reads)
            EXPECT_TRUE(isNear(at("Crowded/" + read)->position(), {2, 0, 0})) << read << " of " << reads.size();
        destroyNow(crowded);
    }
}

TEST_F(LifecycleTest, AMoveIsToldToTheComponentsThatHearItAlsoWhenTheyComeAndGoInPlay) {
    const auto mover = make(R"({"name": "A", "components": {"Probe": {}, "MoveProbe": {}},
                                "children": [{"name": "B", "components": {"MoveProbe": {}}}]})");
    const auto moveOnce = [&] {
        Diary::take();
        // Reads B first, so that its pose is up to date when A moves. In the diary the child is
        // told before its parent.
        at("A/B")->position();
        mover->moveBy(Vec3::right);
        return Diary::take();
    };
    EXPECT_THAT(moveOnce(), ElementsAre("B moved", "A moved"));
    const Ref<MoveProbe> second = mover->add<MoveProbe>();
    EXPECT_THAT(moveOnce(), ElementsAre("B moved", "A moved", "A moved"));
    // Takes away the first of A's two move probes, so the one added in play is left to hear the
    // move alone.
    destroyNow(mover->get<MoveProbe>());
    destroyNow(at("A/B")->get<MoveProbe>());
    EXPECT_THAT(moveOnce(), ElementsAre("A moved"));
    EXPECT_EQ(mover->get<MoveProbe>(), second);
}

TEST_F(LifecycleTest, APoseWrittenAsItStandsIsNoMoveAndAnyOtherIs) {
    const Vec3 place = {1, 2, 3};
    const Quat turned = Quat::euler(0, 30, 0);
    // The last is the same turn in other numbers, which must read back as written.
    const std::vector<std::tuple<std::string, Vec3, Quat, bool>> writes = {
        {"the same", place, turned, false},
        {"the same, turned by nothing", place, turned * Quat::euler(0, 0, 0), false},
        {"moved a little", place + Vec3{0, 0, 1e-4f}, turned, true},
        {"turned a little", place, turned * Quat::euler(0, 0.01f, 0), true},
        {"the same turn, negated", place, Quat{-turned.x, -turned.y, -turned.z, -turned.w}, true}};
    for (const auto& [what, position, rotation, moves] : writes) {
        const auto mover = make(R"({"name": "A", "components": {"MoveProbe": {}},
                                    "children": [{"name": "B", "position": [0, 0, 1]}]})");
        mover->setLocalPose(place, turned);
        // Reads the child before the second write, so that its position is already worked out. If
        // a real move failed to reach it, the last check would find the old place.
        EXPECT_TRUE(isNear(at("A/B")->position(), place + turned * Vec3{0, 0, 1}));
        Diary::take();
        mover->setLocalPose(position, rotation);
        // A move is told once, and a pose equal to the present one not at all. The negated turn
        // points the same way, but its numbers differ, so it counts as a move.
        EXPECT_EQ(Diary::take().size(), moves ? 1u : 0u) << what;
        EXPECT_EQ(mover->localRotation().w, rotation.w) << what;
        EXPECT_TRUE(isNear(at("A/B")->position(), position + rotation * Vec3{0, 0, 1})) << what;
        destroyNow(mover);
    }
}

TEST_F(LifecycleTest, WhatMovesInStepsIsDrawnAtAnEvenPaceWithItsFollower) {
    const auto mover = make(R"({"name": "A", "components": {"BusyProbe": {}}})");
    const auto rig = createObject("Rig");
    rig->setSmoothingLeader(mover);
    for (int frame = 1; frame < 20; ++frame) {
        // Set anew for each frame, as one step uses it up. Inside a step the frame time is the
        // step's, so the mover advances at one unit per second.
        mover->get<Probe>()->reactions["step"] = [&] { mover->moveBy(Vec3::right * Clock::frameTime()); };
        step();
        const Vec3 truePosition = mover->position();
        rig->setPosition(truePosition);
        // Positions read as drawn while this object lives, which is until the end of the if
        // statement; the check after it sees the true one again. Drawing runs one step behind: in
        // frame 2 the true x is 0.02 and the drawn one is 2/60 - 0.02, about 0.013. Frame 1 is
        // left out because no step has run yet.
        if (const DrawnPoses drawn; frame > 1) {
            EXPECT_NEAR(mover->position().x, frame / 60.0 - Clock::stepTime(), 1e-4);
            EXPECT_EQ(rig->position(), mover->position());
        }
        EXPECT_EQ(mover->position(), truePosition);
    }
}

TEST_F(LifecycleTest, AFollowerIsDrawnWithTheLeaderLastNamedAndWithNoneOnceItIsTakenAway) {
    const auto first = make(R"({"name": "A", "components": {"BusyProbe": {}}})");
    const auto second = make(R"({"name": "B", "components": {"BusyProbe": {}}})");
    const auto rig = createObject("Rig");
    rig->setSmoothingLeader(first);
    rig->setSmoothingLeader(second);
    step(2);
    second->get<Probe>()->reactions["step"] = [&] { second->moveBy(Vec3::right); };
    step();
    const Vec3 secondsTruePosition = second->position();
    rig->setPosition(secondsTruePosition);
    {
        const DrawnPoses drawn;
        // The jump of one unit came with the step at 0.04 s, and the frame at 0.05 s draws the
        // state of 0.03 s, so the second is drawn about halfway. A rig tied to the first would
        // stay at its true place.
        ASSERT_LT(second->position().x, secondsTruePosition.x - 0.1f);
        EXPECT_EQ(rig->position(), second->position()) << "with the second, not the first, which stood still";
    }
    // Without a leader the rig is drawn exactly where it was put, although the second has just
    // moved again and is itself still smoothed.
    rig->setSmoothingLeader(nullptr);
    second->get<Probe>()->reactions["step"] = [&] { second->moveBy(Vec3::right); };
    step();
    rig->setPosition(second->position());
    const Vec3 truePosition = rig->position();
    const DrawnPoses drawn;
    EXPECT_EQ(rig->position(), truePosition);
}

TEST_F(LifecycleTest, ACarriedFollowerIsDrawnWithItsLeaderAndACutIsNotSmoothed) {
    const auto lift = make(R"({"name": "A", "components": {"BusyProbe": {}}})");
    const auto rider = createObject("Rider", lift), rig = createObject("Rig", lift);
    // The rig is tied to the rider and also carried by the same lift. Its drawn pose must lag by
    // the lift's motion once, not once as a child and again as a follower.
    rig->setSmoothingLeader(rider);
    step(2);
    lift->get<Probe>()->reactions["step"] = [&] { lift->moveBy(Vec3::up); };
    step();
    const Vec3 truePosition = lift->position();
    {
        const DrawnPoses drawn;
        EXPECT_LT(rider->position().y, truePosition.y - 0.1f);
        EXPECT_TRUE(isNear(rig->position(), rider->position()));
    }
    // The cut names only the lift, but what it carries must also be drawn at its true place at
    // once, without gliding there from the pose before the step.
    appWide<PoseSmoothing>().cut(lift);
    const DrawnPoses drawn;
    EXPECT_TRUE(isNear(rig->position(), truePosition));
}

} // namespace
} // namespace platform
