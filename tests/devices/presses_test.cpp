/*
 * Tests two mechanisms that run events when pressed: a plate that bodies weigh down, and named
 * positions to be pressed in a set order. Each fixture builds its mechanism, attaches call
 * counters to its events and steps once before a test acts. Plate tests report which colliders
 * enter or leave, set the plate's height by hand and step, so that the zone compares the heights.
 * Order tests just call checkPressedPosition and read the index and the counters.
 */
#include "call_counter.h"
#include "devices/mechanisms/press_objects_in_order_system.h"
#include "devices/mechanisms/pressure_plate.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A plate zone whose plate body is a child, pressed at a height of -0.1 within 0.05. Entries and exits are told to
/// the zone directly, as its trigger would.
class Plates : public GameTest {
protected:
    Plates() {
        zone = make(R"({"name": "Zone", "components": {"BoxCollider": {"trigger": true},
            "pressurePlate": {"plate": "Plate", "finalPosition": "Pressed", "minDistance": 0.05}},
            "children": [{"name": "Plate", "components": {"BoxCollider": {}}},
                         {"name": "Pressed", "position": [0, -0.1, 0]}]})");
        plate = zone->get<pressurePlate>();
        unlocks = countCalls(zone, plate->unlockFunctionCall);
        locks = countCalls(zone, plate->lockFunctionCall);
        // Away from the zone, so that only what the test tells it enters.
        crate = make(R"({"name": "Crate", "position": [9, 0, 0],
            "components": {"RigidBody": {"useGravity": false}, "BoxCollider": {}}})");
        step();
    }
    // Puts the plate at a height, up or down, and gives the zone a frame to compare it with the
    // pressed height. Without the step no list would have run yet.
    void sinkTo(float height) {
        zone->find("Plate")->setPosition({0, height, 0});
        step();
    }

    Ref<SceneObject> zone, crate;
    Ref<pressurePlate> plate;
    Ref<callCounter> unlocks, locks;
};

TEST_F(Plates, ThePlateCountsAsDownNearThePressedHeightOrBelowItWhateverTheSigns) {
    struct Case {
        float plateHeight, pressedHeight;
        bool pressed;
    };
    const auto pressedAt = zone->find("Pressed");
    pressedAt->setParent({});
    // The plate is watched only while it is in use, so a body has to enter before any height
    // counts. The crate stays on through all the cases.
    plate->onTriggerEnter(crate->get<Collider>());
    for (const auto& [height, pressedHeight, pressed] : {
             Case{1, -1, false},       // 2 m above: the same size of height is not enough
             Case{-0.97f, -1, true},   // within the tolerance above it
             Case{-3, -1, true},       // below it
             Case{0.5f, 0.45f, false}, // just outside the tolerance
             Case{0.47f, 0.45f, true},
         }) {
        pressedAt->setPosition({0, pressedHeight, 0});
        sinkTo(height);
        // The cases share one plate, so the flag also has to fall back when the plate is up again:
        // it goes false, true, true, false, true.
        EXPECT_EQ(plate->activeFunctionCalled, pressed) << height << " over " << pressedHeight;
    }
}

TEST_F(Plates, ABodyWeighsThePlayerDoesNotAndTheListsRunOnlyOnChanges) {
    const auto player = make(R"({"name": "Player", "tag": "Player", "position": [-9, 0, 0],
        "components": {"RigidBody": {"useGravity": false}, "BoxCollider": {}}})");
    plate->onTriggerEnter(player->get<Collider>());
    // -0.2 is well below the pressed height of -0.1, so only the lack of a weighing body keeps the
    // unlock list from running.
    sinkTo(-0.2f);
    EXPECT_FALSE(plate->usingPlate);
    EXPECT_EQ(unlocks->calls, 0);

    plate->onTriggerEnter(crate->get<Collider>());
    sinkTo(-0.2f);
    sinkTo(-0.12f);
    EXPECT_EQ(unlocks->calls, 1) << "once, while it stays down";
    // The player entered too, but just the crate is listed.
    EXPECT_EQ(plate->objects.size(), 1);
    // 0 is 0.1 above the pressed height and so outside the tolerance of 0.05: the plate counts as
    // up and the lock list runs.
    sinkTo(0);
    EXPECT_EQ(locks->calls, 1);
}

