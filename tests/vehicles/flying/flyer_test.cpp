/*
 * Checks a flyer's hover force, its height input, the pausing of its pull and what turning off
 * resets. The constructor builds a floor, a camera rig and the flyer, links the rig, runs one
 * frame and then marks the flyer as turned on. Core, gravity and rig are disabled, so the flyer's
 * controller acts alone and the tests read the flags it sets on the gravity component. A test sets
 * inputs or a position, steps and looks at the result.
 */
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/flying/flying_controller.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {
namespace {

/// A flyer 1 m over a floor, turned on, with a 2 m ground ray and its camera rig upright; nothing else moves it.
class Flyer : public GameTest {
protected:
    Flyer() {
        // The floor is 1 m thick with its middle at -0.5, so its top is at y = 0 and a flyer at y
        // = 1 is half a ray length above it.
        openObjects(
            R"([{"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
            {"name": "Rig", "components": {"vehicleCameraController": {"enabled": false}}}])");
        flyer = make(R"({"name": "Flyer", "position": [0, 1, 0], "components": {
            "RigidBody": {"mass": 300, "useGravity": false}, "BoxCollider": {"size": [2, 0.6, 3]},
            "vehicleGravityControl": {"enabled": false},
            "vehicleHUDManager": {"enabled": false, "vehicleUseFuel": true, "fuelAmount": 10},
            "SoundSource": {},
            "flyingController": {
              "groundRaycastDistance": 2, "groundRaycastPosition": ".", "settings": {"layer": ["Default"]},
              "otherCarParts": {"rightHandLebar": "Right", "leftHandLebar": "Left", "engineStartAudio": ".",
                                "engineAudio": ".", "crashAudio": ".", "hornAudio": "."},
              "leftEngineTransform": "Left", "rightEngineTransform": "Right", "leftEngineArmTransform": "Left",
              "rightEngineArmTransform": "Right",
              "mainRigidbody": ".", "hudManager": ".", "vehicleGravityControlManager": "."}},
            "children": [{"name": "Right"}, {"name": "Left"}]})");
        controller = flyer->get<flyingController>();
        controller->vCamera = at("Rig")->get<vehicleCameraController>();
        step();
        controller->isTurnedOn = true;
    }

    vehicleGravityControl& gravity() const { return *flyer->get<vehicleGravityControl>(); }

    Ref<SceneObject> flyer;
    Ref<flyingController> controller;
};

TEST_F(Flyer, AtHalfItsRayOverGroundItsHoverTermIsHalfTheHoverForcePlusABob) {
    // A kinematic body is not moved by forces. Otherwise the hover force would lift the flyer
    // between the steps and change its share of the ray.
    flyer->get<RigidBody>()->setKinematic(true);
    step(2);
    EXPECT_TRUE(controller->groundFound);
    EXPECT_FALSE(gravity().gravityForcePaused) << "over ground the vehicle's own gravity pulls";
    const Vec3 term = controller->appliedHoverForce;
    // At 1 m of a 2 m ray the share is 1 - 1 / 2, so half the force is left.
    EXPECT_NEAR(term.y, controller->hoverForce / 2, 0.5f + 1e-3f) << "the bob adds at most 0.5";
    EXPECT_NEAR(term.x, 0, 1e-4f);
    EXPECT_NEAR(term.z, 0, 1e-4f);
}

TEST_F(Flyer, OverGroundALowerHeightInputIsDroppedAndInTheAirItOnlyBobsWithItsPullPaused) {
    controller->inputDecreaseHeightState(true); // not driven: refused
    EXPECT_EQ(controller->heightInput, 0);
    // The field is set directly because the input call above refuses a vehicle that nobody drives.
    // What is checked here is the step's own rule.
    controller->heightInput = -1;
    step(2);
    EXPECT_EQ(controller->heightInput, 0) << "it cannot be pushed into the ground";

    // At 10 m the 2 m ray finds nothing, so no part of the force depends on height and only the
    // bob is left.
    flyer->setPosition({0, 10, 0});
    step(2);
    EXPECT_FALSE(controller->groundFound);
    EXPECT_TRUE(gravity().gravityForcePaused) << "in the air it keeps its height by itself";
    const Vec3 bob = controller->appliedHoverForce;
    EXPECT_LE(std::abs(bob.y), 0.5f * controller->hoverFoeceOnAir + 1e-3f);
    EXPECT_NEAR(bob.x, 0, 1e-4f);
}

TEST_F(Flyer, TurningOffForgetsHeldHeightAndTurnInputsAndAFlyerThatIsOffSpendsNoFuel) {
    // These stand for keys still held at the moment of turning off. If they were kept, the flyer
    // would act on them when turned on again.
    controller->heightInput = 1;
    controller->rollDirection = -1;
    controller->usingRollInput = true;
    controller->turnOnOrOff(false, true);
    EXPECT_EQ(controller->heightInput, 0);
    EXPECT_EQ(controller->rollDirection, 0);
    EXPECT_FALSE(controller->usingRollInput);
    EXPECT_TRUE(gravity().checkDownSpeedActive) << "while off the fall is watched again";

    controller->rollDirection = 0.7f; // as the camera steer leaves it on a seated flyer
    stepSeconds(1);
    EXPECT_TRUE(controller->moving);
    // The core is set to use fuel, so spending would show here. The flyer counts as moving, but
    // that alone must not use any while it is off.
    EXPECT_EQ(flyer->get<vehicleHUDManager>()->fuelAmount, 10);
}

} // namespace
} // namespace game
