/*
 * Lets a hover board settle, fall, coast and right itself through stepped physics time, then calls
 * its contact handler directly with hand-made contacts. The fixture's controller, body and board
 * are shared: a test changes settings or pose, steps the clock, and reads back position, velocity
 * and flags. The last case needs no board and checks the arcsine helper at the ends of its domain.
 */
#include "platform/audio/sound_source.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "vehicles/hover/board_on_floor.h"
#include "vehicles/hover/hover_engine.h"

namespace game {
namespace {

using HoverBoard = BoardOnFloor;

TEST_F(HoverBoard, ItsSpringsHoldItWhereTheyCarryItsWeight) {
    stepSeconds(6);
    // Four springs of F ((h0 - h) / h0)^2 carry m g.
    const auto& engine = controller->hoverEngineList[0];
    // At balance this share equals ((h0 - h) / h0)^2, so h = h0 (1 - sqrt(share)): a share of 0.25
    // would hold the board at half of maxHeight.
    const float share = body->mass() * Physics::gravity().length() / (4 * engine.engineForce);
    const float height = engine.maxHeight * (1 - std::sqrt(share));
    EXPECT_NEAR(board->position().y, height, 0.03f);
    EXPECT_NEAR(body->velocity().length(), 0, 0.2f);
    EXPECT_TRUE(controller->anyOnGround);
    EXPECT_NEAR(controller->hoverEngineList[0].maxEnginePower, share, 0.02f);
}

TEST_F(HoverBoard, WithoutEnginesItFallsAndNeverCountsAsOnTheGround) {
    controller->hoverEngineList.clear();
    stepSeconds(2);
    EXPECT_LT(board->position().y, 0.2f);
    EXPECT_FALSE(controller->anyOnGround);
    EXPECT_EQ(controller->maxEnginePower, 0);
}

TEST_F(HoverBoard, AutomaticBrakingStopsACoastingBoardButWithoutItTheBoardCoasts) {
    stepSeconds(2);
    // At 20 m/s^2 the brake needs 0.4 s to use up 8 m/s, so one second is ample.
    body->setVelocity({0, 0, 8});
    stepSeconds(1);
    EXPECT_LT(dot(body->velocity(), board->forward()), 1) << "20 m/s^2 against the motion";

    controller->settings.autoBrakingDeceleration = 0;
    // The extra body force must go as well as the brake, or the speed might change for another
    // reason.
    controller->settings.extraRigidbodyForce = Vec3::zero;
    body->setVelocity({0, 0, 8});
    stepSeconds(1);
    EXPECT_NEAR(dot(body->velocity(), board->forward()), 8, 0.3f);
}

TEST_F(HoverBoard, ASlowBoardLyingOnItsSideRightsItselfAfterItsTime) {
    // Kinematic, the board keeps its pose on its side without falling or gaining speed while the
    // time to flip runs.
    body->setKinematic(true);
    board->setEulerAngles({0, 0, 90});
    stepSeconds(controller->settings.timeToFlip - 0.2f);
    EXPECT_FALSE(controller->rotating);
    stepSeconds(0.3f);
    EXPECT_TRUE(controller->rotating);
    stepSeconds(0.4f); // a third of a second turns it
    EXPECT_FALSE(controller->rotating);
    EXPECT_TRUE(isNear(board->up(), Vec3::up, 1e-3f));
}

TEST_F(HoverBoard, OnlyAHardContactWithSomethingOtherThanThePlayerSoundsAndOnlyWithClips) {
    const auto wall = make(R"({"name": "Wall", "tag": "Untagged"})");
    const auto player = make(R"({"name": "Hero", "tag": "Player"})");
    const Contact hard{.object = wall, .relativeVelocity = {0, 0, 9}, .points = {ContactPoint{}}};
    const auto sounds = [&](Contact contact, bool withClips) {
        controller->otherCarParts.crashClips.clear();
        if (withClips) controller->otherCarParts.crashClips.add(Asset<SoundClip>::load("door_locked"));
        // Emptying the clip first means that a clip found afterwards was set by this very contact.
        controller->otherCarParts.crashAudio->clip = {};
        controller->onContactEnter(contact);
        return static_cast<bool>(controller->otherCarParts.crashAudio->clip);
    };
    EXPECT_TRUE(sounds(hard, true));
    EXPECT_FALSE(sounds(hard, false)) << "an empty list plays nothing";
    Contact soft = hard;
    soft.relativeVelocity = {0, 0, 4};
    EXPECT_FALSE(sounds(soft, true));
    Contact byPlayer = hard;
    byPlayer.object = player;
    EXPECT_FALSE(sounds(byPlayer, true));
}

TEST(HoverArcsine, ASineRoundedPastOneGivesARightAngle) {
    // The argument is the next float above 1, where std::asin would return NaN.
    EXPECT_FLOAT_EQ(asinDegrees(1.0000001f), 90);
    EXPECT_FLOAT_EQ(asinDegrees(-1.0000001f), -90);
    EXPECT_NEAR(asinDegrees(0.5f), 30, 1e-4f);
}

} // namespace
} // namespace game
