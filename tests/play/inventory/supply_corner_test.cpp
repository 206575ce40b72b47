#include "damage/health/health.h"
#include "inventory/chests/chest_system.h"
#include "inventory/pickups/pick_up_object.h"
#include "support/play_test.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The vault's supply corner, played by real input: pickups on the floor fly in when the player lacks what they give,
/// and the chest is looted with E.
class SupplyCorner : public PlayTest {
protected:
    void SetUp() override {
        openScene("vault");
        player = at("Players/Player 1/Character");
        step(30);
    }

    /// Stands 3 m before a pickup of the corner's front row, facing it, and walks through it.
    void walkThrough(const Ref<SceneObject>& pickUp) {
        player->setPosition(pickUp->position() - Vec3{0, 0, 3});
        step(20);
        drive("key W down");
        step(80);
        drive("key W up");
        step(10);
    }

    /// The pickup of that name: other things, such as the player's own weapons, share the names.
    static Ref<SceneObject> pickUpNamed(const std::string& name) {
        for (const Ref<pickUpObject>& pickUp : findAllComponents<pickUpObject>())
            if (pickUp->object->name() == name) return pickUp->object;
        return nullptr;
    }

    /// Hurts the player by less than a kit gives, and waits for the hit to pass.
    void hurt() {
        player->get<health>()->takeHealth(20);
        step(60);
    }

    Ref<SceneObject> player;
};

TEST_F(SupplyCorner, HealthStaysForAFullPlayerAndFliesInForAHurtOne) {
    const Ref<SceneObject> kit = pickUpNamed("Health");
    ASSERT_TRUE(kit);
    const auto life = player->get<health>();
    walkThrough(kit);
    EXPECT_TRUE(kit) << "a full player leaves it where it is";
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);

    const float offered = static_cast<float>(kit->get<pickUpObject>()->amount);
    hurt();
    ASSERT_LT(life->maxhealthAmount - life->healthAmount, offered) << "it heals only what is missing";
    walkThrough(kit);
    EXPECT_FALSE(kit) << "taken whole, as a pickup taken by touch is";
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);
}

TEST_F(SupplyCorner, RoundsGoOnlyToAWeaponThatIsOwned) {
    const Ref<SceneObject> rounds = pickUpNamed("Rifle Ammunition");
    const Ref<SceneObject> rifle = pickUpNamed("Rifle");
    ASSERT_TRUE(rounds && rifle);
    const auto weapons = player->get<playerWeaponsManager>();
    const std::string weapon = rounds->get<pickUpObject>()->secondaryString;
    ASSERT_FALSE(weapons->checkIfWeaponIsAvailable(weapon));
    walkThrough(rounds);
    EXPECT_TRUE(rounds) << "refused without the weapon";

    walkThrough(rifle);
    ASSERT_FALSE(rifle) << "the weapon is taken";
    ASSERT_TRUE(weapons->checkIfWeaponIsAvailable(weapon));
    const int before = weapons->getAmmoAmountToMaximumLimit(weapon);
    const int offered = rounds->get<pickUpObject>()->amount;
    ASSERT_GE(before, offered) << "the reserve has room for the whole offer";
    walkThrough(rounds);
    EXPECT_FALSE(rounds);
    EXPECT_EQ(weapons->getAmmoAmountToMaximumLimit(weapon), before - offered);
}

TEST_F(SupplyCorner, TheChestIsLootedByHandAndFillsAgain) {
    walkThrough(pickUpNamed("Rifle")); // So that its rounds in the chest can be taken.
    const Ref<chestSystem> chest = findAllComponents<chestSystem>()[0];
    const Ref<SceneObject> content = chest->objectsParent;
    const auto life = player->get<health>();
    // Beside its front, which faces against its forward.
    player->setPosition(chest->object->position() - chest->object->forward() * 1.1f);
    step(20);
    press("E");
    step(10);
    ASSERT_TRUE(chest->opened);
    const int laid = chest->numberOfObjects;
    ASSERT_GT(laid, 0);
    EXPECT_EQ(content->children().size(), laid);

    // The open chest is offered until the player steps out; back in, its content is.
    drive("key S down");
    ASSERT_TRUE(stepUntil([&] { return !chest->enter; }, 3));
    drive("key S up");
    step(10);
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return chest->enter; }, 3));
    step(30);
    drive("key W up");
    step(10);
    for (int left = laid; left > 0; --left) {
        if (life->healthAmount >= life->maxhealthAmount) hurt();
        press("E");
        step(10);
        ASSERT_EQ(content->children().size(), left - 1) << "E takes the nearest pickup";
    }

    // Emptied, it stays open, closes, and is offered again: the next use fills it anew.
    const float refill = chest->timeOpenedAfterEmtpy + 1 + chest->refilledTime; // The closing clip is under a second.
    ASSERT_TRUE(stepUntil([&] { return chest->object->hasTag("device"); }, refill));
    step(10);
    press("E");
    step(10);
    EXPECT_TRUE(chest->opened);
    EXPECT_EQ(content->children().size(), laid);
}

} // namespace
} // namespace game
