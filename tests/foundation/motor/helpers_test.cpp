#include "foundation/helpers/action_input_delay_system.h"
#include "foundation/helpers/player_options_editor_system.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"

namespace game {
namespace {

using MotorHelpers = GameTest;

TEST_F(MotorHelpers, ADelayedActionFiresOnceForTheRightLengthOfPress) {
    using enum actionInputDelaySystem::pressType;
    const struct {
        actionInputDelaySystem::pressType type;
        bool lower;
        int frames;
        int fired;
    } cases[] = {{hold, false, 120, 1}, {hold, false, 30, 0}, {up, false, 120, 1},
                 {up, false, 30, 0},    {up, true, 120, 0},   {up, true, 30, 1}};
    for (const auto& c : cases) {
        const auto action = createObject("Action")->add<actionInputDelaySystem>();
        action->actionDelay = 1;
        action->pressTypeCheck = c.type;
        action->useLowerDelay = c.lower;
        int fired = 0;
        action->actionEvent.subscribe(action, [&] { ++fired; });
        for (int i = 0; i < c.frames; ++i) {
            action->inputSetPressedDownState();
            step();
        }
        action->inpuSetPressedUpState();
        action->inpuSetPressedUpState();
        EXPECT_EQ(fired, c.fired) << "case " << &c - cases;
    }
}

TEST_F(MotorHelpers, AnOptionSnapsItsBarAndFiresOnce) {
    const Ref<SceneObject> options = make(R"({"components": {
        "ScrollBar": {"onValueChanged": [[".", "setOptionByScrollBar", "."]]},
        "playerOptionsEditorSystem": {"optionInfoList": [{"scrollBar": "."}]}}})");
    const auto system = options->get<playerOptionsEditorSystem>();
    const auto bar = options->get<ScrollBar>();
    List<bool> told;
    system->optionInfoList[0]->optionEvent.subscribe(system, [&](bool on) { told.add(on); });
    step();
    EXPECT_EQ(bar->value(), 1);
    bar->setValue(0.3f);
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(0.7f);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(told, (List<bool>{false, true}));
}

} // namespace
} // namespace game
