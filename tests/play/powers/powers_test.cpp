// The wall walk and bullet time, at their stations in the yard.

#include "foundation/motor/player_controller.h"
#include "platform/render/line_renderer.h"
#include "powers/controller/other_powers.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

class PowerStations : public YardPlayerTest {
protected:
    void startAt(const std::string& stationName, Vec3 place) { openStation(stationName, place, 1); }
    // Presses without releasing, so the run goes on through the later steps until a test lifts a
    // key.
    void runAhead() {
        drive("key W down");
        drive("key LeftShift down");
    }
    // Asks for both the turned up direction and ground contact at once, so a runner still in the
    // air between two surfaces doesn't count. Each call has its own 4 seconds.
    bool comesToStandOn(Vec3 normal) {
        return stepUntil(
            [&] { return isNear(hero->up(), normal, 0.02f) && hero->get<playerController>()->playerOnGround; }, 4);
    }
    bool showsTrails() const {
        return hero->getAllInChildren<TrailRenderer>().any([](auto trail) { return trail->pointCount() > 0; });
    }
    float height() const { return hero->position().y; }
};

// The normals are met in the order of the loop: the first wall faces back at the runner, the
// ceiling faces down, the far wall faces forward and the floor faces up. Each wait starts only
// when the one before has succeeded, so a skipped surface fails the test.
TEST_F(PowerStations, AHeldRunGoesRoundTheLoopAndTurnsBackWhereTheLastWallEnds) {
    startAt("Wall Walk", {2, 0, -2});
    runAhead();
    ASSERT_TRUE(comesToStandOn(Vec3::back));
    EXPECT_TRUE(showsTrails());
    ASSERT_TRUE(comesToStandOn(Vec3::down));
    EXPECT_GT(height(), 8.5f);
    ASSERT_TRUE(comesToStandOn(Vec3::forward));
    ASSERT_TRUE(comesToStandOn(Vec3::up));
    EXPECT_LT(height(), 0.3f);
}

TEST_F(PowerStations, LettingGoOnTheWallTurnsTheRunnerBackAndTheLookFades) {
    startAt("Wall Walk", {2, 0, -2});
    const Ref<Renderer> body = hero->get<otherPowers>()->playerRenderer;
    // Kept before the run, as the wall walk swaps the material in this slot and the test later
    // expects this same one back.
    const Asset<Material> ownLook = body->materials[0];
    runAhead();
    ASSERT_TRUE(stepUntil([&] { return height() > 3; }, 5));
    EXPECT_NE(body->materials[0], ownLook);
    // Only the run key is lifted; W stays down, so it is the end of the run that brings the runner
    // off the wall.
    drive("key LeftShift up");
    ASSERT_TRUE(comesToStandOn(Vec3::up));
    EXPECT_EQ(body->materials[0], ownLook);
    stepSeconds(2);
    EXPECT_FALSE(showsTrails());
}

TEST_F(PowerStations, BulletTimeSlowsTheRunnerUntilItsKeyIsPressedAgain) {
    startAt("Bullet Time", {9, 0, -9});
    // Thirty steps are half a second at 60 steps a second. The count of steps is the same in each
    // measurement, so the ratio of the ways is the ratio of the speeds.
    const auto wayInHalfASecond = [&] {
        const Vec3 from = hero->position();
        step(30);
        return distance(from, hero->position());
    };
    drive("key W down");
    // Lets the runner get up to speed first, or the usual way would come out short and both ratios
    // too high.
    step(45);
    const float usualWay = wayInHalfASecond();
    ASSERT_GT(usualWay, 1);
    press("B");
    // A usual way of 2 m must shrink to between 0.4 and 0.6 m, and after the second press come
    // back to between 1.7 and 2.3 m.
    EXPECT_NEAR(wayInHalfASecond() / usualWay, 0.25f, 0.05f);
    press("B");
    EXPECT_NEAR(wayInHalfASecond() / usualWay, 1, 0.15f);
}

} // namespace
} // namespace game
