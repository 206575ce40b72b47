#include "operation_play.h"

namespace game {
namespace {

// By pad alone: the left stick walks, Y talks, takes things up and uses devices, the handler's lines and the save
// menu are walked by the d-pad and A, the keypad's keys are pressed by the cursor that the camera stick moves and X
// clicks, and the left stick drives the car.
TEST_F(Operation, ByPadTheBotIsBriefedGetsInFreesTheScoutSavesAndDrivesOutWithHim) {
    playBy(InputDevice::pad);
    ASSERT_NO_FATAL_FAILURE(getIn());
    picture("pad_inside");
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

} // namespace
} // namespace game
