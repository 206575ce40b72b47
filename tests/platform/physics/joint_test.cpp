/*
 * Exercises hinge and slide joints in a running physics world: limits, springs, moving anchors,
 * frozen bodies and bodies that go missing. The tests build a few colliders, add bodies and
 * joints, let physics steps pass and then compare the joint's own reading, an angle in degrees or
 * a distance in metres, with where the object really is. Settings are made before the first step.
 * Where a test pushes, turns or loads a joint afterwards, two steps run first, so that the joint
 * already holds in its rest pose, which reads as zero. Callbacks on a Feeler read or move things
 * during the steps.
 */
#include "physics_fixture.h"

#include "platform/physics/joint.h"

namespace platform {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// A board 1 m wide and 2 m tall, hinged to the world at its left edge, where its object is. It opens toward -z.
    static Ref<TurnJoint> door() {
        // The object sits at x = 0 and half the door's height, and only the collider is shifted by
        // 0.5. The board thus spans x from 0 to 1 and y from 0 to 2, while the object's own origin
        // stays on the hinge line.
        const Ref<BoxCollider> board = box("Door", {0, 1, 0}, {1, 2, 0.1f});
        board->setCenter({0.5f, 0, 0});
        bodyOn(board)->setMass(10);
        const Ref<TurnJoint> hinge = board->object->add<TurnJoint>();
        hinge->axis = Vec3::up;
        return hinge;
    }

    // The anchor is kept in the door's own space, so this gives where the door now carries its
    // hinge. A test that finds it off the expected place has a door that came away.
    static Vec3 hingePoint(Ref<TurnJoint> hinge) { return hinge->object->pointToWorld(hinge->anchor); }
};

TEST_F(JointTest, ADoorPushedOpenStopsAtItsLimitAndSpringsBackShut) {
    const Ref<TurnJoint> hinge = door();
    hinge->useLimits = true;
    hinge->highLimit = 90;
    // The spring pulls past the closed limit, as a door closer does.
    hinge->spring = 20;
    hinge->damper = 8;
    hinge->target = -10;
    const Ref<RigidBody> body = hinge->object->get<RigidBody>();
    // The impulse below acts 1 m from the hinge. With about 10 / 3 = 3.3 kg m² of inertia it asks
    // for some 45 rad/s, so this cap decides the speed: 20 rad/s for 0.02 s is 0.4 rad, or 23
    // degrees a step.
    body->maxAngularVelocity = 20;
    physicsSteps(2);
    body->addForceAt({0, 0, -150}, {1, 1, 0}, ForceMode::impulse);
    float widest = 0;
    // A reading at every step is needed because the door is long shut again when the 250 steps are
    // over. The callback holds locals by reference, so it must not run once the test has returned.
    hinge->object->add<Feeler>()->eachStep = [&] { widest = std::max(widest, hinge->angle()); };
    physicsSteps(250);
    // It swings at some 20 degrees a step, so it meets the limit between two readings.
    EXPECT_GT(widest, 80);
    EXPECT_LT(widest, 91);
    // The spring still pulls toward -10, so a rest at 0 shows that the closed limit holds against
    // it.
    EXPECT_NEAR(hinge->angle(), 0, 0.5f);
    EXPECT_TRUE(isNear(hingePoint(hinge), {0, 1, 0}, 0.01f));
    EXPECT_LT(angleBetween(hinge->object->up(), Vec3::up), 0.5f);

    // The door must be asleep first: the new target then has to wake it, or it would stay at 0.
    ASSERT_TRUE(stepUntil([&] { return body->isSleeping(); }));
    hinge->target = 45;
    physicsSteps(250);
    // The hinge is upright, so gravity does not turn the door and the spring can settle on its
    // target itself.
    EXPECT_NEAR(hinge->angle(), 45, 1);
}

