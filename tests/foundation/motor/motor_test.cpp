/*
 * Tests the character motor by writing its inputs and settings directly, stepping the simulation
 * and reading back the body's velocity, pose and animator. The fixture builds a new scene for each
 * test, so settings do not leak between tests, but within a test they pile up and the order of the
 * steps matters. Most checks compare measured motion with the configured speeds; a few call the
 * motor's frame method directly to look at a single decision.
 */
#include "foundation/motor/player_controller.h"
#include "level/flow/switch.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A character with a motor and nothing else, on a floor. With no input component, its inputs stay as they are set.
class Motor : public GameTest {
protected:
    // The floor box is 2 high and centred at -1, which puts its top at height 0, so a body's
    // height in these tests reads as height above the floor. The closing steps let the character
    // settle before a test begins.
    Motor() {
        openObjects(R"([
            {"name": "Floor", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [400, 2, 400]}}},
            {"name": "Rig"},
            {"name": "Character", "tag": "Player", "layer": "Player", "model": "hero_1", "components": {
                "RigidBody": {"useGravity": false, "frozen": {"turnX": true, "turnY": true, "turnZ": true}},
                "CapsuleCollider": {"radius": 0.35, "height": 1.8},
                "Animator": {"controller": "runner/simple"},
                "playerController": {
                    "animator": ".", "mainRigidbody": ".", "capsule": ".", "usingAnimator": true,
                    "playerCameraSceneObject": "/Rig", "mainCameraTransform": "/Rig",
                    "zeroFrictionMaterial": "zero", "highFrictionMaterial": "high",
                    "layer": ["Default"], "rayDistance": 1.35, "jumpPower": 9,
                    "enabledRegularJump": true, "changeCameraFovOnSprint": false}}}])");
        body = at("Character");
        motor = body->get<playerController>();
        animator = motor->animator;
        stepSeconds(0.6f);
    }

    Vec3 velocity() const { return motor->mainRigidbody->velocity(); }
    // Gives up and returns false when the limit of 3 passes without ground contact.
    bool lands() {
        return stepUntil([&] { return motor->playerOnGround; }, 3);
    }

    Ref<SceneObject> body;
    Ref<playerController> motor;
    Ref<Animator> animator;
};

TEST_F(Motor, AnEarlyJumpWaitsForTheGroundUnlessADoubleJumpSpendsIt) {
    motor->maxNumberJumpsInAir = 1;
    for (const bool doubleJump : {false, true}) {
        motor->enabledDoubleJump = doubleJump;
        motor->inputJump();
        stepSeconds(0.5f);
        motor->inputJump();
        step(2);
        // The second press comes in mid-air. With the double jump it is spent at once and counted;
        // without it the count stays 0 and the press is kept for the landing.
        EXPECT_EQ(motor->jumpsAmount, doubleJump ? 1 : 0);
        ASSERT_TRUE(lands());
        stepSeconds(0.45f);
        // Shortly after touching down, the kept press has sent the character up again, while a
        // spent one leaves it standing. The wait that follows lets the extra jump finish before
        // the next pass.
        EXPECT_EQ(motor->playerOnGround, doubleJump);
        stepSeconds(1.5f);
    }
}

TEST_F(Motor, HoldingJumpSlowsTheFallOnlyAfterAFifthOfASecond) {
    motor->holdJumpSlowDownFall = true;
    motor->slowDownGravityMultiplier = 0.5f;
    motor->inputJump();
    for (int frame = 0; frame < 18; ++frame) {
        // Called every frame, as a held button would do. The multiplier is read before the step,
        // so it must still be 2 after eleven steps, and it has dropped to 0.5 by the end of the
        // loop.
        motor->inputStartSlowDownFall();
        if (frame < 12) {
            EXPECT_EQ(motor->gravityMultiplier, 2) << frame;
        }
        step();
    }
    EXPECT_EQ(motor->gravityMultiplier, 0.5f);
    motor->inputStopSlowDownFall();
    EXPECT_EQ(motor->gravityMultiplier, 2);
}

