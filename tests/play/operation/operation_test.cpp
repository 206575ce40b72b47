/*
 * Plays the operation by keys and mouse as a chain of stages, each starting from where the one
 * before left the bot. The second test shares only the way in, then opens the strongroom's keypad
 * by the hack and checks that the view returns to the player.
 */
#include "operation_play.h"

#include "devices/terminals/access_terminal.h"
#include "platform/render/camera.h"

namespace game {
namespace {

TEST_F(Operation, ByKeysAndMouseTheBotIsBriefedGetsInFreesTheScoutSavesAndDrivesOutWithHim) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

TEST_F(Operation, TheKeypadIsHackedByTheArrowsInsteadOfReadingTheNote) {
    getIn();
    // A fatal assertion inside getIn() returns only from getIn(), so the test must ask and return
    // itself. The first test gets the same from ASSERT_NO_FATAL_FAILURE.
    if (HasFatalFailure()) return;
    const auto terminal = at("Strongroom/Keypad")->get<accessTerminal>();
    ASSERT_TRUE(bot->walkTo({-12, 0, -8}, 1.5f)) << "up the west side";
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    ASSERT_TRUE(terminal->usingDevice);
    ASSERT_TRUE(bot->hackKeypad("Strongroom/Keypad"));
    step(2);
    EXPECT_TRUE(terminal->unlocked) << "the win types the code in";
    EXPECT_EQ(stepsDone(), stepNumber("Code"));
    picture("hacked");
    // The keypad lets go after its delay and the panel's camera returns a second after the win, in either order.
    stepSeconds(std::max(terminal->waitDelayAfterUnlock, 1.0f) + 1);
    EXPECT_FALSE(terminal->usingDevice);
    EXPECT_TRUE(Camera::main()->object->path().starts_with("Players/"))
        << "the view is the player's again, not the keypad's: " << Camera::main()->object->path();
}

} // namespace
} // namespace game
