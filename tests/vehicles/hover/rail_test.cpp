/*
 * Sends a driven board along a rail of waypoints and checks how the ride starts, moves, ends and
 * breaks off. A ride begins when the rail's trigger handler receives the board's collider: the
 * body turns kinematic, the rail moves it frame by frame, and at the end physics takes over again
 * with a forward push. The rail's `inside` flag marks the ride, and the tests step until it
 * clears. The last case builds a separate rail with the authoring calls.
 */
#include "platform/physics/collider.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/hover/board_on_floor.h"
#include "vehicles/hover/hover_board_way_points.h"

namespace game {
namespace {

/// A rail of three waypoints 5 m apart along +z, 1 m up, whose markers point along the travel; a driven board waits
/// 1 m before the first.
class Rail : public BoardOnFloor {
protected:
    Rail() {
        const auto railObject = make(R"({"name": "Rail", "components": {"hoverBoardWayPoints": {
            "movementSpeed": 10, "forceAtEnd": 6, "modifyMovementSpeedEnabled": false,
            "wayPoints": [{"Name": "1", "wayPoint": "001", "direction": "001/Marker"},
                          {"Name": "2", "wayPoint": "002", "direction": "002/Marker"},
                          {"Name": "3", "wayPoint": "003", "direction": "003/Marker"}]}},
            "children": [{"name": "001", "position": [0, 1, 5], "children": [{"name": "Marker"}]},
                         {"name": "002", "position": [0, 1, 10], "children": [{"name": "Marker"}]},
                         {"name": "003", "position": [0, 1, 15], "children": [{"name": "Marker"}]}]})");
        rail = railObject->get<hoverBoardWayPoints>();
        const auto core = board->get<vehicleHUDManager>();
        // The rail ignores a board that nobody drives, so this must be set before enter() can
        // start a ride.
        core->isBeingDriven = true;
        core->vehicleCameraManager = controller->vCamera;
        board->setPosition({0, 1, 4});
        step();
    }

    // Calling the handler directly spares the rail a trigger collider and fixes the moment at
    // which the ride begins.
    void enter() { rail->onTriggerEnter(board->get<Collider>()); }
    float forwardSpeed() const { return dot(body->velocity(), board->forward()); }

    Ref<hoverBoardWayPoints> rail;
};

TEST_F(Rail, CarriesTheBoardFromTheNearestWaypointToTwoMetresPastTheLastAndPushesItOn) {
    enter();
    EXPECT_TRUE(rail->inside);
    EXPECT_TRUE(controller->usingHoverBoardWaypoint && body->isKinematic());
    EXPECT_FALSE(controller->vCamera->followVehiclePosition);
    EXPECT_EQ(controller->wayPointsManager, rail);

    float lastZ = 0;
    ASSERT_TRUE(stepUntil([&] {
        // Recorded while the ride lasts, so that the distance travelled after the release does not
        // count.
        if (rail->inside) lastZ = board->position().z;
        return !rail->inside;
    }));
    // At 10 m/s a frame of 1/60 s covers about 0.17 m, which the tolerance of 0.2 allows for.
    EXPECT_NEAR(lastZ, 15 + 2, 0.2f);
    EXPECT_FALSE(body->isKinematic() || controller->usingHoverBoardWaypoint);
    EXPECT_TRUE(controller->vCamera->followVehiclePosition);
    step();
    // The push sets the speed from rest: the board leaves at about 6 m/s, not at the rail's 10
    // plus 6.
    EXPECT_NEAR(forwardSpeed(), rail->forceAtEnd, 0.5f) << "an impulse of forceAtEnd per kilogram";
}