TEST_F(JointTest, WithoutLimitsAHingeTurnsRoundAndASlideRunsOnAlongItsAxisOnly) {
    const Ref<TurnJoint> hinge = door();
    const Ref<RigidBody> doorBody = hinge->object->get<RigidBody>();
    // With no drag the door keeps its 6 rad/s through 250 steps of 0.02 s, which is 30 rad or
    // nearly five turns.
    doorBody->angularDrag = 0;
    doorBody->setAngularVelocity({0, 6, 0});
    const Ref<BoxCollider> block = box("Block", {5, 0, 0});
    // Here the joint is added before the body. Both are in place before the first step.
    const Ref<SlideJoint> slide = block->object->add<SlideJoint>();
    slide->axis = Vec3::right;
    const Ref<RigidBody> blockBody = bodyOn(block);
    blockBody->setUseGravity(false);
    // Only the 2 m/s along x may survive. The slide has to take away the upward speed and the spin
    // given next.
    blockBody->setVelocity({2, 1, 0});
    blockBody->setAngularVelocity({1, 0, 0});
    float lowest = 0;
    float highest = 0;
    hinge->object->add<Feeler>()->eachStep = [&] {
        lowest = std::min(lowest, hinge->angle());
        highest = std::max(highest, hinge->angle());
    };
    physicsSteps(250);
    // The angle wraps at half a turn, so a door that turns one way reads near both ends. It moves
    // 6.9 degrees a step, so some reading must fall within 10 degrees of either end.
    EXPECT_LT(lowest, -170);
    EXPECT_GT(highest, 170);
    // 2 m/s for 5 s makes 10 m.
    EXPECT_NEAR(slide->position(), 10, 0.05f);
    EXPECT_TRUE(isNear(block->object->position(), {5 + slide->position(), 0, 0}, 0.01f));
    EXPECT_EQ(block->object->rotation(), Quat::identity);
}

TEST_F(JointTest, ADoorOnAMovingFrameGoesWithItAndKeepsItsAngle) {
    const Ref<RigidBody> frame = bodyOn(box("Frame", {-0.1f, 1, 0}, {0.1f, 2, 0.1f}));
    frame->setKinematic(true);
    const Ref<TurnJoint> hinge = door();
    hinge->connect(frame);
    hinge->spring = 50;
    hinge->damper = 20;
    hinge->target = 30;
    frame->object->add<Feeler>()->eachStep = [&] {
        // In 200 steps the frame rises 4 m, goes 4 m along z and turns by 100 degrees. The door's
        // angle is measured against the frame, so it should still read 30.
        frame->object->setPose(frame->object->position() + Vec3{0, 0.02f, 0.02f},
                               frame->object->rotation() * Quat::euler(0, 0.5f, 0));
    };
    physicsSteps(200);
    EXPECT_NEAR(hinge->angle(), 30, 1);
    // The frame's object is at x = -0.1 and the hinge at 0, so the hinge point is 0.1 to the right
    // in the frame's own space.
    EXPECT_TRUE(isNear(hingePoint(hinge), frame->object->pointToWorld({0.1f, 0, 0}), 0.005f));
}

TEST_F(JointTest, ADoorThatCannotTurnIsSwungByItsTransformAndStaysOnItsHinge) {
    const Ref<TurnJoint> hinge = door();
    const Ref<RigidBody> body = hinge->object->get<RigidBody>();
    // Physics may not turn this body, so the rotation written to the transform in the loop is the
    // only thing that swings it.
    body->setRotationFrozen(true);
    physicsSteps(2);
    for (int frame = 1; frame <= 60; ++frame) {
        hinge->object->setLocalRotation(Quat::euler(0, frame, 0));
        physicsSteps(1);
    }
    EXPECT_NEAR(hinge->angle(), 60, 0.1f);
    // The joint must leave the written rotation as it is, not pull it back toward its rest pose.
    EXPECT_EQ(hinge->object->rotation(), Quat::euler(0, 60, 0));
    EXPECT_TRUE(isNear(hingePoint(hinge), {0, 1, 0}, 0.01f));
}

