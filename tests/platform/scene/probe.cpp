/*
 * Registers the probe components and defines how one records an event and reacts to it.
 */
#include "platform/scene/probe.h"

namespace platform {

COMPONENT(Probe, FIELDS(target, partner, parts, current, onUsed, onAmount), METHODS(ping, note), OVERLOAD(take, float),
          OVERLOAD(take, Ref<SceneObject>));
COMPONENT(BusyProbe, BASE(Probe));
COMPONENT(EarlyProbe, BASE(Probe), ORDER(-1));
COMPONENT(MoveProbe, BASE(Probe));
RECORD(Probe::Part, FIELDS(target, count));

void Probe::note(const std::string& event) {
    Diary::note(object->name() + " " + event);
    // The reaction leaves the map before it runs, so it fires once and may set another for the
    // same event.
    if (const auto reaction = reactions.extract(event)) reaction.mapped()();
}

} // namespace platform
