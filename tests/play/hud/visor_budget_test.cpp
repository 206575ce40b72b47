#include "hud/scanner/scanner_system.h"
#include "platform/render/window.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

class VisorBudget : public YardPlayerTest {};

// A mid-range phone's budget: 150 draw calls and 100,000 triangles a frame, shadows included. The visor's camera
// paints the whole screen, so the frame must not pay for the player's camera beneath it as well. Drawn from the yard's
// start, which looks down the whole track.
TEST_F(VisorBudget, TheVisorKeepsTheYardWithinThePhonesBudget) {
    openScene("yard");
    const Ref<scannerSystem> visor = at("Players/Player 1/Character")->get<scannerSystem>();
    stepSeconds(1);
    press("F3");
    stepSeconds(1);
    ASSERT_TRUE(visor->isScannerActivated());
    ASSERT_TRUE(visor->scannerMainCamera->isEnabled());

    Window::capture();
    const Json stats = drive("stats");
    EXPECT_LE(stats["drawCalls"].get<int>(), 150);
    EXPECT_LE(stats["triangles"].get<int>(), 100'000);
}

} // namespace
} // namespace game
