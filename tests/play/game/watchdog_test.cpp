#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "play/game/watchdog.h"
#include "play/game/whole_game_test.h"
#include "weapons/time_bullet.h"

namespace game {
namespace {

using WatchdogTest = WholeGameTest;

/// Calls it as often as it takes to look once.
void lookOnce(Watchdog& watchdog) {
    for (int frame = 0; frame < 6; ++frame)
        watchdog.check();
}

// The operation lists its scout, who shares the player's motor, before its players: the watchdog must watch the
// player all the same.
TEST_F(WatchdogTest, WatchesThePlayerWhereAnAllyComesBeforeHim) {
    openScene("operation");
    stepSeconds(1);
    ASSERT_LT(at("Strongroom")->siblingIndex(), at("Players")->siblingIndex());
    Watchdog watchdog;
    lookOnce(watchdog);
    at("Players/Player 1/Character")->setPosition({0, -100, 0});
    EXPECT_THAT([&] { lookOnce(watchdog); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Players/Player 1/Character is out")));
}

// The operation's opening cut-in holds the player for some seconds of game time. Bullet time, chosen as it starts, makes
// them many more of real time, in which he stands as the cut-in means him to; a cut-in that never lets go is caught.
TEST_F(WatchdogTest, GivesACutInItsGameTimeHoweverSlowed) {
    openScene("operation");
    step(5); // till the player stands on the cut-in's plate
    press("Return"); // away with the title card
    const Ref<pauseOrResumePlayerControllerAndCameraSystem> cutIn =
        at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
    ASSERT_TRUE(cutIn->playerComponentsPaused);
    const Ref<timeBullet> bulletTime = findComponent<timeBullet>();
    bulletTime->timeBulletTimeSpeed = 0.1f;
    bulletTime->activateTime();
    Watchdog watchdog;
    const auto watchFor = [&](float seconds) {
        for (int frame = 0; frame < seconds * 60 && cutIn->playerComponentsPaused; ++frame) {
            step(1);
            watchdog.check();
        }
    };
    EXPECT_NO_THROW(watchFor(90));
    EXPECT_FALSE(cutIn->playerComponentsPaused) << "the cut-in ended";

    bulletTime->activateTime();
    cutIn->cameraIsMoved = false; // so that its end gives nothing back
    cutIn->pauseOrPlayPlayerComponents(true);
    EXPECT_THROW(watchFor(30), std::runtime_error);
}

} // namespace
} // namespace game
