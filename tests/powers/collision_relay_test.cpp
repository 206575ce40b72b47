/*
 * Checks which contacts checkCollisionType passes on and by which route: a function called by name
 * on its parent, or, with useEvents on, a wired event. A listener component counts the two routes
 * separately and is made the parent of the relays. One test calls the relay's check methods
 * directly from a table, without physics; another covers an event that has only a subscriber in
 * code; the last one lets a falling ball cause real contacts.
 */
#include "platform/physics/physics.h"
#include "powers/abilities/check_collision_type.h"
#include "support/game_test.h"

namespace game {

/// Answers the relay's messages and its wired events, as a puzzle's parent would.
class relayListener : public Component {
public:
    int messages = 0;
    int events = 0;
    Ref<SceneObject> lastOther;

    void touched(Ref<SceneObject> other) {
        ++messages;
        lastOther = other;
    }
    void count() { ++events; }
};
// Both methods have to be listed here because the tests reach them by name: "touched" through the
// relay's function name fields, "count" through wire.
COMPONENT(relayListener, METHODS(touched, count), CODE_ONLY(messages, events, lastOther));

namespace {

class CollisionRelay : public GameTest {
protected:
    /// A relay on "Box" whose parent is the listener, with these scene fields, perhaps only for `partner`.
    Ref<checkCollisionType> makeRelay(const std::string& fields, bool onlyPartner = false) {
        // The text is pasted between the braces of the component, so it must be bare key and value
        // pairs, separated by commas and with no comma at the end.
        const auto relay = make(R"({"name": "Box", "components": {"checkCollisionType": {)" + fields + "}}}")
                               ->get<checkCollisionType>();
        relay->parent = listener->object;
        // Left unset, objectToCollide filters nothing: the stranger's trigger enter is then
        // relayed as well.
        if (onlyPartner) relay->objectToCollide = partner;
        return relay;
    }

