/*
 * Checks how rigid bodies take up forces, move, collide, sleep and follow changes to the object
 * tree. A test sets up bodies with the fixture's helpers, advances by physicsSteps() and compares
 * with values worked out by hand for a step of 0.02 s, so 50 steps are one second. Code that must
 * act within the steps hangs on a Feeler's eachStep. Checks made without a step in between are
 * deliberate: they require a change to show at once.
 */
#include "physics_fixture.h"

#include "platform/physics/physics_2d.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

class BodyTest : public PhysicsTest {
protected:
    // Takes away gravity, so that what moves the body is what the test gives it.
    static Ref<RigidBody> floating(Ref<Component> part) {
        const Ref<RigidBody> body = bodyOn(part);
        body->setUseGravity(false);
        return body;
    }
};

TEST_F(BodyTest, QueuedForcesSurviveAVelocityWriteAndActOnce) {
    const Ref<RigidBody> body = floating(ball("Ball", {}));
    body->setMass(4);
    // The velocity gained from 100 on 4 kg in one step: a force gives 100 / 4 * 0.02 = 0.5, an
    // impulse 100 / 4 = 25, an acceleration 100 * 0.02 = 2, and a velocity change the full 100.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::force, 0.5f},
                                                 {ForceMode::impulse, 25},
                                                 {ForceMode::acceleration, 2},
                                                 {ForceMode::velocityChange, 100}};
    for (const auto& [mode, gain] : cases) {
        body->addForce({0, 100, 0}, mode);
        // Written after the force on purpose. It must read back exactly and still leave the force
        // waiting for the step.
        body->setVelocity({3, 0, 0});
        EXPECT_EQ(body->velocity(), Vec3(3, 0, 0));
        // The second step would double the gain if the force were not used up by the first.
        physicsSteps(2);
        EXPECT_TRUE(isNear(body->velocity(), {3, gain, 0}));
    }

    // Whatever frame code adds before a step sums into it.
    body->setVelocity({});
    body->addForce({0, 0, 8}, ForceMode::impulse);
    body->addForce({0, 0, 1}, ForceMode::velocityChange);
    body->addForce({0, 0, 100});
    physicsSteps(1);
    // 8 / 4 from the impulse, 1 from the velocity change and 100 / 4 * 0.02 from the force.
    EXPECT_TRUE(isNear(body->velocity(), {0, 0, 2 + 1 + 0.5f}));
}

TEST_F(BodyTest, DragFrozenAxesAndTheSpinCapLimitMotion) {
    const Ref<RigidBody> body = floating(box("Crate", {}));
    body->drag = 5;
    body->angularDrag = 0;
    body->setFrozen({.z = true, .turnX = true});
    body->setVelocity({10, 0, 10});
    body->setAngularVelocity({1, 2, 0});
    physicsSteps(2);
    // Drag takes 5 * 0.02 = 0.1 of the speed in each step, so 10 * 0.9 * 0.9 = 8.1.
    EXPECT_TRUE(isNear(body->velocity(), {8.1f, 0, 0}));
    EXPECT_TRUE(isNear(body->angularVelocity(), {0, 2, 0}));
    // Here the same formula would take twenty times the speed and throw the body backwards; the
    // loss has to end at a standstill.
    body->drag = 1000;
    physicsSteps(1);
    EXPECT_EQ(body->velocity(), Vec3::zero);

    body->maxAngularVelocity = 3;
    body->addTorque({0, 500, 0}, ForceMode::velocityChange);
    physicsSteps(1);
    // The spin would be about 502 rad/s without the cap.
    EXPECT_NEAR(body->angularVelocity().y, 3, 1e-4f);
}

