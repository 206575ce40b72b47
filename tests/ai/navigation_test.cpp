/*
 * Gives the guard's walker targets of different kinds and checks where it plans to go, how fast,
 * and when it stops. Orders go in through `walker`; the results are its planned destination and
 * speed, the movement it hands to the motor, and the way the guard really covers. Most tests place
 * a target with `aimAt` and step frames, and the obstacle tests at the end call `moveNavMesh`
 * directly and read the heading from the handed movement.
 */
#include "ai/ai_on_floor.h"
#include "ai/brain/find_objectives_system.h"
#include "foundation/events/remote_event_system.h"
#include "platform/navigation/nav_agent.h"

#include <cmath>

namespace game {
namespace {

class Navigation : public AIOnFloor {
protected:
    /// A target `ahead` metres in front of the guard, of the given kind, after the guard has stood a while.
    void aimAt(float ahead, bool friendly = false, bool isObject = false) {
        // Each call makes a new target, so the one before is replaced and not moved.
        target = make(R"({"name": "Target"})");
        target->setPosition({0, 0, ahead});
        walker->setTarget(target);
        // The kind is set before the frame is stepped, so the first plan already follows its
        // rules.
        walker->setTargetType(friendly, isObject);
        step();
    }
    // With no destination planned this gives the origin, so that a test can compare without
    // unwrapping.
    Vec3 destination() { return walker->agent->destination().value_or(Vec3::zero); }