    Ref<relayListener> listener =
        make(R"({"name": "Listener", "components": {"relayListener": {}}})")->get<relayListener>();
    Ref<SceneObject> partner = make(R"({"name": "B"})");
    Ref<SceneObject> stranger = make(R"({"name": "C"})");
};

TEST_F(CollisionRelay, WhatEachKindOfContactRelays) {
    enum class Touch { collisionEnter, collisionExit, triggerEnter, triggerExit, triggerStay };
    // The last three fields are what the row expects. A contact that is accepted sets active even
    // when no function name is given, as in the third row. With useEvents on, the event replaces
    // the message, and a trigger enter then leaves active false while stay and exit set it. The
    // partner filter holds back a stranger's collision enter, but not its collision exit, as the
    // last row shows.
    struct Case {
        bool onlyPartner;
        std::string fields;
        Touch touch;
        bool withPartner;
        int messages, events;
        bool active;
    };
    // Ends in a comma so that it can stand in front of a row's own fields.
    const std::string events = R"("useEvents": true, )";
    for (const Case& row : std::vector<Case>{
             {false, R"("onCollisionEnter": false, "onCollisionEnterFunctionName": "touched")", Touch::collisionEnter,
              true, 0, 0, false},
             {true, R"("onCollisionEnter": true, "onCollisionEnterFunctionName": "touched")", Touch::collisionEnter,
              false, 0, 0, false},
             {true, R"("onCollisionEnter": true)", Touch::collisionEnter, true, 0, 0, true},
             {true, R"("onCollisionEnter": true, "onCollisionEnterFunctionName": "touched")", Touch::collisionEnter,
              true, 1, 0, true},
             {true, events + R"("onTriggerStay": true, "onTriggerStayFunctionName": "touched")", Touch::triggerStay,
              true, 0, 1, true},
             {false, R"("onTriggerEnter": true, "onTriggerEnterFunctionName": "touched")", Touch::triggerEnter, false,
              1, 0, true},
             {false, events + R"("onTriggerEnter": true, "onTriggerEnterFunctionName": "touched")", Touch::triggerEnter,
              false, 0, 1, false},
             {false, events + R"("onTriggerExit": true)", Touch::triggerExit, false, 0, 1, true},
             {true, R"("onCollisionExit": true, "onCollisionExitFunctionName": "touched")", Touch::collisionExit, false,
              1, 0, true},
         }) {
        // The listener outlives the rows, so its counts start again from zero for each of them.
        listener->messages = listener->events = 0;
        const auto relay = makeRelay(row.fields, row.onlyPartner);
        // All five kinds are wired, not just the one under test, so an event raised for the wrong
        // kind would also show in the count.
        for (checkCollisionType::Relay* kind : {&relay->collisionEnter, &relay->collisionExit, &relay->triggerEnter,
                                                &relay->triggerExit, &relay->triggerStay})
            kind->event.wire(listener, "count");
        const Ref<SceneObject> other = row.withPartner ? partner : stranger;
        // The flag tells enter (true) from exit (false). Stay has its own method, and the trigger
        // rows between them go through both checkTriggerWithSceneObject and checkTrigger.
        switch (row.touch) {
        case Touch::collisionEnter: relay->checkOnCollision(other, true); break;
        case Touch::collisionExit: relay->checkOnCollision(other, false); break;
        case Touch::triggerEnter: relay->checkTriggerWithSceneObject(other, true); break;
        case Touch::triggerExit: relay->checkTrigger(other, false); break;
        case Touch::triggerStay: relay->checkTriggerOnState(other); break;
        }
        EXPECT_EQ(listener->messages, row.messages) << row.fields;
        EXPECT_EQ(listener->events, row.events) << row.fields;
        EXPECT_EQ(relay->active, row.active) << row.fields;
        // lastOther is not reset between rows, so it says something only where a message is
        // expected.
        if (row.messages) {
            EXPECT_EQ(listener->lastOther, other);
        }
        destroyNow(relay->object);
    }
}

TEST_F(CollisionRelay, AListWithNothingWiredIsNotRaised) {
    const auto relay = makeRelay(R"("useEvents": true, "onTriggerEnter": true)");
    int raised = 0;
    // Subscribed from code, with no call to wire. The relay goes by the wired entries, so this
    // subscriber is not called even though useEvents and onTriggerEnter are both on.
    relay->triggerEnter.event.subscribe(relay, [&] { ++raised; });
    relay->checkTrigger(stranger, true);
    EXPECT_EQ(raised, 0);
}

TEST_F(CollisionRelay, RealContactsAndOverlapsReachIt) {
    const auto relay = makeRelay(R"("onCollisionEnter": true, "onCollisionEnterFunctionName": "touched",
        "onTriggerEnter": true, "onTriggerEnterFunctionName": "touched")");
    // The relay's object has no body of its own; the contact comes about through the ball's
    // RigidBody. Both function names lead to "touched", so a count of exactly 1 also means that
    // the landing was not relayed a second time as a trigger.
    relay->object->add<BoxCollider>();
    const auto ball = make(R"({"name": "Ball", "position": [0, 3, 0],
        "components": {"SphereCollider": {"radius": 0.5}, "RigidBody": {}}})");
    ASSERT_TRUE(stepUntil([&] { return listener->messages == 1; }, 2)) << "the falling ball lands on the box";
    EXPECT_EQ(listener->lastOther, ball);

    const auto zone = make(R"({"name": "Zone", "position": [5, 0, 0],
        "components": {"BoxCollider": {}, "checkCollisionType": {"onTriggerEnter": true,
        "onTriggerEnterFunctionName": "touched"}}})");
    // Makes the zone something to fall through, so that the ball causes a trigger enter, the only
    // kind this relay has switched on.
    zone->get<Collider>()->setTrigger(true);
    zone->get<checkCollisionType>()->parent = listener->object;
    ball->setPosition({5, 3, 0});
    // Clears the speed left from the first fall, so the ball drops from rest. The count goes on
    // from 1, which is why the wait below is for 2.
    ball->get<RigidBody>()->setVelocity({});
    ASSERT_TRUE(stepUntil([&] { return listener->messages == 2; }, 2)) << "the ball falls into the zone";
}

} // namespace
} // namespace game
