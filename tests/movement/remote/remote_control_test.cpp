/*
 * Lets the player take over other objects and checks that control, camera, body and player all
 * come back afterwards. Taking over begins with overrideElementControl and is complete when
 * usingOverride is set, after the camera's flight. Letting go runs the other way and is complete
 * when playerComponentsPaused clears. During control a prop has no RigidBody of its own; the one
 * that moves belongs to remote->currentCharacter. The helpers take and awaitReturn wait for these
 * two ends, so use them before reading any state.
 */
#include "damage/health/health.h"
#include "foundation/motor/player_controller.h"
#include "movement/remote/override_camera_controller.h"
#include "movement/remote/override_controller.h"
#include "movement/remote/override_element_control_system.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

class RemoteControl : public YardPlayerTest {
protected:
    RemoteControl() {
        // The drag of 0.3 gives the first crate a value that can be recognised when its body is
        // restored. Other carries a roller as its child, while Crate has to be given one.
        openFloor(R"({"template": "remote/crate", "position": [0, 0.45, 9], "components": {"RigidBody": {"drag": 0.3}}},
            {"template": "remote/crate", "name": "Other", "position": [-9, 0.45, 0], "children": [{"template": "remote/roller"}]},
            {"template": "damage/crate", "name": "Unmarked", "position": [0, 0, 12]})");
        remote = hero->get<overrideElementControlSystem>();
        crate = at("Crate");
        // Remembered before any control starts, since the camera is moved to another parent later.
        home = eye->parent();
    }
    // A failed ASSERT leaves just this helper, not the test that called it. The five extra steps
    // let the controller settle after control begins.
    void take(Ref<SceneObject> prop) {
        ASSERT_TRUE(remote->overrideElementControl(prop));
        ASSERT_TRUE(stepUntil([&] { return remote->usingOverride; }));
        step(5);
    }
    void awaitReturn() {
        ASSERT_TRUE(stepUntil([&] { return !remote->playerComponentsPaused; }));
        EXPECT_EQ(eye->parent(), home);
        EXPECT_EQ(eye->localPosition(), Vec3::zero);
        EXPECT_TRUE(hero->get<playerController>()->canPlayerMove());
    }

    Ref<overrideElementControlSystem> remote;
    Ref<SceneObject> crate;
    Ref<Transform> home;
};

TEST_F(RemoteControl, RefusesTheUnmarkedAndASecondObject) {
    EXPECT_FALSE(remote->overrideElementControl(at("Unmarked")));
    EXPECT_FALSE(remote->overrideElementControl(at("Floor")));
    ASSERT_TRUE(remote->overrideElementControl(crate));
    // Asked for three times: during the flight out, under control, and during the flight back. A
    // second object must be refused in each phase, because the first one hasn't been given back
    // yet.
    EXPECT_FALSE(remote->overrideElementControl(at("Other")));
    ASSERT_TRUE(stepUntil([&] { return remote->usingOverride; }));
    EXPECT_FALSE(remote->overrideElementControl(at("Other")));
    remote->stopCurrentOverrideControl();
    EXPECT_FALSE(remote->overrideElementControl(at("Other")));
    awaitReturn();
    EXPECT_TRUE(crate->get<RigidBody>());
}

TEST_F(RemoteControl, APropGetsItsBodyBackWithTheControllersVelocity) {
    remote->launchCameraSpeed = remote->backCameraSpeed = 0; // The flights end at once.
    // Crate comes twice to show that its controller can be used again after having been put away.
    for (const Ref<SceneObject> prop : {crate, at("Other"), crate}) {
        const float drag = prop->get<RigidBody>()->drag;
        take(prop);
        EXPECT_FALSE(prop->get<RigidBody>());
        const Ref<SceneObject> controller = remote->currentCharacter;
        controller->get<RigidBody>()->setVelocity({0, 8, 0});
        remote->stopCurrentOverrideControl();
        awaitReturn();
        EXPECT_EQ(prop->get<RigidBody>()->mass(), 15);
        EXPECT_EQ(prop->get<RigidBody>()->drag, drag);
        // The upward 8 given to the controller must pass to the restored body; some of it is lost
        // to gravity by the time the camera is home.
        EXPECT_GT(prop->get<RigidBody>()->velocity().y, 5);
        // Crate's controller is detached and switched off after use. The roller that belongs to
        // Other stays active and remains its child.
        EXPECT_EQ(controller->isActive(), prop != crate);
        EXPECT_EQ(controller->parent() == prop, prop != crate);
    }
}

TEST_F(RemoteControl, AHiddenPlayerTravelsAlongAndReappearsAboveTheProp) {
    remote->hidePlayerWhileControlling = remote->reapearCloseToControllerObject = true;
    take(crate);
    press("D", 60);
    EXPECT_FALSE(hero->find("Model")->isActive());
    EXPECT_TRUE(isNear(hero->position(), crate->position(), 0.2f));
    remote->stopOverride(); // As a knock-down does.
    EXPECT_NEAR(hero->position().y, crate->position().y + 1.5f, 0.01f);
    awaitReturn();
    EXPECT_TRUE(hero->find("Model")->isActive());
    // Showing the model again must not switch on parts of it that were off before.
    EXPECT_FALSE(hero->find("**/Jetpack")->isActive());
    EXPECT_FALSE(remote->followingTargetPosition);
}

