/*
 * Wires listed methods to an event and calls them in order when it is raised. The overload is
 * chosen once, at wiring; each raise then passes either the entry's fixed argument or the
 * caller's.
 */
#include "platform/scene/events.h"

#include "platform/data/values.h"

namespace platform {

void EventListBase::wire(RefBase target, std::string_view name, MessageArgument fixedArgument) {
    if (!target) throwFault("an event was wired to an empty reference");
    const Listing& listing = listingOfEntity(*target.entity());
    const auto overloads = listing.findMethods(name);
    const Method* method = listing.findMethod(name, fixedArgument);
    // Without a fixed argument to match, the first overload listed will do.
    if (!method && !fixedArgument.type && !overloads.empty()) method = overloads.front();
    if (!method) throwFault(fmt::format("{} lists no fitting method \"{}\"", listing.name, name));

    const bool passesFixed = method->parameter && fixedArgument.type;
    // A null box tells raise to pass the caller's argument instead.
    entries.add({target, method, passesFixed ? boxArgument(*method->parameter, fixedArgument) : nullptr});
}

void EventListBase::raise(Argument argument) const {
    // Walks a copy, since a called method may change or destroy the list.
    for (const EventEntry& entry : List<EventEntry>(entries)) {
        Entity* target = entry.target.entity();
        if (!target) continue;
        const Method& method = *entry.method;
        const Argument passed = entry.fixedArgument ? Argument{method.parameter, entry.fixedArgument.get()} : argument;
        // The cast gives null for a target that is no component, which fault reports accept.
        guarded(dynamic_cast<Component*>(target), method.name, [&] { callMethod(*target, method, passed); });
    }
}

} // namespace platform
