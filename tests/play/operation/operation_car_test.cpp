#include "operation_play.h"

namespace game {
namespace {

/// The operation's car on the lane, as a hand player meets it.
class OperationCar : public Operation {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(getIn());
        ASSERT_NO_FATAL_FAILURE(playToTheSave());
        ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
        body = at("Yard/Car/Body");
        scout = at("Strongroom/Scout/Character"); // his path goes with him into the car
    }
    /// Degrees that the car has turned from that heading, about the vertical.
    float turnedFrom(Vec3 heading) const { return angleBetween(body->forward().withY(0), heading.withY(0)); }

    Ref<SceneObject> body;
    Ref<SceneObject> scout;
};

// From the driver's seat the view stays in the seat as the car turns, and the road shows through the steering
// wheel's rim.
TEST_F(OperationCar, TheDriversViewStaysInHisSeatAsTheCarTurns) {
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    const Vec3 heading = body->forward();
    press("V");
    const Ref<SceneObject> rig = at("Yard/Car/Camera Rig");
    const Vec3 seat = rig->find("First Person")->localPosition();
    stepSeconds(0.5f);
    picture("driver_seat");
    drive("key A down");
    hold("W", 1.5f);
    drive("key A up");
    ASSERT_GT(turnedFrom(heading), 10) << "the car turned";
    const Ref<SceneObject> eyes = rig->find("First Person/Camera");
    EXPECT_LT(distance(eyes->position(), body->pointToWorld(seat)), 0.05f) << "in the seat";
    EXPECT_LT(angleBetween(eyes->forward(), body->forward()), 5) << "looking ahead";
}

} // namespace
} // namespace game
