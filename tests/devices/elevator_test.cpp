/*
 * Runs a cabin between three floors and checks how its moves depend on doors, locks, passengers
 * and a button panel. Each test calls build() first, since the fixture makes nothing before that,
 * and riders enter and leave by direct trigger calls. Floors are indexed from zero in the calls,
 * while their names and numbers in the scene start at one. An accepted move changes currentFloor
 * at once, but the height changes only after the doors have shut, so tests look at both.
 */
#include "devices/doors/door_system.h"
#include "devices/elevators/elevator_floors_panel.h"
#include "devices/elevators/elevator_system.h"
#include "foundation/devices/electronic_device.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Moves a second: a ride between two floors takes half a second. Floors stand 4 m apart.
constexpr float speed = 2;
constexpr float floorHeight = 4;

/// A sliding door that opens or closes in a quarter of a second.
std::string door(const std::string& name, const std::string& extra = "") {
    // Returns text and not an object, so that build() can nest the door in the shaft. The extra
    // settings follow the list of leaves and must start with a comma or be empty.
    return fmt::format(R"({{"name": "{}", "components": {{"doorSystem": {{"doorTypeInfo": "button", "openSpeed": 4,
        "doorsInfo": [{{"doorMesh": "Leaf", "openedPosition": "Opened"}}] {}}}}},
        "children": [{{"name": "Leaf"}}, {{"name": "Opened", "position": [1, 0, 0]}}]}})",
                       name, extra);
}

class Elevators : public GameTest {
protected:
    // The extra settings go to the landing of floor 0 alone, where the cabin starts.
    void build(const std::string& landingExtra = "") {
        std::string floors, markers;
        for (int i = 0; i < 3; ++i) {
            // The paths start from the cabin, so "../" leads to the markers beside it. For i = 0
            // this gives the name F1 and the number 1, but the marker Floor 0.
            floors += fmt::format(R"({}{{"name": "F{}", "floorNumber": {}, "floorPosition": "../Floor {}",
                "hasFloorButton": true, "floorButton": "../Floor {}/Call", "hasOutSideElevatorDoor": true,
                "outsideElevatorDoor": "../Floor {}/Landing"}})",
                                  i ? "," : "", i + 1, i + 1, i, i, i);
            markers += fmt::format(R"(, {{"name": "Floor {}", "position": [0, {}, 0],
                "children": [{{"name": "Call"}}, {}]}})",
                                   i, i * floorHeight, door("Landing", i == 0 ? landingExtra : ""));
        }
        const auto shaft = make(fmt::format(R"({{"name": "Shaft", "children": [{{"name": "Cabin",
            "components": {{"elevatorSystem": {{"speed": {}, "insideElevatorDoor": "Cabin Door", "floors": [{}]}}}},
            "children": [{}]}} {}]}})",
                                            speed, floors, door("Cabin Door"), markers));
        cabin = shaft->find("Cabin")->get<elevatorSystem>();
        cabinDoor = shaft->find("Cabin/Cabin Door")->get<doorSystem>();
        // The lambdas keep the shaft by value, since the variable ends with build(), and look the
        // object up at each call.
        landing = [shaft](int floor) { return shaft->find(fmt::format("Floor {}/Landing", floor))->get<doorSystem>(); };
        call = [shaft](int floor) { return shaft->find(fmt::format("Floor {}/Call", floor)); };
        rider = make(R"({"tag": "Player", "components": {"SphereCollider": {}}})")->get<Collider>();
        step();
    }
    float height() const { return cabin->object->position().y; }
    // Covers a whole trip: 0.25 s for the doors to shut, 0.5 s of movement and 0.25 s for the
    // doors to open.
    void ride() { stepSeconds(2); }

    Ref<elevatorSystem> cabin;
    Ref<doorSystem> cabinDoor;
    std::function<Ref<doorSystem>(int)> landing;
    std::function<Ref<SceneObject>(int)> call;
    Ref<Collider> rider;
};

TEST_F(Elevators, AFloorFromInsideIsRefusedWithNobodyThereOrWhereTheCabinIsOrNone) {
    build();
    EXPECT_FALSE(cabin->goToNumberFloor(2)) << "nobody inside";
    cabin->onTriggerEnter(rider);
    // The cabin stands at 0, and -1 and 3 lie just outside the valid indexes 0 to 2.
    for (const int floor : {0, -1, 3})
        EXPECT_FALSE(cabin->goToNumberFloor(floor)) << floor;
    // A refused request must leave no trace: neither a new floor nor doors that begin to close.
    EXPECT_EQ(cabin->currentFloor, 0);
    EXPECT_FALSE(cabin->closingDoors);
}

TEST_F(Elevators, ARideClosesTheOpenDoorsLeavesOnceTheyStandAndOpensThoseOfTheNewFloor) {
    build();
    cabin->callElevator(call(0));
    ride();
    ASSERT_TRUE(cabinDoor->isDoorOpened() && landing(0)->isDoorOpened()) << "a call where it stands opens";
    cabin->onTriggerEnter(rider);
    ASSERT_TRUE(cabin->goToNumberFloor(2));
    step(3);
    EXPECT_EQ(height(), 0) << "it waits for its door";
    ASSERT_TRUE(stepUntil([&] { return cabin->moving; }));
    EXPECT_TRUE(cabinDoor->isDoorClosed() && landing(0)->isDoorClosed());
    // The ride takes 1 / 2 = 0.5 s whatever the distance, so these two floors, 8 m, need no longer
    // than one would.
    stepSeconds(1 / speed + 0.05f);
    EXPECT_FALSE(cabin->moving);
    EXPECT_NEAR(height(), 2 * floorHeight, 1e-4f);
    stepSeconds(0.5f);
    EXPECT_TRUE(cabinDoor->isDoorOpened()) << int(cabinDoor->doorState) << cabinDoor->moving;
    EXPECT_TRUE(landing(2)->isDoorOpened()) << int(landing(2)->doorState) << landing(2)->moving;
}

