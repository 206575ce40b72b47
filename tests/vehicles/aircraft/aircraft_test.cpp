/*
 * Takes a parked aircraft through take-off, landing and switching off, and checks its engines,
 * gear, exhaust and down force after each. One input, landingOrTakeOffAirCraft, drives most of it,
 * and what it does depends on the ground and engine flags that each test writes beforehand. The
 * controller and the vehicle gravity share the down-force switch: the tests follow who has turned
 * it off and whether it comes back.
 */
#include "platform/animation/clip_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "support/game_test.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {
namespace {

/// A simple-model aircraft, turned on and parked; the vehicle gravity beside it is switched off but says whether it is
/// on the ground and keeps the down-force switch.
class Aircraft : public GameTest {
protected:
    // The camera rig opens the scene and the plane is added to it. A part given as "." is the
    // plane itself, and one child may serve as several parts, since the tests look only at the
    // gear and the exhaust. The rig is assigned before the first frame, and the aircraft is turned
    // on after it.
    Aircraft() {
        openObjects(R"([{"name": "Rig", "components": {"vehicleCameraController": {"enabled": false}}}])");
        plane = make(R"({"name": "Plane", "components": {
            "RigidBody": {"mass": 800, "useGravity": false}, "BoxCollider": {"size": [8, 1, 7]},
            "vehicleGravityControl": {"enabled": false}, "SoundSource": {},
            "airCraftController": {
              "vehicleParts": {"wings": "Wings", "landingGear": "Gear", "rightJoystick": "Wings",
                               "leftJoystick": "Gear", "COM": ".", "engineStartAudio": ".", "engineAudio": ".",
                               "windAudio": ".", "crashAudio": ".", "exhausts": "Exhausts", "landMark": "Mark"},
              "settings": {"layer": ["Default"], "waitTimeToTakeOff": 1, "distanceToLand": 5,
                           "landingGearAnimation": "gear_retract"},
              "mainRigidbody": ".", "vehicleGravityManager": "."}},
            "children": [{"name": "Wings", "components": {"ClipPlayer": {}}},
                         {"name": "Gear", "components": {"ClipPlayer": {"clips": ["aircraft/gear_retract"]}}},
                         {"name": "Exhausts", "children": [{"name": "Jet", "components": {
                           "ParticleEmitter": {"playOnEnable": false, "startSpeed": 4}}}]},
                         {"name": "Mark", "children": [{"name": "Ring"}]}]})");
        controller = plane->get<airCraftController>();
        controller->vCamera = at("Rig")->get<vehicleCameraController>();
        step();
        controller->isTurnedOn = true;
    }

    // The component is disabled, so a value that a test writes to OnGround stands until the test
    // changes it.
    vehicleGravityControl& gravity() const { return *plane->get<vehicleGravityControl>(); }

    Ref<SceneObject> plane;
    Ref<airCraftController> controller;
};

TEST_F(Aircraft, OnTheGroundItRisesAndStartsItsEnginesAfterTheWait) {
    gravity().OnGround = true;
    controller->landingOrTakeOffAirCraft();
    EXPECT_TRUE(controller->takeOff);
    EXPECT_FALSE(gravity().useGravity) << "the down force waits";
    // The body has no gravity of its own, so the lift speed is still whole when it is read.
    step(2);
    EXPECT_NEAR(plane->get<RigidBody>()->velocity().y, controller->settings.extraTakeOffForce, 0.1f);
    EXPECT_FALSE(controller->enginesOn);
    // The two frames above already count toward the wait, so this ends just past it.
    stepSeconds(controller->settings.waitTimeToTakeOff);
    EXPECT_TRUE(controller->enginesOn);
    EXPECT_FALSE(gravity().useGravity) << "the simple model flies without it";
}

TEST_F(Aircraft, TurnedOffDuringTheWaitItNeverStartsItsEngines) {
    gravity().OnGround = true;
    controller->landingOrTakeOffAirCraft();
    // Well short of the wait of one second, so the take-off is still pending when the aircraft is
    // turned off.
    step(10);
    const Ref<ClipPlayer> gear = plane->find("Gear")->get<ClipPlayer>();
    ASSERT_EQ(gear->speed("gear_retract"), 1) << "the gear folds away as it rises";
    controller->turnOnOrOff(false, true);
    // A whole wait and half a second more, so a start that was still pending would have shown by
    // now.
    stepSeconds(controller->settings.waitTimeToTakeOff + 0.5f);
    EXPECT_FALSE(controller->enginesOn || controller->takeOff);
    EXPECT_TRUE(gravity().useGravity);
    EXPECT_EQ(gear->speed("gear_retract"), -1) << "and comes down again for the ground";
}

// With the engines on, the same input means coming down: a landing when there is ground to land
// on, otherwise only cutting the engines. Both ways must end with the down force restored.
TEST_F(Aircraft, LandingWithoutTheLandingTurnOrCuttingTheEnginesAloftGivesGravityBack) {
    for (const bool groundBelow : {true, false}) {
        controller->enginesOn = true;
        controller->canLand = groundBelow;
        // Puts the down force off as in flight; without this the last check could pass though
        // nothing gave it back.
        gravity().pauseDownForce(true);
        controller->landingOrTakeOffAirCraft();
        step(2);
        // The streamed flag tells which of the two passes failed.
        EXPECT_FALSE(controller->enginesOn) << groundBelow;
        EXPECT_TRUE(gravity().useGravity) << groundBelow;
    }
}

TEST_F(Aircraft, InTheAirTheTakeOffInputStartsTheEnginesAtOnceWithoutTheLift) {
    gravity().OnGround = false;
    controller->landingOrTakeOffAirCraft();
    EXPECT_TRUE(controller->enginesOn);
    EXPECT_FALSE(controller->takeOff);
    // The emitter does not play on enable, so it can be emitting only because the engines started
    // it.
    EXPECT_TRUE(plane->find("Exhausts/Jet")->get<ParticleEmitter>()->isEmitting());
}

} // namespace
} // namespace game
