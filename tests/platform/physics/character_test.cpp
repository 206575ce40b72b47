/*
 * Drives upright capsules over seams, ramps, walls, platforms and each other, and checks that they
 * neither hop, sink, snag nor drift. Motion comes from a callback run in each physics step that
 * rewrites the velocity, as a character motor would, so the collision response has to correct it
 * anew every time. A character's position is at its feet and its radius is 0.3 m, which gives most
 * of the expected contact positions. Where the callback passes the present vertical speed back in,
 * gravity and contacts keep their say.
 */
#include "physics_fixture.h"

namespace platform {
namespace {

class CharacterTest : public PhysicsTest {
protected:
    /// Drives a character along a surface that faces `up`, as a motor does, and expects it never to leave it.
    void expectSmoothRun(Vec3 start, Vec3 up, Vec3 velocity, bool pulledOntoSurface) {
        SCOPED_TRACE(fmt::format("at {} m/s, {}", velocity.length(), pulledOntoSurface ? "pulled" : "by weight"));
        const Ref<RigidBody> body = character(start);
        body->object->setRotation(Quat::fromTo(Vec3::up, up));
        body->setUseGravity(false);
        // Distance from the plane through `start`, measured along `up`, so that floors and walls
        // are judged alike.
        const auto height = [&] { return dot(body->object->position() - start, up); };
        float worstKick = 0;
        float worstHeight = 0;
        feelerOn(body)->eachStep = [&] {
            // Measured before the callback changes anything, so it sees what the last step made of
            // the velocity.
            worstKick = std::max(worstKick, dot(body->velocity(), up));
            worstHeight = std::max(worstHeight, std::abs(height()));
            if (pulledOntoSurface) body->object->moveBy(up * -height());
            // Only the part along the surface is replaced. The part along `up` is kept, or a kick
            // from a seam would be wiped out before it could lift the body.
            body->setVelocity(velocity + project(body->velocity(), up));
            // Stands in for gravity, which is off, and presses the body to the surface whichever
            // way that faces.
            body->addForce(up * -20, ForceMode::acceleration);
        };
        // Enough steps for 12 m at any speed: at 6 m/s that is 12 / 6 / 0.02 = 100.
        const int steps = static_cast<int>(12 / velocity.length() / 0.02f);
        physicsSteps(steps);
        EXPECT_LT(worstKick, 0.01f);
        EXPECT_LT(worstHeight, 0.002f);
        // The full distance must be covered, so a seam may not slow the body down either.
        EXPECT_TRUE(isNear(body->object->position(), start + velocity * (steps * 0.02f), 0.01f));
        destroyNow(body->object);
    }

