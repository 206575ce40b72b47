/*
 * Drives a power that pulls two things together, by turning an eye at a target and firing. The
 * first shot stores the first object, the second stores the other and starts the join, and physics
 * steps then carry the pull on until the two touch, the time runs out or one of them is gone. The
 * tests read the power's own fields between steps, and afterwards look whether gravity is back and
 * the components added for the join have left the crates.
 */
#include "platform/physics/physics.h"
#include "powers/abilities/check_collision_type.h"
#include "powers/abilities/join_objects_power.h"
#include "powers/grab/launched_objects.h"
#include "support/game_test.h"

namespace game {
namespace {

class JoinPower : public GameTest {
protected:
    // The power is built by its member initialiser before this body runs, so it can be wired here.
    // The player object is the power's own, at z = -20, well behind the crates and walls, which
    // lie at z = 0 to 8.
    JoinPower() {
        power->layer = LayerMask::castable;
        power->mainCameraTransform = make(R"({"name": "Eye"})");
        power->playerSceneObject = power->object;
    }
    Ref<SceneObject> makeCrate(Vec3 at, float mass = 1) {
        const auto crate = make(R"({"name": "Crate", "components": {"BoxCollider": {}, "RigidBody": {}}})");
        crate->setPosition(at);
        crate->get<RigidBody>()->setMass(mass);
        return crate;
    }
    // A wall has a collider but no RigidBody, which is what makes it an anchor instead of
    // something to pull.
    Ref<SceneObject> makeWall(Vec3 at) {
        const auto wall = make(R"({"name": "Wall", "components": {"BoxCollider": {"size": [4, 4, 0.5]}}})");
        wall->setPosition(at);
        return wall;
    }
    void fireAt(Ref<SceneObject> target) {
        power->mainCameraTransform->lookAt(target->position());
        power->activatePower();
    }
    static Vec3 velocityOf(Ref<SceneObject> crate) { return crate->get<RigidBody>()->velocity(); }

    Ref<joinObjectsPower> power = make(R"({"name": "Player", "position": [0, 0, -20],
        "components": {"joinObjectsPower": {}}})")
                                      ->get<joinObjectsPower>();
};

TEST_F(JoinPower, OneObjectAFiringAndNeverTheFirstOneTwice) {
    const auto crate = makeCrate({0, 3, 5});
    const auto lid = make(R"({"name": "Lid", "position": [0, 0.5, 0], "components": {"BoxCollider": {
        "size": [1, 0.2, 1]}}})");
    // The lid has a collider but no body of its own, so a shot at it must count as a shot at the
    // crate that carries it. Its lower face lies 0.5 above the crate's centre, since 0.6 less half
    // of its 0.2 height is 0.5.
    lid->setParent(crate);
    lid->setLocalPosition({0, 0.6f, 0});
    fireAt(crate);
    EXPECT_EQ(power->joinObject1, crate);
    fireAt(crate);
    fireAt(lid);
    EXPECT_FALSE(power->joinObject2);
    EXPECT_FALSE(power->joinObjects);
}

TEST_F(JoinPower, TwoCratesOfAnyMassComeTogetherAtTheSameAcceleration) {
    const auto light = makeCrate({-3, 3, 5}, 1);
    const auto heavy = makeCrate({3, 3, 5}, 10);
    fireAt(light);
    fireAt(heavy);
    ASSERT_TRUE(power->joinObjects);
    step(6);
    // 40 m/s² toward each other, with gravity off: 0.1 s of it gives 4 m/s.
    EXPECT_NEAR(velocityOf(light).x, 4, 0.4f);
    EXPECT_NEAR(velocityOf(heavy).x, -4, 0.4f);
    EXPECT_NEAR(velocityOf(light).y, 0, 1e-3f);
    EXPECT_TRUE(light->get<launchedObjects>() && heavy->get<launchedObjects>());
    ASSERT_TRUE(stepUntil([&] { return !power->joinObjects; }, 2)) << "they touch";
    // The flag drops at the touch; gravity and the added components are looked at one step later.
    step();
    EXPECT_TRUE(light->get<RigidBody>()->usesGravity() && heavy->get<RigidBody>()->usesGravity());
    EXPECT_FALSE(light->get<checkCollisionType>() || heavy->get<checkCollisionType>());
}

