#include "operation_play.h"

#include "hud/title_card/scene_title_card.h"
#include "platform/ui/text.h"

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

// Under touch controls the card hides its keys line, so the line above it must still say whom to see first.
TEST_F(Operation, UnderTouchControlsTheCardStillSaysWhomToSeeFirst) {
    keepTitleCards = true;
    playBy(InputDevice::touch);
    const Ref<SceneObject> card = at("Title Card/Card");
    ASSERT_TRUE(stepUntil([&] { return card->isActive(); }, at("Title Card")->get<sceneTitleCard>()->openDelay + 1));
    EXPECT_THAT(card->find("Shows")->get<Text>()->text, testing::HasSubstr("handler"));
}

} // namespace
} // namespace game
