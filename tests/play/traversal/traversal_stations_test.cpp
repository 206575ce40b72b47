/*
 * Plays the yard's climbing, zipline, flight, body and zero-gravity stations with keys and mouse,
 * then checks where the character ends up and what its movement systems report. A test begins with
 * visit, which loads the scene and fills the station, bot, runner and motor that the other helpers
 * work on. From there it moves by running, by key presses or by being placed outright, and waits
 * on a condition before it measures. Positions are mostly compared in station space, so a station
 * can be moved in the yard without changing the numbers.
 */
#include "damage/health/health.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_foot_system.h"
#include "movement/ik/ik_system.h"
#include "movement/ledge/climb_ledge_system.h"
#include "movement/traversal/fly_system.h"
#include "movement/traversal/jetpack_system.h"
#include "movement/traversal/zipline.h"
#include "platform/ui/text.h"
#include "support/play_test.h"
#include "support/runner_bot.h"

namespace game {
namespace {

/// Places are given in the space of the station.
class TraversalPlay : public PlayTest {
protected:
    // Loads the scene afresh on every call, so nothing carries over from an earlier visit. The
    // station and runner must be found before standAt, which uses both.
    void visit(const std::string& name, Vec3 place) {
        openScene("yard");
        step(10);
        station = at("Stations/" + name);
        bot.emplace(*world);
        runner = bot->runner;
        motor = runner->get<playerController>();
        standAt(place);
    }

    // The place goes through the station's transform, but the heading is a plain world yaw that
    // the station's own rotation does not alter. The second of stepping lets the body settle
    // before anything is measured.
    void standAt(Vec3 place, float heading = 0) {
        runner->setPose(station->pointToWorld(place), Quat::euler(0, heading, 0));
        stepSeconds(1);
    }

    Vec3 place() const { return station->pointToLocal(runner->position()); }
    Ref<Transform> bone(const std::string& name) const { return runner->find("Model/**/" + name); }

    // Steers in one fixed direction until done holds. The result tells whether it did, so callers
    // assert on it before relying on the position.
    bool runAlong(Vec3 way, const std::function<bool()>& done) {
        return bot->moveUntil([&] { return way; }, done, 8);
    }

    // Ground contact alone is not enough: the motor must also accept movement again, which shows
    // that the climb or ride has handed control back.
    bool lands() {
        return stepUntil([&] { return motor->canPlayerMove() && motor->isPlayerOnGround(); }, 6);
    }

    void chooseMode(const std::string& name) {
        press("N");
        step(20);
        tap("Players/Player 1/Managers/Canvas/Control Modes/List/" + name);
        step(20);
    }

    // Runs after each test, so a warning counted during play fails it even when its own
    // expectations passed.
    void TearDown() override { EXPECT_EQ(drive("stats")["warnings"], 0); }

    // Empty until visit, because the bot can only be built on a world with the scene loaded.
    std::optional<RunnerBot> bot;
    Ref<SceneObject> station;
    Ref<SceneObject> runner;
    Ref<playerController> motor;
};

TEST_F(TraversalPlay, TheBlockIsClimbedAndLeftByHangingFromItsFarEdge) {
    visit("Ledges", {0, 0, -13});
    const auto ledges = runner->get<climbLedgeSystem>();
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > -3.5f; }));
    press("Space");
    ASSERT_TRUE(stepUntil([&] { return ledges->climbingLedge; }, 2));
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > 0; }));
    // Creeps to the far edge in pushes of 8 steps with a pause after each, and stops as soon as
    // the drop is noticed. One long push could carry the character over the edge; 20 pushes bound
    // the loop.
    for (int pace = 0; pace < 20 && !ledges->surfaceToHangOnGroundFound; ++pace) {
        press("W", 8);
        stepSeconds(0.7f);
    }
    EXPECT_NEAR(place().y, 3, 0.1f);
    EXPECT_TRUE(ledges->hangFromLedgeIcon->isActive());

    press("W", 3);
    ASSERT_TRUE(stepUntil([&] { return ledges->climbingLedge; }, 3));
    stepSeconds(1);
    // Sideways drift is zeroed out. The hanging body sits at height 1.05, which is 1.95 below the
    // top at 3.
    EXPECT_TRUE(isNear(place().withX(0), {0, 1.05f, 5.36f}, 0.15f));
    press("W", 3); // The camera still looks away from the wall.
    ASSERT_TRUE(lands());
    // Near the floor, which rules out having climbed back onto the top at height 3.
    EXPECT_LT(place().y, 0.3f);

    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > 12; }));
    EXPECT_FALSE(ledges->climbLedgeActive);
}

