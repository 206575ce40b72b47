/*
 * Tests the small systems around the motor, using components built from inline JSON or added in
 * code. The tests drive a system through its public calls, step the game where time or start-up
 * matters, and count or record the events that come back. The recorded events matter as much as
 * the final state, because they expose repeats and wrong order.
 */
#include "foundation/helpers/action_input_delay_system.h"
#include "foundation/helpers/player_options_editor_system.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/players/player_characters_manager.h"
#include "foundation/surfaces/one_way_platform_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"
#include "weapons/manager/player_weapons_manager.h"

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
    // With a delay of 1, 120 frames outlast it and 30 do not. Setting useLowerDelay turns the rule
    // round for a release: 30 frames fire and 120 do not. A new object per row keeps one press
    // from carrying over into the next.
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
        // The second release must add nothing: the count is still 1 at most.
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
    // Subscribing before the first step means that an event sent while the bar is given its
    // starting value of 1 would show up in the list.
    system->optionInfoList[0]->optionEvent.subscribe(system, [&](bool on) { told.add(on); });
    step();
    EXPECT_EQ(bar->value(), 1);
    // The bar's onValueChanged calls setOptionByScrollBar, so the snap is complete when setValue
    // returns: 0.3 becomes 0 and 0.7 becomes 1, with one event for each change.
    bar->setValue(0.3f);
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(0.7f);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(told, (List<bool>{false, true}));
}

TEST_F(MotorHelpers, RefusedModeChangesStillAdvanceTheIndex) {
    const Ref<SceneObject> player = make(R"({"components": {
        "playerWeaponsManager": {"enabled": false, "playerManager": "."}, "playerController": {"enabled": false},
        "playerStatesManager": {"weaponsManager": ".", "playersMode": [{}, {"isCurrentState": true}, {}, {}]}}})");
    const auto modes = player->get<playerStatesManager>();
    step();
    std::string events;
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the handlers run after the loop has ended.
        modes->playersMode[i].activatePlayerModeEvent.subscribe(modes, [&, i] { events += fmt::format("+{}", i); });
        modes->playersMode[i].deactivatePlayerModeEvent.subscribe(modes, [&, i] { events += fmt::format("-{}", i); });
    }
    // Mode 1 is current. While a weapon is carried, two calls leave modes 1 and 2 without
    // activating their successors, giving "-1-2". The third call leaves mode 3, wraps round to 0
    // and activates it, giving "-3+0".
    modes->weaponsManager->carryingWeaponInThirdPerson = true;
    modes->setModeIndex();
    modes->setModeIndex();
    modes->weaponsManager->carryingWeaponInThirdPerson = false;
    modes->setModeIndex();
    EXPECT_EQ(events, "-1-2-3+0");
}

TEST_F(MotorHelpers, EmptyListsOfModesAndPlayersAreHarmless) {
    const Ref<SceneObject> empty = make(
        R"({"components": {"playerStatesManager": {}, "playerCharactersManager": {"searchPlayersAtStart": true}}})");
    step();
    EXPECT_EQ(empty->get<playerStatesManager>()->currentControlStateName, "Regular Mode");
    EXPECT_FALSE(empty->get<playerCharactersManager>()->currentPlayeraInfoActive);
}

TEST_F(MotorHelpers, ABallWithNoMotorPassesUpThroughADeckAndStaysOnIt) {
    const auto deck = spawn("yard/one_way_platform")->get<oneWayPlatformSystem>();
    const Ref<SceneObject> ball = make(R"({"tag": "Player", "position": [0, -2, 0],
        "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.1}}})");
    ball->get<RigidBody>()->setVelocity({0, 9, 0});
    stepSeconds(3);
    // The ball's centre rests one radius, 0.1, above the deck, so the deck's top is at height 0.
    EXPECT_NEAR(ball->position().y, 0.1f, 0.03f);
    EXPECT_TRUE(deck->playerFound);
}

} // namespace
} // namespace game
