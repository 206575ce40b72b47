/*
 * Exercises a sphere vehicle through its controller and reads the outcome from its rigid body and
 * from a dummy's health. SetUp lays a floor, puts the dummy 6 m ahead, gives the controller an up
 * normal, changes its vehicle state and turns it on, then waits half a second so that every test
 * starts from a settled body. The tests call the input methods directly, set a velocity, or hand
 * the controller a contact.
 */
#include "damage/health/health.h"
#include "foundation/input/input_action_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/sphere/sphere_controller.h"

namespace platform {
namespace {

using game::sphereController;

/// The garage's sphere on a bare floor, its camera looking along +z.
class Sphere : public GameTest {
protected:
    void SetUp() override {
        openObjects(R"([
          {"template": "yard/box", "name": "Floor", "position": [0, -0.5, 0], "scale": [200, 1, 200]},
          {"template": "vehicles/sphere", "name": "Sphere"},
          {"template": "damage/dummy", "name": "Dummy", "position": [0, 0, 6]}
        ])");
        sphere = at("Sphere/Body")->get<sphereController>();
        sphere->setNormal(Vec3::up);
        sphere->changeVehicleState();
        sphere->isTurnedOn = true;
        stepSeconds(0.5f);
    }
    RigidBody& body() const { return *sphere->mainRigidbody; }

    Ref<sphereController> sphere;
};

TEST_F(Sphere, TwoJumpsOnTheGroundGiveTwoPushes) {
    ASSERT_TRUE(sphere->anyOnGround);
    sphere->inputJump();
    step(2);
    const float once = body().velocity().y;
    // This jump is asked for while the body still has the speed of the first, so the pushes have
    // to add up: a first reading of 4 m/s needs more than 6 after the second.
    sphere->inputJump();
    step(2);
    EXPECT_GT(once, 1);
    EXPECT_GT(body().velocity().y, once * 1.5f);
}

TEST_F(Sphere, TheBrakeKeepsWhatMovesAlongTheCamerasUpAndTakesTheRest) {
    body().setVelocity({6, 0, 0});
    sphere->inputBrake();
    // The brake acts inside the call, without a step. A brakeForce of 6 would take a tenth,
    // leaving 5.4 of the 6 m/s.
    EXPECT_NEAR(body().velocity().x, 6 * (1 - sphere->settings.brakeForce / 60), 1e-4f) << "for one frame";
    EXPECT_FLOAT_EQ(body().velocity().y, 0);
    body().setVelocity({0, -4, 0});
    sphere->inputBrake();
    EXPECT_FLOAT_EQ(body().velocity().y, -4);
}

TEST_F(Sphere, AboveItsTopSpeedNothingPushesItNotEvenAgainstTheMotion) {
    sphere->settings.maxForwardSpeed = 2;
    body().setVelocity({0, 0, 3});
    sphere->actionManager->manualControlActive = true;
    sphere->actionManager->manualVerticalInput = -1;
    step(2);
    // The body starts at 3 m/s, over the limit of 2, with full input against it; the bound of 2.5
    // leaves room for what contact with the floor takes in two steps.
    EXPECT_GT(body().velocity().z, 2.5f);
}

// It is a knock above 5 m/s, against anything but the player, that hurts: the speed by the core's multiplier.
TEST_F(Sphere, AKnockHurtsWhatItStrikesByItsSpeedAboveTheLimit) {
    const auto dummy = at("Dummy");
    const auto health = dummy->get<game::health>();
    const float multiplier = sphere->hudManager->damageMultiplierOnCollision;
    struct Case {
        const char* tag;
        float speed;
        float damage;
    };
    // A speed of exactly 5 still does nothing, and past it the whole speed counts: 8 m/s costs 8
    // times the multiplier, not 3 times.
    for (const Case& row : {Case{"enemy", 5, 0}, Case{"Player", 9, 0}, Case{"enemy", 8, 8 * multiplier}}) {
        dummy->setTag(row.tag);
        const float before = health->healthAmount;
        sphere->onContactEnter({.collider = dummy->getInChildren<Collider>(),
                                .object = dummy,
                                .ownCollider = sphere->object->get<Collider>(),
                                .relativeVelocity = {0, 0, -row.speed},
                                .points = {{.point = dummy->position(), .normal = {0, 0, -1}}}});
        EXPECT_FLOAT_EQ(before - health->healthAmount, row.damage) << row.tag << " at " << row.speed;
        stepSeconds(0.5f); // Past the time in which a projectile counts once.
    }
}

TEST_F(Sphere, AHardKnockDamagesWhatItStrikes) {
    const float health = at("Dummy")->get<game::health>()->healthAmount;
    // Here physics makes the contact itself: at 12 m/s the dummy 6 m away is reached in about half
    // a second.
    body().setVelocity({0, 0, 12});
    stepSeconds(1);
    EXPECT_LT(at("Dummy")->get<game::health>()->healthAmount, health);
}

} // namespace
} // namespace platform
