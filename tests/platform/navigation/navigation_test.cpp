/*
 * Builds small scenes from boxes, jump links and JSON, then compares what the navigation mesh
 * answers with positions worked out from the layout. The agent only plans: its object moves when
 * walkUntil() or a test pushes it along desiredVelocity(), and the next query starts from wherever
 * the object is by then. Apart from one explicit rebuild(), changes to the scene reach the mesh
 * without a call. A 10 m roof centred on zero ends at 5 m, but paths on it end near 4.4 m, because
 * the mesh keeps clear of edges; many expected numbers rest on that.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "support/game_test.h"

using namespace platform;

namespace {

constexpr float onMesh = 0.25f; ///< The mesh floats a little above the ground.

class Paths : public GameTest {
protected:
    // `components` is pasted between the braces of a JSON object, so it has to be a list of
    // members without braces of its own. The doubled braces in the format are fmt's escapes.
    Ref<SceneObject> box(Vec3 center, Vec3 size, const char* components = R"("BoxCollider": {})") {
        const Ref<SceneObject> made = make(fmt::format(R"({{"name": "Box", "components": {{{}}}}})", components));
        made->setPosition(center);
        made->setLocalScale(size);
        return made;
    }

    /// 10 m square, with its top at `center`.
    void roof(Vec3 center) { box(center - Vec3{0, 0.5f, 0}, {10, 1, 10}); }

    Ref<JumpLink> link(Vec3 from, Vec3 to) {
        const Ref<JumpLink> made = createObject("Link")->add<JumpLink>();
        made->object->setPosition(from);
        made->end = createObject("End");
        made->end->setPosition(to);
        return made;
    }

    /// Moves the walker as its agent wishes, at its present height, until `done` or it wants to stand still.
    void walkUntil(const std::function<bool()>& done) {
        // The cap of 1000 frames ends the loop when an agent circles or gets stuck. A failed
        // ASSERT leaves only this helper, so the calling test goes on and its own checks still
        // run.
        for (int frame = 0; frame < 1000 && !done() && agent->desiredVelocity() != Vec3::zero; ++frame) {
            ASSERT_NEAR(agent->desiredVelocity().length(), agent->speed, 1e-3f);
            // One frame is a sixtieth of a second. Dropping y keeps the walker level, also over a
            // gap where it has no ground.
            walker->moveBy(agent->desiredVelocity().withY(0) / 60);
        }
    }

    void walk() {
        walkUntil([] { return false; });
    }

    // Adds up the straight pieces between corners, so a path with no corner or just one has length
    // 0.
    static float length(const NavPath& path) {
        float sum = 0;
        for (int i = 1; i < path.corners.size(); ++i)
            sum += distance(path.corners[i - 1], path.corners[i]);
        return sum;
    }

    // Declared before `agent`, whose initializer uses it: members are initialised in the order of
    // their declaration.
    Ref<SceneObject> walker = createObject("Walker");
    Ref<NavAgent> agent = walker->add<NavAgent>();
};

TEST_F(Paths, LeadAroundWallsButThroughTriggersAndBodies) {
    // The wall reaches from z = -5, the roof's edge, to z = 3, so the way round is at the far end.
    // There the trigger and the box with a body stand in the passage and must not close it.
    roof({});
    box({0, 1, -1}, {1, 2, 8});
    box({0, 1, 4}, {1, 2, 2}, R"("BoxCollider": {"trigger": true})");
    box({2, 1, 4}, {1, 2, 2}, R"("BoxCollider": {}, "RigidBody": {})");
    walker->setPosition({-3, 0, -3});

    ASSERT_TRUE(agent->setDestination({3, 0, -3}));
    EXPECT_EQ(agent->path().status, PathStatus::complete);
    // The straight line is 6 m. Round the wall's end it is about 6.8 m up, 2 m across and 6.8 m
    // back.
    EXPECT_NEAR(agent->remainingDistance(), 15, 1);
    // Game steps alone must leave the walker in place, since the agent does not move its object.
    step(5);
    EXPECT_EQ(walker->position(), (Vec3{-3, 0, -3}));

    // Returning false lets the walk run until the agent stops. On the way the walker has to stay
    // 0.2 m clear of the wall, whose half width is 0.5 m and whose end is at z = 3.
    walkUntil([&] {
        EXPECT_FALSE(std::abs(walker->position().x) < 0.7f && walker->position().z < 3.2f);
        return false;
    });
    EXPECT_TRUE(isNear(walker->position(), {3, 0, -3}, 0.15f));
}

TEST_F(Paths, AreCompletePartialOrInvalid) {
    roof({});
    roof({20, 0, 0});
    // Both ends snap to the mesh within a limited reach. 3.5 m above or below still counts and 6 m
    // does not; 1 m beside the roof counts and 3 m does not. A start out of reach makes the path
    // invalid, while a goal out of reach or on the other roof gives a partial path to the closest
    // point. Rows without `end` are invalid and do not use it.
    const struct {
        Vec3 from, to;
        PathStatus status;
        Vec3 end;
    } cases[] = {
        {{0, 3.5f, 0}, {2, -3.5f, 2}, PathStatus::complete, {2, 0, 2}},
        {{-6, 0, 0}, {6, 0, 0}, PathStatus::complete, {4.4f, 0, 0}},
        {{}, {2, 6, 2}, PathStatus::partial, {2, 0, 2}},
        {{}, {20, 0, 0}, PathStatus::partial, {4.4f, 0, 0}},
        {{}, {0, 0, -900}, PathStatus::partial, {0, 0, -4.4f}},
        {{0, 6, 0}, {}, PathStatus::invalid},
        {{-8, 0, 0}, {}, PathStatus::invalid},
        {{}, {NAN, 0, 0}, PathStatus::invalid},
    };
    for (const auto& [from, to, status, end] : cases) {
        SCOPED_TRACE(testing::PrintToString(from) + " to " + testing::PrintToString(to));
        const NavPath path = Navigation::findPath(from, to);
        ASSERT_EQ(path.status, status);
        // The cast gives both branches one type, as isNear() returns a test result rather than a
        // bool. An invalid path must have no corners at all.
        EXPECT_TRUE(path.exists() ? bool(isNear(path.corners.last(), end, 0.3f)) : path.corners.empty());
    }
    EXPECT_TRUE(isNear(Navigation::nearestPoint({1, 3, 1}, 4).value(), {1, 0, 1}, onMesh));
    // Neither offset alone exceeds 4 m, but together they do: the roof's edge is 2.5 m across and
    // 3.5 m down, about 4.3 m away. The reach is thus a ball and not a box.
    EXPECT_FALSE(Navigation::nearestPoint({7.5f, 3.5f, 0}, 4));
}

TEST_F(Paths, ClimbGentleSlopesOnly) {
    for (const auto& [degrees, status] : {std::pair{30.0f, PathStatus::complete}, {55.0f, PathStatus::partial}}) {
        // Starts the second slope from an empty scene, so that the gentle ramp cannot help the
        // steep one.
        openObjects("[]");
        roof({});
        const Ref<SceneObject> ramp = box({0, -0.1f, 3}, {4, 0.2f, 30});
        ramp->setEulerAngles({-degrees, 0, 0});
        // The ramp is 30 m long, so 13 m from its middle is still on it, 2 m short of the upper
        // end. The start lies on the roof beside the ramp.
        EXPECT_EQ(Navigation::findPath({4, 0, 0}, ramp->position() + ramp->forward() * 13).status, status);
    }
}

TEST_F(Paths, AnAgentPlansFromWhereItIsAndCanBeStoppedClearedAndDisabled) {
    roof({});
    agent->setDestination({3, 0, 0});
    walker->setPosition({3, 0, -4});
    // From the origin, where the destination was set, the way would lead along x. From {3, 0, -4}
    // it leads along z.
    EXPECT_TRUE(isNear(agent->desiredVelocity(), {0, 0, agent->speed}, 0.05f));

    agent->stopped = true;
    EXPECT_EQ(agent->desiredVelocity(), Vec3::zero);
    // Stopping silences only the velocity; the path and its 4 m remain.
    EXPECT_NEAR(agent->remainingDistance(), 4, 0.05f);
    agent->stopped = false;

    // Off the mesh the path is invalid, but the destination is kept, so coming back is enough to
    // make it complete again.
    walker->setPosition({50, 0, 0});
    EXPECT_EQ(agent->path().status, PathStatus::invalid);
    walker->setPosition({});
    EXPECT_EQ(agent->path().status, PathStatus::complete);

    agent->setEnabled(false);
    EXPECT_FALSE(agent->setDestination({3, 0, 0}));
    EXPECT_EQ(agent->desiredVelocity(), Vec3::zero);
}

TEST_F(Paths, AnAgentOnAChildPlansFromWhereTheChildIsNow) {
    roof({});
    const Ref<NavAgent> own = createObject("Planner", walker)->add<NavAgent>();
    own->object->setLocalPosition({-3, 0, 0});
    ASSERT_TRUE(own->setDestination({3, 0, 2}));
    EXPECT_TRUE(isNear(own->path().corners[0], {-3, 0, 0}, onMesh));

    walker->setPosition({0, 0, 2});
    // Only the parent moved, so the planner has to notice a change of its world position while its
    // local one stays the same. It is now level with the goal, 6 m away straight along x.
    EXPECT_TRUE(isNear(own->path().corners[0], {-3, 0, 2}, onMesh));
    EXPECT_NEAR(own->remainingDistance(), 6, 0.05f);
    EXPECT_TRUE(isNear(own->desiredVelocity(), {own->speed, 0, 0}, 0.05f));
}

// Each goal moves every frame, now and then behind the wall. Between two destinations an agent's path is kept up to
// date as it walks, and must still end where a fresh search ends, and be no longer.
TEST_F(Paths, AHundredAgentsFollowGoalsThatMoveEveryFrame) {
    roof({});
    box({0, 1, 0}, {1, 2, 6});
    List<Ref<NavAgent>> agents;
    for (int i = 0; i < 100; ++i) {
        agents.add(createObject("Agent")->add<NavAgent>());
        agents.last()->object->setPosition({-4 + (i % 10) * 0.3f, 0, -4 + (i / 10) * 0.8f});
    }
    // An ellipse around x = 2.5 m that stays between x = 1 and 4 m, beyond the wall from the
    // agents. Agents are 0.1 rad apart, so the hundred of them cover the whole round in a single
    // frame.
    const auto goalOf = [](int agent, int frame) {
        const float angle = frame * 0.05f + agent * 0.1f;
        return Vec3{2.5f + std::cos(angle) * 1.5f, 0, std::sin(angle) * 3.5f};
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < agents.size(); ++i) {
            SCOPED_TRACE(fmt::format("agent {} in frame {}", i, frame));
            const Ref<NavAgent> agent = agents[i];
            // The path still belongs to the goal of the frame before, and its agent has moved
            // since then. Checking it before the new destination is set is what tests the upkeep;
            // in frame 0 there is none yet.
            if (frame > 0) {
                const NavPath fresh = Navigation::findPath(agent->object->position(), goalOf(i, frame - 1));
                ASSERT_EQ(agent->path().status, fresh.status);
                EXPECT_TRUE(isNear(agent->path().corners.last(), fresh.corners.last(), 1e-3f));
                EXPECT_LE(agent->remainingDistance(), length(fresh) + 0.01f);
            }
            ASSERT_TRUE(agent->setDestination(goalOf(i, frame)));
        }
        for (Ref<NavAgent> agent : agents)
            agent->object->moveBy(agent->desiredVelocity() / 60);
    }
}

TEST_F(Paths, AnAreaMaskKeepsPathsAndSamplesOffOtherAreas) {
    roof({});
    roof({16, 0, 0});
    link({5, 0, 0}, {11, 0, 0});
    // A mask has one bit for each area, at the position of its enum value.
    constexpr int groundOnly = 1 << int(NavArea::ground);
    constexpr int jumpsOnly = 1 << int(NavArea::jump);
    EXPECT_EQ(Navigation::findPath({}, {16, 0, 0}).status, PathStatus::complete);
    EXPECT_EQ(Navigation::findPath({}, {16, 0, 0}, groundOnly).status, PathStatus::partial);
    // Without ground there is nothing to start from, so not even a partial path results.
    EXPECT_FALSE(Navigation::findPath({}, {16, 0, 0}, jumpsOnly).exists());

    agent->areaMask = groundOnly;
    agent->setDestination({16, 0, 0});
    EXPECT_EQ(agent->path().status, PathStatus::partial);
    EXPECT_EQ(agent->calculatePath({16, 0, 0}).status, PathStatus::partial);
    agent->areaMask = allAreas;
    agent->setDestination({16, 0, 0});
    EXPECT_EQ(agent->path().status, PathStatus::complete);

    EXPECT_TRUE(isNear(Navigation::nearestPoint({1, 3, 1}, 4, groundOnly).value(), {1, 0, 1}, onMesh));
    EXPECT_FALSE(Navigation::nearestPoint({1, 3, 1}, 4, jumpsOnly));
    // The mesh is 3 m below the point, which is out of a reach of 2.5 m.
    EXPECT_FALSE(Navigation::nearestPoint({1, 3, 1}, 2.5f, groundOnly));
}

TEST_F(Paths, CrossAJumpLinkWhichEndsOnceLeft) {
    roof({});
    roof({16, 0, 0});
    link({5, 0, 3}, {11, 0, 3});
    agent->setDestination({18, 0, -3});
    EXPECT_EQ(agent->path().status, PathStatus::complete);
    EXPECT_FALSE(agent->isOnLink());

    walkUntil([&] { return agent->isOnLink(); });
    EXPECT_TRUE(isNear(walker->position(), {4.4f, 0, 3}, 0.7f));
    // x = 8 is the middle of the gap from 5 to 11 m, with no roof below. A new destination and a
    // trial path must both work from there without ending the crossing.
    walkUntil([&] { return walker->position().x > 8; });
    EXPECT_TRUE(agent->setDestination({18, 0, 0}));
    EXPECT_EQ(agent->calculatePath({18, 0, 0}).status, PathStatus::complete);
    EXPECT_TRUE(agent->isOnLink());

    walk();
    EXPECT_FALSE(agent->isOnLink());
    EXPECT_TRUE(isNear(walker->position(), {18, 0, 0}, 0.15f));
}

TEST_F(Paths, ALinkAlsoEndsByFallingOrByBeingCompleted) {
    roof({});
    roof({16, 0, 0});
    link({5, 0, 0}, {11, 0, 0});
    for (const bool falls : {true, false}) {
        walker->setPosition({4.5f, 0, 0});
        agent->setDestination({18, 0, 0});
        ASSERT_TRUE(agent->isOnLink());
        // In both rounds x = 10 is still short of the link's end at 11 m, so arrival cannot end
        // it. Falling 9 m does so by itself; at the right height it takes completeLink().
        walker->setPosition({10, falls ? -9.0f : 0, 0});
        if (!falls) agent->completeLink();
        EXPECT_FALSE(agent->isOnLink());
    }
}

TEST_F(Paths, LinksMayBeOneWaySwitchedOffOrMisplaced) {
    roof({});
    roof({12, -6, 0});
    const Ref<JumpLink> drop = link({4, 0, 0}, {9, -6, 0});
    drop->bothWays = false;
    // Shares its start with the good link but ends where no roof is. It is left out with a warning
    // and must not spoil the other.
    link({4, 0, 0}, {40, 0, 0});
    agent->setDestination({12, -6, 0});
    EXPECT_EQ(agent->path().status, PathStatus::complete);
    EXPECT_EQ(Navigation::findPath({12, -6, 0}, {}).status, PathStatus::partial);
    EXPECT_TRUE(warned("Link[1] needs both ends"));

    // The agent's destination stands, yet its path has to lose the link without being asked for
    // again.
    drop->setEnabled(false);
    EXPECT_EQ(agent->path().status, PathStatus::partial);
}

TEST_F(Paths, EachSceneHasItsOwnMeshWithinItsBox) {
    EXPECT_FALSE(Navigation::findPath({}, {1, 0, 0}).exists());
    openObjects(R"([
        {"name": "Ground", "position": [900, -0.5, 0], "scale": [5000, 1, 5000], "components": {"BoxCollider": {}}},
        {"name": "Mesh", "position": [900, 0, 0], "components": {"NavMesh": {"size": [20, 20, 20]}}}])");
    EXPECT_EQ(Navigation::findPath({900, 0, 0}, {905, 0, 0}).status, PathStatus::complete);
    // The ground goes on for kilometres, but the mesh box ends at x = 910, so the path stops
    // there.
    EXPECT_EQ(Navigation::findPath({900, 0, 0}, {930, 0, 0}).status, PathStatus::partial);

    at("Mesh")->get<NavMesh>()->size = {5000, 20, 5000};
    Navigation::rebuild();
    // A box that is too large yields no mesh at all, rather than the old one or a part of the new
    // one.
    EXPECT_FALSE(Navigation::findPath({900, 0, 0}, {905, 0, 0}).exists());
    EXPECT_TRUE(warned("too large"));
}

} // namespace
