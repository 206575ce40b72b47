/*
 * Forwards one call to the `remoteEventSystem` of a target object, choosing the method by the
 * argument switches. `callRemoteEvent` stores the target before it raises the event, so a later
 * `callEvent` reuses it.
 */
#include "foundation/events/remote_event_activator.h"

#include "foundation/events/remote_event_system.h"

namespace game {

COMPONENT(remoteEventActivator,
          FIELDS(remoteEventToCall, useAmount, amountValue, useBool, boolValue, useSceneObject, sceneObjectToUse,
                 useTransform, transformToUse),
          STATE(currentObjectToCall), METHODS(callRemoteEvent, setObjectToCall, callEvent));

void remoteEventActivator::callRemoteEvent(Ref<SceneObject> objectToCall) {
    setObjectToCall(objectToCall);
    callEvent();
}

// The switches are tested in a fixed order: amount, bool, scene object, transform. With both
// `useAmount` and `useBool` on, just the amount is sent; with none on, the plain event is raised.
void remoteEventActivator::callEvent() {
    const auto events = currentObjectToCall ? currentObjectToCall->get<remoteEventSystem>() : nullptr;
    // A missing target, or one without a `remoteEventSystem`, ends the call silently.
    if (!events) return;

    if (useAmount)
        events->callRemoveEventWithAmount(remoteEventToCall, amountValue);
    else if (useBool)
        events->callRemoveEventWithBool(remoteEventToCall, boolValue);
    else if (useSceneObject)
        events->callRemoveEventWithSceneObject(remoteEventToCall, sceneObjectToUse);
    else if (useTransform)
        events->callRemoveEventWithTransform(remoteEventToCall, transformToUse);
    else
        events->callRemoveEvent(remoteEventToCall);
}

} // namespace game
