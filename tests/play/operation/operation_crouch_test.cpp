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

// The README's way past the guards is "H, then C". The hands let go of the pistol some half a second after H, and a
// C pressed before that was lost: the hero stood on in the thicket, in the guards' view, with no sign why.
TEST_F(OperationCrouch, CJustAfterHCrouchesTheHeroOnceThePistolIsAway) {
    ASSERT_NO_FATAL_FAILURE(drawThePistol());
    const auto thicket = at("Yard/Thicket")->get<hideFromEnemiesSystem>();
    const Ref<SceneObject> sign = bot->hero->find("State Icons/Not Visible");
    bot->press("H");
    ASSERT_TRUE(bot->hero->get<IKSystem>()->usingWeapons) << "C comes while the hands still hold the pistol";
    bot->press("C");
    ASSERT_TRUE(stepUntil([&] { return motor->isCrouching(); }, 1)) << "as soon as the hands let go";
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

// C again before the hands let go of the pistol calls the crouch off, as a second press of a toggle does.
TEST_F(OperationCrouch, CTwiceJustAfterHLeavesTheHeroStanding) {
    ASSERT_NO_FATAL_FAILURE(drawThePistol());
    bot->press("H");
    bot->press("C");
    bot->press("C");
    ASSERT_TRUE(bot->hero->get<IKSystem>()->usingWeapons) << "both while the hands still hold the pistol";
    stepSeconds(1.5f);
    EXPECT_FALSE(motor->isCrouching());
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
}

} // namespace
} // namespace game
