#include "operation_play.h"

#include "hud/dialog/dialog_system.h"

namespace game {
namespace {

// The handler's lines are walked by the d-pad and A, from the talk started by Y.
TEST_F(Operation, ByPadTheBotIsBriefedAndTheMissionStarts) {
    playBy(InputDevice::pad);
    ASSERT_TRUE(bot->waitForPlay());
    ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f)) << "by the left stick and the camera stick";
    ASSERT_TRUE(bot->hearTheBriefing());
    EXPECT_EQ(marked(), std::set<std::string>{"Gate Marker"});
    EXPECT_FALSE(bot->hero->parent()->get<dialogSystem>()->dialogActive);
    picture("pad_briefing");
}

} // namespace
} // namespace game
