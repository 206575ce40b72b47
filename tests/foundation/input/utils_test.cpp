/*
 * Checks the two time factors of KRV_Utils by setting the clock's scale and step.
 */
#include "foundation/krv_utils.h"
#include "support/game_test.h"

namespace game {
namespace {

using Utils = GameTest;

TEST_F(Utils, TheTimeFactorsUndoSlowMotionButNotAPause) {
    const struct {
        float scale, step, frameFactor, stepFactor;
    } cases[] = {{0.5f, 0.01f, 2, 2}, {0.5f, 0.02f, 2, 1}, {0, 0.02f, 1, 1}, {1, 0.01f, 1, 1}};
    // At scale 0.5 the frame factor is 1 / 0.5 = 2; the step factor is 2 only with the 0.01 step.
    for (const auto& [scale, step, frameFactor, stepFactor] : cases) {
        Clock::setScale(scale);
        Clock::setStepTime(step);
        EXPECT_FLOAT_EQ(KRV_Utils::getCurrentDeltaTime(), frameFactor) << scale << " " << step;
        EXPECT_FLOAT_EQ(KRV_Utils::getCurrentScaleTime(), stepFactor) << scale << " " << step;
    }
}

} // namespace
} // namespace game
