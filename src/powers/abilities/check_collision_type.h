#pragma once

#include "game.h"

namespace game {

/// Turns the contacts and trigger overlaps of its object into a message to `parent` or into event lists, perhaps only
/// for one other object, and raises `active` for the code that placed it to poll.
class checkCollisionType : public Component {
public:
    /// One kind of contact: whether it is relayed, and how.
    struct Relay {
        bool relayed = false;
        std::string functionName; ///< Of the message to `parent`; empty for none.
        EventList event;          ///< Instead of the message, with `useEvents`.
    };

    // The five kinds, which scenes spell onCollisionEnter, onCollisionEnterFunctionName, onCollisionEnterEvent and so
    // on.

    Relay collisionEnter;
    Relay collisionExit;
    Relay triggerEnter;
    Relay triggerExit;
    Relay triggerStay;

    Ref<SceneObject> parent;          ///< Receives the messages, each with the other object.
    bool active = false;              ///< Set by the first relayed contact; never cleared here.
    Ref<SceneObject> objectToCollide; ///< When set, only contacts with it count.
    bool useEvents = false;

    // Contacts, as the physics reports them or as a projectile tells of its hit.

    void checkOnCollision(Ref<SceneObject> other, bool isEnter);
    void checkTrigger(Ref<SceneObject> other, bool isEnter);
    void checkTriggerOnState(Ref<SceneObject> other);
    void checkTriggerWithSceneObject(Ref<SceneObject> obj, bool isEnter) { checkTrigger(obj, isEnter); }
    /// Only when the scene wired something to it.
    static void callEvent(const EventList& list);

    void onContactEnter(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void enter(const Relay& kind, Ref<SceneObject> other, Receiver receiver);
    void exit(const Relay& kind, Ref<SceneObject> other);
    void send(const Relay& kind, Ref<SceneObject> other, Receiver receiver) const;
};

} // namespace game
