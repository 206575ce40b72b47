/*
 * Checks two components that sit on a grabbed object: one passes grabs and drops on to
 * subscribers, the other settles the object's gravity when it is let go near a room. Each test
 * calls the components directly, without a grabber, and reads the result from a counter or from
 * the crate's own body.
 */
#include "movement/gravity/room/zero_gravity_room_system.h"
#include "platform/physics/physics.h"
#include "powers/grab/grabbed_object_state.h"
#include "support/game_test.h"

namespace game {
namespace {

using HeldObjectState = GameTest;

TEST_F(HeldObjectState, GrabActionsRunByDefaultAndDropActionsOnlyWhenSwitchedOn) {
    const auto crate = make(R"({"name": "Crate", "components": {"grabObjectEventSystem": {}}})");
    const auto events = crate->get<grabObjectEventSystem>();
    int grabs = 0, drops = 0;
    events->eventOnGrab.subscribe(events, [&] { ++grabs; });
    events->eventOnDrop.subscribe(events, [&] { ++drops; });
    events->callEventOnGrab();
    events->callEventOnDrop();
    EXPECT_EQ(grabs, 1);
    EXPECT_EQ(drops, 0);
    // Only this switch changes between the two drop calls, so the count going from 0 to 1 comes
    // from it alone.
    events->useEventOnDrop = true;
    events->callEventOnDrop();
    EXPECT_EQ(drops, 1);
}

TEST_F(HeldObjectState, ADropInsideAZeroGravityRoomHandsTheObjectBackToTheRoom) {
    const auto room = make(R"({"name": "Room", "components": {"zeroGravityRoomSystem": {
        "objectsAffectedByGravity": true, "roomHasZeroGravity": true, "gravityDirectionTransform": "."}}})");
    const auto crate = make(R"({"name": "Crate", "components": {"BoxCollider": {}, "RigidBody": {}}})");
    step();
    const auto state = crate->add<grabbedObjectState>();
    state->checkGravityRoomState();
    EXPECT_TRUE(crate->get<RigidBody>()->usesGravity()) << "outside a room nothing changes";

    // The same check that left gravity on a moment ago now has a flag and a room to go by, so it
    // must turn gravity off.
    state->setInsideZeroGravityRoomState(true);
    state->setCurrentZeroGravityRoom(room->get<zeroGravityRoomSystem>());
    state->checkGravityRoomState();
    EXPECT_FALSE(crate->get<RigidBody>()->usesGravity()) << "the room's zero gravity again";
    EXPECT_TRUE(state->isInsideZeroGravityRoom());
}

} // namespace
} // namespace game
