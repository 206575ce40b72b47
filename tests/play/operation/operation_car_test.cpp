#include "operation_play.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/car/car_controller.h"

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
    /// The top of that character's skull: the hero's stands 0.23 above his head bone.
    static float skullTop(Ref<SceneObject> character) {
        return character->getInChildren<Animator>()->bone(HumanBone::Head)->position().y + 0.23f;
    }
    /// The mouse's look, a few frames of it to the right.
    void lookRight() {
        for (int frame = 0; frame < 10; ++frame) {
            drive("mouse by 40 0");
            step();
        }
    }
    /// Degrees that the car has turned from that heading, about the vertical.
    float turnedFrom(Vec3 heading) const { return angleBetween(body->forward().withY(0), heading.withY(0)); }

    Ref<SceneObject> body;
    Ref<SceneObject> scout;
};

// The player walks up to the driver's door and gets in as soon as he stops, with the walk's keys still easing out of
// the movement axes: the car stays where it is parked. Driven by those, it crept some 0.1 m toward the gate.
TEST_F(OperationCar, ItStandsStillAsItIsGotIntoFromTheWalkUp) {
    const Vec3 parked = body->position();
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    stepSeconds(1);
    EXPECT_LT(distance(body->position(), parked), 0.01f);
    const Ref<carController> car = body->get<carController>();
    drive("key W down");
    stepSeconds(0.5f);
    drive("key W up");
    EXPECT_GT(car->currentSpeed, 1) << "a fresh press drives it";
}

// The scout is seated as he gets in, his head under the roof from that frame on: his pose does not rise out of a
// standing one through the roof, as it did while it faded into the seated one.
TEST_F(OperationCar, TheScoutSitsDownWithHisHeadUnderTheRoof) {
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    ASSERT_TRUE(stepUntil([&] { return aboard(scout); }, 15)) << "he comes to the car and gets in";
    const float roof = body->find("Chassis")->get<Renderer>()->bounds().max.y;
    float highest = skullTop(scout);
    for (int frame = 0; frame < 30; ++frame) {
        step();
        highest = std::max(highest, skullTop(scout));
    }
    EXPECT_LT(highest, roof);
    picture("scout_seated");
}

// The keys alone steer the car. The view behind it follows it, and the look turns the view from the driver's seat
// within its limits, without turning the car: W drives it straight on, toward the gate, after either.
TEST_F(OperationCar, ALookAboutLeavesItGoingStraightOn) {
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    const Vec3 heading = body->forward();
    lookRight();
    hold("W", 1);
    EXPECT_LT(turnedFrom(heading), 1) << "after a look about behind it";
    hold("C", 1);

    press("V");
    const Ref<vehicleCameraController> view = at("Yard/Car/Camera Rig")->get<vehicleCameraController>();
    ASSERT_TRUE(stepUntil([&] { return view->isFirstPerson; }, 1));
    lookRight();
    EXPECT_GT(view->lookAngle.x, 30) << "the view looks aside";
    hold("W", 1);
    EXPECT_LT(turnedFrom(heading), 1) << "after a look about from the seat";
}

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

// At night the cabin is lit while the car is driven: from the driver's seat its roof lining shows above the road. It
// was black, lit by nothing but the night: 0.13 there, where the cabin's lamp makes it 0.36.
TEST_F(OperationCar, FromTheDriversSeatTheCabinIsLit) {
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    press("V");
    stepSeconds(0.5f);
    const Camera& eye = *Camera::main();
    const Asset<Texture> view = eye.capture(640, 360);
    ASSERT_TRUE(view);
    const Vec3 lining = body->pointToWorld({-0.36f, 1.37f, 0.45f}); // under the roof, ahead of the driver's eyes
    EXPECT_GT(brightnessAround(*view, eye.worldToViewport(lining), 3), 0.25f);
    picture("cabin");
}

} // namespace
} // namespace game
