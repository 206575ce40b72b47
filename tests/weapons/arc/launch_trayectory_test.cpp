/*
 * Checks the curve that an aiming arc draws from a thrower's hand to the point where the camera's
 * ray meets a wall. The fixture wires character, camera and hand into the arc and steps a frame,
 * so a test starts with a line already drawn; it then changes an input, steps again and reads the
 * line. Expected heights come from bowOf, which grows with the distance between the ends. A second
 * fixture repeats the aiming without a line.
 */
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "support/game_test.h"
#include "weapons/arc/launch_trayectory.h"

namespace game {
namespace {

/// A wall 20 m ahead of a character who throws from 1 m up, looking at the wall from the same height.
class LaunchArc : public GameTest {
protected:
    LaunchArc() {
        // Centre 20.5 less half the depth of 1 puts the near face at z = 20, the aim point that
        // the tests expect.
        make(R"({"position": [0, 0, 20.5], "components": {"BoxCollider": {"size": [40, 40, 1]}}})");
        character = make(R"({"name": "Thrower"})");
        hand = make(R"({"name": "Hand", "position": [0, 1, 0]})");
        eye = make(R"({"name": "Eye", "position": [0, 1, 0]})");
        arc = make(R"({"components": {"LineRenderer": {}, "launchTrayectory": {
            "layer": ["Default"], "numberOfPoints": 10, "width": 0.05}}})")
                  ->get<launchTrayectory>();
        step();
        arc->character = character;
        arc->mainCameraTransform = eye;
        arc->shootPosition = hand;
        arc->changeParableState(true);
        step();
    }

    Ref<LineRenderer> line() const { return arc->object->get<LineRenderer>(); }
    /// How high an arc between these points bows at its middle.
    static float bowOf(Vec3 start, Vec3 end) { return distance(start, end) / 65 * Physics::gravity().length(); }

    Ref<SceneObject> character;
    Ref<SceneObject> hand;
    Ref<SceneObject> eye;
    Ref<launchTrayectory> arc;
};

TEST_F(LaunchArc, ItRunsFromTheLaunchPointToTheAimPointAndBowsUpAtTheMiddle) {
    const List<Vec3>& points = line()->points;
    ASSERT_EQ(points.size(), 11);
    const Vec3 aim{0, 1, 20};
    EXPECT_TRUE(isNear(points[0], hand->position()));
    EXPECT_TRUE(isNear(points[10], aim));
    EXPECT_TRUE(isNear(points[5], (hand->position() + aim) / 2 + Vec3::up * bowOf(hand->position(), aim)));
    // The height follows half a sine wave. With gravity 9.81 the bow over 20 m is 20 / 65 * 9.81 =
    // 3.02 m, and point 1 of 10 stands at sin(18 degrees) = 0.31 of it, about 0.93 m.
    EXPECT_TRUE(isNear(points[1], hand->position() + Vec3{0, 0, 2} +
                                      Vec3::up * bowOf(hand->position(), aim) * std::sin(0.1f * pi)));
    EXPECT_FLOAT_EQ(line()->startWidth, 0.05f);
    EXPECT_FLOAT_EQ(arc->hitDistance, 20);
}

TEST_F(LaunchArc, BetweenHeightsTheEndsStayAndTheMiddleStandsOffTheChordByTheBow) {
    hand->setPosition({0, 4, 0});
    step();
    const List<Vec3>& points = line()->points;
    const Vec3 aim{0, 1, 20};
    EXPECT_TRUE(isNear(points[0], {0, 4, 0}));
    EXPECT_TRUE(isNear(points[10], aim));
    // Compares only the distance from the chord's middle (0, 2.5, 10), not the direction, because
    // on a sloping chord the bow need not be vertical.
    EXPECT_NEAR(distance(points[5], (Vec3{0, 4, 0} + aim) / 2), bowOf({0, 4, 0}, aim), 1e-3f);
    EXPECT_GT(points[5].y, 2.5f) << "a throw from above still bows upward";
}

TEST_F(LaunchArc, AimingAtTheSkyHidesTheLineUntilTheRayHitsAgain) {
    // At 80 degrees up the ray crosses the wall's plane about 114 m high, far above its top at 20
    // m.
    eye->setRotation(Quat::euler(-80, 0, 0));
    step();
    EXPECT_FALSE(arc->rayColliding);
    EXPECT_FALSE(line()->isEnabled());
    eye->setRotation({});
    step();
    EXPECT_TRUE(line()->isEnabled());
}

TEST_F(LaunchArc, SwitchedOffItHidesAtOnceAndNoLongerFollows) {
    arc->changeParableState(false);
    EXPECT_FALSE(line()->isEnabled());
    hand->setPosition({0, 3, 0});
    step();
    EXPECT_FALSE(line()->isEnabled());
    EXPECT_TRUE(isNear(line()->points[0], {0, 1, 0}));
}

TEST_F(LaunchArc, ASegmentCountBelowOneOrWithAFractionUsesItsWholePartAndAtLeastOne) {
    // Points are segments plus one: 2.5 counts as 2 segments and gives 3 points, while 0 and -3
    // are raised to 1 segment and give 2.
    for (const auto& [asked, points] : {std::pair{0.f, 2}, {-3.f, 2}, {2.5f, 3}, {1.f, 2}}) {
        arc->numberOfPoints = asked;
        step();
        ASSERT_EQ(line()->points.size(), points) << asked;
        EXPECT_TRUE(isNear(line()->points[points - 1], {0, 1, 20})) << asked;
    }
}

TEST_F(LaunchArc, AnAnimatedTextureScrollsAgainstTheThrowAndRepeatsWithTheDistance) {
    arc->animateTexture = true;
    arc->animationSpeed = 2;
    arc->tillingOffset = 1;
    arc->textureColor = Color::green;
    step();
    const Material& material = line()->materialAt(0);
    EXPECT_FLOAT_EQ(material.tiling.x, 1 * 20 * 0.2f);
    // One frame has passed since the animation was switched on, so one frame's scroll is expected:
    // 2 * 20 * -0.05 = -2 units a second.
    EXPECT_NEAR(material.offset.x, 2 * Clock::frameTime() * 20 * -0.05f, 1e-5f);
    EXPECT_EQ(material.color, Color::green);
}

/// The same wall, with an arc on an object that carries no line.
class LaunchArcWithoutLine : public GameTest {};

TEST_F(LaunchArcWithoutLine, StillFollowsTheAimPoint) {
    make(R"({"position": [0, 0, 20.5], "components": {"BoxCollider": {"size": [40, 40, 1]}}})");
    const Ref<SceneObject> eye = make(R"({"position": [0, 1, 0]})");
    const Ref<launchTrayectory> arc =
        make(R"({"components": {"launchTrayectory": {"layer": ["Default"], "numberOfPoints": 4}}})")
            ->get<launchTrayectory>();
    step();
    arc->character = eye;
    arc->mainCameraTransform = eye;
    arc->shootPosition = eye;
    // Texture animation is on although there is no line whose material could scroll; the aim point
    // must still be worked out.
    arc->animateTexture = true;
    arc->changeParableState(true);
    step();
    EXPECT_TRUE(arc->rayColliding);
    EXPECT_TRUE(isNear(arc->b, {0, 1, 20}));
}

} // namespace
} // namespace game
