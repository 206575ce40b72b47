#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/motor/player_controller.h"
#include "hud/scanner/scanner_system.h"
#include "platform/render/window.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// The visor of the first player, switched on by its key in a scene that has just started.
class VisorView : public YardPlayerTest {
protected:
    Ref<scannerSystem> switchOn(const std::string& scene) {
        openScene(scene);
        const Ref<scannerSystem> visor = at("Players/Player 1/Character")->get<scannerSystem>();
        stepSeconds(1);
        press("F3");
        stepSeconds(1);
        EXPECT_TRUE(visor->isScannerActivated());
        EXPECT_TRUE(visor->scannerMainCamera->isEnabled());
        return visor;
    }
};

// A mid-range phone's budget: 150 draw calls and 100,000 triangles a frame, shadows included. The visor's camera
// paints the whole screen, so the frame must not pay for the player's camera beneath it as well. Drawn from the yard's
// start, which looks down the whole track.
TEST_F(VisorView, TheVisorKeepsTheYardWithinThePhonesBudget) {
    switchOn("yard");
    Window::capture();
    const Json stats = drive("stats");
    EXPECT_LE(stats["drawCalls"].get<int>(), 150);
    EXPECT_LE(stats["triangles"].get<int>(), 100'000);
}

// With two players each has half of the screen; one player's visor stays in his half and leaves the other his view.
TEST_F(VisorView, OnASplitScreenTheVisorKeepsToItsPlayersHalf) {
    const Ref<scannerSystem> visor = switchOn("two_players");
    const Rect own = visor->mainCamera->viewport;
    ASSERT_LT(own.width, 1) << "the screen is split";
    const Rect seen = visor->scannerMainCamera->viewport;
    EXPECT_EQ(std::tuple(seen.x, seen.y, seen.width, seen.height), std::tuple(own.x, own.y, own.width, own.height));
}

// The visor looks from the eyes, and the first-person view hides the body, with the ragdoll in it: a body knocked
// down would lie frozen and never get up.
TEST_F(VisorView, AKnockedDownPlayerCannotPutTheVisorOnAndGetsUp) {
    openScene("yard");
    stepSeconds(1);
    const Ref<SceneObject> character = at("Players/Player 1/Character");
    const Ref<ragdollActivator> ragdoll = character->get<ragdollActivator>();
    ragdoll->damageToFall();
    step(5);
    ASSERT_EQ(ragdoll->playerState, ragdollActivator::healthState::fallen);
    press("F3");
    step(5);
    EXPECT_FALSE(character->get<scannerSystem>()->isScannerActivated());
    EXPECT_FALSE(character->get<playerController>()->isPlayerOnFirstPerson());
    stepSeconds(ragdoll->timeToGetUp + 4);
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive) << "up again";
}

} // namespace
} // namespace game
