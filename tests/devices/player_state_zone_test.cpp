/*
 * Hands a player to zones that change its state and checks which motor and camera settings differ
 * afterwards. Each zone is built from JSON, is given the fixture's character through
 * setCurrentPlayer, and is then told to act by a direct call to changePlayerState instead of a
 * trigger entry. The order matters, because without a player the call changes nothing.
 */
#include "camera/rig/player_camera.h"
#include "devices/zones/change_player_state_on_trigger_system.h"
#include "foundation/motor/player_controller.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

using PlayerStateZones = PlayerOnFloor;

TEST_F(PlayerStateZones, AZoneChangesOnlyWhatItsSwitchesSayAndThenMayHideItself) {
    const auto zoneObject = make(R"({"components": {"changePlayerStateOnTriggerSystem": {"setJumpEnabledState": true,
        "setCameraViewState": true, "setCameraToFirstPerson": true, "setStairsAdherenceValue": true,
        "setWalkSpeedValue": true, "walkSpeedValue": 0.4, "useEventOnTrigger": true,
        "disableTriggerAfterEnter": true}}})");
    const auto zone = zoneObject->get<changePlayerStateOnTriggerSystem>();
    int events = 0;
    zone->eventOnTrigger.subscribe(zone, [&] { ++events; });
    const auto motor = character->get<playerController>();
    step();
    zone->changePlayerState();
    EXPECT_EQ(events, 0) << "no player given yet";
    EXPECT_TRUE(motor->enabledRegularJump);

    zone->setCurrentPlayer(character);
    zone->changePlayerState();
    stepSeconds(1);
    // The JSON switches the jump change on but names no value for it, and the jump ends up off.
    EXPECT_FALSE(motor->enabledRegularJump);
    EXPECT_TRUE(motor->isPlayerOnFirstPerson());
    EXPECT_FLOAT_EQ(motor->walkSpeed, 0.4f);
    EXPECT_TRUE(motor->enabledDoubleJump) << "its switch is off";
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(zoneObject->isActiveSelf()) << "it worked once";

    // The zone is inactive by now, but the direct call still reaches it.
    zone->setCurrentPlayer(make(R"({"name": "Not A Player"})"));
    zone->changePlayerState();
    EXPECT_EQ(events, 1) << "without a motor nothing happens";
}

TEST_F(PlayerStateZones, TheLookAtAPointIsOnOnlyForItsCallAndTurningItOffLeavesTheFeatureAsItWas) {
    const auto look = [&](bool state) {
        // Doubled braces are literal ones for fmt. The single empty pair takes the state, which
        // fmt writes as true or false, as JSON needs it.
        const auto zone = make(fmt::format(R"({{"position": [0, 1.5, 6], "components": {{
            "changePlayerStateOnTriggerSystem": {{"setLookAtPointState": true, "lookAtPointState": {},
            "pointToLook": "."}}}}}})",
                                           state))
                              ->get<changePlayerStateOnTriggerSystem>();
        zone->setCurrentPlayer(character);
        zone->changePlayerState();
    };
    const auto camera = character->get<playerController>()->getPlayerCameraManager();
    step();
    look(true);
    EXPECT_TRUE(camera->lookingAtTarget);
    EXPECT_FALSE(camera->lookAtTargetEnabled) << "switched on for the call only";
    // Turned on by hand, so that a call which simply left the feature off at its end would be
    // noticed.
    camera->setLookAtTargetEnabledState(true);
    look(false);
    EXPECT_FALSE(camera->lookingAtTarget);
    EXPECT_TRUE(camera->lookAtTargetEnabled) << "left as it was";
}

} // namespace
} // namespace game
