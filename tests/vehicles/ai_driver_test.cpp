/*
 * Builds small scenes from JSON, steps them frame by frame and checks how vehicles follow a route
 * and drive themselves. The circuit tests ask a fixed triangle for points by distance; the tracker
 * tests reuse that triangle and watch the target that moves ahead of a vehicle. The remaining
 * tests read the controls that a self-driving car sets for itself, alone or touching another car.
 * State is written straight into the components between steps, so how many frames run before each
 * check is part of the test.
 */
#include "platform/physics/physics.h"
#include "support/game_test.h"
#include "vehicles/ai_driver/vehicle_ai_nav_mesh.h"
#include "vehicles/ai_driver/waypoint_circuit.h"
#include "vehicles/ai_driver/waypoint_progress_tracker.h"

namespace platform {
namespace {

using game::vehicleAINavMesh;
using game::WaypointCircuit;
using game::WaypointProgressTracker;

/// A route of three waypoints at the corners of a 3-4-5 triangle, its first side 3 long.
constexpr const char* triangleRoute = R"({"name": "Route", "components": {"WaypointCircuit": {
    "smoothRoute": false, "waypointList": ["A", "B", "C"]}}, "children": [
    {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [3, 0, 0]},
    {"name": "C", "position": [3, 0, 4]}]})";

class Circuit : public GameTest {
protected:
    // The root object of `json` must carry the WaypointCircuit, as the component is taken from it
    // and not from a child.
    Ref<WaypointCircuit> route(const std::string& json = triangleRoute) { return make(json)->get<WaypointCircuit>(); }
};

// The sides are 3, 4 and 5 long, so the loop measures 12 and the corners lie at 0, 3 and 7.
TEST_F(Circuit, StraightSegmentsMeasureTheLoopAndWrapAroundIt) {
    const Ref<WaypointCircuit> circuit = route();
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(1.5f), {1.5f, 0, 0}));
    EXPECT_FLOAT_EQ(circuit->Length(), 12);
    // 17 wraps to 5: the whole first side, then 2 along the second.
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(12 + 3 + 2), {3, 0, 2}));
    // -1 wraps to 11, which is 4 of the 5 along the last side, from (3, 0, 4) back to the origin.
    // That leaves a fifth of the corner's coordinates.
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(-1), {0.6f, 0, 0.8f})) << "a metre before the end of the loop";
    EXPECT_TRUE(isNear(circuit->GetRoutePoint(1).direction, {1, 0, 0}));
}

TEST_F(Circuit, ASmoothRoutePassesThroughItsWaypoints) {
    std::string smooth = triangleRoute;
    // The only "false" in the text is the value of smoothRoute; 5 is the length of that word.
    smooth.replace(smooth.find("false"), 5, "true");
    const Ref<WaypointCircuit> circuit = route(smooth);
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(0), {}));
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(3), {3, 0, 0}));
    // The full length is asked of the circuit, so this holds whatever a smooth loop measures.
    EXPECT_TRUE(isNear(circuit->GetRoutePosition(circuit->Length()), {}));
    EXPECT_GT(distance(circuit->GetRoutePosition(1.5f), {1.5f, 0, 0}), 0.01f) << "it bends toward the next corner";
}

// Neither can be measured: each answers with a place that does not move, so that what follows it stands still.
TEST_F(Circuit, AnUnmeasurableRouteAnswersWithItsFirstWaypointOrItsOwnPlace) {
    // One waypoint makes no segment. Its place is still given in the world: the route's (1, 0, 1)
    // plus the child's (5, 0, 0) is (6, 0, 1), whatever the distance asked.
    const Ref<WaypointCircuit> one = route(R"({"name": "One", "position": [1, 0, 1], "components": {"WaypointCircuit":
        {"waypointList": ["A"]}}, "children": [{"name": "A", "position": [5, 0, 0]}]})");
    EXPECT_TRUE(isNear(one->GetRoutePosition(7), {6, 0, 1}));
    EXPECT_TRUE(isNear(one->GetRoutePoint(7).direction, {}));
    const Ref<WaypointCircuit> none = route(R"({"name": "None", "position": [2, 0, 2],
        "components": {"WaypointCircuit": {}}})");
    EXPECT_TRUE(isNear(none->GetRoutePosition(3), {2, 0, 2}));
    // Two waypoints in one place give a loop of length zero, which a distance can be neither
    // wrapped around nor divided by.
    const Ref<WaypointCircuit> stacked = route(R"({"name": "Stacked", "components": {"WaypointCircuit":
        {"waypointList": ["A", "B"]}}, "children": [{"name": "A", "position": [4, 0, 0]},
        {"name": "B", "position": [4, 0, 0]}]})");
    EXPECT_TRUE(isNear(stacked->GetRoutePosition(3), {4, 0, 0}));
}

