/*
 * Adds a counting component to a host object and wires its method to an event list by name.
 */
#include "call_counter.h"

namespace game {

COMPONENT(callCounter, METHODS(count), CODE_ONLY(calls));

Ref<callCounter> countCalls(Ref<SceneObject> host, EventListBase& list) {
    const auto counter = host->add<callCounter>();
    list.wire(counter, "count");
    return counter;
}

} // namespace game