// Each frame the multiplier goes a twelfth of the way (dt x 5) toward 2 with forward input, 0.1 with backward.
TEST_F(Rail, TheRidersInputTakesTheSpeedTowardTwiceOrATenthAndTheRailKeepsIt) {
    controller->setEnabled(false); // Its own frame would read the input, which nobody gives here.
    rail->modifyMovementSpeedEnabled = true;
    controller->verticalAxis = 1;
    enter();
    // The start value of 1 moves a twelfth of the way to 2, to about 1.083, which makes the speed
    // about 10.83 m/s.
    const float once = 1 + (2 - 1) / 12.0f;
    EXPECT_NEAR(rail->speedMultiplier, once, 1e-4f) << "the first frame of travel runs at once";
    EXPECT_NEAR(rail->currentMovementSpeed, once * rail->movementSpeed, 1e-3f);

    controller->verticalAxis = -1;
    step();
    // From about 1.083 a twelfth of the way down to 0.1 takes off about 0.082, leaving about
    // 1.001.
    const float back = once + (0.1f - once) / 12;
    EXPECT_NEAR(rail->speedMultiplier, back, 1e-4f);

    rail->modifyMovementSpeedEnabled = false;
    step(5);
    EXPECT_NEAR(rail->speedMultiplier, back, 1e-4f) << "kept while it may not change";
    ASSERT_TRUE(stepUntil([&] { return !rail->inside; }));
    EXPECT_NEAR(rail->speedMultiplier, back, 1e-4f) << "and from one ride to the next";
}

TEST_F(Rail, ABoardAlreadyPastTheLastWaypointIsReleasedAtOnceWithThePush) {
    // At z = 16 the board is past the last waypoint at 15 but still short of 17, where a ride
    // normally ends; it is released all the same.
    board->setPosition({0, 1, 16});
    enter();
    EXPECT_FALSE(rail->inside) << "its path is empty";
    step();
    EXPECT_NEAR(forwardSpeed(), rail->forceAtEnd, 0.5f);
}

TEST_F(Rail, ARailWithoutWaypointsLeavesTheBoardToPhysics) {
    rail->wayPoints.clear();
    enter();
    step();
    EXPECT_FALSE(rail->inside || body->isKinematic() || controller->usingHoverBoardWaypoint);
}

TEST_F(Rail, ABoardDestroyedOnTheWayEndsTheRideQuietly) {
    enter();
    // Ten frames at 10 m/s carry the board less than 2 m, so it is destroyed well before the end
    // of the rail.
    step(10);
    destroy(board);
    step(3);
    EXPECT_FALSE(rail->inside);
    EXPECT_FALSE(rail->moving);
    EXPECT_FALSE(rail->currentVehicle);
}

TEST_F(Rail, UndrivenBoardsAndOtherTagsAreIgnored) {
    board->get<vehicleHUDManager>()->isBeingDriven = false;
    enter();
    EXPECT_FALSE(rail->inside);
    // The driven state is restored before the tag changes, so that the second refusal can come
    // from the tag alone.
    board->get<vehicleHUDManager>()->isBeingDriven = true;
    board->setTag("Untagged");
    enter();
    EXPECT_FALSE(rail->inside);
}

/// The authoring steps on a rail of its own, with a waypoint template of a marker and a trigger.
TEST_F(Rail, NewWaypointsAreNamedInThreeDigitsAndRenumberedWhenOneIsInserted) {
    const auto element = make(R"({"name": "Element", "active": false, "children": [
        {"name": "Marker"}, {"name": "Trigger", "components": {"CapsuleCollider": {"trigger": true}}}]})");
    const auto authored =
        make(R"({"name": "Authored", "components": {"hoverBoardWayPoints": {}}})")->get<hoverBoardWayPoints>();
    authored->wayPointElement = element;
    authored->addNewWayPoint();
    authored->addNewWayPoint();
    EXPECT_EQ(authored->wayPoints[1].Name, "002");
    EXPECT_TRUE(isNear(authored->wayPoints[1].wayPoint->position(), authored->object->position() + Vec3::forward));
    EXPECT_TRUE(authored->wayPoints[1].trigger);

    authored->addNewWayPointAtIndex(1);
    // A wrong count must stop the test here, since the loop below indexes three entries.
    ASSERT_EQ(authored->wayPoints.size(), 3);
    for (int k = 0; k < 3; ++k) {
        // Renumbering writes the entry's Name without padding, "2" where adding gave "002", while
        // the object's name keeps its three digits. The sibling order must follow the list too.
        EXPECT_EQ(authored->wayPoints[k].Name, std::to_string(k + 1));
        EXPECT_EQ(authored->wayPoints[k].wayPoint->name(), fmt::format("{:03}", k + 1));
        EXPECT_EQ(authored->wayPoints[k].wayPoint->siblingIndex(), k);
    }
}

} // namespace
} // namespace game
