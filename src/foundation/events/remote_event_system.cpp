/*
 * Looks up entries by name and raises the event list that fits the kind of argument. The public
 * methods differ just in the switch and the event member they pass to `raise`, which does the
 * search for all of them.
 */
#include "foundation/events/remote_event_system.h"

namespace game {

COMPONENT(remoteEventSystem, FIELDS(eventInfoList), METHODS(callRemoveEvent));
RECORD(remoteEventSystem::eventInfo, FIELDS(Name, useRegularEvent, eventToActive, useAmountOnEvent, eventToActiveAmount,
                                            useBoolOnEvent, eventToActiveBool, useSceneObjectOnEvent,
                                            eventToActiveSceneObject, useTransformOnEvent, eventToActiveTransform));

// Member pointers let one loop serve each kind: `used` selects the switch and `event` the list
// guarded by it. The two must belong together, or an entry would answer for the wrong kind.
template <class... Arg>
void remoteEventSystem::raise(const std::string& eventName, bool eventInfo::*used, Event<Arg...> eventInfo::*event,
                              Arg... argument) {
    // The search does not stop at the first match. If two entries are named "Open" and one has
    // `useBoolOnEvent` off, a bool call raises the other alone; an unknown name does nothing.
    for (const eventInfo& entry : eventInfoList)
        if (entry.Name == eventName && entry.*used) (entry.*event)(argument...);
}

void remoteEventSystem::callRemoveEvent(std::string eventName) {
    raise(eventName, &eventInfo::useRegularEvent, &eventInfo::eventToActive);
}

void remoteEventSystem::callRemoveEventWithAmount(std::string eventName, float amount) {
    raise(eventName, &eventInfo::useAmountOnEvent, &eventInfo::eventToActiveAmount, amount);
}

void remoteEventSystem::callRemoveEventWithBool(std::string eventName, bool state) {
    raise(eventName, &eventInfo::useBoolOnEvent, &eventInfo::eventToActiveBool, state);
}

void remoteEventSystem::callRemoveEventWithSceneObject(std::string eventName, Ref<SceneObject> objectToSend) {
    raise(eventName, &eventInfo::useSceneObjectOnEvent, &eventInfo::eventToActiveSceneObject, objectToSend);
}

void remoteEventSystem::callRemoveEventWithTransform(std::string eventName, Ref<Transform> transformToSend) {
    raise(eventName, &eventInfo::useTransformOnEvent, &eventInfo::eventToActiveTransform, transformToSend);
}

} // namespace game
