/*
 * Tests sequences, which are coroutines run by a component: how many frames their waits take, how
 * easing ends, and what restarting, hiding, destroying or a fault does to a running one. The
 * sequences write to the diary as they go, while the tests step the clock and compare the lines in
 * order.
 */
#include "platform/scene/probe.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SequenceTest : public GameTest {
protected:
    // The members are initialised before this body runs, so whatever the owner noted while being
    // created is dropped too. Its "A start" comes with a later step.
    SequenceTest() { Diary::take(); }

    // The name is taken by value because the coroutine outlives the call: a reference to a
    // caller's temporary would dangle after the wait.
    static Sequence noteAround(std::string name, Wait wait) {
        Diary::note(name + " begins");
        co_await wait;
        Diary::note(name + " ends");
    }

    // Gives the frames from start to end, or -1 if the sequence is still running when stepUntil
    // gives up.
    int framesTaken(Sequence sequence) {
        const int first = Clock::frame();
        const SequenceHandle run = owner->startSequence(std::move(sequence));
        return stepUntil([&] { return !run.isRunning(); }, 2) ? Clock::frame() - first : -1;
    }

    Ref<Probe> owner = createObject("A")->add<Probe>();
    SequenceHandle handle;
};

TEST_F(SequenceTest, WaitsLastAsLongAsTheySay) {
    struct Case {
        Wait wait;
        float timeScale;
        int frames;
    };
    // At 60 frames a second, half a second at half speed takes 60 frames. At scale 0 the scaled
    // wait and the wait for a step don't end, while real time and frames still pass.
    for (const Case& c :
         {Case{seconds(0), 1, 1}, Case{seconds(1), 1, 60}, Case{seconds(0.5f), 0.5f, 60}, Case{seconds(0.1f), 0, -1},
          Case{realSeconds(1), 0, 60}, Case{nextFrame(), 0, 1}, Case{endOfFrame(), 0, 1}, Case{nextStep(), 0, -1}}) {
        Clock::setScale(c.timeScale);
        EXPECT_EQ(framesTaken(noteAround("it", c.wait)), c.frames);
    }
}

TEST_F(SequenceTest, EasingEndsExactlyOnOneEvenWithNoTimeGiven) {
    step();
    for (float length : {0.31f, 0.0f}) {
        float last = 0;
        // 0.31 seconds are 18.6 frames, so the end falls on the 19th; no length still takes one
        // frame.
        EXPECT_EQ(framesTaken(easeOver(length, [&](float t) { last = t; })), length > 0 ? 19 : 1);
        EXPECT_EQ(last, 1);
    }
}

TEST_F(SequenceTest, OneThatReplacesItselfRunsOnToItsNextWait) {
    // A coroutine reaches its captures through the lambda object, so the lambda is a named local
    // that outlives the run.
    const auto replacing = [&]() -> Sequence {
        // This runs the second sequence up to its first wait at once. The one now executing is
        // stopped, but goes on to its own next wait and isn't resumed from there.
        owner->restart(handle, noteAround("second", nextFrame()));
        Diary::note("first goes on");
        co_await nextFrame();
        Diary::note("first resumed");
    };
    owner->restart(handle, replacing());
    EXPECT_THAT(Diary::take(), ElementsAre("second begins", "first goes on"));
    step(2);
    EXPECT_THAT(Diary::take(), ElementsAre("A start", "second ends"));
    handle.stop();
}

TEST_F(SequenceTest, HidingEndsSequencesButNotDelayedCallsAndDisablingNeither) {
    owner->setEnabled(false);
    EXPECT_EQ(framesTaken(noteAround("disabled", nextFrame())), 1);
    owner->startSequence(noteAround("hidden", nextFrame()));
    // Scheduling the same method twice keeps both calls, hence the two pings expected below.
    owner->callAfter(0.1f, &Probe::ping);
    owner->callAfter(0.1f, &Probe::ping);
    owner->object->setActive(false);
    Diary::take();

    // A sequence started on a hidden object doesn't even begin, so "refused begins" is missing
    // from the diary.
    owner->startSequence(noteAround("refused", nextFrame()));
    step(10);
    owner->object->setActive(true);
    step();
    EXPECT_THAT(Diary::take(), ElementsAre("A ping", "A ping"));

    owner->callRepeatedly(0, 0.1f, &Probe::ping);
    // 15 steps are a quarter of a second, which holds the calls at 0, 0.1 and 0.2 seconds.
    step(15);
    EXPECT_EQ(Diary::take().size(), 3u);
    owner->cancelCalls(&Probe::ping);
    step(15);
    EXPECT_THAT(Diary::take(), IsEmpty());
}

TEST_F(SequenceTest, AFaultInANestedOneEndsTheWholeAndDestroyingTheOwnerIsSafe) {
    const auto inner = [&]() -> Sequence {
        co_await nextFrame();
        // The owner goes while its own sequence is executing, yet the code runs on to the fault in
        // the next line. That fault ends the outer sequence as well, before "unreached".
        destroyNow(owner->object);
        List<int>{1}[3] = 0;
    };
    const auto outer = [&]() -> Sequence {
        co_await owner->startSequence(noteAround("apart", seconds(0.1f)));
        co_await inner();
        Diary::note("unreached");
    };
    owner->startSequence(outer());
    step(20);
    EXPECT_THAT(Diary::take(), ElementsAre("apart begins", "A start", "apart ends", "A disable", "A destroy"));
    expectFault("index 3 is outside a list of 1");
}

} // namespace
} // namespace platform
