/*
 * Checks how throttle and steering become lever goals, first as a plain function over a table,
 * then on a craft built from JSON. The craft's tests set the controller's switches and axes by
 * hand, step the physics, and read the exhausts, the lever rotations or the body's spin. World
 * gravity and the craft's own gravity control are both off, so that what moves the craft comes
 * from its controller or from the test.
 */
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "support/game_test.h"
#include "vehicles/hover/hover_craft_controller.h"
#include "vehicles/hover/ride_effects.h"

namespace game {
namespace {

TEST(HoverCraftLevers, TheThrottleAndSteeringPickTheLeversGoals) {
    // The goals are packed as x for the left lever and y for the right one, in the order in which
    // the loop compares them.
    struct Case {
        float forward, steer;
        Vec2 goals; // left, right
        const char* meaning;
    };
    // Steering acts on the lever of its own side: 0.5 at a standstill, but -0.5 with throttle
    // either way. The other lever then keeps 1 going forward and 0 in reverse or at a standstill.
    // A throttle of 0.05 counts neither as a standstill nor as driving, so even steering of 0.5
    // gives (0, 0).
    const Case cases[] = {
        {1, 0, {1, 1}, "full forward moves both"},
        {-1, 0, {-1, -1}, "full reverse moves both back"},
        {1, 0.5f, {1, -0.5f}, "forward and right"},
        {1, -0.5f, {-0.5f, 1}, "forward and left"},
        {0, 0.5f, {0, 0.5f}, "right at a standstill moves only the right lever"},
        {0, -0.5f, {0.5f, 0}, "left at a standstill moves only the left lever"},
        {-1, 0.5f, {0, -0.5f}, "right while reversing pulls the right lever back"},
        {-1, -0.5f, {-0.5f, 0}, "left while reversing"},
        {0.05f, 0.5f, {0, 0}, "the edge of the dead zone is neither"},
        {0, 0, {0, 0}, "at rest"},
    };
    for (const Case& c : cases) {
        const Vec2 goals = leverGoals(c.forward, c.steer);
        EXPECT_FLOAT_EQ(goals.x, c.goals.x) << c.meaning;
        EXPECT_FLOAT_EQ(goals.y, c.goals.y) << c.meaning;
    }
}

/// A hovercraft with one exhaust of each kind, its sound sources and its two levers, but no engines.
class HoverCraft : public GameTest {
protected:
    HoverCraft() {
        openObjects(R"([{"name": "Rig", "components": {"vehicleCameraController": {"enabled": false}}}])");
        // A path of "." names the craft itself, so the four audio fields share its single
        // SoundSource. Neither emitter plays on being enabled, so a burning exhaust has been
        // started by the controller.
        craft = make(R"({"name": "Craft", "components": {
            "RigidBody": {"mass": 500, "useGravity": false}, "BoxCollider": {"size": [2, 1, 3]},
            "vehicleGravityControl": {"enabled": false}, "vehicleHUDManager": {"enabled": false},
            "SoundSource": {},
            "hoverCraftController": {
              "otherCarParts": {"rightHandLebar": "Right", "leftHandLebar": "Left", "engineStartAudio": ".",
                                "engineAudio": ".", "crashAudio": ".", "hornAudio": ".",
                                "normalExhaust": ["Idle"], "heavyExhaust": ["Heavy"]},
              "settings": {"steerAngleLimit": 20},
              "mainRigidbody": ".", "hudManager": ".", "vehicleGravityControlManager": "."}},
            "children": [{"name": "Right"}, {"name": "Left"},
                         {"name": "Idle", "components": {"ParticleEmitter": {"playOnEnable": false, "loop": true}}},
                         {"name": "Heavy", "components": {"ParticleEmitter": {"playOnEnable": false, "loop": true}}}]})");
        controller = craft->get<hoverCraftController>();
        controller->setNormal(Vec3::up);
        step();
    }