    Ref<SceneObject> target;
};

TEST_F(Navigation, WalksToAnEnemyAndStopsAtItsDistance) {
    open();
    aimAt(8);
    step(30);
    EXPECT_TRUE(walker->followingTarget);
    // The time is a limit and not a wait: the loop ends as soon as the walker reports that it has
    // arrived.
    ASSERT_TRUE(stepUntil([&] { return !walker->followingTarget; }, 15));
    EXPECT_NEAR(distance(guard->position(), target->position()), walker->minDistanceToEnemy, 0.3f);
    EXPECT_EQ(handed(), Vec3::zero);
    EXPECT_TRUE(walker->currentTarget) << "an enemy is kept once reached";
}

TEST_F(Navigation, OnlyAPartnerIsApproachedAtASpeedByItsDistance) {
    struct Case {
        bool friendly;
        float ahead;
        float expected;
    };
    open();
    // With half a metre to stop at and no backing away, a friend 1 m off is still being approached
    // and so has a speed to check.
    walker->minDistanceToFriend = 0.5f;
    walker->minDistanceToMoveBack = 0;
    // The friendly speeds agree with distance / 20 held between 0.1 and 1: 40 m gives 2, cut to 1;
    // 10 m gives 0.5; 1 m gives 0.05, raised to 0.1. For others the speed is 1 at any distance.
    for (const Case& c : {Case{true, 40, 1}, {true, 10, 0.5f}, {true, 1, 0.1f}, {false, 10, 1}, {false, 1, 1}}) {
        aimAt(c.ahead, c.friendly);
        walker->minDistanceToEnemy = 0.5f;
        EXPECT_NEAR(walker->navSpeed, c.expected, 1e-4f) << c.friendly << " at " << c.ahead;
    }
}

TEST_F(Navigation, StandsWithinItsDistanceAndBacksAwayWhenTooNear) {
    open();
    walker->minDistanceToEnemy = 4;
    walker->minDistanceToMoveBack = 2;
    stepSeconds(1);
    aimAt(4);
    EXPECT_FALSE(walker->followingTarget) << "exactly at the stop distance it has arrived";
    // Between the 2 m of backing away and the 4 m of stopping the walker stands still.
    aimAt(3);
    EXPECT_FALSE(walker->followingTarget);
    EXPECT_EQ(handed(), Vec3::zero);

    // Below 2 m it backs away to 2 + 1 m from the target: 1.5 - 3 puts the goal at z = -1.5,
    // behind the guard.
    aimAt(1.5f);
    EXPECT_TRUE(walker->followingTarget);
    EXPECT_TRUE(isNear(destination(), {0, 0.1f, 1.5f - (2 + 1)}, 0.05f)) << "moveBack + 1 from the target, on its side";
    EXPECT_NEAR(walker->navSpeed, 1, 1e-5f) << "an enemy is backed away from at full speed";
}

TEST_F(Navigation, FleesToTenTimesTheDistanceBeyondItself) {
    open();
    walker->setAvoidTargetState(true);
    aimAt(5);
    // Ten times the 5 m, measured from the target through the guard: 5 - 50 gives z = -45.
    EXPECT_TRUE(isNear(destination(), {0, 0.1f, 5 - 50}, 0.05f));
    stepSeconds(1);
    EXPECT_LT(guard->position().z, -0.5f);
}

TEST_F(Navigation, ATargetOnItsVerySpotGivesNoDirectionRatherThanNoNumber) {
    open();
    stepSeconds(1);
    for (const bool flees : {true, false}) {
        walker->setAvoidTargetState(flees);
        walker->minDistanceToMoveBack = 3;
        aimAt(0);
        // The guard may have moved since the round before, so the target is put on his present
        // spot to make the distance zero. Normalising that difference would divide by zero.
        target->setPosition(guard->position());
        step(2);
        // A single coordinate that is no number spoils the length, so this one check covers all
        // three.
        EXPECT_TRUE(std::isfinite(destination().length())) << "fleeing " << flees;
        EXPECT_TRUE(isNear(destination(), guard->position() + Vec3{0, 0.1f, 0}, 0.3f)) << "fleeing " << flees;
    }
}

TEST_F(Navigation, DropsAnObjectOnceItIsReached) {
    open();
    aimAt(3, false, true);
    // A reached object is cleared as target, while an enemy is kept, so the emptied target serves
    // here as the sign of arrival.
    ASSERT_TRUE(stepUntil([&] { return !walker->currentTarget; }, 10))
        << testing::PrintToString(guard->position()) << walker->followingTarget << testing::PrintToString(handed());
    EXPECT_LT(distance(guard->position(), target->position()), walker->minDistanceToObjects + 0.2f);
}

TEST_F(Navigation, APausedPatrolPlansOnAtSpeedNothing) {
    open();
    walker->setPatrolState(true);
    // The pause leaves the plan alone and takes the speed away: the walker still reports that it
    // follows, but the guard stays put.
    walker->setPatrolPauseState(true);
    aimAt(10);
    stepSeconds(1);
    EXPECT_TRUE(walker->followingTarget);
    EXPECT_EQ(walker->navSpeed, 0);
    EXPECT_TRUE(isNear(guard->position(), Vec3::zero, 0.05f));
    walker->setPatrolPauseState(false);
    stepSeconds(1);
    EXPECT_NEAR(walker->navSpeed, walker->patrolSpeed, 1e-6f);
    EXPECT_GT(guard->position().z, 0.3f);
}

TEST_F(Navigation, ExtraStopDistanceIsAddedToTheStartOnce) {
    open();
    walker->setExtraMinDistanceState(true, 2);
    // Repeated on purpose: the extra is added to the starting distance of 2 and not to the present
    // one, so the result is 4 and not 6.
    walker->setExtraMinDistanceState(true, 2);
    EXPECT_EQ(walker->minDistanceToEnemy, 2 + 2);
    EXPECT_EQ(walker->minDistanceToFriend, 2 + 2);
    walker->setExtraMinDistanceState(false, 2);
    EXPECT_EQ(walker->minDistanceToEnemy, 2);
}

TEST_F(Navigation, AResumeWalksOnlyOnceItStandsOnTheGround) {
    open();
    guard->get<findObjectivesSystem>()->setEnabled(false); // It would tell the ground in every frame.
    aimAt(10);
    walker->pauseAI(true);
    EXPECT_FALSE(walker->agent->isEnabled());
    // Resuming does not start the agent's walk. It leaves a check running that waits until the
    // walker is told that it stands on the ground.
    walker->pauseAI(false);
    stepSeconds(1);
    EXPECT_TRUE(walker->checkingToResumeNavmesh);
    EXPECT_TRUE(isNear(guard->position(), Vec3::zero, 0.05f));
    walker->setOnGroundState(true); // As the brain tells it.
    stepSeconds(1);
    EXPECT_FALSE(walker->checkingToResumeNavmesh);
    EXPECT_GT(guard->position().z, 1);
}

TEST_F(Navigation, OrdersAreFlagsAndWaitingLeavesNoTarget) {
    open(R"({"name": "Spot", "position": [4, 0, 4]})");
    // The same spot serves all three orders, so the differences below come from the order and not
    // from the target.
    walker->follow(at("Spot"));
    EXPECT_TRUE(walker->isCharacterFollowing());
    walker->wait(at("Spot"));
    EXPECT_TRUE(walker->isCharacterWaiting());
    EXPECT_FALSE(walker->isCharacterFollowing());
    EXPECT_FALSE(walker->currentTarget);
    walker->hide(at("Spot"));
    EXPECT_TRUE(walker->isCharacterHiding());
    walker->setTargetType(true, false);
    EXPECT_FALSE(walker->isCharacterHiding()) << "a friendly target ends the order";
}

TEST_F(Navigation, StopsShortOfAGoalThatCannotBeReached) {
    // The tower fills z from 8 to 12 and is 6 m high with no way up, so the nearest reachable
    // ground lies before its face at z = 8.
    open(R"({"name": "Tower", "position": [0, 3, 10], "components": {"BoxCollider": {"size": [4, 6, 4]}}},
        {"name": "Top", "position": [0, 6, 10]})");
    walker->setTarget(at("Top"));
    stepSeconds(8);
    EXPECT_LT(guard->position().z, 8);
    EXPECT_GT(guard->position().z, 4);
    EXPECT_EQ(handed(), Vec3::zero);
}

TEST_F(Navigation, JumpsAtALinkAndPlansAgainOnLanding) {
    // The deck covers z from 6 to 12 with its top at 1 m. The link starts on the floor at z = 4.4,
    // and its end, placed relative to it, is at z = 6.4 and 1 m up, just past the deck's edge.
    open(R"({"name": "Deck", "position": [0, 0.5, 9], "components": {"BoxCollider": {"size": [8, 1, 6]}}},
        {"position": [0, 0, 4.4], "components": {"JumpLink": {"end": "End"}},
         "children": [{"name": "End", "position": [0, 1, 2]}]},
        {"name": "Top", "position": [0, 1, 10]})");
    walker->minDistanceToObjects = 1;
    walker->setTarget(at("Top"));
    // As an object the goal is cleared on arrival, which is the condition the wait below looks
    // for.
    walker->setTargetType(false, true);
    bool jumped = false;
    const bool arrived = stepUntil(
        [&] {
            walker->setOnGroundState(motor->isPlayerOnGround()); // As the brain tells it every frame.
            // Kept once true, since the height is looked at in each frame but asked for at the
            // end. The floor is at 0, so 0.8 m means he has left it.
            jumped = jumped || guard->position().y > 0.8f;
            return !walker->currentTarget;
        },
        15);
    EXPECT_TRUE(jumped);
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(guard->position().y, 1, 0.1f);
}

TEST_F(Navigation, APartnerHearsOfItsNewAllyAndOfItsLeaving) {
    // The two entries are told apart by name and differ in what they pass on: the first the ally's
    // object, the second its transform. The subscriptions below rely on this order.
    open(R"({"name": "Hero", "position": [0, 0, 6], "components": {"remoteEventSystem": {"eventInfoList": [
        {"Name": "Add AI To Friend List Manager", "useSceneObjectOnEvent": true},
        {"Name": "Remove AI From Friend List Manager", "useTransformOnEvent": true}]}}})");
    const auto remote = at("Hero")->get<remoteEventSystem>();
    Ref<SceneObject> added;
    Ref<Transform> removed;
    remote->eventInfoList[0].eventToActiveSceneObject.subscribe(walker, [&](Ref<SceneObject> ally) { added = ally; });
    remote->eventInfoList[1].eventToActiveTransform.subscribe(walker, [&](Ref<Transform> ally) { removed = ally; });
    // Switched on first, so that the end of patrolling below can be credited to finding a partner.
    walker->setPatrolState(true);
    walker->partnerFound(at("Hero"));
    EXPECT_EQ(added, guard);
    EXPECT_FALSE(walker->patrolling);
    EXPECT_EQ(walker->currentTarget, at("Hero"));
    walker->removePartner();
    EXPECT_EQ(removed, guard);
    EXPECT_FALSE(walker->currentTarget);
}