TEST_F(TraversalPlay, TheTowerIsScaledByClingingAndLeapingButTheSlipperyBlockIsOnlyHeld) {
    visit("Ledges", {7, 0, 1.5f});
    const auto ledges = runner->get<climbLedgeSystem>();
    // Leaps and clings up to three times, ending early once a ledge is held, so that no further
    // leap breaks the hold.
    for (int leap = 0; leap < 3 && !ledges->climbingLedge; ++leap) {
        press("Space", 25);
        press("R", 40);
    }
    ASSERT_TRUE(ledges->climbingLedge);
    press("W", 40);
    ASSERT_TRUE(lands());
    step(30);
    EXPECT_NEAR(place().y, 6, 0.1f);

    standAt({-7, 0, 1.5f});
    press("Space");
    // Five times as long as the push that scaled the tower, yet the character must still hang at
    // its first height.
    press("W", 200);
    EXPECT_TRUE(ledges->climbingLedge);
    EXPECT_NEAR(place().y, 1.05f, 0.1f);
}

TEST_F(TraversalPlay, TheZiplineIsReachedByTheStairsSpedUpAndLetGo) {
    visit("Zipline", {8.5f, 0, -11});
    const auto line = station->getInChildren<zipline>();
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > 6; }));
    step(30);
    press("E");
    ASSERT_TRUE(line->usingZipline);
    press("W", 30);
    EXPECT_GT(line->speed, 8);
    EXPECT_LT(distance(bone("RightHand")->position(), line->movingTransform->position()), 0.55f);

    // The ride heads towards -x. Landing more than 1 beyond this point shows that the character
    // kept its momentum instead of dropping straight down.
    const float letGoAt = place().x;
    press("E");
    EXPECT_FALSE(line->usingZipline);
    ASSERT_TRUE(lands());
    EXPECT_LT(place().x, letGoAt - 1);
    EXPECT_TRUE(bot->standsOn(Vec3::up));
}

TEST_F(TraversalPlay, TheJetpackRunsDryAboveAPerchAndRefillsAndTurboSpeedsUpFlight) {
    visit("Flight", {7, 0, -4});
    const auto pack = runner->get<jetpackSystem>();
    chooseMode("Jetpack");
    // Space is held with separate down and up commands because the time until the fuel is gone is
    // not known beforehand.
    drive("key Space down");
    ASSERT_TRUE(stepUntil([&] { return !pack->canUseJetpack(); }, 4));
    drive("key Space up");
    // Steers forward from z -4 in the air, so that the fall ends on the perch.
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > -2; }));
    EXPECT_TRUE(stepUntil([&] { return pack->fuelAmountText->text == "100 / 100"; }, 5));
    EXPECT_NEAR(place().y, 17, 0.1f) << "on the highest perch";
    EXPECT_GT(runner->get<health>()->getCurrentHealthAmount(), 60) << "only the drop at the end hurts";

    chooseMode("Fly Mode");
    ASSERT_TRUE(bot->aimAt(runner->position() + Vec3{30, 20, 0}));
    const auto flownInASecond = [&] {
        const Vec3 from = place();
        press("W", 60);
        return distance(from, place());
    };
    // This result is dropped: it includes picking up speed, which would make the cruise figure too
    // low and the turbo ratio too easy to reach.
    flownInASecond();
    const float cruise = flownInASecond();
    drive("key LeftShift down");
    EXPECT_GT(flownInASecond(), 1.5f * cruise);
}