TEST_F(Motor, OnlyAStepOfTheRightHeightIsClimbed) {
    motor->setWalkSpeedValue(0.5f);
    for (const auto& [height, climbed] : {std::pair{0.22f, true}, {0.4f, false}}) {
        body->setPosition(Vec3::zero);
        // The box is centred on the floor's surface, so half of it is buried: a height of 0.22
        // gives a box 0.44 tall with its top at 0.22. It is 40 long and centred at 22, so its near
        // face stands at 2, ahead of the character.
        const Ref<SceneObject> block = make(fmt::format(
            R"({{"position": [0, 0, 22], "components": {{"BoxCollider": {{"size": [4, {}, 40]}}}}}})", height * 2));
        motor->verticalInput = 1;
        EXPECT_EQ(stepUntil([&] { return motor->stairsFound; }, 2), climbed);
        stepSeconds(0.5f);
        EXPECT_NEAR(body->position().y, climbed ? height : 0, 0.02f);
        // The block has to go before the next pass, which puts another in the same place.
        destroyNow(block);
    }
    motor->setWalkSpeedValue(-1); // The stair probe must not divide by it.
    step(5);
    EXPECT_TRUE(body->position().isFinite());
}

// A trigger is neither ground nor a ceiling, even on a layer that the motor's rays are cast for: a pickup's reach, a
// sphere about knee height, is walked through at full speed on the floor, and a zone overhead leaves room to stand.
TEST_F(Motor, TriggersAreWalkedThroughAndStoodUpIn) {
    make(R"({"name": "Reach", "position": [0, 0.45, 12],
             "components": {"SphereCollider": {"trigger": true, "radius": 1}}})");
    make(R"({"name": "Zone", "position": [0, 1.5, 0],
             "components": {"BoxCollider": {"trigger": true, "size": [3, 1, 3]}}})");
    motor->verticalInput = 1;
    ASSERT_TRUE(stepUntil([&] { return body->position().z > 6; }, 5));
    const float speed = velocity().length();
    ASSERT_GT(speed, 3) << "it runs before it reaches the sphere";
    float slowest = speed;
    float highest = 0;
    // The sphere spans 11 to 13 along the path at its widest, so running on to 15 covers both
    // entering and leaving it.
    while (body->position().z < 15) {
        step();
        slowest = std::min(slowest, velocity().length());
        highest = std::max(highest, body->position().y);
    }
    EXPECT_GT(slowest, speed * 0.9f);
    EXPECT_LT(highest, 0.02f);

    // The zone fills heights 1 to 2, which overlaps the top of the 1.8 capsule when the character
    // stands at the origin.
    body->setPosition(Vec3::zero);
    EXPECT_TRUE(motor->playerCanGetUpFromCrouch());
}

TEST_F(Motor, TheCrawlSetIsSwappedInOnceAndNotWhileTheRopeFlies) {
    const auto runner = body->add<switch_>();
    const auto hook = body->add<GrapplingHook>();
    hook->setEnabled(false);
    runner->SimpleAnimator = animator->controller();
    runner->StickAnimator = Asset<AnimationController>::load("runner/stick");
    runner->IsCrawlingAllowed = true;
    const struct {
        // The rows run in order on one character. A roll of 359.9 counts as upright, and 90
        // without contact does not stick. In the third row the hook forbids the change of set, yet
        // the crawl multiplier of 2.5 still applies. The repeated 270 row checks that a second
        // frame on the wall keeps the same set.
        float roll;
        bool contact, mayChange, sticks;
        float multiplier;
    } cases[] = {{359.9f, true, true, false, 1.2f}, {90, false, true, false, 1.2f}, {90, true, false, false, 2.5f},
                 {270, true, true, true, 2.5f},     {270, true, true, true, 2.5f},  {0, true, true, false, 1.2f}};
    for (const auto& c : cases) {
        body->setLocalEulerAngles({0, 0, c.roll});
        runner->StickedWithWall = c.contact;
        hook->CanChangeAnimator = c.mayChange;
        // Runs the motor's frame directly, without stepping the game between setting the pose and
        // reading the result.
        motor->onFrame();
        EXPECT_EQ(animator->controller() == runner->StickAnimator, c.sticks) << "case " << &c - cases;
        EXPECT_EQ(motor->moveSpeedMultiplier, c.multiplier) << "case " << &c - cases;
    }
}

