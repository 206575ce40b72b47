#include "platform/render/gl/quality.h"

#include <gtest/gtest.h>

namespace platform::gl {
namespace {

TEST(QualityGovernorTest, FollowsALastingChangeOfPaceButNotAStall) {
    QualityGovernor governor;
    const auto draw = [&](int frames, float seconds) {
        for (int i = 0; i < frames; ++i)
            governor.noteFrame(seconds);
    };
    for (int stall = 0; stall < 10; ++stall) {
        draw(3, 2);
        draw(1, 0.03f);
    }
    EXPECT_FALSE(governor.quality().plain);

    draw(1000, 0.2f);
    EXPECT_EQ(governor.quality().sceneScale, 0.5f);
    draw(1000, 0.035f);
    EXPECT_EQ(governor.quality().sceneScale, 0.5f) << "a better level would be too slow again";
    draw(1000, 0.01f);
    EXPECT_FALSE(governor.quality().plain);
}

} // namespace
} // namespace platform::gl
