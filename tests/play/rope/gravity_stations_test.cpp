/*
 * Plays the gravity stations one at a time on a bare floor, with a bot that steers, aims and
 * throws the rope for the runner. Each test opens its station, brings on a change of gravity and
 * waits until the runner stands on a surface with the expected normal. The normal is the common
 * measure: up for floors, down for ceilings, a sideways direction for walls.
 */
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"
#include "support/play_test.h"
#include "support/runner_bot.h"

namespace game {
namespace {

class GravityPlay : public PlayTest {
protected:
    /// One station of the yard, at the origin of a bare floor.
    void openStation(const std::string& station, Vec3 start) {
        // The floor box is 2 m thick and centred at y = -1, so its top lies at y = 0, the ground
        // height the tests count from. The override enables the gravity power for the player.
        // Doubled braces are literal ones to fmt; the single pairs take the station and the start.
        openObjects(fmt::format(R"([{{"template": "managers"}}, {{"template": "sky/morning"}},
            {{"position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [80, 2, 80]}}}}}}, {{"template": "yard/{}"}},
            {{"template": "player/player", "position": [{}, {}, {}],
              "overrides": {{"Character": {{"components": {{"gravitySystem": {{"gravityPowerEnabled": true}}}}}}}}}}])",
                                station, start.x, start.y, start.z));
        step(30);
        // The bot and the references belong to the world just opened, so they are renewed on each
        // call; one test opens the station several times.
        bot.emplace(*world);
        runner = bot->runner;
        gravity = runner->get<gravitySystem>();
    }

    bool comesToStandOn(Vec3 normal, float maxSeconds = 6) {
        return stepUntil([&] { return bot->standsOn(normal); }, maxSeconds);
    }

    // The bot asks for its direction through a function; here it gets the same one each time.
    bool moveAlong(Vec3 way, const std::function<bool()>& done) {
        return bot->moveUntil([&] { return way; }, done);
    }

