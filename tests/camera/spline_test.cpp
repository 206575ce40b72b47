/*
 * Checks a Bezier spline's evaluation, its editing rules and the walker that moves an object along
 * it. All tests share one spline of two curves, whose node is moved to x 10 and scaled by 2, so
 * world results differ from the stored local points. Points 0, 3 and 6 lie on the curve and the
 * others are handles. Editing goes through methods that keep neighbouring handles and a closed
 * loop consistent, while `points` gives the raw values.
 */
#include "camera/spline/bezier_spline.h"
#include "camera/spline/spline_walker.h"
#include "support/game_test.h"

namespace game {
namespace {

using Mode = BezierSpline::BezierControlPointMode;

class SplineTest : public GameTest {
protected:
    const Ref<BezierSpline> spline = make(R"({
        "position": [10, 0, 0], "scale": 2, "children": [{"name": "First"}, {"name": "Second"}],
        "components": {"BezierSpline": {
            "points": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [2, 1, 0], [4, 1, 0], [4, 0, 1], [4, 0, 2]],
            "modes": ["Free", "Free", "Free"], "lookDirectionList": ["First", "Second"]
        }}})")
                                         ->get<BezierSpline>();
};

TEST_F(SplineTest, IsEvaluatedInTheWorldAndClamped) {
    // At 0.25 the spline is halfway along its first curve: local x is (0 + 0 + 3 + 2) / 8 = 0.625,
    // which scale and position turn into 11.25. Values outside 0 to 1 give the end points.
    const std::pair<float, Vec3> points[] = {
        {-1, {10, 0, 0}}, {0.25f, {11.25f, 1.75f, 0}}, {0.5f, {14, 2, 0}}, {1, {18, 0, 4}}, {1.5f, {18, 0, 4}}};
    for (const auto& [t, point] : points)
        EXPECT_TRUE(isNear(spline->GetPoint(t), point)) << t;
    // Three times the step to the first handle, (0, 3, 0), doubled by the scale. The position
    // plays no part in a velocity.
    EXPECT_TRUE(isNear(spline->GetVelocity(0), {0, 6, 0}));
    EXPECT_TRUE(isNear(spline->GetDirection(1), Vec3::forward));
    EXPECT_EQ(spline->GetLookTransform(0.49f)->name(), "First");
    EXPECT_EQ(spline->getPointIndex(1), 2);
    EXPECT_EQ(spline->GetLookTransform(1)->name(), "Second");
}

TEST_F(SplineTest, TheModeTiesTheOppositeHandle) {
    // Handle 2 is moved to 1 below the point at (2, 1, 0). Free leaves handle 4 alone, Aligned
    // turns it straight above but keeps its distance of 2, and Mirrored copies the distance of 1
    // as well.
    const std::pair<Mode, Vec3> cases[] = {
        {Mode::Free, {4, 1, 0}}, {Mode::Aligned, {2, 3, 0}}, {Mode::Mirrored, {2, 2, 0}}};
    for (const auto& [mode, opposite] : cases) {
        spline->SetControlPointMode(3, mode);
        // Written directly, since SetControlPoint would apply the mode and move the other handle
        // too.
        spline->points[4] = {4, 1, 0};
        spline->SetControlPoint(2, {2, 0, 0});
        EXPECT_TRUE(isNear(spline->points[4], opposite));
    }
}

TEST_F(SplineTest, ALoopStaysClosedWhileItIsEdited) {
    spline->setLoop(true);
    spline->SetControlPoint(0, {0, 0, 5});
    EXPECT_EQ(spline->points.last(), (Vec3{0, 0, 5}));
    // Closing the loop brought the last point onto the first. Moving that point by 5 along z also
    // carries the handle before the end, from (4, 0, 1) to (4, 0, 6).
    EXPECT_EQ(spline->points[5], (Vec3{4, 0, 6}));

    spline->AddCurve(4, false);
    EXPECT_EQ(spline->points[3], (Vec3{2, 1, 0}));
    spline->AddCurve(spline->ControlPointCount(), true);
    EXPECT_EQ(spline->points.last(), spline->points[0]);

    // The two added curves make four, and five removals are asked for. The last curve stays, with
    // its 4 points and 2 modes, and the loop is given up.
    for (int index : {1, 3, 3, 3, 3})
        spline->removeCurve(index);
    EXPECT_EQ(spline->ControlPointCount(), 4);
    EXPECT_EQ(spline->modes.size(), 2);
    EXPECT_FALSE(spline->Loop());
}

TEST_F(SplineTest, AWalkerStopsWrapsOrTurnsBack) {
    using Walk = SplineWalker::SplineWalkerMode;
    // After 2.5 seconds at a duration of 2 the raw progress is 1.25: Once stops at 1, Loop wraps
    // to 0.25 and PingPong turns back to 0.75. A duration of 0 puts the walker at the end.
    const std::tuple<Walk, float, float> cases[] = {
        {Walk::Once, 2, 1}, {Walk::Loop, 2, 0.25f}, {Walk::PingPong, 2, 0.75f}, {Walk::Loop, 0, 1}};
    for (const auto& [mode, duration, progress] : cases) {
        const Ref<SplineWalker> walker = createObject("Walker")->add<SplineWalker>();
        walker->spline = spline;
        walker->mode = mode;
        walker->duration = duration;
        stepSeconds(2.5f);
        EXPECT_TRUE(isNear(walker->object->position(), spline->GetPoint(progress), 0.01f));
    }
}

} // namespace
} // namespace game
