/*
 * Checks the ways of travelling other than on foot: jetpack, free flight and zipline. The modes
 * are chosen by name through the states manager, the zipline by pressing E beside it. Keys or
 * direct calls then start the movement, and the tests read flags, fuel text, positions and
 * velocity after a set number of frames.
 */
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "movement/traversal/fly_system.h"
#include "movement/traversal/jetpack_system.h"
#include "movement/traversal/zipline.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class Travel : public PlayerOnFloor {
protected:
    // Gives the change ten frames to take effect before a test acts on it.
    void chooseMode(const std::string& name) {
        character->get<playerStatesManager>()->setCurrentControlMode(name);
        step(10);
    }

    Ref<playerController> motor = character->get<playerController>();
    Ref<jetpackSystem> pack = character->get<jetpackSystem>();
};

TEST_F(Travel, TheJetpackLiftsUntilEmptyAndRefills) {
    chooseMode("Jetpack");
    drive("key Space down");
    ASSERT_TRUE(stepUntil([&] { return !pack->canUseJetpack(); }, 4));
    // Space is still held here, so the thrust has to end by itself when the fuel runs out.
    EXPECT_FALSE(motor->usingJetpack);
    EXPECT_GT(character->position().y, 5);

    stepSeconds(0.9f);
    // The capacity comes first and the fuel second. Nothing has been refilled after 0.9 s; three
    // seconds later the tank is full, and 20 more raises both numbers from 100 to 120.
    EXPECT_EQ(pack->fuelAmountText->text, "100 / 0");
    EXPECT_FALSE(character->get<IKSystem>()->usingJetpack);
    stepSeconds(3);
    pack->getJetpackFuel(20);
    EXPECT_EQ(pack->fuelAmountText->text, "120 / 120");
}

TEST_F(Travel, TheThrustStopsWhenReleasedWhileAimingAndWhenUnequipped) {
    chooseMode("Jetpack");
    pack->inputStartOrStopJetpack(true);
    motor->enableOrDisableAimingInThirdPerson(true);
    pack->inputStartOrStopJetpack(false);
    pack->inputStartOrStopJetpack(true);
    // Fails if the release was ignored during aiming, and also if the new press was accepted.
    EXPECT_FALSE(motor->usingJetpack);

    motor->enableOrDisableAimingInThirdPerson(false);
    pack->inputStartOrStopJetpack(true);
    EXPECT_TRUE(motor->usingJetpack);
    // No release is sent before this change of mode, so leaving the mode must itself end the
    // thrust.
    chooseMode("Regular Mode");
    EXPECT_FALSE(motor->usingJetpack);
}

TEST_F(Travel, TurboWorksOnlyInFlightAndEndsWithIt) {
    const auto fly = character->get<flySystem>();
    fly->inputChangeTurboState(true);
    EXPECT_FALSE(fly->turboEnabled);

    character->setPosition({0, 20, 0});
    chooseMode("Fly Mode");
    drive("key LeftShift down");
    press("W", 60);
    EXPECT_TRUE(fly->turboEnabled);
    EXPECT_GT(character->position().z, 5);
    // Shift is still down, so turbo must end with the flight and not with the key.
    chooseMode("Regular Mode");
    EXPECT_FALSE(fly->turboEnabled);
}

TEST_F(Travel, AZiplineIsRiddenToItsEndAndSpeedsUpToItsLimit) {
    const auto line = spawn("traversal/zipline")->get<zipline>();
    step(10);
    press("E");
    ASSERT_TRUE(line->usingZipline);
    press("W", 70);
    EXPECT_EQ(line->speed, line->maxSpeed);
    ASSERT_TRUE(stepUntil([&] { return !line->usingZipline; }));
    EXPECT_NEAR(character->position().z, 20, 0.5f);
    EXPECT_TRUE(motor->canPlayerMove());
    // The moving part has to come back to its start by itself before the second ride can begin.
    EXPECT_TRUE(stepUntil([&] { return line->movingTransform->position().z < 0.1f; }));

    line->finalPosition->moveBy({0, 20, 0}); // Well clear of the floor, which would brake the throw.
    character->setPosition({});
    stepSeconds(0.5f);
    // Holds E for 40 frames to board and get up speed; the next press lets go midway.
    press("E", 40);
    press("E");
    EXPECT_FALSE(line->usingZipline);
    step(2);
    EXPECT_GT(character->get<RigidBody>()->velocity().z, 3) << "letting go throws the rider on";
}

TEST_F(Travel, ADisconnectedZiplineCannotBeUsedAndItsCableGrowsWhenConnected) {
    const auto line = spawn("traversal/zipline")->get<zipline>();
    // Set before the first frame, so the line starts out disconnected. The player then goes away
    // and returns before trying it.
    line->ziplineConnected = false;
    character->setPosition({5, 0, 0});
    step(10);
    character->setPosition({});
    step(10);
    press("E");
    EXPECT_FALSE(line->usingZipline);

    line->setZiplineConnectedState(true);
    stepSeconds(1);
    EXPECT_NEAR(line->middleLinePivot->localScale().z, 6, 0.2f);
    stepSeconds(4);
    // At about 6 a second the cable needs some 3.4 s to reach 20.5, so it has stopped growing
    // after five.
    EXPECT_NEAR(line->middleLinePivot->localScale().z, 20.5f, 0.01f);
    press("E");
    EXPECT_TRUE(line->usingZipline);
}

} // namespace
} // namespace game
