#include "platform/render/gl/quality.h"

#include <gtest/gtest.h>

namespace platform::gl {
namespace {

/// Draws frames whose cost is a fixed part and a part that grows with the pixels, as the processor's drawing does.
class QualityGovernorTest : public testing::Test {
protected:
    void draw(int frames, float fixedSeconds, float sharpPixelSeconds) {
        for (int i = 0; i < frames; ++i) {
            const Quality& now = governor.quality();
            const float pixels = now.sceneScale * now.sceneScale * (now.plain ? 0.8f : 1);
            governor.noteFrame(fixedSeconds + sharpPixelSeconds * pixels);
        }
    }
    float scale() const { return governor.quality().plain ? governor.quality().sceneScale : 1.5f; }

    QualityGovernor governor;
};

TEST_F(QualityGovernorTest, IgnoresAStall) {
    for (int stall = 0; stall < 10; ++stall) {
        draw(3, 2, 0);
        draw(1, 0.03f, 0);
    }
    EXPECT_EQ(scale(), 1.5f);
}

TEST_F(QualityGovernorTest, StepsDownOnlyAsFarAsThePaceNeedsAndBackUpOnceItRecovers) {
    draw(1000, 0.01f, 0.2f);
    EXPECT_EQ(scale(), 0.5f) << "even the coarsest is slow";
    draw(1000, 0.01f, 0.045f); // 55 ms sharp, 46 ms plain, 30 ms at 3/4, 19 ms at 1/2.
    EXPECT_EQ(scale(), 0.75f);
    draw(1000, 0.01f, 0.045f);
    EXPECT_EQ(scale(), 0.75f) << "a finer level would be too slow again";
    draw(1000, 0.005f, 0.025f); // A menu after a level: 30 ms sharp.
    EXPECT_EQ(scale(), 1.5f);
}

TEST_F(QualityGovernorTest, ANewSceneStartsSharpAndItsLoadingFramesDoNotCount) {
    draw(1000, 0.01f, 0.2f);
    governor.restart();
    EXPECT_EQ(scale(), 1.5f);
    draw(20, 0.5f, 0);
    draw(300, 0.01f, 0.02f);
    EXPECT_EQ(scale(), 1.5f);
}

} // namespace
} // namespace platform::gl
