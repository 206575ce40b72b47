#include "play/game/watchdog.h"
#include "play/game/whole_game_test.h"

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

} // namespace
} // namespace game
