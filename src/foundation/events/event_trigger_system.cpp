/*
 * Turns contacts, direct calls and the scene start into calls on other objects. A contact must
 * pass the layer mask, the trigger type and then an object, tag or unconditional test before it
 * reaches `activateEvent`. That method picks one list of elements and hands each to `callElement`,
 * either at once or as a timed sequence kept in `eventRoutine`. `eventTriggered` locks the box
 * after its first firing unless `callFunctionEveryTimeTriggered` is set. `objectDetected`,
 * `isEnter` and `isExit` carry details of the contact into the choice of list and the delivery.
 */
#include "foundation/events/event_trigger_system.h"

#include "platform/physics/collider.h"

namespace game {

COMPONENT(eventTriggerSystem,
          FIELDS(eventList, enterEventList, exitEventList, useSameFunctionInList, sameFunctionList, useSameObjectToCall,
                 callThisObject, sameObjectToCall, dontUseDelay, useSameDelay, (generalDelay, "s", 0),
                 triggeredByButton, useObjectToTrigger, objectNeededToTrigger, useTagToTrigger, tagNeededToTrigger,
                 useTagList, tagList, justCallOnTrigger, callFunctionEveryTimeTriggered, triggerEventType, useLayerMask,
                 layerMask, triggerEventAtStart, setParentToNull),
          STATE(eventTriggered, objectDetected, isEnter, isExit),
          METHODS(activateEvent, checkTriggerEventTypeByFunction, stopEventRoutine, addNewEvent, InsertEventAtIndex));
RECORD(eventTriggerSystem::eventInfo,
       FIELDS(name, objectToCall, functionNameList, (secondsDelay, "s", 0), sendSceneObject, objectToSend,
              sendObjectDetected, sendObjectDetectedFunction, sendObjectDetectedByEvent, eventToSendObjectDetected,
              useEventFunction, eventFunction, useBroadcastMessage, broadcastMessageStringList));
ENUM(eventTriggerSystem::triggerType, enter, exit, both);

void eventTriggerSystem::onStart() {
    if (triggerEventAtStart) activateEvent();
}

void eventTriggerSystem::checkContact(Ref<Collider> other, triggerType trigger) {
    if (!useLayerMask || layerMask.contains(other->object->layer())) checkTriggerEventType(other->object, trigger);
}

// For the type `both`, the direction is stored even when no test below passes. It stays until the
// next contact, so a later direct `activateEvent` still uses the list of that last direction.
void eventTriggerSystem::checkTriggerEventType(Ref<SceneObject> objectToCheck, triggerType trigger) {
    if (!isArmed() || triggeredByButton) return;
    if (triggerEventType == triggerType::both) {
        isEnter = trigger == triggerType::enter;
        isExit = trigger == triggerType::exit;
    } else if (trigger != triggerEventType) {
        return;
    }

    // Each test that passes is a firing of its own.
    const bool isNeededObject = useObjectToTrigger && objectToCheck == objectNeededToTrigger;
    // With `callFunctionEveryTimeTriggered`, an object that matches by both reference and tag
    // activates the box twice. Without it, the first activation disarms the box and
    // `activateEvent` ignores the second.
    for (const bool passed : {isNeededObject, checkTag(objectToCheck), justCallOnTrigger}) {
        if (!passed) continue;
        objectDetected = objectToCheck;
        activateEvent();
    }
}

// The list and the single tag are alternatives, and neither counts while `useTagToTrigger` is off.
bool eventTriggerSystem::checkTag(Ref<SceneObject> objectToCheck) const {
    if (!useTagToTrigger) return false;
    return useTagList ? tagList.contains(objectToCheck->tag()) : objectToCheck->hasTag(tagNeededToTrigger);
}

void eventTriggerSystem::checkTriggerEventTypeByFunction() {
    if (!triggeredByButton) activateEvent();
}

// Applies none of the contact tests, so `triggeredByButton` does not stop it.
void eventTriggerSystem::activateEvent() {
    if (!isArmed()) return;
    // Set before anything is called, so a receiver that calls back into this box finds it
    // disarmed, unless repeated firing is on.
    eventTriggered = true;
    if (setParentToNull) object->setParent(nullptr);

    if (!dontUseDelay) return restart(eventRoutine, callInTurn(elementsToCall()));
    for (const eventInfo& element : elementsToCall())
        callElement(element);
}

// The type `both` has no direction until a contact sets one, so a firing at the start falls
// through to `eventList`.
List<eventTriggerSystem::eventInfo> eventTriggerSystem::elementsToCall() const {
    if (triggerEventType == triggerType::both && isEnter) return enterEventList;
    if (triggerEventType == triggerType::both && isExit) return exitEventList;
    return eventList;
}

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait. Waits add up: elements with delays of 1
// and 2 seconds are called 1 and 3 seconds after the start.
Sequence eventTriggerSystem::callInTurn(List<eventInfo> elements) {
    for (const eventInfo& element : elements) {
        co_await seconds(useSameDelay ? generalDelay : element.secondsDelay);
        callElement(element);
    }
}

// `useSameFunctionInList` replaces the whole delivery, including the handing over of the detected
// object and any event list, but target and argument still come from the element.
void eventTriggerSystem::callElement(const eventInfo& element) {
    if (useSameFunctionInList) return sendFunctions(sameFunctionList, element);

    // A firing without an earlier accepted contact, such as one at the start, has no object to
    // hand over, so this step is skipped and the rest goes on.
    if (element.sendObjectDetected && objectDetected) {
        if (element.sendObjectDetectedByEvent)
            element.eventToSendObjectDetected(objectDetected);
        else if (const auto target = targetOf(element))
            target->send(element.sendObjectDetectedFunction, objectDetected);
    }

    if (element.useEventFunction) return element.eventFunction();
    if (!element.useBroadcastMessage) return sendFunctions(element.functionNameList, element);
    for (const std::string& message : element.broadcastMessageStringList)
        if (const auto target = targetOf(element)) target->sendDown(message);
}

void eventTriggerSystem::sendFunctions(const List<std::string>& names, const eventInfo& element) {
    const MessageArgument argument =
        element.sendSceneObject ? MessageArgument(element.objectToSend) : MessageArgument();
    for (const std::string& message : names)
        if (const auto target = targetOf(element)) target->send(message, argument);
}

// Looked up afresh for each message, so an element with three names and no target logs three
// warnings, and one with no names logs none.
Ref<SceneObject> eventTriggerSystem::targetOf(const eventInfo& element) const {
    const auto target = getObjectToCall(element.objectToCall);
    if (!target) {
        logWarning("WARNING: no object to call has been configure on the event trigger system " + object->name() +
                   ", check it is correctly assigned");
    }
    return target;
}

// `callThisObject` matters only together with `useSameObjectToCall`, and then wins over
// `sameObjectToCall`.
Ref<SceneObject> eventTriggerSystem::getObjectToCall(Ref<SceneObject> defaultObjectToCall) const {
    if (!useSameObjectToCall) return defaultObjectToCall;
    return callThisObject ? object : sameObjectToCall;
}

void eventTriggerSystem::setSimpleFunctionByTag(std::string functionName, Ref<SceneObject> objectTocall,
                                                std::string tag) {
    // The new element goes to the end first, so `last()` below is that element and earlier ones
    // keep their settings.
    addNewEvent();
    eventList.last().objectToCall = objectTocall;
    eventList.last().functionNameList.add(functionName);
    useTagToTrigger = true;
    tagNeededToTrigger = tag;
}

} // namespace game