class Avoiding : public Navigation {
protected:
    /// A crate `ahead` metres before the guard's chest, and one beside it to the right when `wallOnRight`.
    void openWithCrate(float ahead, bool wallOnRight) {
        // One metre wide around x = 1.4, the wall leaves 0.9 m to the right of the guard's middle
        // and stands beside him from z = 0.2 to 2.2, so a turn to the right would lead into it.
        const std::string right = wallOnRight ? R"(, {"name": "Wall", "position": [1.4, 1, 1.2],
            "components": {"BoxCollider": {"size": [1, 2, 2]}}})"
                                              : "";
        // The position is the crate's centre. Half its 1 m size is added so that the near face
        // stands `ahead` metres away.
        open(fmt::format(R"({{"name": "Crate", "position": [0, 1, {}], "components": {{"BoxCollider": {{}}}}}}{})",
                         ahead + 0.5f, right));
        walker->useDynamicObstacleDetection = true;
        walker->dynamicObstacleLayer = LayerMask::only(defaultLayer);
        walker->dynamicAvoidSpeed = 1000; // No easing, to see the aim.
    }
    // x comes first, so 0 degrees is straight ahead and positive angles turn to the right.
    float headingDegrees() const { return std::atan2(handed().x, handed().z) / degreesToRadians; }
};

TEST_F(Avoiding, TurnsByTheNearnessOfTheObstacleAndAwayFromAWall) {
    for (const bool wallOnRight : {false, true}) {
        openWithCrate(1.5f, wallOnRight);
        // Called directly and without a step, so the heading comes from this single call.
        walker->moveNavMesh(Vec3::forward, false, false);
        // The turn is to the right by default; the wall changes its side but not its size.
        EXPECT_NEAR(headingDegrees(), wallOnRight ? -65 : 65, 0.5f) << "wall on the right " << wallOnRight;
    }
}

TEST_F(Avoiding, EndsOnceAllFeelersAreFree) {
    openWithCrate(1.5f, false);
    walker->moveNavMesh(Vec3::forward, false, false);
    // Gone at once, so the very next call already finds the way free.
    destroyNow(at("Crate"));
    walker->moveNavMesh(Vec3::forward, false, false);
    EXPECT_NEAR(headingDegrees(), 65, 0.5f) << "the last aim holds for the frame that finds the way free";
    walker->moveNavMesh(Vec3::forward, false, false);
    EXPECT_NEAR(headingDegrees(), 0, 0.5f);
}

} // namespace
} // namespace game
