#include "camera/rig_test.h"
#include "platform/physics/physics.h"

namespace game {
namespace {

using FreeCameraTest = RigTest;

TEST_F(FreeCameraTest, MouseMotionCountsOnceInWhicheverFrameItComes) {
    open();
    const auto turnOf = [&](int frames) {
        const float before = yaw();
        moveMouse(120 / frames, 0, frames);
        step(36); // With a single frame of motion, this moves on by one place in the cycle of frames and steps.
        return deltaAngle(before, yaw());
    };
    const float spread = turnOf(12);
    EXPECT_GT(spread, 10);
    for (int phase = 0; phase < 6; ++phase)
        EXPECT_NEAR(turnOf(1), spread, 0.05f) << phase;
}

TEST_F(FreeCameraTest, TheRunnerIsDrawnSteadilyWhileTheViewTurnsEvenly) {
    open();
    drive("key W down");
    moveMouse(4, 0, 90);
    float lastYaw = yaw();
    Vec3 lastEye = (DrawnPoses(), eye->position());
    const Vec3 place = eye->pointToLocal(hero->position());
    std::vector<float> turns, strides;
    for (int frame = 0; frame < 12; ++frame) {
        moveMouse(4, 0);
        const DrawnPoses drawn;
        EXPECT_TRUE(isNear(eye->pointToLocal(hero->position()), place, 0.02f));
        turns.push_back(deltaAngle(std::exchange(lastYaw, yaw()), yaw()));
        strides.push_back(distance(std::exchange(lastEye, eye->position()), eye->position()));
    }
    EXPECT_LT(std::ranges::max(turns) - std::ranges::min(turns), 0.02f);
    EXPECT_GT(std::ranges::min(strides), 0.85f * std::ranges::max(strides));
}

TEST_F(FreeCameraTest, StaysOutOfWallsAndIgnoresTriggers) {
    open(R"({"name": "Wall", "components": {"BoxCollider": {"center": [0, 5, -0.9], "size": [40, 10, 1]}}},
            {"name": "Side", "components": {"BoxCollider": {"center": [0.9, 5, 0], "size": [1, 10, 40]}}})");
    for (int frame = 0; frame < 240; ++frame) {
        moveMouse(37, frame % 80 < 40 ? 25 : -25);
        if (frame % 50 == 0) rig->moveAwayCamera();
        ASSERT_FALSE(Physics::checkSphere(eye->position(), 0.2f, LayerMask::only(defaultLayer))) << frame;
        ASSERT_GT(eye->position().z, -0.4f) << frame;
    }

    rig->setCameraState("Third Person");
    rig->setLookAngleValue({});
    rig->object->setRotation(Quat::identity);
    step(30);
    EXPECT_LT(eyeDistance(), 0.5f);
    for (const char* wall : {"Wall", "Side"})
        at(wall)->get<Collider>()->setTrigger(true);
    step(3);
    EXPECT_LT(eyeDistance(), 2);
    step(90);
    EXPECT_NEAR(eyeDistance(), rig->lerpState.camPositionOffset.length(), 0.02f);
}

TEST_F(FreeCameraTest, StaysUnderACeilingThatTheHeadNearlyTouches) {
    open(R"({"components": {"BoxCollider": {"center": [0, 2.35, 0], "size": [40, 1, 40]}}})");
    moveMouse(0, -20, 30);
    EXPECT_LT(eye->position().y, 1.8f);
}

TEST_F(FreeCameraTest, PitchIsLimitedByWhereTheCharacterIs) {
    struct Case {
        bool onGround, limited, justLanded;
        float pitch, expected;
    };
    open();
    rig->currentState.yLimits = {-40, 60};
    for (const Case& c : {Case{true, true, false, 100, 60},
                          {true, false, false, -100, -85},
                          {true, true, true, 100, 75},
                          {false, true, true, -100, -40},
                          {false, false, true, 200, 200},
                          {false, false, true, 361, 0}}) {
        rig->onGround = c.onGround;
        rig->horizontalCameraLimitActiveOnGround = rig->horizontalCameraLimitActiveOnAir = c.limited;
        rig->adjustPivotAngle = c.justLanded;
        rig->setLookAngleValue({0, c.pitch});
        rig->clampLookAngle(0.1f);
        EXPECT_FLOAT_EQ(rig->lookAngle.y, c.expected) << c.pitch;
    }
}

TEST_F(FreeCameraTest, PausedItOnlyFollowsAndRecoilKicksOnce) {
    open();
    rig->pauseOrPlayCamera(false);
    hero->moveBy({5, 0, 0});
    moveMouse(50, 0, 5);
    EXPECT_EQ(yaw(), 0);
    EXPECT_TRUE(isNear(rig->object->position(), hero->position()));

    rig->pauseOrPlayCamera(true);
    rig->useSmoothCameraRotation = false;
    rig->setShotCameraNoise({2, 0});
    step(20);
    EXPECT_NEAR(yaw(), 2 * rig->thirdPersonHorizontalRotationSpeed, 0.01f);
}

TEST_F(FreeCameraTest, GlidesToADeadBodyAndBack) {
    open();
    rig->hips = make(R"({"position": [3, 1, 0]})");
    rig->death(true, true);
    step(30);
    EXPECT_LT(rig->object->position().x, 2);
    stepSeconds(3);
    EXPECT_TRUE(isNear(rig->object->position(), {3, 1.f / 3, 0}));
    rig->death(false, true);
    stepSeconds(3);
    EXPECT_TRUE(isNear(rig->object->position(), hero->position()));
}

TEST_F(FreeCameraTest, TheLastStateOfANameIsBlendedToAndEndsAZoom) {
    open();
    rig->playerCameraStates.add({.Name = "Aim Right", .camPositionOffset = {0, 0, -9}, .initialFovValue = 40});
    rig->setZoom(true);
    step(30);
    rig->activateAiming(otherPowers::sideToAim::Right);
    rig->setCameraState("No Such State");
    stepSeconds(4);
    EXPECT_EQ(rig->currentStateName, "Aim Right");
    EXPECT_NEAR(eyeDistance(), 9, 0.01f);
    EXPECT_FALSE(rig->isUsingZoom());
    EXPECT_EQ(fov(), 40);
}

TEST_F(FreeCameraTest, ScrollBandsHandOverOnlyToANeighbourThatExists) {
    open();
    rig->useCameraMouseWheelStates = true;
    rig->moveCameraPositionBackwardWithMouseWheelSpeed = 1;
    rig->lerpState.camPositionOffset.z = -3;
    rig->cameraMouseWheelStatesList = {{.Name = "Third Person",
                                        .cameraDistanceRange = {0, 5},
                                        .changeCameraIfDistanceChanged = true,
                                        .minCameraDistanceToChange = 4.5f,
                                        .isCurrentCameraState = true},
                                       {.Name = "Move Away",
                                        .cameraDistanceRange = {6, 20},
                                        .changeCameraIfDistanceChanged = true,
                                        .changeCameraFromAboveStateWithName = true}};
    for (const char* state : {"Third Person", "Move Away", "Move Away"}) {
        rig->inputMoveCameraCloserOrFartherFromPlayer(true);
        EXPECT_EQ(rig->currentStateName, state);
    }
    EXPECT_EQ(rig->currentMouseWheelStateIndex, 1);
}

TEST_F(FreeCameraTest, TheFieldOfViewChangesInRealTimeDuringBulletTime) {
    open();
    Clock::setScale(0.25f);
    step();
    rig->quickChangeFovValue(90);
    rig->setMainCameraFov(60, 120);
    step(12);
    EXPECT_TRUE(rig->isFOVChanging());
    step(5);
    EXPECT_EQ(fov(), 60);
    EXPECT_FALSE(rig->isFOVChanging());
}

} // namespace
} // namespace game
