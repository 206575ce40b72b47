/*
 * Checks how a guard picks, reaches and changes waypoints, and how a path is authored. Most tests
 * build a path with `openPath`, which also gives the guard its patrol system, and then call
 * `arriveAndWait` to play one arrival after another without the walk. The patrol system's indices
 * tell which point comes next, while the walker's target and flags show what the guard was told to
 * do.
 */
#include "ai/ai_on_floor.h"
#include "ai/patrols/ai_patrol_system.h"
#include "ai/patrols/ai_way_point_patrol.h"

namespace game {
namespace {

// Indices count from 0 but object names from 1, so patrol 1, waypoint 0 is the object
// "Path/Patrol_2/1".
class Patrols : public AIOnFloor {
protected:
    /// A path of patrols, each a list of waypoint positions, and the guard walking it.
    void openPath(const std::vector<std::vector<Vec3>>& patrols) {
        // `children` holds the objects and `list` the component's references to them; both must
        // use the same names or the references find nothing.
        std::string children;
        std::string list;
        for (std::size_t p = 0; p < patrols.size(); ++p) {
            std::string points;
            std::string refs;
            // An empty patrol still gets its object and list entry, so the patrols after it keep
            // their indices.
            for (std::size_t w = 0; w < patrols[p].size(); ++w) {
                const Vec3 at = patrols[p][w];
                points += fmt::format(R"({}{{"name": "{}", "position": [{}, {}, {}]}})", w ? ", " : "", w + 1, at.x,
                                      at.y, at.z);
                refs += fmt::format(R"({}"Patrol_{}/{}")", w ? ", " : "", p + 1, w + 1);
            }
            children += fmt::format(R"({}{{"name": "Patrol_{}", "children": [{}]}})", p ? ", " : "", p + 1, points);
            list += fmt::format(R"({}{{"name": "Patrol {}", "patrolTransform": "Patrol_{}", "wayPoints": [{}]}})",
                                p ? ", " : "", p + 1, p + 1, refs);
        }
        open(fmt::format(R"({{"name": "Path", "children": [{}],
            "components": {{"AIWayPointPatrol": {{"waitTimeBetweenPoints": 0.5, "patrolList": [{}]}}}}}})",
                         children, list));
        path = at("Path")->get<AIWayPointPatrol>();
        patrol = guard->add<AIPatrolSystem>();
        // These are set before the step in which the system chooses its first waypoint, so tests
        // can read that choice right after `openPath`.
        patrol->minDistanceToNextPoint = 0.5f;
        patrol->patrolSpeed = 0.5f;
        patrol->patrolPath = path;
        step();
    }
    /// Puts the guard on its waypoint and lets it wait there, then says which waypoint comes next.
    std::pair<int, int> arriveAndWait() {
        // Standing on the point makes the distance 0, under the 0.5 m that counts as arrival.
        guard->setPosition(patrol->currentWayPoint->position());
        step();
        EXPECT_TRUE(patrol->settingNextPoint);
        EXPECT_FALSE(walker->currentTarget) << "it stands while it waits";
        // The path's wait is 0.5 s, so 0.6 s leaves a little room for whole frames. EXPECT is used
        // throughout because ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(stepUntil([&] { return !patrol->settingNextPoint; }, 0.6f));
        return {patrol->currentPatrolIndex, patrol->currentWaypointIndex};
    }

    Ref<AIWayPointPatrol> path;
    Ref<AIPatrolSystem> patrol;
};

TEST_F(Patrols, StartsAtTheNearestWaypointTheFirstOfEquals) {
    // Seen from the origin, x = -3 and x = 3 are equally near and x = 6 is farther, so the tie is
    // between two patrols and the earlier one wins.
    openPath({{{6, 0, 0}, {-3, 0, 0}}, {{3, 0, 0}}});
    EXPECT_TRUE(patrol->patrolAssigned);
    EXPECT_EQ(patrol->currentWayPoint, at("Path/Patrol_1/2"));
    EXPECT_EQ(walker->currentTarget, patrol->currentWayPoint);
    EXPECT_TRUE(walker->patrolling);
    EXPECT_EQ(walker->patrolSpeed, patrol->patrolSpeed);
}

TEST_F(Patrols, LoopsRoundItsPatrolWaitingAtEachPoint) {
    openPath({{{0, 0, 4}, {4, 0, 4}, {4, 0, 0}}, {{-9, 0, 9}}});
    // The third arrival wraps from 2 to 0. The second patrol is there to show that the loop does
    // not run on into it.
    for (const int expected : {1, 2, 0, 1})
        EXPECT_EQ(arriveAndWait(), std::pair(0, expected));
}

