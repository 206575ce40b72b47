/*
 * Starts coroutines, keeps them in starting order and resumes each when what it waits for has
 * come. A coroutine runs to its next wait, which waitFor records in its run, and the resume passes
 * compare that record with the Timeline. Stopping only marks a run as ended; its frame is
 * destroyed after a later pass has erased the run. Delayed calls come after the sequences of the
 * same frame pass.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/timeline.h"

namespace platform {
namespace {

/// Keeps a wait of 1 s at 60 frames from lasting 61 through rounding.
constexpr double timeSlack = 1e-6;

// A wait made in this frame is not due in it, even at length 0. With a wakeTime of 1.0 and a clock
// at 0.9999995, the slack makes the wait due now instead of a frame later.
bool isDueInFrame(const SequenceRun& run) {
    const auto& time = appWide<Timeline>();
    if (run.waitingSinceFrame == time.frame) return false;
    switch (run.waitsFor) {
    case Wait::For::frame: return true;
    case Wait::For::scaledTime: return time.scaled + timeSlack >= run.wakeTime;
    case Wait::For::realTime: return time.real + timeSlack >= run.wakeTime;
    default: return false;
    }
}

} // namespace

SequenceRun::~SequenceRun() {
    if (outermost) outermost.destroy();
}

void SequenceRun::waitFor(Wait wait, Sequence::Frame frame) {
    const auto& time = appWide<Timeline>();
    waiting = frame;
    waitsFor = wait.what;
    // Inside a physics step now() is the step's own time: a wait of 0.5 s made at stepped 2.00 and
    // scaled 2.01 ends at 2.50.
    wakeTime = (wait.what == Wait::For::realTime ? time.real : time.now()) + wait.length;
    waitingSinceFrame = time.frame;
}

void Scheduler::start(Component& owner, Sequence sequence, SequenceHandle& handle) {
    if (owner.isDestroyed() || !owner.object->isActive() || !owner.object->isInScene()) return;
    const auto run = std::make_shared<SequenceRun>();
    run->owner = &owner;
    run->outermost = run->waiting = std::exchange(sequence.frame, nullptr);
    run->outermost.promise().run = run.get();
    runs.push_back(run);
    ++owner.sequenceCount;
    handle.run = run;
    resume(*run);
}

void Scheduler::stop(SequenceRun& run) {
    if (std::exchange(run.ended, true)) return;
    if (run.owner) --run.owner->sequenceCount;
}

void Scheduler::stopAll(Component& owner) {
    for (std::size_t i = 0; i < runs.size() && owner.sequenceCount > 0; ++i)
        if (runs[i]->owner.get() == &owner) stop(*runs[i]);
}

void Scheduler::resume(SequenceRun& run) {
    const Component* owner = run.owner.get();
    run.waiting.resume();
    if (!run.outermost.done()) return;
    stop(run);
    if (const auto error = run.outermost.promise().error)
        guarded(owner, "a sequence", [&] { std::rethrow_exception(error); });
}

void Scheduler::resumeWhere(bool (*isDue)(const SequenceRun&)) {
    // By index and up to the count at the start, since a resumed sequence may start others: that
    // can move the vector's storage, and the new ones have already run to their first wait.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (!runs[i]->ended && isDue(*runs[i])) resume(*runs[i]);
    // No sequence is executing here, so this is where the frames of ended ones can go.
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void Scheduler::resumeAfterStep() {
    resumeWhere([](const SequenceRun& run) { return run.waitsFor == Wait::For::step; });
}

void Scheduler::resumeInFrame() {
    resumeWhere(isDueInFrame);
    makeDueCalls();
}

void Scheduler::resumeAtEndOfFrame() {
    resumeWhere([](const SequenceRun& run) { return run.waitsFor == Wait::For::endOfFrame; });
}

void Scheduler::makeDueCalls() {
    const double now = appWide<Timeline>().scaled;
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || calls[i].dueTime > now + timeSlack) continue;
        // A copy, since the call may add to `calls`. The next time counts from the due time: due
        // at 1.0, made at 1.2 with an interval of 0.5, it is next due at 1.5.
        const DelayedCall call = calls[i];
        calls[i].dueTime += call.interval;
        if (call.interval <= 0) calls[i].owner = nullptr;
        Component* owner = call.owner.get();
        guarded(owner, "a delayed call", [&] { call.method ? (owner->*call.method)() : call.function(); });
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

} // namespace platform