    /// The craft's spin, in its own axes, one physics step after it was set at rest at `tilt` with one main engine.
    Vec3 spinAfterAStep(Vec3 tilt) {
        // The engine is added on the first call and reused later, so that two measurements in one
        // test both feel the torque of a single engine.
        if (controller->hoverEngineList.empty()) {
            hoverCraftController::hoverEngineSettings engine;
            engine.mainEngine = true;
            engine.engineTransform = craft;
            controller->hoverEngineList.add(engine);
        }
        const auto body = craft->get<RigidBody>();
        craft->setRotation(Quat::euler(tilt));
        // An earlier measurement leaves the body spinning. From rest, the spin after one step is
        // proportional to the torque, which lets results be compared as ratios.
        body->setVelocity(Vec3::zero);
        body->setAngularVelocity(Vec3::zero);
        step();
        // In the craft's own axes x is the pitch and z the roll, whatever the tilt.
        return craft->directionToLocal(body->angularVelocity());
    }

    bool burning(const char* exhaust) const { return craft->find(exhaust)->get<ParticleEmitter>()->isEmitting(); }

    Ref<SceneObject> craft;
    Ref<hoverCraftController> controller;
};

TEST_F(HoverCraft, ItsNormalExhaustsBurnWhileItIsOnAndSlowAndStopWhenItIsOff) {
    const auto body = craft->get<RigidBody>();
    controller->isTurnedOn = true;
    body->setVelocity({0, 0, 5});
    step(2);
    EXPECT_TRUE(burning("Idle"));
    EXPECT_FALSE(burning("Heavy")) << "not without throttle";
    body->setVelocity({0, 0, 25});
    step(2);
    EXPECT_FALSE(burning("Idle")) << "above 20 m/s";
    // Back at a speed where this exhaust burned before, so that speed cannot be what keeps it out
    // after the switch-off.
    body->setVelocity({0, 0, 5});
    step(2);
    controller->turnOnOrOff(false, true);
    step(2);
    EXPECT_FALSE(burning("Idle"));
}

TEST_F(HoverCraft, SteeringAtAStandstillMovesOnlyTheRightLeverAndTurningOffLetsItDriftBack) {
    controller->isTurnedOn = true;
    // With the throttle left at rest this is the table's standstill case at full steering: goals
    // of 0 for the left lever and 1 for the right.
    controller->horizontalAxis = 1;
    stepSeconds(1);
    // A full input turns the lever by twice the limit: 20 in the fixture's settings gives 40
    // degrees.
    const float fullLever = controller->settings.steerAngleLimit * 2;
    EXPECT_NEAR(controller->rightInput, 1, 1e-3f);
    EXPECT_NEAR(craft->find("Right")->localEulerAngles().x, fullLever, 0.1f);
    EXPECT_NEAR(controller->leftInput, 0, 1e-3f);
    controller->turnOnOrOff(false, true);
    // Turning off clears the axes at once, while the lever input itself returns to 0 over the
    // following steps.
    EXPECT_EQ(controller->horizontalAxis, 0);
    EXPECT_EQ(controller->steerInput, 0);
    stepSeconds(1);
    EXPECT_NEAR(controller->rightInput, 0, 1e-3f);
    // Comparing directions avoids a false failure when a tiny negative angle reads as nearly 360
    // degrees.
    EXPECT_TRUE(isNear(craft->find("Right")->localRotation() * Vec3::forward, Vec3::forward, 1e-2f));
}

TEST_F(HoverCraft, EachMainEngineLevelsThePitchWithoutAFactorAndTheRollWithOne) {
    // No steering and no roll into turns, so that only the levelling turns it.
    controller->rollOnTurnsTorque = 0;
    // Nose down, it pitches back up; right side up, it rolls back.
    const float pitched = spinAfterAStep({10, 0, 0}).x;
    // A positive x angle puts the nose down, so the spin that lifts it again is negative.
    EXPECT_LT(pitched, 0) << "back toward level";
    controller->pitchCompensationTorque = 1000;
    EXPECT_NEAR(spinAfterAStep({10, 0, 0}).x, pitched, std::abs(pitched) * 1e-3f) << "the pitch has no factor";

    const float rolled = spinAfterAStep({0, 0, 10}).z;
    EXPECT_LT(rolled, 0) << "back toward level";
    controller->rollCompensationTorque *= 2;
    // Double the factor must give double the spin, which also shows that nothing else adds to the
    // roll here.
    EXPECT_NEAR(spinAfterAStep({0, 0, 10}).z, 2 * rolled, std::abs(rolled) * 1e-3f) << "the roll has its factor";
}

} // namespace
} // namespace game