class Tracker : public Circuit {
protected:
    // The doubled braces are fmt's escapes for single ones. The route goes in as an argument, so
    // its own braces need no doubling. The vehicle starts 10 m behind the first waypoint, and one
    // frame runs before the tracker is handed back.
    Ref<WaypointProgressTracker> follower(const std::string& style) {
        openObjects(fmt::format(R"([{}, {{"name": "Vehicle", "position": [0, 0, -10],
            "components": {{"WaypointProgressTracker": {{
            "circuit": "/Route", "progressStyle": "{}"}}}}}}])",
                                triangleRoute, style));
        step();
        return at("Vehicle")->get<WaypointProgressTracker>();
    }
};

TEST_F(Tracker, SmoothlyTheTargetLeadsAStandingVehicleAndAnOvertakingOneMovesTheProgressOn) {
    const Ref<WaypointProgressTracker> tracker = follower("SmoothAlongRoute");
    // The scene names no target, so the tracker has made this one and named it after its vehicle.
    EXPECT_EQ(tracker->target->name(), "Vehicle Waypoint Target");
    tracker->object->setPosition({});
    // The last position is moved along with the vehicle, so that the jump from z = -10 does not
    // count as travel and the lead stays that of a standing vehicle.
    tracker->lastPosition = {};
    tracker->speed = 0;
    step(3);
    // 5 m is the whole first side of 3 and then 2 of the second.
    EXPECT_TRUE(isNear(tracker->target->position(), {3, 0, 2})) << "5 m along the route";
    EXPECT_FLOAT_EQ(tracker->progressDistance, 0);
    // Past the progress point by 2 m: half the lead is taken each frame.
    tracker->object->setPosition({2, 0, 0});
    tracker->lastPosition = {2, 0, 0};
    // Exactly one frame: a lead of 2 gives a progress of 1, and a second frame would bring it to
    // 1.5.
    step();
    EXPECT_NEAR(tracker->progressDistance, 1, 1e-3f);
}

TEST_F(Tracker, FromPointToPointTheTargetMovesOnWithinTheThresholdAndComesRound) {
    const Ref<WaypointProgressTracker> tracker = follower("PointToPoint");
    EXPECT_TRUE(isNear(tracker->target->position(), {})) << "far from the first waypoint, it stays there";
    // Standing on each corner in turn takes the index from 0 to 1, 2 and back to 0. The next
    // corner is then 3, 4 or 5 m away, so a distance above 1 shows that the target has left the
    // one reached.
    for (const Vec3 place : {Vec3{0, 0, 0}, Vec3{3, 0, 0}, Vec3{3, 0, 4}}) {
        tracker->object->setPosition(place);
        step();
        EXPECT_GT(distance(tracker->target->position(), place), 1) << "the next waypoint";
    }
    EXPECT_EQ(tracker->progressNum, 0);
    EXPECT_TRUE(isNear(tracker->target->position(), {}));
}

