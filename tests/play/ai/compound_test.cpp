#include "ai/hiding/hide_from_enemies_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "ai/patrols/ai_patrol_system.h"
#include "ai/patrols/ai_way_point_patrol.h"
#include "ai/vision/field_of_view_mesh_system.h"
#include "foundation/motor/player_controller.h"
#include "platform/render/renderer.h"
#include "support/play_test.h"

namespace game {
namespace {

class Compound : public PlayTest {
protected:
    Compound() {
        openScene("compound");
        hero = at("Players/Player 1/Character");
        guard = at("Guards/Yard Guard/Character");
        patrol = guard->get<AIPatrolSystem>();
        step();
    }

    Ref<SceneObject> hero;
    Ref<SceneObject> guard;
    Ref<AIPatrolSystem> patrol;
};

TEST_F(Compound, AGuardWalksHisRouteWaitingAtEachWaypoint) {
    const auto& route = patrol->patrolPath->patrolList[patrol->currentPatrolIndex].wayPoints;
    const float wait = patrol->generalWaitTimeBetweenPoints;
    int expected = patrol->currentWaypointIndex;
    for (int visit = 0; visit < route.size() + 1; ++visit) {
        ASSERT_TRUE(stepUntil([&] { return patrol->settingNextPoint; }, 40)) << "waypoint " << expected;
        EXPECT_LT(distance(guard->position(), route[expected]->position()), patrol->minDistanceToNextPoint);
        const Vec3 waitedAt = guard->position();
        stepSeconds(wait - 0.3f);
        EXPECT_TRUE(patrol->settingNextPoint);
        EXPECT_LT(distance(guard->position(), waitedAt), 0.15f) << "he stands while he waits";
        ASSERT_TRUE(stepUntil([&] { return !patrol->settingNextPoint; }, 1));
        expected = (expected + 1) % route.size();
        EXPECT_EQ(patrol->currentWaypointIndex, expected);
    }
}

TEST_F(Compound, ACrouchInTheThicketHidesThePlayerAndStandingShowsHim) {
    const auto zone = at("Thicket")->get<hideFromEnemiesSystem>();
    const auto motor = hero->get<playerController>();
    // Set up at the thicket's south edge, facing into it.
    hero->setPosition(at("Thicket")->position() + Vec3{0, 0, -4});
    stepSeconds(1);
    drive("key W down");
    const bool entered = stepUntil([&] { return !zone->hiddenCharacterInfoList.empty(); }, 2);
    step(10);
    drive("key W up");
    stepSeconds(0.5f);
    ASSERT_TRUE(entered);
    ASSERT_EQ(zone->hiddenCharacterInfoList.size(), 1) << "still inside";
    EXPECT_TRUE(motor->isCharacterVisibleToAI()) << "standing, he is seen";
    press("C");
    step(5);
    ASSERT_TRUE(motor->isCrouching());
    EXPECT_FALSE(motor->isCharacterVisibleToAI());
    press("C");
    step(5);
    EXPECT_TRUE(motor->isCharacterVisibleToAI());
    press("S", 60);
    stepSeconds(0.5f);
    EXPECT_TRUE(zone->hiddenCharacterInfoList.empty());
}

TEST_F(Compound, TheGuardsFieldOfViewIsAFlatFanWithinItsRadius) {
    const auto cone = guard->find("Vision Cone")->get<fieldOfViewMeshSystem>();
    stepSeconds(2);
    EXPECT_GE(cone->vertexCount, cone->stepCount + 2);
    EXPECT_EQ(cone->stepCount, roundToInt(cone->viewAngle * cone->meshResolution));
    float farthest = 0;
    for (const Vec3 point : cone->viewPoints.items) {
        farthest = std::max(farthest, distance(point, cone->object->position()));
        EXPECT_NEAR(point.y, cone->object->position().y, 1e-3f);
    }
    EXPECT_LE(farthest, cone->viewRadius + 0.01f);
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

TEST_F(Compound, AGuardSentAcrossTheDockJumpsTheGap) {
    const auto walker = guard->get<AINavMesh>();
    const auto motor = guard->get<playerController>();
    patrol->pauseOrPlayPatrol(true);
    walker->setPatrolState(false);
    guard->setPosition(at("Loading Dock/West Deck")->position() + Vec3{-1, 0.6f, 0});
    const Ref<SceneObject> goal = make(R"({"name": "Goal"})");
    goal->setPosition(at("Loading Dock/East Deck")->position() + Vec3{1, 0.6f, 0});
    walker->setTargetType(false, true);
    walker->setTarget(goal);
    float lowest = guard->position().y;
    const bool arrived = stepUntil(
        [&] {
            walker->setOnGroundState(motor->isPlayerOnGround()); // As the brain tells it every frame.
            lowest = std::min(lowest, guard->position().y);
            return !walker->currentTarget;
        },
        20);
    ASSERT_TRUE(arrived) << testing::PrintToString(guard->position());
    EXPECT_GT(lowest, 0.8f) << "over the gap, not down and round by the ramps";
}

using CompoundRepeats = PlayTest;

TEST_F(CompoundRepeats, TheSameSeedGivesTheSameRounds) {
    const auto play = [&](std::uint64_t seed) {
        settings.seed = seed;
        relaunch();
        openScene("compound");
        std::vector<std::string> hashes;
        for (int second = 0; second < 30; ++second) {
            stepSeconds(1);
            hashes.push_back(drive("stats")["hash"]);
        }
        return hashes;
    };
    const auto first = play(3);
    EXPECT_NE(play(4), first) << "the dock guard's random waypoints follow the seed";
    EXPECT_EQ(play(3), first);
}

} // namespace
} // namespace game