TEST_F(JoinPower, AWallIsAnAnchorAtTheAimedPoint) {
    const auto wall = makeWall({0, 3, 8});
    const auto crate = makeCrate({3, 3, 0});
    fireAt(wall);
    // Copied before the second shot, which aims elsewhere and may store a new hit.
    const Vec3 aimed = power->hit.point;
    fireAt(crate);
    ASSERT_TRUE(power->joinKinematic1 && !power->joinKinematic2);
    step(3);
    // A dot product above 0.99 keeps the crate's path within about 8 degrees of the line to the
    // aimed point, so a pull to the wall's centre would show if it lay far from that point.
    EXPECT_GT(dot(velocityOf(crate).normalized(), (aimed - crate->position()).normalized()), 0.99f);
    ASSERT_TRUE(stepUntil([&] { return !power->joinObjects; }, 2)) << "it strikes the wall";
    EXPECT_TRUE(crate->get<RigidBody>()->usesGravity());
}

TEST_F(JoinPower, AJoinEndsWhenNothingCanMoveOrAfterItsTime) {
    fireAt(makeWall({-3, 3, 8}));
    fireAt(makeWall({3, 3, 8}));
    EXPECT_TRUE(power->joinObjects);
    step(2);
    EXPECT_FALSE(power->joinObjects) << "two anchors end it at the next physics step";

    const auto first = makeCrate({-3, 3, 5});
    const auto second = makeCrate({3, 3, 5});
    fireAt(first);
    fireAt(second);
    first->get<RigidBody>()->setKinematic(true); // held apart: they never touch
    second->get<RigidBody>()->setKinematic(true);
    // The clock runs from the last shot. After 4.5 s and 4.5 s more the join is 9 s old but still
    // on, and 0.6 s later, 5.1 s after the extra shot, it is over.
    stepSeconds(4.5f);
    fireAt(first);
    stepSeconds(4.5f);
    EXPECT_TRUE(power->joinObjects) << "the fire while joined restarted the clock";
    stepSeconds(0.6f);
    EXPECT_FALSE(power->joinObjects);
    step();
    EXPECT_FALSE(first->get<launchedObjects>() || second->get<launchedObjects>());
}

TEST_F(JoinPower, ObjectsAtEachOthersAnchorAreNotPulled) {
    const auto wall = makeWall({0, 3, 8});
    const auto crate = makeCrate({3, 3, 0});
    fireAt(wall);
    fireAt(crate);
    // Moving the wall's anchor point onto the crate makes the line between them zero long, so
    // there is no direction to take from it.
    power->joinPosition1 = crate->position();
    crate->get<RigidBody>()->setKinematic(false);
    step();
    EXPECT_TRUE(isNear(velocityOf(crate), {}, 1e-3f)) << "no heading, no pull, no fault";
}

TEST_F(JoinPower, AGoneObjectEndsTheJoin) {
    const auto first = makeCrate({-3, 3, 5});
    const auto second = makeCrate({3, 3, 5});
    fireAt(first);
    fireAt(second);
    step();
    destroyNow(first);
    // The remaining crate must be set free too, though nothing is left for it to touch.
    step(2);
    EXPECT_FALSE(power->joinObjects);
    step();
    EXPECT_TRUE(second->get<RigidBody>()->usesGravity());
    EXPECT_FALSE(second->get<launchedObjects>());
}

TEST_F(JoinPower, ARelayOfTheSceneStaysAndTheJoinUsesItsOwn) {
    const auto first = makeCrate({-3, 3, 5});
    const auto second = makeCrate({3, 3, 5});
    // The crate has a relay before the join begins, so the power must add a second one and later
    // remove just that. In the end one relay is left, and it is the scene's.
    const auto sceneRelay = first->add<checkCollisionType>();
    fireAt(first);
    fireAt(second);
    EXPECT_NE(power->currentCheckCollisionType1, sceneRelay);
    step(3);
    EXPECT_GT(velocityOf(first).x, 0.5f) << "pulled all the same";
    ASSERT_TRUE(stepUntil([&] { return !power->joinObjects; }, 2));
    step();
    EXPECT_EQ(first->getAll<checkCollisionType>().size(), 1);
    EXPECT_EQ(first->get<checkCollisionType>(), sceneRelay);
}

} // namespace
} // namespace game