// The motor keeps the runner's parts that it found: one put in place of another in the same frame, which leaves the
// body as many components as before, must still be the one that it reads.
TEST_F(Motor, TheCrawlReadsARunnerPartThatReplacedAnother) {
    const auto hook = body->add<GrapplingHook>();
    hook->setEnabled(false);
    hook->CanChangeAnimator = true;
    const auto runnerWith = [&](const char* wallSet) {
        const auto runner = body->add<switch_>();
        // For the second runner this is the first one's wall set, since that is what the animator
        // holds by then. The two wall sets differ, so the controller in use tells which runner was
        // read.
        runner->SimpleAnimator = animator->controller();
        runner->StickAnimator = Asset<AnimationController>::load(wallSet);
        runner->IsCrawlingAllowed = true;
        runner->StickedWithWall = true;
        return runner;
    };
    body->setLocalEulerAngles({0, 0, 270});
    const auto first = runnerWith("runner/stick");
    motor->onFrame();
    ASSERT_EQ(animator->controller(), first->StickAnimator);

    destroyNow(first);
    const auto second = runnerWith("runner/throw_rope");
    motor->onFrame();
    EXPECT_EQ(animator->controller(), second->StickAnimator);
}

TEST_F(Motor, BulletTimeCanLeaveTheClipsAtTheirRealSpeed) {
    motor->regularMovementOnBulletTime = true;
    Clock::setScale(0.25f);
    step(20);
    // A clip speed of 4 cancels the scale: 0.25 * 4 = 1.
    EXPECT_FLOAT_EQ(animator->speed, 4);
}

TEST_F(Motor, ASmoothFreezeRunsTheInputOutInHalfASecond) {
    motor->verticalInput = 1;
    motor->smoothChangeScriptState(false);
    stepSeconds(0.25f);
    // The input falls evenly from 1, so half is left after a quarter of a second, and it is
    // exactly 0 at 0.55 seconds.
    EXPECT_NEAR(motor->verticalInput, 0.5f, 0.05f);
    stepSeconds(0.3f);
    EXPECT_EQ(motor->verticalInput, 0);
    const Vec3 rest = body->position();
    step(10);
    EXPECT_TRUE(isNear(body->position(), rest));
}

TEST_F(Motor, EachWayOfMovingReachesItsSpeed) {
    const auto speed = [&] {
        stepSeconds(1.5f);
        return velocity().length();
    };
    motor->changeControlInputType(true);
    AINavMeshMoveInfo order;
    order.moveInput = {5, 0, 0};
    // One order is enough for the whole test; the later speeds are measured without giving
    // another.
    motor->Move(order);
    EXPECT_NEAR(speed(), 8, 0.3f);
    EXPECT_TRUE(isNear(body->forward(), Vec3::right, 0.05f));

    motor->setUseRootMotionActiveState(false);
    motor->noRootRunMovementSpeed = 5;
    motor->noRootSprintMovementSpeed = 6;
    // The sprint speed of 6 wins over the run speed of 5, so the character is still sprinting
    // here.
    EXPECT_NEAR(speed(), 6, 0.1f);

    motor->checkAnimatorIsEnabled(true);
    motor->noAnimatorCanRun = true;
    motor->noAnimatorSpeed = 2;
    motor->noAnimatorRunMovementSpeed = 1.5f;
    motor->maxVelocityChange = 1;
    // Without the animator the speed is a product: 2 * 1.5 = 3 when running, and 2 * 1 = 2 once
    // running is turned off.
    EXPECT_NEAR(speed(), 3, 0.1f);

    motor->noAnimatorCanRun = false;
    motor->noAnimatorWalkMovementSpeed = 1;
    EXPECT_NEAR(speed(), 2, 0.1f);
}