TEST_F(BodyTest, TurnsAboutTheCentreOfItsColliders) {
    const Ref<RigidBody> body = floating(ball("Dumbbell", {}));
    ball("Far end", {2, 0, 0})->object->setParent(body->object);
    // Two equal balls at 0 and 2 m share one body, so its centre is halfway between them.
    EXPECT_TRUE(isNear(body->centerOfMass(), {1, 0, 0}));
    body->angularDrag = 0;
    body->addForceAt({0, 0, 1}, {0, 0, 0}, ForceMode::impulse);
    physicsSteps(50);
    EXPECT_TRUE(isNear(body->worldCenterOfMass(), {1, 0, 1}));
    // The impulse acts 1 m from the centre and gives an angular momentum of 1. Each ball has 0.5
    // kg and a radius of 0.5 m, so its inertia is 0.4 * 0.5 * 0.25 + 0.5 * 1 = 0.55, and 1.1 for
    // both.
    EXPECT_TRUE(isNear(body->angularVelocity(), {0, 1 / 1.1f, 0}));
}

TEST_F(BodyTest, AColliderThatJoinsABodyMovesItsCentreAtOnce) {
    const Ref<RigidBody> body = floating(ball("Dumbbell", {}));
    const Ref<SphereCollider> far = ball("Far end", {2, 0, 0});
    // Static and in its place in the world already when it is put under the body.
    physicsSteps(1);
    EXPECT_TRUE(isNear(body->centerOfMass(), {0, 0, 0}));
    far->object->setParent(body->object);
    // No step has run since the new parent was set, so the centre must be worked out on the change
    // or on the read.
    EXPECT_TRUE(isNear(body->centerOfMass(), {1, 0, 0}));
    far->object->setParent(nullptr);
    EXPECT_TRUE(isNear(body->centerOfMass(), {0, 0, 0}));
}

TEST_F(BodyTest, AnExplosionFadesWithDistanceAndThrowsUpward) {
    const Ref<RigidBody> near = floating(ball("Near", {3, 0, 0}));
    const Ref<RigidBody> far = floating(ball("Far", {-11, 0, 0}));
    for (Ref<RigidBody> body : {near, far})
        body->addExplosionForce(20, {}, 10, 4, ForceMode::impulse);
    physicsSteps(1);
    // The direction is taken from a point 4 m below the blast: from {0, -4, 0} to {3, 0, 0} is (3,
    // 4) / 5. The strength goes by the distance from the blast itself to the ball's surface, 2.5 m
    // of 10, which leaves 20 * 0.75 = 15.
    EXPECT_TRUE(isNear(near->velocity(), Vec3(0.6f, 0.8f, 0) * 15, 0.05f));
    // Its nearest point is 10.5 m away, just beyond the radius.
    EXPECT_EQ(far->velocity(), Vec3::zero);
}

TEST_F(BodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    const Ref<RigidBody> body = character({});
    body->setUseGravity(false);
    body->object->setParent(createObject("Carrier"));
    body->setVelocity({1, 0, 0});
    physicsSteps(5);
    // Overwrites the 0.1 m travelled so far. The parent's move then adds 7 m in z, and one more
    // second at 1 m/s adds 1 m in x, which shows that neither write touched the velocity.
    body->object->setPose({0, 5, 0}, Quat::euler(0, 0, 90));
    body->object->parent()->moveBy({0, 0, 7});
    physicsSteps(50);
    EXPECT_TRUE(isNear(body->object->position(), {1, 5, 7}));
    EXPECT_EQ(body->object->rotation(), Quat::euler(0, 0, 90));
}

TEST_F(BodyTest, ADynamicChildOfAMovingObjectRidesAlongAndKeepsFalling) {
    const Ref<SceneObject> carrier = createObject("Carrier");
    const Ref<RigidBody> crate = bodyOn(box("Crate", {0, 10, 0}));
    crate->object->setParent(carrier);
    // The carrier has no body and is moved from within the step, where the crate must take over
    // the shift without gaining speed: its velocity in x stays 0.
    carrier->add<Feeler>()->eachStep = [&] { carrier->moveBy({0.02f, 0, 0}); };
    constexpr int steps = 50;
    physicsSteps(steps);
    EXPECT_NEAR(crate->object->position().x, steps * 0.02f, 1e-4f);
    // Each step adds gravity to the speed and then moves by it.
    const float fallen = 9.81f * Clock::stepTime() * Clock::stepTime() * steps * (steps + 1) / 2;
    EXPECT_NEAR(crate->object->position().y, 10 - fallen, 1e-3f);
    EXPECT_TRUE(isNear(crate->velocity(), {0, -9.81f * steps * Clock::stepTime(), 0}));
}

