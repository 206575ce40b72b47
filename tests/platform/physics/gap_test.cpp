#include "platform/physics/simulation/geometry.h"

#include <gmock/gmock.h>

#include <random>

namespace platform::simulation {
namespace {

btTransform randomPose(std::mt19937& random) {
    std::uniform_real_distribution<float> place(-1.2f, 1.2f), turn(-3.2f, 3.2f);
    btQuaternion rotation;
    rotation.setEuler(turn(random), turn(random), turn(random));
    return btTransform(rotation, btVector3(place(random), place(random), place(random)));
}

TEST(GapTest, BetweenBallsAndCapsulesInAnyPoseItIsWhatTheGeneralSearchFinds) {
    btCapsuleShape tall(0.35f, 1.1f), small(0.2f, 0.3f);
    btSphereShape ball(0.25f);
    const btConvexShape* shapes[] = {&tall, &small, &ball};
    std::mt19937 random(7);
    int compared = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const Convex mover{*shapes[trial % 3], randomPose(random)};
        const Convex target{*shapes[trial / 3 % 3], randomPose(random)};
        const Gap searched = searchedGap(mover, target);
        // Bullet's overlaps are found by another search, whose depth is only approximate.
        if (searched.distance < 0) continue;
        ++compared;
        SCOPED_TRACE(trial);
        const Gap gap = gapBetween(mover, target);
        EXPECT_NEAR(gap.distance, searched.distance, 1e-4f);
        EXPECT_GT(gap.normal.dot(searched.normal), 0.9999f);
        EXPECT_LT(gap.point.distance(searched.point), 2e-3f);
    }
    EXPECT_GT(compared, 150);
}

// A guard's sight is a large box, and what it sees small balls and capsules, most often well inside it.
TEST(GapTest, BoxesBallsAndCapsulesMeetWhereTheGeneralSearchFindsNoGap) {
    btBoxShape sight(btVector3(1.5f, 0.6f, 1.2f));
    btCapsuleShape tall(0.35f, 1.1f);
    btSphereShape ball(0.25f), big(1.3f);
    const btConvexShape* shapes[] = {&sight, &tall, &ball, &big};
    std::mt19937 random(11);
    int inside = 0, apart = 0;
    for (int trial = 0; trial < 1600; ++trial) {
        const Convex a{*shapes[trial % 4], randomPose(random)};
        const Convex b{*shapes[trial / 4 % 4], randomPose(random)};
        const float searched = searchedGap(a, b).distance;
        if (std::abs(searched) < 1e-3f) continue; // Too close to call either way.
        SCOPED_TRACE(trial);
        EXPECT_EQ(meet(a, b), searched < 0);
        ++(searched < 0 ? inside : apart);
    }
    EXPECT_GT(inside, 400);
    EXPECT_GT(apart, 200);
    // Within the sharp corner of the box but outside the corner that its margin rounds.
    const btSphereShape dot(0.005f);
    const btVector3 corner = sight.getHalfExtentsWithMargin() - btVector3(0.002f, 0.002f, 0.002f);
    const Convex atCorner{dot, btTransform(btQuaternion::getIdentity(), corner)};
    const Convex box{sight, btTransform::getIdentity()};
    ASSERT_GT(searchedGap(atCorner, box).distance, 0);
    EXPECT_FALSE(meet(atCorner, box));
    EXPECT_FALSE(meet(box, atCorner));
}

TEST(GapTest, TwoStandingSideBySideTouchAtTheMiddleOfTheHeightTheyShare) {
    btCapsuleShape guard(0.3f, 1.2f); // 1.8 m tall
    const btTransform here = btTransform::getIdentity();
    const btTransform beside(btQuaternion::getIdentity(), {0.5f, 0.4f, 0}); // standing on a step 0.4 m higher
    const Gap gap = gapBetween({guard, here}, {guard, beside});
    EXPECT_NEAR(gap.distance, -0.1f, 1e-6f);
    EXPECT_NEAR(gap.normal.x(), -1, 1e-6f);
    // Their shafts share the height from 0.4 - 0.6 to 0.6 m, whose middle is 0.2 m.
    EXPECT_NEAR(gap.point.x(), 0.2f, 1e-6f);
    EXPECT_NEAR(gap.point.y(), 0.2f, 1e-6f);
}

TEST(GapTest, CoresThatCrossStillGiveAnOverlap) {
    btCapsuleShape lying(0.3f, 1.2f);
    btQuaternion across;
    across.setEuler(0, 0, SIMD_HALF_PI);
    const Gap gap = gapBetween({lying, btTransform::getIdentity()}, {lying, btTransform(across)});
    EXPECT_LT(gap.distance, 0);
}

} // namespace
} // namespace platform::simulation