TEST_F(RemoteControl, AnImpulseGoesForwardOnceAndDamagesWhatItHits) {
    take(crate);
    const Ref<RigidBody> body = remote->currentCharacter->get<RigidBody>();
    const Ref<health> target = at("Unmarked")->get<health>();
    const float whole = target->getCurrentHealthAmount();
    remote->currentCharacter->get<overrideController>()->collisionForceLimit = 3;
    press("LeftShift", 2);
    // Falls within the cool-down of the first impulse, so the speed stays near 9.5 and doesn't
    // double.
    press("LeftShift", 2);
    EXPECT_NEAR(body->velocity().z, 9.5f, 1.5f);
    stepSeconds(1);
    EXPECT_LT(target->getCurrentHealthAmount(), whole);
}

TEST_F(RemoteControl, AFaintInputGivesNoDirectionToAnImpulse) {
    take(crate);
    const Ref<RigidBody> body = remote->currentCharacter->get<RigidBody>();
    const auto roller = remote->currentCharacter->get<overrideController>();
    const Vec3 forward = roller->overrideCameraParentTransform->forward();
    const Vec3 side = roller->overrideCameraParentTransform->right();
    struct Case {
        float input;
        Vec3 expected;
    };
    // Under a tenth of full input the impulse goes along the camera's forward, from a tenth on along the input.
    for (const Case& c : {Case{0.05f, forward}, Case{0.2f, side}}) {
        stepSeconds(1); // Past the impulse's cool-down, and settled.
        body->setVelocity(Vec3::zero);
        roller->moveInput = side * c.input;
        // Called before the next step, while moveInput still holds the value set above. A push
        // along the wrong axis would give a dot product near 0.
        roller->inputImpulse();
        step();
        EXPECT_GT(dot(body->velocity(), c.expected), 5) << c.input;
    }
}

TEST_F(RemoteControl, AWallPullsTheCameraInAtOnceAndItEasesOut) {
    take(crate);
    const auto rig = eye->getInParents<overrideCameraController>();
    EXPECT_EQ(rig->currentCameraDistance, 4.5f);
    const auto wall = make(R"({"position": [0, 2, 6.5], "components": {"BoxCollider": {"size": [9, 4, 1]}}})");
    step();
    // The wall's face toward the crate is at z = 6.5 + 0.5 = 7, and 9 - 7 leaves 2 for the camera.
    // One step is enough, as a slow approach would leave the view behind the wall.
    EXPECT_NEAR(rig->currentCameraDistance, 2, 0.05f);
    destroyNow(wall);
    step(3);
    EXPECT_LT(rig->currentCameraDistance, 3);
    step(60);
    EXPECT_NEAR(rig->currentCameraDistance, 4.5f, 0.05f);
}

TEST_F(RemoteControl, TheBrakeHoldsOnlyWhenPressedOnTheGround) {
    take(crate);
    const auto roller = remote->currentCharacter->get<overrideController>();
    press("Space", 20);
    // The key goes down while the roller is in the air, and holding it must not start the brake.
    // It is released and the roller settles before the second half.
    drive("key C down");
    step(2);
    EXPECT_FALSE(roller->braking);
    drive("key C up");
    stepSeconds(2);

    press("D", 40);
    const float speed = roller->currentSpeed;
    press("C", 25);
    EXPECT_LT(roller->currentSpeed, speed / 4);
}

TEST_F(RemoteControl, ThePlayerComesBackFromAnObjectThatLettingGoDestroys) {
    // The drone is controlled directly and its own event destroys it on release. The player's
    // return must therefore not depend on the object that was controlled.
    const Ref<SceneObject> drone = make(R"({"template": "remote/roller", "position": [4, 0.5, 6], "components": {
        "SphereCollider": {}, "objectToOverrideSystem": {},
        "overrideInputManager": {"destroyObjectOnStopOverride": true, "eventToDestroy": [[".", "destroy"]]}}})");
    step();
    take(drone);
    press("Backspace");
    awaitReturn();
    EXPECT_FALSE(drone);
    EXPECT_FALSE(at("Player/Managers/Canvas/Remote Prop Help")->isActive());
    step(5);
    // Jumping proves that the keys reach the player again, not merely that the pause flag is
    // clear.
    press("Space", 20);
    EXPECT_GT(hero->position().y, 0.5f);
}

TEST_F(RemoteControl, AFirstPersonBodyIsShownWhileTheCameraIsAway) {
    press("V");
    step(30);
    const Ref<SceneObject> body = hero->get<playerController>()->characterMeshSceneObject;
    // Fails early if the view didn't change; the body would then be visible anyway and the next
    // check would prove nothing.
    ASSERT_FALSE(body->isActive());
    take(crate);
    EXPECT_TRUE(body->isActive());
    press("Backspace");
    ASSERT_TRUE(stepUntil([&] { return !remote->playerComponentsPaused; }));
    EXPECT_FALSE(body->isActive());
}

TEST_F(RemoteControl, ControlAtTheStartNeedsNoFlight) {
    const Ref<SceneObject> other = make(R"({"template": "yard/player", "position": [9, 0, 0], "overrides": {"Character":
        {"components": {"overrideElementControlSystem": {"startControllingCharacter": true}}}}})");
    const auto control = other->getInChildren<overrideElementControlSystem>();
    // Set after the object is made but before the first step, in time for the start of control.
    // Two steps are then enough, where take has to wait for the camera.
    control->characterToControlAtStart = crate;
    step(2);
    EXPECT_TRUE(control->usingOverride);
}

} // namespace
} // namespace game