TEST_F(BodyTest, ACentreOfMassSetEveryFrameMovesNeitherTheBodyNorItsSpeed) {
    const Ref<RigidBody> body = floating(box("Crate", {}));
    body->setVelocity({1, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        // The simulation moves a body by its centre of mass, so shifting the centre must be made
        // up for, or the object would creep or jump. After 60 frames, one second, it has to be
        // exactly as far as its speed takes it.
        body->setCenterOfMass({0, 0.1f * static_cast<float>(frame % 3), 0});
        step();
    }
    EXPECT_TRUE(isNear(body->object->position(), {1, 0, 0}, 1e-3f));
    EXPECT_EQ(body->object->rotation(), Quat::identity);
    EXPECT_TRUE(isNear(body->velocity(), {1, 0, 0}));
    EXPECT_TRUE(isNear(body->centerOfMass(), {0, 0.1f * (59 % 3), 0}));
}

TEST_F(BodyTest, NestedBodiesMoveOnTheirOwn) {
    const Ref<RigidBody> child = floating(ball("Child", {0, 3, 0}));
    const Ref<RigidBody> parent = floating(ball("Parent", {}));
    // A child with a body under a parent with a body is not carried along. The parent goes 4 m and
    // turns by 4 rad while the child stays where it was in the world.
    child->object->setParent(parent->object);
    parent->setVelocity({1, 0, 0});
    parent->setAngularVelocity({0, 0, 1});
    physicsSteps(200);
    EXPECT_TRUE(isNear(parent->object->position(), {4, 0, 0}));
    EXPECT_TRUE(isNear(child->object->position(), {0, 3, 0}));
}

TEST_F(BodyTest, FastBodiesDoNotPassThinWalls) {
    box("Wall", {0, 0, 10}, {40, 40, 0.05f});
    tiles({-20, -20, -10}, 4, 10)->object->setEulerAngles({-90, 0, 0});
    // 70 m/s is 1.4 m in a step, far more than the 0.05 m of the box wall, and the mesh wall on
    // the other side has no thickness at all. The three starts shift where in a step the wall is
    // met.
    for (float speed : {70.0f, -70.0f}) {
        for (float start : {0.0f, 0.4f, 0.9f}) {
            const Ref<RigidBody> bodies[] = {bodyOn(ball("Shot", {-4, 0, start}, 0.05f)), character({0, 0, start}),
                                             bodyOn(box("Brick", {4, 0, start}, {0.2f, 0.1f, 0.3f}))};
            bodies[2]->object->setEulerAngles({20, 30, 40});
            for (Ref<RigidBody> body : bodies)
                body->setVelocity({0, 0, speed});
            // Enough for 21 m, so a body that slipped through would be far beyond the wall at 10
            // m.
            physicsSteps(15);
            for (Ref<RigidBody> body : bodies) {
                EXPECT_NEAR(body->object->position().z, sign(speed) * 9, 1) << body->object->name() << " " << start;
                // Clears the lane before the next round puts its bodies in the same places.
                destroyNow(body->object);
            }
        }
    }
}

TEST_F(BodyTest, AFastBodyThatTheFloorDeflectsDoesNotPassTheWallBehind) {
    ground();
    box("Wall", {0, 2, 0.7f}, {4, 4, 0.05f});
    const Ref<RigidBody> shot = bodyOn(ball("Shot", {0, 0.1f, 0}, 0.05f));
    // One step covers 0.8 m down and 1.2 m forward. The floor is hit first, so the motion that is
    // left along it needs its own check against the wall, whose face is at z = 0.675.
    shot->setVelocity({0, -40, 60});
    physicsSteps(5);
    EXPECT_NEAR(shot->object->position().z, 0.6f, 0.1f);
}

TEST_F(BodyTest, ASlidingCrateDoesNotTripOnSeams) {
    tiles({0, 0, 10}, 30, 1);
    for (int i = 0; i < 30; ++i)
        box("Slab", {i + 0.5f, -0.5f, 0}, {1, 1, 4});
    // z = 0 runs over the separate slabs and z = 12.3 over the triangle mesh, both with their top
    // at 0.
    for (float z : {0.0f, 12.3f}) {
        for (float speed : {2.0f, 5.0f, 20.0f}) {
            const Ref<Collider> crate = box("Crate", {1, 0.3f, z}, {0.5f, 0.5f, 0.5f});
            crate->setMaterial(Asset<FrictionMaterial>::load("zero"));
            const Ref<RigidBody> body = bodyOn(crate);
            physicsSteps(20);
            body->setVelocity({speed, 0, 0});
            // 1000 / speed steps are 20 m at any of the speeds, from x = 1 to 21. A snag on a seam
            // would leave the crate short or lift it.
            physicsSteps(static_cast<int>(1000 / speed));
            EXPECT_TRUE(isNear(crate->object->position(), {21, 0.25f, z}, 0.5f)) << speed;
            destroyNow(crate->object);
        }
    }
}

TEST_F(BodyTest, OverlapAfterGoingDynamicResolvesGently) {
    ground();
    // A 1 m crate centred at 0.1 m is sunk 0.4 m into the ground. While kinematic it stays there;
    // once dynamic it may rise to its resting height of 0.5 m but not be shot above it.
    const Ref<RigidBody> body = bodyOn(box("Crate", {0, 0.1f, 0}));
    body->setKinematic(true);
    physicsSteps(5);
    EXPECT_EQ(body->object->position(), Vec3(0, 0.1f, 0));
    body->setKinematic(false);
    float highest = 0;
    feelerOn(body)->eachStep = [&] { highest = std::max(highest, body->object->position().y); };
    physicsSteps(50);
    EXPECT_NEAR(highest, 0.5f, 0.01f);
}

TEST_F(BodyTest, AStackSleepsAndFallsWhenItsSupportGoes) {
    const Ref<Collider> floor = tiles({-5, 0, -5}, 5, 2);
    List<Ref<RigidBody>> stack;
    for (int level = 0; level < 3; ++level)
        stack.add(bodyOn(box("Crate", {0.1f * level, 0.6f + 1.1f * level, 0})));
    ASSERT_TRUE(stepUntil([&] { return stack.last()->isSleeping(); }));
    EXPECT_TRUE(isNear(stack.last()->object->position(), {0.2f, 2.5f, 0}, 0.05f));
    // The top crate is asleep and gets no new contact, so taking away what it lies on has to wake
    // it. It drops by one crate, from 2.5 to 1.5 m. Switching off the floor later asks the same of
    // the whole stack.
    stack[1]->object->setPosition({3, 0.5f, 0});
    physicsSteps(50);
    EXPECT_NEAR(stack.last()->object->position().y, 1.5f, 0.05f);
    ASSERT_TRUE(stepUntil([&] { return stack.last()->isSleeping(); }));
    floor->setEnabled(false);
    physicsSteps(50);
    EXPECT_LT(stack.last()->object->position().y, -1);
}

TEST_F(BodyTest, CollidersRegroupAsTheTreeChanges) {
    ground();
    const Ref<Collider> part = box("Part", {0, 3, 0});
    const Ref<SceneObject> holder = createObject("Holder");
    part->object->setParent(holder);
    physicsSteps(1);
    EXPECT_FALSE(part->body());

    const Ref<RigidBody> body = holder->add<RigidBody>();
    // The collider belongs to the new body at once, before a step.
    EXPECT_EQ(part->body(), body);
    physicsSteps(100);
    EXPECT_TRUE(isNear(part->object->position(), {0, 0.5f, 0}, 0.02f));

    part->object->setParent(nullptr);
    physicsSteps(50);
    // A body that has lost its only collider meets nothing and falls through the ground.
    EXPECT_LT(holder->position().y, -5);
    part->object->setParent(holder);
    destroyNow(body);
    // The ray hits something, but with the body destroyed neither the part nor the ground reports
    // one.
    EXPECT_FALSE(Physics::castRay({0, 5, 0}, Vec3::down).body);
}

TEST_F(BodyTest, ATriangleMeshWithABodyBecomesItsHull) {
    tiles({-5, 0, -5}, 5, 2);
    const Ref<RigidBody> body = bodyOn(tiles({0, 1, 0}, 1, 1));
    physicsSteps(100);
    EXPECT_NEAR(body->object->position().y, 0, 0.03f);
}

TEST_F(BodyTest, BadNumbersAreFaultsAndSpreadNowhere) {
    ground();
    const Ref<RigidBody> body = bodyOn(box("Crate", {0, 0.5f, 0}));
    const Ref<RigidBody> neighbour = bodyOn(box("Neighbour", {0, 1.5f, 0}));
    const Vec3 bad{std::nanf(""), 0, 0};
    EXPECT_THROW(body->addForce(bad), Fault);
    EXPECT_THROW(body->addTorque({infinity, 0, 0}), Fault);
    EXPECT_THROW(body->setVelocity(bad), Fault);
    EXPECT_THROW(body->addExplosionForce(1, bad, 1), Fault);
    EXPECT_THROW(body->object->get<BoxCollider>()->setSize(bad), Fault);
    // Queries answer bad input with no hit, whereas the setters and forces above throw.
    EXPECT_FALSE(Physics::castRay(bad, Vec3::down));
    EXPECT_FALSE(Physics::checkSphere(bad, 1));
    // Each impulse is finite and passes the check on entry, but their sum exceeds the largest
    // float, about 3.4e38. The fault can therefore show only in the step, and must not reach the
    // neighbour resting on the crate.
    for (int i = 0; i < 2; ++i)
        body->addForce({3e38f, 0, 0}, ForceMode::impulse);
    ball("Shrunk", {5, 1, 0})->object->setLocalScale({});
    at("Shrunk")->add<RigidBody>();
    physicsSteps(50);
    expectFault("not finite");
    EXPECT_TRUE(isNear(neighbour->object->position(), {0, 1.5f, 0}, 0.02f));
}

TEST_F(BodyTest, FlatBodiesStayPutWithoutGravityAndMeasureTheirGap) {
    const auto marker = createObject("Marker")->add<BoxCollider2D>();
    const auto button = createObject("Button")->add<BoxCollider2D>();
    button->object->add<RigidBody2D>();
    button->object->setPosition({5, 0, 0});
    button->object->setLocalScale({3, 3, 3});
    Physics2D::setGravity({});
    physicsSteps(50);
    // The centres are 5 m apart, less half of the button's 3 m and half of the marker's 1 m.
    EXPECT_FLOAT_EQ(button->distanceTo(marker), 3);
    Physics2D::setGravity({-8, 0});
    physicsSteps(50);
    // The pull to the left closes the gap within the second; below zero the distance tells of an
    // overlap.
    EXPECT_LT(button->distanceTo(marker), 0);
}

TEST_F(BodyTest, ANegativeMassOrSizeFailsToLoad) {
    // These are set through their setters in play, but a scene writes them directly.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"RigidBody": {"mass": -1}})", "RigidBody.mass: -1 kg is out of its range, at least 0 kg"},
        {R"({"SphereCollider": {"radius": -0.5}})", "SphereCollider.radius: -0.5 m is out of its range"},
        {R"({"CapsuleCollider": {"height": -2}})", "CapsuleCollider.height: -2 m is out of its range"},
    };
    for (const auto& [components, reason] : cases) {
        using namespace testing;
        // The closing `)"` ends the first raw string, so the components are spliced in as JSON.
        // The call sits in a lambda because the matcher has to run it itself to catch the error.
        EXPECT_THAT([&] { openObjects(R"([{"name": "B", "components": )" + components + "}]"); },
                    ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace platform
