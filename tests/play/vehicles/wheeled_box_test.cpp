/*
 * Stands a box car on four wheels, pushes it with the rear pair, brakes it, and compares the
 * distance covered with plain mechanics. SetUp writes the scene as text, and the wheels are then
 * reached by their paths under Car, so the names in the list and in the literal paths must agree.
 */
#include "platform/physics/wheel_collider.h"
#include "support/play_test.h"

namespace platform {
namespace {

/// A box of 1,500 kg on four wheels, driven and braked through the driver as a tool would.
class WheeledBox : public PlayTest {
protected:
    static constexpr const char* wheels[] = {"Front Left", "Front Right", "Rear Left", "Rear Right"};

    void SetUp() override {
        std::string wheelObjects;
        // Paired with the names by index; y here is the distance along the car, front positive,
        // and becomes the position's z.
        const Vec2 places[] = {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}};
        for (int i = 0; i < 4; ++i) {
            // Doubled braces come out of fmt as single ones; a comma goes before each wheel but
            // the first, to keep the joined list valid.
            wheelObjects += fmt::format(
                R"({}{{"name": "{}", "position": [{}, 0, {}], "components": {{"WheelCollider": {{}}}}, "children": [
                     {{"name": "Tyre", "position": [0, -0.15, 0], "rotation": [0, 0, 90], "scale": [0.7, 0.12, 0.7],
                      "components": {{"MeshRenderer": {{"mesh": "cylinder", "materials": [{{"color": "#23262e"}}]}}}}}}]}})",
                i ? ", " : "", wheels[i], places[i].x, places[i].y);
        }
        openObjects(fmt::format(R"([
          {{"template": "sky/morning"}},
          {{"template": "yard/box", "name": "Ground", "position": [0, -0.5, 20], "scale": [40, 1, 80],
           "with": {{"colour": "#9aa3b5"}}}},
          {{"name": "Camera", "position": [-7, 3, -7], "rotation": [14, 45, 0], "components": {{"Camera": {{}}}}}},
          {{"name": "Car", "position": [0, 0.5, 0], "components": {{"RigidBody": {{"mass": 1500}},
            "BoxCollider": {{"center": [0, 0.3, 0], "size": [1.8, 0.6, 4]}}}},
           "children": [
             {{"name": "Shell", "position": [0, 0.3, 0], "scale": [1.8, 0.6, 4],
              "components": {{"MeshRenderer": {{"mesh": "cube", "materials": [{{"color": "#d8462f"}}]}}}}}},
             {}]}}
        ])",
                                wheelObjects));
    }

    void forEachWheel(const std::string& method, float value) {
        for (const char* wheel : wheels)
            drive("call \"Car/{}\" WheelCollider {} {}", wheel, method, value);
    }
    float forward() const { return at("Car")->position().z; }
};

TEST_F(WheeledBox, DrivesForwardUnderMotorTorqueAndStopsUnderTheBrake) {
    // Lets the car settle on its wheels before any distance is measured.
    step(60);
    const float start = forward();
    // Less than the tyres can pass on, so that they grip: the push is the torque over the radius.
    const float torque = 1200;
    drive("call \"Car/Rear Left\" WheelCollider setMotorTorque {}", torque);
    drive("call \"Car/Rear Right\" WheelCollider setMotorTorque {}", torque);
    step(120);
    const float acceleration = 2 * torque / at("Car/Rear Left")->get<WheelCollider>()->radius / 1500;
    // From rest, with 120 frames as two seconds, the distance is half the acceleration times four.
    // A radius of 0.5 would give 3.2 m/s² and 6.4 m, with a tenth of that, 0.64 m, allowed either
    // way.
    EXPECT_NEAR(forward() - start, acceleration * 2 * 2 / 2, 0.1f * acceleration * 2);
    EXPECT_GT(at("Car/Rear Left")->get<WheelCollider>()->turnsPerMinute(), 0);
    // The motor torque is cleared before braking, or the rear wheels would go on pushing against
    // the brake.
    forEachWheel("setMotorTorque", 0);
    forEachWheel("setBrakeTorque", 4000);
    step(180);
    const float stopped = forward();
    step(60);
    EXPECT_NEAR(forward(), stopped, 0.01f);
    EXPECT_NEAR(at("Car")->position().x, 0, 0.05f);
    for (const char* wheel : wheels)
        EXPECT_TRUE(at(std::string("Car/") + wheel)->get<WheelCollider>()->touchesGround()) << wheel;
}

} // namespace
} // namespace platform
