#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {

/// Who gets start, step and frame callbacks, and in which order. Only live components cost anything.
class CallbackQueues {
public:
    /// For a component that has just become live.
    void enlist(Component& component);
    /// For a component that is no longer live: the queues that hold it drop it before they next run.
    void noteLeaving(const Component& component);

    /// Each of these first starts whoever has not started.
    void runSteps() { run(steps); }
    void runFrames() { run(frames); }
    void runLateFrames() { run(lateFrames); }
    void runStarts();

private:
    struct Callee {
        Component* component;
        /// Its type's own callback, or null for the virtual one.
        void (*own)(Entity& component);
    };
    struct Queue {
        Callback callback;
        const char* name;
        void (Component::*call)();
        void (*Listing::*ownCall)(Entity& component);
        std::vector<Ref<Component>> members;
        /// The members' addresses and callbacks, in the same order. While none of them has left, every member is
        /// live, and a run calls each without looking at it first, which would read its slot and its line before the
        /// call reads them.
        std::vector<Callee> callees;
        std::vector<Ref<Component>> joining;
        /// Some member is no longer live, or destroyed: until the queue is next brought up to date, each is looked at.
        bool someoneLeft = false;

        unsigned bit() const { return 1u << static_cast<int>(callback); }
    };

    void run(Queue& queue);
    static void updateMembers(Queue& queue);

    std::vector<Ref<Component>> unstarted;
    Queue steps{Callback::onStep, "onStep", &Component::onStep, &Listing::ownStep};
    Queue frames{Callback::onFrame, "onFrame", &Component::onFrame, &Listing::ownFrame};
    Queue lateFrames{Callback::onLateFrame, "onLateFrame", &Component::onLateFrame, &Listing::ownLateFrame};
};

} // namespace platform