TEST_F(Plates, AfterTheLastBodyLeavesThePlateIsWatchedOneSecondMore) {
    plate->onTriggerEnter(crate->get<Collider>());
    sinkTo(-0.1f);
    // The exit starts the last second of watching. The plate is still down and unlocked at this
    // point.
    plate->onTriggerExit(crate->get<Collider>());
    stepSeconds(0.5f);
    sinkTo(0);
    EXPECT_EQ(locks->calls, 1) << "risen within the second";

    // Still within the second, so going down again is noticed although no body is on the zone.
    sinkTo(-0.1f);
    EXPECT_EQ(unlocks->calls, 2);
    stepSeconds(1.1f);
    EXPECT_FALSE(plate->usingPlate);
    sinkTo(0);
    EXPECT_EQ(locks->calls, 1) << "risen later: the lock waits for the next body";
    plate->onTriggerEnter(crate->get<Collider>());
    step();
    // The plate rose unwatched and was still held to be down. The new body brings it back into
    // use, and the next frame finds it up and runs the lock list.
    EXPECT_EQ(locks->calls, 2);
}

/// Positions A, B and C, to be pressed in that order.
class OrderedPresses : public GameTest {
protected:
    OrderedPresses() {
        presses = make(R"({"name": "Pads", "components": {"pressObjectsInOrderSystem": {
            "usingPressedObjectSystem": true,
            "positionInfoList": [{"positionName": "A"}, {"positionName": "B", "usePositionEvent": true},
                                 {"positionName": "C"}]}}})")
                      ->get<pressObjectsInOrderSystem>();
        // The counters are attached before the first step. Only B has its event switched on, so it
        // is the one position whose event is counted.
        completions = countCalls(presses->object, presses->allPositionsPressedEvent);
        secondPressed = countCalls(presses->object, presses->positionInfoList[1]->positionEvent);
        step();
    }
    void pressAll(const std::vector<const char*>& names) {
        for (const auto* name : names)
            presses->checkPressedPosition(name);
    }

    Ref<pressObjectsInOrderSystem> presses;
    Ref<callCounter> completions, secondPressed;
};

TEST_F(OrderedPresses, AWrongPressStartsOverAndTheRightOrderCompletesOnce) {
    struct Case {
        std::vector<const char*> pressed;
        int index;
    };
    for (const auto& [pressed, index] : {
             Case{{"A", "A"}, 0},                      // the second A is wrong, and does not count as a first press
             Case{{"B"}, 0},                           // wrong from the start
             Case{{"A", "B"}, 2}, Case{{"A", "b"}, 0}, // names match exactly
         }) {
        // All cases use the same object, so each has to start from index 0. The index is the
        // number of right presses in a row: "A", "B" makes 2, and a wrong name puts it back to 0.
        presses->resetPressedObjects();
        pressAll(pressed);
        EXPECT_EQ(presses->correctPressedIndex, index) << pressed.size();
    }
    EXPECT_EQ(completions->calls, 0);
    presses->resetPressedObjects();
    pressAll({"A", "B", "C"});
    EXPECT_EQ(completions->calls, 1);
    EXPECT_EQ(secondPressed->calls, 2) << "once in the round that got to B, once in the last";
    EXPECT_TRUE(presses->positionInfoList[2]->positionActive);

    // The reset clears the marks of the single positions but not the fact that the order was
    // completed, so the same presses no longer move the index.
    presses->resetPressedObjects();
    EXPECT_FALSE(presses->positionInfoList[2]->positionActive);
    pressAll({"A", "B", "C"});
    EXPECT_EQ(completions->calls, 1) << "finished for good";
    EXPECT_EQ(presses->correctPressedIndex, 0);
}

TEST_F(OrderedPresses, PressesCountOnlyWhileInUse) {
    // The system starts in use, so this call takes it out of use, and the press of A is ignored.
    presses->startOrStopPressedObjectSystem();
    pressAll({"A"});
    EXPECT_EQ(presses->correctPressedIndex, 0);
    presses->setUsingPressedObjectSystemState(true);
    pressAll({"A"});
    EXPECT_EQ(presses->correctPressedIndex, 1);
}

} // namespace
} // namespace game
