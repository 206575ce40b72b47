/*
 * Sorts each contact callback onto one of two paths: enter for a beginning or lasting contact,
 * exit for an ending one. The callback picks the Relay of its kind, and the path then runs that
 * relay's event list or hands its function name and the other object to `parent`. Both paths can
 * raise `active`, which nothing here lowers, so code that polls for a second contact has to reset
 * it first.
 */
#include "powers/abilities/check_collision_type.h"

#include "platform/physics/physics.h"

namespace game {

COMPONENT(checkCollisionType, ALIAS(onCollisionEnter, collisionEnter.relayed),
          ALIAS(onCollisionExit, collisionExit.relayed), ALIAS(onTriggerEnter, triggerEnter.relayed),
          ALIAS(onTriggerExit, triggerExit.relayed), ALIAS(onTriggerStay, triggerStay.relayed),
          ALIAS(onCollisionEnterFunctionName, collisionEnter.functionName),
          ALIAS(onCollisionExitFunctionName, collisionExit.functionName),
          ALIAS(onTriggerEnterFunctionName, triggerEnter.functionName),
          ALIAS(onTriggerExitFunctionName, triggerExit.functionName),
          ALIAS(onTriggerStayFunctionName, triggerStay.functionName), FIELDS(parent), STATE(active),
          FIELDS(objectToCollide, useEvents), ALIAS(onCollisionEnterEvent, collisionEnter.event),
          ALIAS(onCollisionExitEvent, collisionExit.event), ALIAS(onTriggerEnterEvent, triggerEnter.event),
          ALIAS(onTriggerExitEvent, triggerExit.event), ALIAS(onTriggerStayEvent, triggerStay.event));

void checkCollisionType::onContactEnter(const Contact& contact) { checkOnCollision(contact.object, true); }
void checkCollisionType::onContactExit(const Contact& contact) { checkOnCollision(contact.object, false); }
void checkCollisionType::onTriggerEnter(Ref<Collider> other) { checkTrigger(other->object, true); }
void checkCollisionType::onTriggerExit(Ref<Collider> other) { checkTrigger(other->object, false); }
void checkCollisionType::onTriggerStay(Ref<Collider> other) { checkTriggerOnState(other->object); }

void checkCollisionType::checkOnCollision(Ref<SceneObject> other, bool isEnter) {
    if (isEnter)
        enter(collisionEnter, other, Receiver::required);
    else
        exit(collisionExit, other);
}

void checkCollisionType::checkTrigger(Ref<SceneObject> other, bool isEnter) {
    if (!isEnter) return exit(triggerExit, other);
    // A plain trigger enter is the one message that may go unanswered.
    enter(triggerEnter, other, objectToCollide ? Receiver::required : Receiver::optional);
}

// A lasting overlap takes the enter path, so with a message set up `parent` gets one for every
// stay callback, not one per overlap.
void checkCollisionType::checkTriggerOnState(Ref<SceneObject> other) { enter(triggerStay, other, Receiver::required); }

void checkCollisionType::callEvent(const EventList& list) {
    if (list.wiredCount() > 0) list();
}

/// Aimed at one object, any contact with it counts, relayed or not; otherwise events stand in for the flag.
void checkCollisionType::enter(const Relay& kind, Ref<SceneObject> other, Receiver receiver) {
    // A kind that is not relayed ends here, before `active`, so polling code sees nothing of it.
    if (!kind.relayed) return;
    if (objectToCollide) {
        if (other != objectToCollide) return;
        // Without a function name or a parent this step is skipped, event list included, yet
        // `active` still rises. joinObjectsPower relies on that: it sets only `relayed` and the
        // target and polls the flag.
        if (!kind.functionName.empty() && parent) useEvents ? callEvent(kind.event) : send(kind, other, receiver);
        active = true;
        return;
    }
    if (useEvents) return callEvent(kind.event);
    if (!kind.functionName.empty() && parent) send(kind, other, receiver);
    active = true;
}

void checkCollisionType::exit(const Relay& kind, Ref<SceneObject> other) {
    if (!kind.relayed) return;
    // Raised before the event or message goes out, so a receiver that reads `active` finds it true
    // already; enter raises it afterwards.
    active = true;
    if (useEvents)
        callEvent(kind.event);
    else if (!kind.functionName.empty() && parent)
        send(kind, other, Receiver::required);
}

void checkCollisionType::send(const Relay& kind, Ref<SceneObject> other, Receiver receiver) const {
    // Needs a non-null `parent`, which enter and exit test before they call.
    parent->send(kind.functionName, other, receiver);
}

} // namespace game
