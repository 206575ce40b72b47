#include "platform/physics/rigid_body.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/wheeled_on_floor.h"

namespace platform {
namespace {

using game::vehicleGravityControl;

class OwnGravity : public WheeledOnFloor {};

// The vehicle's own gravity pulls it along minus its normal; the world's, on its body too, once made it fall at 2 g,
// press its wheels with twice its weight, and drag it off a wall or past a globe.
TEST_F(OwnGravity, TheCarTheMotorbikeAndTheSphereFallByTheirOwnGravityAlone) {
    for (const std::string vehicle : {"car", "motorbike", "sphere"}) {
        const auto gravity = openOnFloor<vehicleGravityControl>("vehicles/" + vehicle, "Vehicle");
        stepSeconds(1);
        const Ref<RigidBody> body = gravity->mainRigidbody;
        at("Vehicle")->setPosition({0, 20, 0});
        body->setVelocity(Vec3::zero);
        body->setAngularVelocity(Vec3::zero);
        constexpr int frames = 18;
        step(frames);
        const float pull = 9.8f * gravity->settings.gravityMultiplier;
        EXPECT_NEAR(body->velocity().y, -pull * frames / 60.0f, 0.05f) << vehicle;
    }
}

} // namespace
} // namespace platform