    void expectSmoothRuns(Vec3 start, Vec3 up, Vec3 direction) {
        for (float speed : {1.3f, 6.0f, 23.0f})
            for (bool pulled : {false, true})
                expectSmoothRun(start, up, direction.normalized() * speed, pulled);
    }
};

TEST_F(CharacterTest, CrossesAdjoiningBoxesWithNoHop) {
    // Slab centres are 1 m apart from x = 60 and z = 0, and their tops are at y = 30.
    for (int tile = 0; tile < 15 * 15; ++tile)
        box("Slab", {60.0f + tile % 15, 29.5f, 1.0f * (tile / 15)});
    expectSmoothRuns({60, 30, 0}, Vec3::up, {1, 0, 0.37f});
    // x = 60.5 is the joint between the first two rows, so this run goes along a seam instead of
    // across.
    expectSmoothRuns({60.5f, 30, 0}, Vec3::up, Vec3::forward);
}

TEST_F(CharacterTest, CrossesMeshSeamsWithNoHopOnFloorsAndWalls) {
    const Ref<MeshCollider> surface = tiles({}, 20, 0.75f);
    expectSmoothRuns({1, 0, 1}, Vec3::up, {1, 0, 0.37f});
    const Quat wall = Quat::euler(0, 25, 90);
    surface->object->setRotation(wall);
    // Start, normal and direction are turned with the mesh, which makes this a diagonal floor run
    // stood on end.
    expectSmoothRuns(wall * Vec3(1, 0, 1), wall * Vec3::up, wall * Vec3(1, 0, 1));
}

TEST_F(CharacterTest, SlidesAlongAWallOfBoxesAndStopsInTheCorner) {
    ground();
    for (int i = 0; i < 10; ++i)
        box("Wall", {0.8f, 1.5f, 1.0f * i}, {1, 3, 1});
    box("End", {0, 1.5f, 9}, {3, 3, 1});
    const Ref<RigidBody> body = character({});
    feelerOn(body)->eachStep = [&] { body->setVelocity({4, body->velocity().y, 5}); };
    physicsSteps(50);
    // The wall's face is at x = 0.3, so the capsule touches it from the start. Pressing into it at
    // 4 m/s must not cost any of the 5 m along it.
    EXPECT_TRUE(isNear(body->object->position(), {0, 0, 5}, 0.01f));
    physicsSteps(50);
    // The end box begins at z = 8.5, less the radius of 0.3.
    EXPECT_TRUE(isNear(body->object->position(), {0, 0, 8.2f}, 0.01f));
}

TEST_F(CharacterTest, WalksUpAGentleRamp) {
    ground();
    const Ref<BoxCollider> ramp = box("Ramp", {0, 0, 2}, {4, 1, 40});
    // Puts the middle of the top face on the object's origin, so the local y of the feet is their
    // height above the ramp.
    ramp->setCenter({0, -0.5f, 0});
    ramp->object->setEulerAngles({-5, 0, 0});
    const Ref<RigidBody> body = character({});
    // The velocity points slightly down and not up the slope, so the contact alone has to raise
    // the character.
    feelerOn(body)->eachStep = [&] { body->setVelocity({0, -0.2f, 5}); };
    physicsSteps(100);
    const Vec3 feet = body->object->position();
    EXPECT_GT(feet.z, 9.5f);
    EXPECT_NEAR(ramp->object->pointToLocal(feet).y, 0, 0.01f);
}

TEST_F(CharacterTest, RestsOnASlopeWithHighFrictionAndSlidesWithNone) {
    ground()->object->setEulerAngles({30, 0, 0});
    const Ref<RigidBody> body = character({0, 0.2f, 0});
    const auto capsule = body->object->get<Collider>();
    capsule->setMaterial(Asset<FrictionMaterial>::load("high"));
    // Kept awake, it can stay in place only by friction and not by falling asleep.
    feelerOn(body)->eachStep = [&] { body->wake(); };
    physicsSteps(25);
    const Vec3 rest = body->object->position();
    physicsSteps(250);
    EXPECT_TRUE(isNear(body->object->position(), rest, 0.002f));

    capsule->setMaterial(Asset<FrictionMaterial>::load("zero"));
    physicsSteps(50);
    // Along a 30 degree slope gravity pulls with half its strength, for one second.
    EXPECT_NEAR(body->velocity().length(), 9.81f / 2, 0.05f);
}

TEST_F(CharacterTest, LandsWithoutSinkingOrBouncing) {
    tiles({-5, 0, -5}, 10, 1);
    const Ref<RigidBody> body = character({0, 30, 0});
    float lowest = 0;
    float fastestRise = 0;
    feelerOn(body)->eachStep = [&] {
        lowest = std::min(lowest, body->object->position().y);
        fastestRise = std::max(fastestRise, body->velocity().y);
    };
    // The fall takes about 2.5 s, or 124 steps, and ends near 24 m/s, almost half a metre per
    // step. The rest is time in which a bounce would show.
    physicsSteps(150);
    EXPECT_GT(lowest, -0.002f);
    EXPECT_LT(fastestRise, 0.01f);
    EXPECT_TRUE(isNear(body->object->position(), {}, 0.002f));
}

TEST_F(CharacterTest, CharactersBlockEachOtherAndPushCrates) {
    ground();
    const Ref<RigidBody> walker = character({});
    const Ref<RigidBody> blocker = character({0, 0, 2});
    blocker->setFrozen(FrozenAxes::all);
    feelerOn(walker)->eachStep = [&] { walker->setVelocity({0, walker->velocity().y, 3}); };
    physicsSteps(50);
    // Two radii short of the blocker, which is frozen and cannot give way.
    EXPECT_TRUE(isNear(walker->object->position(), {0, 0, 1.4f}, 0.02f));

    destroyNow(blocker->object);
    walker->setMass(70);
    const Ref<RigidBody> crate = bodyOn(box("Crate", {0, 0.5f, 3}));
    physicsSteps(50);
    // The radius of 0.3 plus half the crate, 0.5. The walker still makes its full 3 m, from 1.4 to
    // 4.4, as its 70 kg far outweigh the crate.
    EXPECT_NEAR(crate->object->position().z, walker->object->position().z + 0.8f, 0.05f);
    EXPECT_TRUE(isNear(walker->object->position(), {0, 0, 4.4f}, 0.1f));
}

TEST_F(CharacterTest, RidesAPlatformOnceWhetherItIsItsChildOrNot) {
    for (bool asChild : {false, true}) {
        SCOPED_TRACE(asChild);
        const Ref<SceneObject> lift = box("Lift", {0, -0.5f, 0}, {4, 1, 4})->object;
        const Ref<RigidBody> body = character({});
        body->object->get<Collider>()->setMaterial(Asset<FrictionMaterial>::load("high"));
        if (asChild) body->object->setParent(lift);
        physicsSteps(150);
        // It has to be asleep before the lift starts, so that the ride also shows that the lift
        // wakes it.
        ASSERT_TRUE(body->isSleeping());
        lift->add<Feeler>()->eachStep = [&] { lift->moveBy({0.1f, 0.05f, 0}); };
        physicsSteps(50);
        // 50 steps of 0.1 m and 0.05 m. A child that was moved by its parent and again by the
        // contact would go up to twice as far.
        EXPECT_TRUE(isNear(body->object->position(), {5, 2.5f, 0}, 0.02f));
        destroyNow(body->object);
        destroyNow(lift);
    }
}

} // namespace
} // namespace platform