    std::optional<RunnerBot> bot;
    Ref<SceneObject> runner;
    Ref<gravitySystem> gravity;
};

TEST_F(GravityPlay, ARingHoldsTheRopeAndDropsTheRunnerOnTheTowerWhoseWallLeadsBackToPlainGround) {
    openStation("rope_towers", {0, 0, -10});
    ASSERT_TRUE(bot->reachRoof({7, 14, 6}, 20));
    ASSERT_TRUE(bot->aimAt({-7, 13, 0}));
    ASSERT_TRUE(bot->throwRope());
    ASSERT_TRUE(comesToStandOn(Vec3::up));
    EXPECT_NEAR(runner->position().y, 8, 0.4f);
    // One direction serves the whole way: its backward part leads over the roof's edge, its
    // downward part along the wall to the ground.
    EXPECT_TRUE(moveAlong({0, -1, -1}, [&] { return runner->position().y < 0.1f && bot->standsOn(Vec3::up); }));
}

TEST_F(GravityPlay, ThePowerLiftsAimsLandsOnTheCeilingAndLetsGo) {
    openStation("gravity_power", {0, 0, -4});
    press("G");
    stepSeconds(1.2f);
    EXPECT_NEAR(runner->position().y, 3, 0.4f);
    ASSERT_TRUE(bot->aimAt({0, 12, 2}));
    // While the power holds the runner in the air, the rope must refuse to be thrown.
    EXPECT_FALSE(bot->throwRope());
    press("G", 25);
    // The hips have to lie about a metre along the runner's own up, so the visible body turns
    // together with its root.
    EXPECT_TRUE(isNear(runner->find("**/Hips")->position(), runner->position() + runner->up(), 0.3f));
    ASSERT_TRUE(comesToStandOn(Vec3::down));
    step(30);
    // The position is at the feet, so on the ceiling it equals the ceiling's height.
    EXPECT_NEAR(runner->position().y, 12, 0.1f);

    press("H");
    ASSERT_TRUE(comesToStandOn(Vec3::up));
    EXPECT_FALSE(gravity->gravityPowerActive);
}

TEST_F(GravityPlay, AHardStopLeavesTheCharacterSolidAndUprightInFlightMidTurnAndOnAWall) {
    // Three ways into a state that is hard to leave: the power's flight, a turn of gravity under
    // way, and a wall's normal already set.
    const std::function<void()> situations[] = {
        [&] { press("G", 20); },
        [&] { gravity->changeGravityDirectionDirectly(Vec3::back, false); },
        [&] { gravity->setNormal(Vec3::back); },
    };
    for (const auto& enter : situations) {
        openStation("gravity_power", {0, 0, 8});
        enter();
        step(10);
        gravity->stopGravityPower();
        EXPECT_TRUE(comesToStandOn(Vec3::up));
        step(60);
        // Asked again after sixty frames, since a leftover turn could still tip a runner who had
        // landed upright.
        EXPECT_TRUE(bot->standsOn(Vec3::up));
        EXPECT_NEAR(runner->position().y, 0, 0.1f);
    }
}

TEST_F(GravityPlay, ThePlanetTakesAJumperWhoWalksRoundIt) {
    openStation("planet", {0, 0, 0});
    const Vec3 centre{0, 11.5f, 0};
    press("Space");
    ASSERT_TRUE(stepUntil([&] { return gravity->recalculatingSurface; }, 6));
    drive("key W down");
    // The planet's centre is at 11.5 and its radius is 5, so its top is at 16.5; above 16 the
    // runner has walked round from the underside almost to the top.
    EXPECT_TRUE(stepUntil([&] { return runner->position().y > 16; }, 8));
    drive("key W up");
    step(60);
    EXPECT_NEAR(distance(runner->position(), centre), 5, 0.2f);
    for (const char* crate : {"Crate 1", "Crate 2", "Crate 3"})
        EXPECT_LT(distance(at(crate)->position(), centre), 6.2f) << crate;
}

TEST_F(GravityPlay, ThePlatformCarriesItsRiderAndTheArrowTurnsGravityOver) {
    openStation("moving_platform", {-7, 0.3f, 0});
    stepSeconds(5);
    EXPECT_NEAR(runner->position().x, 7, 0.5f);
    ASSERT_TRUE(bot->moveUntil(
        [&] {
            // Worked out from the present position at each call, so the bot corrects its course
            // towards the point as it goes.
            return Vec3{0, 0, 7} - runner->position();
        },
        [&] { return gravity->powerActivated; }));
    // Once gravity has turned over, the runner must not hang on any parent, or it would be moved
    // along with it.
    EXPECT_FALSE(runner->parent());
    EXPECT_TRUE(comesToStandOn(Vec3::down));
}

TEST_F(GravityPlay, TheRoomFloatsItsVisitorWhoFliesToAWallAndLeavesUpright) {
    openStation("zero_gravity_room", {0, 0, -9});
    ASSERT_TRUE(moveAlong(Vec3::forward, [&] { return runner->position().z > -4; }));
    ASSERT_TRUE(gravity->zeroGravityModeOn);
    press("Space", 30);
    drive("mouse by 0 -40");
    step(60);
    ASSERT_GT(runner->position().y, 1);

    press("J");
    // The wall ahead faces back towards the runner, hence this normal.
    ASSERT_TRUE(comesToStandOn(Vec3::back));
    step(30);
    EXPECT_TRUE(runner->get<playerController>()->canMove);

    press("Space");
    step(60);
    press("K");
    step(60);
    EXPECT_TRUE(isNear(gravity->currentNormal, Vec3::up, 0.02f));
    // Undoes the earlier mouse movement, so that the view is level again for the flight out
    // backwards.
    drive("mouse by 0 40");
    drive("key S down");
    EXPECT_TRUE(stepUntil([&] { return !gravity->zeroGravityModeOn; }, 15));
    drive("key S up");
    EXPECT_TRUE(comesToStandOn(Vec3::up));
}

TEST_F(GravityPlay, AStoppedTeleportGivesControlBackAndOneWithNoSpeedEndsAtOnce) {
    openStation("gravity_power", {0, 0, 0});
    gravity->teleportPlayer({0, 6, 0}, 2, Vec3::up, 2);
    step(10);
    // Cut off after ten frames, the teleport must leave neither a turn running nor a parent
    // behind.
    gravity->stopTeleporting();
    EXPECT_FALSE(gravity->isCharacterRotatingToSurface() || runner->parent());
    EXPECT_TRUE(comesToStandOn(Vec3::up));

    // With both numbers zero there is no travel to wait for: three frames later the runner is
    // there, a metre below the given point.
    gravity->teleportPlayer({5, 6, 0}, 0, Vec3::up, 0);
    step(3);
    EXPECT_TRUE(isNear(runner->position(), {5, 5, 0}, 0.2f));
    EXPECT_FALSE(gravity->isCharacterRotatingToSurface());
}

} // namespace
} // namespace game