TEST_F(Elevators, ASendWithTheDoorsShutKeepsThemShutAndOneWhileTheyOpenWaitsForThemToClose) {
    build();
    cabin->onTriggerEnter(rider);
    ASSERT_TRUE(cabin->goToNumberFloor(1));
    step();
    EXPECT_FALSE(cabinDoor->doorIsMoving()) << "a closed cabin door is not opened by a departure";
    ride();
    EXPECT_NEAR(height(), floorHeight, 1e-4f);

    cabin->openOrCloseElevatorDoors();
    stepSeconds(1 / speed + 0.1f);
    cabin->openOrCloseElevatorDoors();
    step(2);
    ASSERT_TRUE(cabinDoor->isDoorClosing()) << "closed after the arrival opened them, and now on their way open";
    ASSERT_TRUE(cabin->goToNumberFloor(0));
    // Watched on each frame up to the departure, so that a cabin setting off while its door still
    // slides is caught.
    bool leftWhileMoving = false;
    ASSERT_TRUE(stepUntil([&] {
        leftWhileMoving = leftWhileMoving || (cabin->moving && cabinDoor->doorIsMoving());
        return cabin->moving;
    }));
    EXPECT_FALSE(leftWhileMoving);
    EXPECT_TRUE(cabinDoor->isDoorClosed());
}

TEST_F(Elevators, ALockedLandingWhereTheCabinStandsRefusesEveryCall) {
    build(R"(, "locked": true)");
    // The call comes from floor 2, whose landing is not locked. The lock on floor 0, where the
    // cabin stands, is enough to refuse it.
    cabin->callElevator(call(2));
    step();
    EXPECT_TRUE(cabin->lockedElevator);
    EXPECT_FALSE(cabin->closingDoors);
    EXPECT_EQ(cabin->currentFloor, 0);
}

TEST_F(Elevators, TheShuttleTurnsRoundEvenWhenItsMoveIsRefused) {
    build();
    cabin->onTriggerEnter(rider);
    cabin->moveBetweenTwoPositions();
    ride();
    EXPECT_EQ(cabin->currentFloor, 1);
    cabin->onTriggerExit(rider);
    // The first move went from 0 up to 1, which leaves the shuttle due to go down. This refused
    // call still flips the direction, so the next accepted one goes from 1 to 2 and not back to 0.
    cabin->moveBetweenTwoPositions();
    EXPECT_EQ(cabin->currentFloor, 1) << "refused with nobody inside";
    cabin->onTriggerEnter(rider);
    cabin->moveBetweenTwoPositions();
    ride();
    EXPECT_EQ(cabin->currentFloor, 2) << "the refused move turned it round, so this one goes up again";
}

TEST_F(Elevators, AnyPassengerLeavingThroughOpenDoorsClosesThem) {
    build();
    const auto other = make(R"({"tag": "Player", "components": {"SphereCollider": {}}})")->get<Collider>();
    cabin->onTriggerEnter(rider);
    cabin->onTriggerEnter(other);
    cabin->callElevator(call(0));
    stepSeconds(0.5f);
    // The other passenger has not left, so inside stays true, yet this one exit is enough to close
    // the doors.
    cabin->onTriggerExit(rider);
    stepSeconds(0.5f);
    EXPECT_TRUE(cabinDoor->isDoorClosed());
    EXPECT_TRUE(cabin->inside);
}

TEST_F(Elevators, ThePanelHasAButtonForEachFloorAndAnAcceptedOneEndsItsUse) {
    build();
    const auto panel = make(R"({"components": {"electronicDevice": {"useOnlyForTrigger": true},
        "elevatorFloorsPanel": {"floorButton": "Template", "floorListContent": "List"}},
        "children": [{"name": "List"}, {"name": "Template", "components": {"Widget": {}, "Button": {}},
          "children": [{"name": "Label", "components": {"Widget": {}, "Text": {}}}]}]})");
    // The panel makes its buttons from the floors of this elevator, so the reference has to be set
    // before the steps that follow.
    panel->get<elevatorFloorsPanel>()->elevator = cabin->object;
    step(2);
    const auto& buttons = panel->get<elevatorFloorsPanel>()->floorButtonList;
    ASSERT_EQ(buttons.size(), 3);
    // Names and labels carry the floor's number, one more than its index: button 2 reads 3, and
    // buttons[1] below leads to currentFloor 1.
    EXPECT_EQ(buttons[2]->name(), "floor - 3");
    EXPECT_EQ(buttons[2]->find("Label")->get<Text>()->text, "3");
    // Once the buttons are made, the template no longer exists under the panel.
    EXPECT_FALSE(panel->find("Template"));

    const auto device = panel->get<electronicDevice>();
    device->setUsingDeviceState(true);
    buttons[0]->get<Button>()->click();
    // The device is released only when the elevator accepts the floor, so a refused press keeps
    // the user at the panel.
    EXPECT_TRUE(device->usingDevice) << "nobody inside: refused, so still in use";
    cabin->onTriggerEnter(rider);
    buttons[1]->get<Button>()->click();
    EXPECT_FALSE(device->usingDevice);
    EXPECT_EQ(cabin->currentFloor, 1);
}

} // namespace
} // namespace game
