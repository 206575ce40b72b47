/*
 * Passes a component's requests on to the app-wide lifecycle and scheduler. Delayed calls become
 * records that carry their owner, a due time in scaled time, an interval, and either a method or a
 * function; looking up and cancelling compare the owner and the method.
 */
#include "platform/scene/component.h"

#include "platform/data/listing.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/timeline.h"

namespace platform {

COMPONENT(Component, PROPERTIES(enabled), CODE_ONLY(object), METHODS(setEnabled), listing.baseSlot = nullptr);

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    appWide<Lifecycle>().settle(*this);
}

SequenceHandle Component::startSequence(Sequence sequence) {
    SequenceHandle handle;
    restart(handle, std::move(sequence));
    return handle;
}

void Component::restart(SequenceHandle& handle, Sequence sequence) {
    handle.stop();
    appWide<Scheduler>().start(*this, std::move(sequence), handle);
}

void Component::stopAllSequences() { appWide<Scheduler>().stopAll(*this); }

void Component::callAfter(float delay, std::function<void()> call) {
    // With no method on record, such a call cannot be found or cancelled by method; only
    // cancelAllCalls drops it.
    appWide<Scheduler>().calls.push_back({this, appWide<Timeline>().now() + delay, 0, nullptr, std::move(call)});
}

void Component::scheduleCall(float delay, float interval, Action action) {
    appWide<Scheduler>().calls.push_back({this, appWide<Timeline>().now() + delay, interval, action, nullptr});
}

bool Component::hasCall(Action action) const {
    return std::ranges::any_of(appWide<Scheduler>().calls,
                               [&](const auto& call) { return call.owner.get() == this && call.method == action; });
}

void Component::dropCalls(Action action) {
    // A null action matches every call of this component. Records lose their owner but stay in the
    // list, so cancelling from inside a call shifts no entries.
    for (auto& call : appWide<Scheduler>().calls)
        if (call.owner.get() == this && (!action || call.method == action)) call.owner = nullptr;
}

} // namespace platform
