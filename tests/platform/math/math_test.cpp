/*
 * Pins down the conventions of the math types: handedness, the order of Euler angles, rounding,
 * and what comes out of input with no clear answer. Plain functions are called on fixed or seeded
 * values, so no game is started.
 */
#include "support/game_test.h"

namespace platform {
namespace {

TEST(MathTest, AxesAreLeftHandedAndEulerAnglesApplyRollPitchYaw) {
    EXPECT_TRUE(isNear(Quat::euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(isNear(Quat::euler(90, 0, 0) * Vec3::forward, Vec3::down));
    // Roll takes right to up, pitch takes up to forward, yaw takes forward to right. In the
    // opposite order the result would be left.
    EXPECT_TRUE(isNear(Quat::euler(90, 90, 90) * Vec3::right, Vec3::right));
    EXPECT_EQ(signedAngle(Vec3::forward, Vec3::left, Vec3::up), -90);
    // The turn is about an axis at right angles to up, so it has no side; the sign is then plus.
    EXPECT_FLOAT_EQ(signedAngle(Vec3::forward, {0, 1, 1}, Vec3::up), 45);
}

TEST(MathTest, EulerAnglesReadBackTidily) {
    // Angles read back from 0 up to 360. With the pitch at 90, yaw and roll turn about one axis,
    // so they merge into the yaw: 50 - 20 = 30, and at -90 it is 50 + 20 = 70.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 200, 30}, {10, 200, 30}}, {{-20, -90, -1e-5f}, {340, 270, 0}},
                                           {{90, 50, 20}, {90, 30, 0}},    {{-90, 50, 20}, {270, 70, 0}},
                                           {{0, 360, 0}, {0, 0, 0}},       {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [written, read] : cases)
        EXPECT_TRUE(isNear(Quat::euler(written).eulerAngles(), read));
}

TEST(MathTest, LookRotationsAndMatricesAgreeWithTheirInput) {
    // A fixed seed makes a failure repeatable.
    RandomSource random(1);
    for (int i = 0; i < 100; ++i) {
        const Quat turn = random.rotation();
        EXPECT_EQ(Quat::look(turn * Vec3::forward, turn * Vec3::up), turn);
        EXPECT_EQ(Quat::euler(turn.eulerAngles()), turn);
        const Mat4 pose = Mat4::fromPose({1, 2, 3}, turn, {2, 2, 2});
        EXPECT_TRUE(isNear(pose.transformPoint(Vec3::one), turn * Vec3::one * 2 + Vec3{1, 2, 3}));
        EXPECT_TRUE(isNear((pose.inverse() * pose).transformPoint(Vec3::one), Vec3::one));
    }
}

TEST(MathTest, DegenerateInputGivesSoundResults) {
    EXPECT_EQ(Vec3::zero.normalized(), Vec3::zero);
    EXPECT_EQ((Quat{0, 0, 0, 0}.normalized()), Quat::identity);
    EXPECT_EQ(Quat::look(Vec3::zero), Quat::identity);
    EXPECT_TRUE(isNear(Quat::look(Vec3::up) * Vec3::forward, Vec3::up));
    // Opposite directions leave the axis open, so only where the vector ends up is checked.
    EXPECT_TRUE(isNear(Quat::fromTo(Vec3::up, Vec3::down) * Vec3::up, Vec3::down));
    EXPECT_TRUE(isNear(turnToward(Vec3::forward, Vec3::back, pi / 2), Vec3::right));
    EXPECT_EQ(lerp(1.0f, 3.0f, infinity), 3);
    float velocity = 0;
    // With no time passed the value stays, even at a smoothing time of 0; with time passed it
    // jumps to the target.
    EXPECT_EQ(smoothDamp(1.0f, 2.0f, velocity, 0, 0), 1);
    EXPECT_EQ(smoothDamp(1.0f, 2.0f, velocity, 0, 0.02f), 2);
}

TEST(MathTest, BlendsTakeTheShortWayAndLandExactly) {
    // From 350 to 30 the short way is 40 degrees, and a quarter of it ends at 0.
    EXPECT_EQ(slerp(Quat::euler(0, 350, 0), Quat::euler(0, 30, 0), 0.25f), Quat::identity);
    // Direction and length blend apart: lengths 1 and 3 give 2.
    EXPECT_TRUE(isNear(slerp(Vec3::right, Vec3::forward * 3, 0.5f), Vec3{1, 0, 1}.normalized() * 2));
    EXPECT_EQ(moveToward(0.1f, 0.7f, 1), 0.7f);
    EXPECT_EQ(deltaAngle(350, 10), 20);
}

TEST(MathTest, RoundingIsToEvenInNumbersAndAwayFromZeroInTexts) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(numberText(2.5f, 0), "3");
    // The nearest float lies just below 2.675, yet the text rounds as the written decimal would.
    EXPECT_EQ(numberText(-2.675f, 2), "-2.68");
    // A number that rounds to zero loses its minus sign; the last argument asks for at least two
    // digits.
    EXPECT_EQ(numberText(-0.2f, 0, 2), "00");
    EXPECT_EQ(numberText(3.0f), "3");
}

TEST(MathTest, RandomIndicesExcludeTheirTop) {
    RandomSource random(7);
    std::set<int> seen;
    // With 200 draws from three values, missing one is next to impossible.
    for (int i = 0; i < 200; ++i)
        seen.insert(random.index(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.index(4, 4), 4);
}

} // namespace
} // namespace platform