class Driver : public GameTest {
protected:
    // Both wander amounts are zero so that throttle and steering can be compared with exact
    // numbers. The car has no floor and no gravity, and nobody tells it of the target yet: a test
    // does that with SetTarget.
    void SetUp() override {
        openObjects(R"([
          {"name": "Target", "position": [0, 0, 50]},
          {"name": "Car", "components": {"RigidBody": {"useGravity": false}, "BoxCollider": {},
             "vehicleAINavMesh": {"maxSpeed": 20, "m_LateralWanderDistance": 0, "m_AccelWanderAmount": 0}}}
        ])");
        driver = at("Car")->get<vehicleAINavMesh>();
        step(3);
    }
    // Returns a copy, so a kept result does not follow later frames.
    vehicleAINavMesh::movementInfo move() const { return *driver->movementVehicleInfo; }

    Ref<vehicleAINavMesh> driver;
};

TEST_F(Driver, WithoutATargetItHoldsTheVehicle) {
    const auto held = move();
    EXPECT_EQ(held.accel, 0);
    EXPECT_EQ(held.footbrake, -1);
    EXPECT_EQ(held.handbrake, 1);
}

TEST_F(Driver, CautionByDistanceSlowsItAndABearingBehindGivesFullLock) {
    driver->SetTarget(at("Target"));
    // 20 x 0.525 is 10.5, and 10.5 x 0.04 is 0.42. The tolerance of 0.001 allows a speed of only
    // 0.025, so the car must still be practically at rest when this is read.
    step(2);
    // 50 m of 100: caution 0.5, so a desired speed of 20 x 0.525, met by a throttle of 0.04 a unit short of it.
    EXPECT_NEAR(move().accel, 20 * 0.525f * 0.04f, 1e-3f);
    EXPECT_EQ(move().steering, 0);
    EXPECT_EQ(move().handbrake, 0);
    // The small offset to the right gives the bearing a definite side; straight behind, left and
    // right would be equally near.
    at("Target")->setPosition({0.1f, 0, -50});
    step(2);
    EXPECT_EQ(move().steering, 1);
}

TEST_F(Driver, ItStopsWhereTheTargetIsReachedWhenToldTo) {
    driver->m_StopWhenTargetReached = true;
    // Near enough to count as reached from where the car stands, so it need not drive there first.
    at("Target")->setPosition({0, 0, 1});
    driver->SetTarget(at("Target"));
    step(2);
    EXPECT_FALSE(driver->m_Driving);
    // Driving has ended by now; the further frames let the hold show in the controls.
    step(2);
    EXPECT_EQ(move().handbrake, 1);
}

// Nose to tail: the rear one, with the other ahead, slows to half; both side-step away from each other.
class AvoidingCars : public GameTest {};

TEST_F(AvoidingCars, TheRearCarSlowsAndBothStepAside) {
    // Each box is 2 long and the centres are 1.95 apart, so the cars overlap by 0.05 and are in
    // contact from the start. The floor's top is at 0, where boxes 1 high with centres at 0.5
    // rest.
    openObjects(R"([
      {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
      {"name": "Rear", "position": [0, 0.5, 0], "components": {"RigidBody": {}, "BoxCollider": {"size": [1, 1, 2]},
        "vehicleAINavMesh": {}}},
      {"name": "Front", "position": [0.3, 0.5, 1.95],
       "components": {"RigidBody": {}, "BoxCollider": {"size": [1, 1, 2]}, "vehicleAINavMesh": {}}}
    ])");
    step(3);
    const Ref<vehicleAINavMesh> rear = at("Rear")->get<vehicleAINavMesh>();
    const Ref<vehicleAINavMesh> front = at("Front")->get<vehicleAINavMesh>();
    // The avoidance is kept as an end time, so a time still ahead means that it is in force.
    EXPECT_GT(rear->m_AvoidOtherCarTime, Clock::now());
    EXPECT_EQ(rear->m_AvoidOtherCarSlowdown, 0.5f);
    // The front car has the other behind it, so it keeps its full speed and only steps aside.
    EXPECT_EQ(front->m_AvoidOtherCarSlowdown, 1);
    EXPECT_EQ(rear->m_AvoidPathOffset, -3) << "the other is ahead and to its right";
    EXPECT_EQ(front->m_AvoidPathOffset, 3);
}

} // namespace
} // namespace platform
