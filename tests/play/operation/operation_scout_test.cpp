#include "operation_play.h"

#include "ai/navigation/ai_nav_mesh.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

// Played as by hand, with a person's pauses: out of the strongroom at a run and into the car before the scout has
// caught up, and out again a moment later, before he reaches it. Walking, the player is followed at a walker's
// distance, not at the car's, and the scout still boards when the player gets in again.
TEST_F(Operation, AScoutLeftBehindByACarTakenAndLeftFollowsOnFootAndBoardsNextTime) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(continueTheSavedGame());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());

    const Ref<SceneObject> scout = at("Strongroom/Scout/Character"); // his path goes with him into the car
    const auto following = scout->get<AINavMesh>();
    const Ref<SceneObject> body = at("Yard/Car/Body");
    const auto car = body->get<vehicleHUDManager>();
    // From the driver, he boards within the car's radius beyond his walker's distance.
    const float walkerDistance = following->minDistanceToFriend;
    const float boardingDistance = walkerDistance + car->getVehicleRadius();

    ASSERT_TRUE(bot->runTo(body->pointToWorld({-2, 0, 0}), 0.8f)) << "by the driver's door";
    stepSeconds(0.5f);
    bot->use();
    ASSERT_TRUE(stepUntil([&] { return car->isVehicleBeingDriven(); }, 2));
    ASSERT_GT(distance(scout->position(), bot->hero->position()), boardingDistance + 2) << "he is still behind";
    stepSeconds(1); // a look round, and a change of mind
    bot->use();
    ASSERT_TRUE(stepUntil([&] { return !car->isVehicleBeingDriven(); }, 2)) << "out";
    ASSERT_FALSE(aboard(scout)) << "out before he came";

    // A few steps off into the open lane, and a wait for him.
    ASSERT_TRUE(bot->walkTo(body->pointToWorld({-4, 0, 3}), 0.8f));
    ASSERT_TRUE(stepUntil([&] { return !following->isFollowingTarget(); }, 10)) << "he comes up and stops";
    stepSeconds(1);
    picture("scout_on_foot");
    EXPECT_LT(distance(scout->position(), bot->hero->position()), (walkerDistance + boardingDistance) / 2)
        << "a walking player is followed at a walker's distance";

    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

// The scout, who follows the player at a few steps, stands where the player may want to go: walked into, head on,
// he does not hold him up. The player walks as far at him as in the open.
TEST_F(Operation, APlayerWhoWalksIntoTheScoutIsNotHeldUp) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(continueTheSavedGame());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    const Ref<SceneObject> scout = at("Strongroom/Scout/Character");
    constexpr float walkSeconds = 2.5f; // of W, as the player who was held up held it
    const auto walkFor = [&](Vec3 way) {
        const Vec3 start = bot->hero->position();
        (void)bot->walkUntil(start + way * 20, [] { return false; }, walkSeconds);
        return distance(start.withY(0), bot->hero->position().withY(0));
    };

    // Out on the lane, with the yard open before and behind him, the player waits for the scout, who comes up behind.
    ASSERT_TRUE(bot->walkTo(at("Yard/Car/Body")->pointToWorld({-4, 0, -2}), 0.8f));
    ASSERT_TRUE(stepUntil([&] { return !scout->get<AINavMesh>()->isFollowingTarget(); }, 10)) << "he catches up";
    stepSeconds(1);
    // Both walks begin with a turn about.
    const Vec3 atHim = (scout->position() - bot->hero->position()).withY(0).normalized();
    const float intoHim = walkFor(atHim);
    const float inTheOpen = walkFor(-atHim);
    EXPECT_GT(intoHim, inTheOpen * 0.8f) << "the scout gives way to the player, or lets himself be passed";
}

} // namespace
} // namespace game
