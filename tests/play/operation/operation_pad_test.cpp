#include "operation_play.h"

namespace game {
namespace {

// By pad alone: the left stick walks, Y talks and takes up the pistol, the handler's lines are walked by the d-pad
// and A, and the gate lets the player in.
TEST_F(Operation, ByPadTheBotIsBriefedTakesThePistolAndGetsIn) {
    playBy(InputDevice::pad);
    ASSERT_NO_FATAL_FAILURE(getIn());
    picture("pad_inside");
}

} // namespace
} // namespace game
