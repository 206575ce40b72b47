#include "damage/health/health.h"
#include "inventory/pickups/pick_up_object.h"
#include "support/play_test.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The vault's supply corner, walked by real input: pickups on the floor fly in when the player lacks what they give.
class FloorPickups : public PlayTest {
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

    Ref<SceneObject> player;
};

TEST_F(FloorPickups, HealthStaysForAFullPlayerAndFliesInForAHurtOne) {
    const Ref<SceneObject> kit = pickUpNamed("Health");
    ASSERT_TRUE(kit);
    const auto life = player->get<health>();
    walkThrough(kit);
    EXPECT_TRUE(kit) << "a full player leaves it where it is";
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);

    const float offered = static_cast<float>(kit->get<pickUpObject>()->amount);
    const float hurt = 20; // Less than the kit holds, so that it heals only what is missing.
    ASSERT_LT(hurt, offered);
    life->takeHealth(hurt);
    step(60);
    walkThrough(kit);
    EXPECT_FALSE(kit) << "taken whole, as a pickup taken by touch is";
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);
}

TEST_F(FloorPickups, RoundsGoOnlyToAWeaponThatIsOwned) {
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

} // namespace
} // namespace game
