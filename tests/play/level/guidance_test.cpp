/*
 * Starts levels and steers the runner with keys, clicks and placed positions, checking that the
 * HUD's hints, the beacon pointer and the walls lead to a fight. The runs share one pattern: a
 * level is started, a rope is thrown or a position set, then forward is held until inFight reports
 * the fight. Two checks at the end use LevelTest directly, for the success panel's layout and the
 * health of the first group.
 */
#include "support/level_test.h"

#include "movement/hook/grappling_hook.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

using Guidance = LevelTest;

TEST_F(Guidance, ABeginnerWhoOnlyClicksAndHoldsForwardReachesTheFirstFight) {
    for (int level : {1, 2, 3, 21}) {
        relaunch();
        startLevel(level);
        step(30);
        press("Mouse0");
        ASSERT_TRUE(stepUntil([] { return shown("Canvas/HUD/Roof Hint/Climb"); }, 4)) << level;
        drive("key W down");
        ASSERT_TRUE(stepUntil(inFight, 8)) << level;
        step();
        // Compared both ways: level 1 must show the hint, and levels 2, 3 and 21 must not.
        EXPECT_EQ(shown("Canvas/HUD/Fight/Fight Hint"), level == 1);
    }
}

TEST_F(Guidance, OverTheTopOfTheBeaconsWallNoHintSendsTheRunnerAway) {
    startLevel(1);
    step(30);
    press("Mouse0");
    ASSERT_TRUE(stepUntil([] { return shown("Canvas/HUD/Roof Hint/Climb"); }, 4));
    drive("key W down");
    bool arrived = false;
    // Stepped frame by frame so that even a one-frame flash of the rope hint fails, while the
    // arrival hint needs to be seen just once on the way.
    for (int frame = 0; !inFight(); ++frame) {
        ASSERT_FALSE(shown("Canvas/HUD/Roof Hint/Rope")) << frame;
        arrived |= shown("Canvas/HUD/Roof Hint/Arrive");
        ASSERT_LT(frame, 600) << "no fight";
        step();
    }
    EXPECT_TRUE(arrived);
}

TEST_F(Guidance, ClimbingUpNearACornerStartsTheFightToo) {
    startLevel(1);
    const auto runner = at("Rooftops/Runner/Character");
    // Taking away the roof's own height puts the runner at y 0, 14 short of the roof point in x
    // and 8 off in z.
    runner->setPosition(nextRoof() + Vec3{-14, -nextRoof().y, -8});
    step(30);
    ASSERT_TRUE(RunnerBot(*world).aimAt(nextRoof() + Vec3{-9, -20, -8}));
    press("Mouse0");
    stepSeconds(3);
    drive("key W down");
    ASSERT_TRUE(stepUntil(inFight, 15));
    // Still more than 7 of the 8 off in z, so the climb stayed near the corner instead of drifting
    // to the middle.
    EXPECT_GT(std::abs(runner->position().z - at("District(Clone)/Course/Building/Roof")->position().z), 7);
    EXPECT_LT(angleBetween(runner->up(), Vec3::up), 2);
}

TEST_F(Guidance, AClickWhileTheLevelLoadsThrowsNoRope) {
    // Pressed before loading and not released, so the button is down throughout the load.
    drive("key Mouse0 down");
    openLevel(1);
    EXPECT_FALSE(findComponent<GrapplingHook>()->isInUse());
}

TEST_F(Guidance, ThePointerShowsTheShorterTurnToABeaconThatIsOutOfView) {
    startLevel(1);
    const auto badge = at("Canvas/HUD/Runner Hints/Beacon Pointer/Badge");
    const Vec3 head = at("Rooftops/Runner/Character")->position() + Vec3::up;
    const float middle = badge->parent()->get<Widget>()->screenRect().center().x;
    for (float yaw : {100, 165, -165, -100, 0}) {
        // Turns the aim away from the beacon by yaw: at 100 the beacon lies to the left, at -165
        // to the right, and at 0 it is in view and the badge must hide.
        ASSERT_TRUE(RunnerBot(*world).aimAt(head + Quat::euler(0, yaw, 0) * (nextRoof() - head)));
        ASSERT_EQ(badge->isActive(), yaw != 0) << yaw;
        if (yaw == 0) continue;
        EXPECT_EQ(badge->position().x<middle, yaw> 0) << yaw;
    }
}

TEST_F(Guidance, AFallIntoTheStreetLeadsBackIntoPlay) {
    startLevel(1);
    at("Rooftops/Runner/Character")->setPosition({0, 50, -20});
    stepSeconds(5);
    ASSERT_LT(at("Rooftops/Runner/Character")->position().y, 1);
    EXPECT_TRUE(runToNextFight());
}

TEST_F(LevelTest, TheSuccessPanelClosesUpOnceNoOfferIsLeft) {
    startLevel(1);
    skipToSuccess();
    // From the figures' lower edge to the upper edge of the ways below; it turns negative if they
    // overlap.
    const auto gap = [] {
        return at("Canvas/Success/Figures")->get<Widget>()->rectInParent().min().y -
               at("Canvas/Success/Ways")->get<Widget>()->rectInParent().max().y;
    };
    for (const Ref<SceneObject> offer : at("Canvas/Success/Offers")->children())
        offer->setActive(false);
    step(2);
    EXPECT_THAT(gap(), testing::AllOf(testing::Gt(0), testing::Lt(48)));
}

TEST_F(LevelTest, TheFirstGroupAlreadyComesFromTheLevelsOwnGang) {
    for (const auto& [level, leastHealth, mostHealth] : {std::tuple{1, 0, 40}, {24, 40, 1000}}) {
        relaunch();
        startLevel(level);
        jumpToNextFight();
        // Without this, a level with no enemies would pass, as the loop would have nothing to
        // check.
        ASSERT_TRUE(findWithTag("Enemy"));
        for (const Ref<SceneObject> enemy : findAllWithTag("Enemy"))
            EXPECT_THAT(enemy->get<HealthSystem>()->MaxHp,
                        testing::AllOf(testing::Ge(leastHealth), testing::Le(mostHealth)));
    }
}

} // namespace
} // namespace game