TEST_F(JointTest, APlatePressedByABoxSinksToItsLimitAndRisesWhenTheBoxGoes) {
    ground();
    // As a scene gives it.
    const Ref<SceneObject> plate = make(R"({"name": "Plate", "position": [0, 0.3, 0], "components": {
        "BoxCollider": {"size": [1, 0.1, 1]},
        "RigidBody": {"mass": 2, "useGravity": false},
        "SlideJoint": {"axis": [0, 1, 0], "useLimits": true, "lowLimit": -0.2, "spring": 200, "damper": 20}}})");
    const Ref<SlideJoint> slide = plate->get<SlideJoint>();
    physicsSteps(2);
    // The plate has no gravity and the spring's rest is at the start, so nothing moves it yet.
    EXPECT_NEAR(slide->position(), 0, 1e-3f);

    // 490 N would squeeze the spring by 2.45 m, so the plate goes down to its limit.
    const Ref<RigidBody> crate = bodyOn(box("Crate", {0.1f, 0.9f, 0}, {0.5f, 0.5f, 0.5f}));
    crate->setMass(50);
    physicsSteps(150);
    EXPECT_NEAR(slide->position(), -0.2f, 0.01f);
    // At the limit the plate's underside is at 0.1 - 0.05 = 0.05, still clear of the ground, so it
    // is the limit that stops it.
    EXPECT_TRUE(isNear(plate->position(), {0, 0.1f, 0}, 0.01f));
    EXPECT_LT(angleBetween(plate->up(), Vec3::up), 0.5f);

    destroyNow(crate->object);
    physicsSteps(100);
    EXPECT_NEAR(slide->position(), 0, 0.01f);
}

TEST_F(JointTest, AJointWhoseBodyIsMissingHoldsNothingAndOnlyASceneErrorIsWarned) {
    struct Case {
        const char* name;
        bool inPlay; ///< Spoilt after it has held, not before.
        std::function<void(Ref<TurnJoint>)> spoil;
        // Null in the cases that leave it out, and then no new warning may appear at all.
        const char* warning;
    };
    const auto ownBody = [](Ref<TurnJoint> hinge) { return hinge->object->get<RigidBody>(); };
    const Case cases[] = {
        {"its frame destroyed", true, [](Ref<TurnJoint> hinge) { destroyNow(hinge->connectedBody()->object); }},
        {"its own body destroyed", true, [&](Ref<TurnJoint> hinge) { destroyNow(ownBody(hinge)); }},
        {"no body of its own", false, [&](Ref<TurnJoint> hinge) { destroyNow(ownBody(hinge)); }, "has no rigid body"},
        {"tied to itself", false, [&](Ref<TurnJoint> hinge) { hinge->connect(ownBody(hinge)); }, "its own body"},
        {"tied to a destroyed body", false,
         [](Ref<TurnJoint> hinge) {
             // Taken before the destruction, so that the hinge can then be handed a reference to a
             // body that is already gone.
             const Ref<RigidBody> gone = hinge->connectedBody();
             destroyNow(gone->object);
             hinge->connect(gone);
         },
         "already destroyed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<RigidBody> frame = bodyOn(box("Frame", {-0.1f, 1, 0}, {0.1f, 2, 0.1f}));
        frame->setKinematic(true);
        const Ref<TurnJoint> hinge = door();
        hinge->connect(frame);
        const Ref<RigidBody> bystander = bodyOn(ball("Bystander", {5, 0, 0}));
        // Warnings of earlier cases stay in the list, so a quiet case is judged by whether the
        // count has grown.
        const std::size_t warnings = world->troubles().warningTexts.size();
        if (!test.inPlay) test.spoil(hinge);
        physicsSteps(2);
        if (test.inPlay) test.spoil(hinge);
        physicsSteps(25);

        if (test.warning)
            EXPECT_TRUE(warned(test.warning));
        else
            EXPECT_EQ(world->troubles().warningTexts.size(), warnings);
        EXPECT_LT(bystander->object->position().y, -0.5f) << "the rest goes on";
        // In the two cases that destroy the door's own body there is nothing left to fall.
        // Otherwise 25 free steps, 0.5 s, drop it by about 1.2 m from y = 1, as there is no
        // ground.
        if (ownBody(hinge)) {
            EXPECT_LT(hinge->object->position().y, 0.5f) << "it falls";
        }
        // The names are used again by the next case, so the old objects must go. The frame may
        // already have been destroyed by its case, hence the lookup.
        for (const char* name : {"Frame", "Door", "Bystander"})
            if (const Ref<SceneObject> object = findObject(name)) destroyNow(object);
    }
}

} // namespace
} // namespace platform
