#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/motor/player_controller.h"
#include "movement/hook/grappling_hook.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class DamagePlay : public PlayerOnFloor {
protected:
    void mash(const std::string& key, int times, float thenWait) {
        for (int i = 0; i < times; ++i)
            press(key, 6);
        stepSeconds(thenWait);
    }
    void walkUntil(const std::function<bool()>& done) {
        drive("key W down");
        EXPECT_TRUE(stepUntil(done));
        drive("key W up");
    }
    void takeGetUpButton() {
        const std::string button = "Player/Managers/Menus/Death/Get Up";
        ASSERT_TRUE(stepUntil([&] { return at(button)->isActive(); }));
        stepSeconds(0.5f);
        tap(button);
        EXPECT_TRUE(stepUntil([&] { return ragdoll->canMove; }));
    }

    Ref<health> life = character->get<health>();
    Ref<ragdollActivator> ragdoll = character->get<ragdollActivator>();
};

TEST_F(DamagePlay, CombosWearADummyDownUntilItDrops) {
    const auto dummy = spawn("damage/dummy", {0, 0, 1.1f});
    press("M");
    mash("Mouse0", 3, 0);
    EXPECT_FALSE(character->get<GrapplingHook>()->isInUse());
    stepSeconds(1.5f);
    EXPECT_EQ(dummy->get<health>()->healthAmount, 70);
    mash("F", 4, 4);
    EXPECT_EQ(dummy->get<ragdollActivator>()->currentState, ragdollActivator::ragdollState::ragdolled);
}

TEST_F(DamagePlay, AKickedBarrelSetsOffTheNextAndFloorsABystander) {
    const auto first = spawn("damage/barrel", {0, 0, 1}), second = spawn("damage/barrel", {-2, 0, 4});
    const auto crate = spawn("damage/crate", {2, 0, 1}), bystander = spawn("damage/dummy", {2, 0, 3});
    press("M");
    mash("F", 1, 1.5f);
    EXPECT_EQ(bystander->get<ragdollActivator>()->playerState, ragdollActivator::healthState::fallen);
    EXPECT_EQ(life->healthAmount, 100);
    stepSeconds(9);
    EXPECT_FALSE(first || second || crate);
    EXPECT_TRUE(bystander->get<ragdollActivator>()->canMove);
}

TEST_F(DamagePlay, AcidBurnsThePoolHealsAndTheBladeKills) {
    spawn("yard/damage/hazards", {0, 0, 10});
    walkUntil([&] { return character->position().z > 3; });
    ASSERT_TRUE(stepUntil([&] { return life->healthAmount < 70; }));
    walkUntil([&] { return character->position().z > 9; });
    ASSERT_TRUE(stepUntil([&] { return life->healthAmount == 100; }));
    walkUntil([&] { return life->dead; });
    takeGetUpButton();
    EXPECT_EQ(life->healthAmount, 100);
}

TEST_F(DamagePlay, TheFirstPersonCameraDropsAtDeathAndComesBack) {
    press("V");
    stepSeconds(1);
    const float eyeHeight = camera->position().y;
    life->killByButton();
    stepSeconds(1);
    EXPECT_NEAR(camera->position().y, 0.3f, 0.01f);
    takeGetUpButton();
    stepSeconds(1);
    EXPECT_NEAR(camera->position().y, eyeHeight, 0.05f);
}

TEST_F(DamagePlay, AHighFallCostsHealth) {
    character->get<playerController>()->damageFallEnabled = true;
    character->setPosition({0, 40, 0});
    EXPECT_TRUE(stepUntil([&] { return life->healthAmount < 100; }));
}

} // namespace
} // namespace game
