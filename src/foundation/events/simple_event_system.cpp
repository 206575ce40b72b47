/*
 * Flips `activated` first and then raises the list for the new state, so a use while off raises
 * `eventToCallOnActivate`.
 */
#include "foundation/events/simple_event_system.h"

namespace game {

COMPONENT(simpleEventSystem, FIELDS(eventToCallOnActivate, eventToCallOnDisable), STATE(activated),
          METHODS(activateDevice));

void simpleEventSystem::activateDevice() {
    activated = !activated;
    (activated ? eventToCallOnActivate : eventToCallOnDisable)();
}

} // namespace game
