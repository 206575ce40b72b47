#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {

/// A started sequence.
struct SequenceRun {
    Ref<Component> owner;
    Sequence::Frame outermost; ///< Owned.
    Sequence::Frame waiting;
    Wait::For waitsFor = Wait::For::frame;
    double wakeTime = 0;
    int waitingSinceFrame = 0;
    bool ended = false;

    ~SequenceRun();
    void waitFor(Wait wait, Sequence::Frame frame);
};

/// Runs the sequences and delayed calls of all components, each kind in the order of starting.
class Scheduler {
public:
    void start(Component& owner, Sequence sequence, SequenceHandle& handle);
    void stop(SequenceRun& run);
    void stopAll(Component& owner);

    void resumeAfterStep();
    /// Sequences that wait for a frame or a time, then delayed calls.
    void resumeInFrame();
    void resumeAtEndOfFrame();

    struct DelayedCall {
        Ref<Component> owner; ///< Emptied to cancel it.
        double dueTime;
        float interval; ///< 0 for a single call.
        Component::Action method;
        std::function<void()> function;
    };
    std::vector<DelayedCall> calls;

private:
    void resume(SequenceRun& run);
    void resumeWhere(bool (*isDue)(const SequenceRun& run));
    void makeDueCalls();

    std::vector<std::shared_ptr<SequenceRun>> runs;
};

} // namespace platform
