/*
 * Runs the start, step and frame callbacks of live components in a settled order. Components that
 * become live wait in a joining list, and those that leave only raise a flag. The next run first
 * makes the pending starts, then brings its members up to date, and then calls them through a flat
 * array.
 */
#include "platform/scene/callback_queues.h"

namespace platform {
namespace {

// Empty references go first, because the sort reads through each one. Equal orders fall back on
// the id, which keeps the turn the same from run to run.
void sortByTurn(std::vector<Ref<Component>>& components) {
    std::erase(components, nullptr);
    std::ranges::sort(components, {}, [](Ref<Component> one) { return std::pair(one->listing().order, one->id()); });
}

bool isLive(Ref<Component> member) { return member && member->isLive(); }

} // namespace

void CallbackQueues::enlist(Component& component) {
    if (!component.started) unstarted.push_back(&component);
    for (Queue* queue : {&steps, &frames, &lateFrames}) {
        // The bit stays set until the queue drops the component, so one that is disabled and
        // enabled again between runs is not queued twice. With onFrame as bit 0 and onStep as bit
        // 1, a component in both queues holds 1 | 2 = 3.
        if (!component.wants(queue->callback) || component.queuedFor & queue->bit()) continue;
        component.queuedFor |= queue->bit();
        queue->joining.push_back(&component);
    }
}

void CallbackQueues::noteLeaving(const Component& component) {
    for (Queue* queue : {&steps, &frames, &lateFrames})
        queue->someoneLeft |= bool(component.queuedFor & queue->bit());
}

void CallbackQueues::runStarts() {
    while (!unstarted.empty()) {
        // Taken out whole, since an onStart may enlist more components; those form the next batch
        // of the loop.
        auto batch = std::exchange(unstarted, {});
        sortByTurn(batch);
        for (Ref<Component> entry : batch) {
            Component* component = entry.get();
            // The exchange comes last, so a component that is not live stays unstarted and is
            // listed again when it next becomes live. It also skips a second entry for the same
            // component.
            if (!component || !component->live || std::exchange(component->started, true)) continue;
            guarded(component, "onStart", [&] { component->onStart(); });
        }
    }
}

void CallbackQueues::updateMembers(Queue& queue) {
    if (queue.joining.empty() && !queue.someoneLeft) return;
    if (!queue.joining.empty()) {
        queue.members.insert(queue.members.end(), queue.joining.begin(), queue.joining.end());
        queue.joining.clear();
        sortByTurn(queue.members);
    }
    if (std::exchange(queue.someoneLeft, false)) {
        std::erase_if(queue.members, [&](Ref<Component> member) {
            // Clearing the bit lets a later enlist add the component again.
            if (member && !member->live) member->queuedFor &= ~queue.bit();
            return !isLive(member);
        });
    }
    queue.callees.clear();
    for (Ref<Component> member : queue.members)
        queue.callees.push_back({member.get(), member->listing().*queue.ownCall});
}

void CallbackQueues::run(Queue& queue) {
    // Starts come before the update, so components that an onStart makes live still join this run.
    runStarts();
    updateMembers(queue);
    // By index: the members do not change during the run, since those that join wait for the next.
    for (std::size_t i = 0; i < queue.callees.size(); ++i) {
        const Callee callee = queue.callees[i];
        if (queue.someoneLeft && !isLive(queue.members[i])) continue;
        guarded(callee.component, queue.name, [&] {
            if (callee.own)
                callee.own(*callee.component);
            else
                (callee.component->*queue.call)();
        });
    }
}

} // namespace platform