TEST_F(Patrols, GoesOnToTheNextPatrolWithWaypointsWhenSet) {
    openPath({{{0, 0, 4}}, {}, {{8, 0, 8}, {8, 0, 0}}});
    patrol->moveBetweenPatrolsInOrder = true;
    EXPECT_EQ(arriveAndWait(), std::pair(2, 0)) << "the empty patrol is passed over";
    EXPECT_EQ(arriveAndWait(), std::pair(2, 1));
    EXPECT_EQ(arriveAndWait(), std::pair(0, 0));
}

TEST_F(Patrols, AOnePointPatrolKeepsItsPointOrderedOrAtRandom) {
    openPath({{{0, 0, 3}}});
    EXPECT_EQ(arriveAndWait(), std::pair(0, 0));
    patrol->changeBetweenPointRandomly = true; // With a probability of 0, every time.
    EXPECT_EQ(arriveAndWait(), std::pair(0, 0));
}

TEST_F(Patrols, ARandomChangeNeverDrawsAnEmptyPatrol) {
    openPath({{{0, 0, 3}}, {}, {{5, 0, 5}, {-5, 0, 5}}});
    patrol->changeBetweenPointRandomly = true;
    // Several draws, since a single one could miss the empty patrol by luck.
    for (int i = 0; i < 6; ++i) {
        const auto [patrolIndex, waypointIndex] = arriveAndWait();
        EXPECT_NE(patrolIndex, 1);
        EXPECT_TRUE(patrol->currentWayPoint);
    }
}

TEST_F(Patrols, APathWithoutWaypointsLeavesItUnassigned) {
    openPath({{}, {}});
    EXPECT_FALSE(patrol->patrolAssigned);
    EXPECT_FALSE(walker->currentTarget);
    EXPECT_FALSE(walker->patrolling);
    // Nothing is checked afterwards: the updates only have to run without a waypoint.
    stepSeconds(1);
}

TEST_F(Patrols, ChangesAtRandomOnceTheIntervalHasPassed) {
    openPath({{{0, 0, 6}, {6, 0, 6}, {6, 0, 0}}});
    patrol->changeBetweenPointRandomly = true;
    patrol->useTimeToChangeBetweenPointRandomly = true;
    // The guard is not put on its waypoint here, so the change must come from the clock. One step
    // shows that it does not come early.
    patrol->fixedTimeToChangeBetweenPatrols = Clock::now() + 1;
    step();
    EXPECT_FALSE(patrol->settingNextPoint);
    ASSERT_TRUE(stepUntil([&] { return patrol->settingNextPoint; }, 1.2f));
    EXPECT_NEAR(patrol->lastTimeChanged, patrol->fixedTimeToChangeBetweenPatrols, 0.05f);
}

TEST_F(Patrols, PausedItChangesNoWaypoint) {
    openPath({{{0, 0, 3}, {3, 0, 3}}});
    patrol->pauseOrPlayPatrol(true);
    // The same placement starts the wait in `arriveAndWait`; here the pause has to hold it back.
    guard->setPosition(patrol->currentWayPoint->position());
    stepSeconds(1);
    EXPECT_FALSE(patrol->settingNextPoint);
    EXPECT_EQ(patrol->currentWaypointIndex, 0);
}

TEST_F(Patrols, AuthoringLaysPointsOutAlongTheOffsetAndOntoTheGround) {
    open(R"({"name": "Path", "position": [2, 3, 0], "components": {"AIWayPointPatrol": {
        "newWaypointOffset": [0, 0, 4], "layerMask": ["Default"]}}})");
    path = at("Path")->get<AIWayPointPatrol>();
    path->addNewPatrol();
    path->addNewWayPoint(0);
    path->addNewWayPoint(0);
    path->addNewPatrol();
    EXPECT_EQ(path->patrolList[1].name, "Patrol 2");
    // One offset of 4 along z from the path at (2, 3, 0). Patrols are spaced this way, and so are
    // the waypoints within a patrol.
    EXPECT_TRUE(isNear(at("Path/Patrol_2")->position(), {2, 3, 4}));
    EXPECT_TRUE(isNear(at("Path/Patrol_1/2")->position(), {2, 3, 4}));
    path->adjustWayPoints();
    // Only the height changes, from 3 to 0.1; x and z stay.
    EXPECT_TRUE(isNear(at("Path/Patrol_1/2")->position(), {2, 0.1f, 4}));
    // Clearing removes the whole patrol, both its list entry and its object with the points.
    path->clearWayPoint(0);
    EXPECT_EQ(path->patrolList.size(), 1);
    EXPECT_FALSE(at("Path")->find("Patrol_1"));
}

} // namespace
} // namespace game
