#include "operation_play.h"

#include "ai/hiding/hide_from_enemies_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The operation's hero with the handler's pistol in his hand, by the thicket.
class OperationCrouch : public Operation {
protected:
    void SetUp() override {
        ASSERT_TRUE(bot->waitForPlay());
        ASSERT_TRUE(bot->walkTo(at("Yard/Pistol Pickup")->position(), 3));
        stepSeconds(1);
        ASSERT_EQ(weapons->getNumberOfWeaponsAvailable(), 1) << "the pistol is taken";
        // At the thicket's south edge, facing into it.
        bot->hero->setPosition(at("Yard/Thicket")->position().withY(0) + Vec3{0, 0, -4});
        stepSeconds(0.5f);
    }
    /// Draws the pistol, standing.
    void drawThePistol() {
        if (motor->isCrouching()) bot->press("C");
        if (!weapons->isPlayerCarringWeapon()) bot->press("H");
        stepSeconds(1.5f);
        ASSERT_TRUE(weapons->isPlayerCarringWeapon());
        ASSERT_FALSE(motor->isCrouching());
    }

    Ref<playerWeaponsManager> weapons = bot->hero->get<playerWeaponsManager>();
    Ref<playerController> motor = bot->hero->get<playerController>();
};

// The README's way past the guards: H puts the pistol away, and C a moment later, once the hands have let go of it,
// crouches the hero into the thicket, hidden.
TEST_F(OperationCrouch, CAMomentAfterHCrouchesTheHeroIntoTheThicket) {
    ASSERT_NO_FATAL_FAILURE(drawThePistol());
    const auto thicket = at("Yard/Thicket")->get<hideFromEnemiesSystem>();
    const Ref<SceneObject> sign = bot->hero->find("State Icons/Not Visible");
    bot->press("H");
    ASSERT_TRUE(stepUntil([&] { return !bot->hero->get<IKSystem>()->usingWeapons; }, 2)) << "the hands let go";
    bot->press("C");
    ASSERT_TRUE(motor->isCrouching());
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());

    drive("key W down");
    const bool entered = stepUntil([&] { return !thicket->hiddenCharacterInfoList.empty(); }, 4);
    step(20);
    drive("key W up");
    stepSeconds(0.5f);
    ASSERT_TRUE(entered);
    EXPECT_TRUE(motor->isCrouching());
    EXPECT_FALSE(motor->isCharacterVisibleToAI());
    EXPECT_TRUE(sign->isActive()) << "HIDDEN";
    picture("hidden_after_h_then_c");
}

// Nobody crouches with a gun in hand: a C pressed while the hands still hold the pistol put away does nothing, then
// or later.
TEST_F(OperationCrouch, CWhileTheHandsStillHoldThePistolDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(drawThePistol());
    bot->press("H");
    bot->press("C");
    ASSERT_TRUE(bot->hero->get<IKSystem>()->usingWeapons) << "C came while the hands still held the pistol";
    stepSeconds(1.5f);
    EXPECT_FALSE(motor->isCrouching());
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
}

} // namespace
} // namespace game
