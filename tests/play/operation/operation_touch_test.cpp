#include "operation_play.h"

namespace game {
namespace {

// By touch alone: the sticks walk and turn the view, the touch panel's "Activate Device" talks, takes things up and
// uses devices, and a finger presses the dialog's and the save menu's buttons and the keypad's keys, all the way
// into the car.
TEST_F(Operation, ByTouchTheBotIsBriefedGetsInFreesTheScoutSavesAndTakesTheCar) {
    playBy(InputDevice::touch);
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
}

} // namespace
} // namespace game