TEST_F(TraversalPlay, InFlightTheLimbsDriftTogetherAndLandingRestsThemAndEndsTheTurbo) {
    visit("Flight", {0, 0, -6});
    const auto fly = runner->get<flySystem>();
    // How far each hand and foot has drifted from its rest, in the character's space.
    const auto drifts = [&] {
        List<Vec3> each;
        for (const BobbingGoal& goal : fly->IKInfo.IKGoals)
            each.add(goal.position->localPosition() - goal.originalLocalPosition);
        return each;
    };
    chooseMode("Fly Mode");
    ASSERT_TRUE(fly->flyModeActive);
    drive("key LeftShift down");
    stepSeconds(1);
    EXPECT_TRUE(fly->turboEnabled);
    const List<Vec3> flown = drifts();
    // The absolute value is needed since the sine may be in either half of its swing. Without this
    // minimum, limbs that never moved would pass the comparison below.
    EXPECT_GT(std::abs(flown[0].y), 0.01f) << "a drift of millimetres a step adds up";
    for (const Vec3& drift : flown)
        EXPECT_TRUE(isNear(drift, flown[0], 1e-4f)) << "one shared sine moves them all alike";

    chooseMode("Regular Mode");
    EXPECT_FALSE(fly->flyModeActive);
    EXPECT_FALSE(fly->turboEnabled) << "the scene ends the turbo with the flight, though Shift is still held";
    for (const Vec3& drift : drifts())
        EXPECT_TRUE(isNear(drift, Vec3::zero, 1e-5f));
    drive("key LeftShift up");
}

TEST_F(TraversalPlay, FeetPlantOnStepsAHandMeetsTheWallAndTheHeadFindsTheBall) {
    visit("Body", {-7, 0, -4});
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > -0.5f; }));
    stepSeconds(1);
    // Facing along x, the character stands sideways on the steps it ran towards, so its feet rest
    // at different heights, the left one higher.
    standAt({-7, 0.9f, 0.05f}, 90);
    for (const auto& leg : runner->get<IKFootSystem>()->legInfoList)
        EXPECT_NEAR(leg.foot->position().y - leg.surfacePoint.y, leg.offset, 0.03f);
    EXPECT_GT(bone("LeftFoot")->position().y - bone("RightFoot")->position().y, 0.1f);

    standAt({7.3f, 0, -4});
    stepSeconds(1.5f);
    EXPECT_NEAR(station->pointToLocal(bone("RightHand")->position()).x, 7.7f, 0.08f);

    standAt({-2, 0, -3});
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > 1; }));
    stepSeconds(1.5f);
    // A sideways part of 0.5 means that the head has turned more than 30 degrees from straight
    // ahead.
    EXPECT_GT(bone("Head")->forward().x, 0.5f);
}

TEST_F(TraversalPlay, AimingStretchesTheArmOutAndBendsTheSpine) {
    visit("Body", {0, 0, -8});
    press("Mouse1", 60);
    EXPECT_GT(runner->pointToLocal(bone("RightHand")->position()).z, 0.4f);
    const float level = bone("Chest")->forward().y;
    drive("mouse by 0 300");
    stepSeconds(1);
    EXPECT_GT(bone("Chest")->forward().y, level + 0.25f);

    drive("mouse by 0 -300");
    press("V", 60);
    EXPECT_GT(runner->pointToLocal(bone("LeftHand")->position()).z, 0.4f);
}

TEST_F(TraversalPlay, LimbsSwayWithoutGravityAndTheBodyStraightensOutside) {
    visit("Zero Gravity", {0, 0, -9});
    const auto ik = runner->get<IKSystem>();
    ASSERT_TRUE(runAlong(Vec3::forward, [&] { return place().z > -4; }));
    press("Space", 20);
    stepSeconds(1.5f);
    // Starts as a box of no size around the hand and grows with eight samples over 4 seconds.
    // Sampling in the runner's space keeps the body's own drift out of the sway.
    Bounds swept = Bounds::around(runner->pointToLocal(bone("LeftHand")->position()), {});
    for (int i = 0; i < 8; ++i) {
        stepSeconds(0.5f);
        swept = swept.including(runner->pointToLocal(bone("LeftHand")->position()));
    }
    EXPECT_GT(swept.size().y, 0.06f);
    EXPECT_LT(swept.center().x, -0.45f);

    drive("key S down");
    ASSERT_TRUE(stepUntil([&] { return !ik->IKBodyInfoActive; }, 15));
    EXPECT_TRUE(isNear(ik->IKBodyCOM->up(), runner->up(), 0.02f));
}

} // namespace
} // namespace game