TEST_F(Motor, ZeroGravityHoldsTheBodyUpAndMovesItVertically) {
    motor->zeroGravityMovementSpeed = 4;
    motor->zeroGravityControlSpeed = 10;
    motor->canMoveVerticallyOnZeroGravity = true;
    body->setPosition({0, 5, 0});
    motor->setZeroGravityModeOnState(true);
    stepSeconds(1);
    EXPECT_NEAR(body->position().y, 5, 0.01f);
    motor->inputSetMoveVerticallyState(true);
    // With vertical movement on, the forward input lifts the body instead: the whole speed of 4 is
    // upward.
    motor->verticalInput = 1;
    stepSeconds(1);
    EXPECT_TRUE(isNear(velocity(), {0, 4, 0}, 0.01f));
    motor->setZeroGravityModeOnState(false);
    EXPECT_TRUE(lands());
}

TEST_F(Motor, TheJetpackLiftsAgainstNoGravityAndSteersAtItsOwnSpeed) {
    motor->equipJetpack(true, 0.5f, 10, 3);
    motor->usingJetpack = true;
    motor->verticalInput = 1;
    stepSeconds(1);
    // The last argument to equipJetpack, 3, comes out as the forward speed.
    EXPECT_TRUE(isNear(velocity(), {0, 4.9f, 3}, 0.15f));
    // The animator is told that the character is on the ground although the motor knows it is not.
    EXPECT_TRUE(!motor->playerOnGround && animator->getBool("OnGround"));
    EXPECT_FALSE(motor->inputCanBeUsed);
}

TEST_F(Motor, FlyingLaysTheBodyForwardAndRightsItAtRest) {
    body->setPosition({0, 5, 0});
    motor->enableOrDisableFlyingMode(true, 4, 10, 0, 3);
    motor->verticalInput = 1;
    stepSeconds(1);
    EXPECT_TRUE(isNear(velocity(), {0, 0, 4}, 0.15f));
    // The body lies flat, with its up axis pointing along the flight.
    EXPECT_TRUE(isNear(body->up(), Vec3::forward, 0.02f));
    motor->flyModeTurboActive = true;
    stepSeconds(0.5f);
    // Turbo swaps the flying speed of 4 for the second speed given above, 10.
    EXPECT_NEAR(velocity().z, 10, 0.3f);
    motor->verticalInput = 0;
    stepSeconds(1);
    EXPECT_TRUE(isNear(body->up(), Vec3::up, 0.02f));
}

TEST_F(Motor, DashesKeepToTheirCoolDownAndLimit) {
    motor->airDashEnabled = motor->useDashLimit = motor->resetGravityForceOnDash = true;
    motor->dashLimit = 2;
    // High enough to stay in the air throughout, so landing cannot renew the dashes.
    body->setPosition({0, 100, 0});
    // The second press comes about a third of a second after the first dash and is refused by the
    // cool-down. The third comes after about two thirds and is accepted. The fourth is refused
    // because dashLimit is 2.
    for (const auto& [wait, dashes] : {std::pair{0.1f, true}, {0.3f, false}, {0.3f, true}, {0.6f, false}}) {
        stepSeconds(wait);
        motor->inputAirDash();
        step(2);
        EXPECT_EQ(velocity().z > 17, dashes) << Clock::now();
    }
}

TEST_F(Motor, EndingASprintRestoresAFifthOfTheSpeed) {
    motor->setRunnningState(true);
    EXPECT_EQ(motor->jumpPower, 15);
    motor->setRunnningState(false);
    EXPECT_EQ(motor->jumpPower, 9);
    // Both multipliers drop to 0.2 when the sprint ends, not straight back to full speed, while
    // the jump power returns to its earlier 9 at once.
    EXPECT_EQ(motor->moveSpeedMultiplier, 0.2f);
    EXPECT_EQ(motor->animSpeedMultiplier, 0.2f);
}

} // namespace
} // namespace game
