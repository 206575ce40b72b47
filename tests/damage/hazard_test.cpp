/*
 * Puts victims with 100 health into zones, blades and blasts, and compares their health after set
 * stretches of simulated time. The waits are chosen to end between two ticks or just before and
 * after a removal, so changing a rate or a delay means working them out again. The barrel and
 * crate tests also follow the loose pieces until the whole object is removed.
 */
#include "damage/props/destroyable_object.h"
#include "damage/props/explosive_barrel.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace game {
namespace {

class HazardTest : public GameTest {
protected:
    // Gravity is off so that the victim stays where it is put. The Player tag matches the zones'
    // useWithPlayer.
    Ref<health> makeVictim(Vec3 position = {}) {
        const auto victim = make(R"({"tag": "Player", "components": {
            "health": {}, "SphereCollider": {}, "RigidBody": {"useGravity": false}}})");
        victim->setPosition(position);
        return victim->get<health>();
    }
    // The fields are pasted after a trailing comma and before the closing braces, so they must not
    // be empty or end in a comma.
    void makeZone(const std::string& fields) {
        make(R"({"components": {"BoxCollider": {"trigger": true}, "damageOrHealTrigger": {
            "useWithPlayer": true, "canHeal": true, "healRate": 1, )" +
             fields + "}}}");
    }
};

TEST_F(HazardTest, APoolHealsUntilFullAndThenLetsGo) {
    makeZone(R"("addAmountEnabled": true, "healtAmount": 10)");
    const auto life = makeVictim();
    step();
    life->takeConstantDamage(15);
    stepSeconds(1.2f);
    // One tick of 10 has come by 1.2 s: 100 - 15 + 10 = 95. The next would give 105 and is cut to
    // 100.
    EXPECT_EQ(life->healthAmount, 95);
    stepSeconds(2.2f);
    EXPECT_EQ(life->healthAmount, 100);
    life->takeConstantDamage(15);
    stepSeconds(2);
    // The victim never left the zone, yet the new damage stays: a full victim is let go for good.
    EXPECT_EQ(life->healthAmount, 85);
}

TEST_F(HazardTest, AcidBurnsOnlyWhileInside) {
    makeZone(R"("removeAmountEnabled": true, "healtAmount": 10)");
    const auto life = makeVictim();
    stepSeconds(2.5f);
    // Two ticks have taken 20 by 2.5 s. Leaving now must stop the third.
    life->object->setPosition({5, 0, 0});
    stepSeconds(2);
    EXPECT_EQ(life->healthAmount, 80);
}

TEST_F(HazardTest, ABladeKillsOnContact) {
    make(R"({"components": {"BoxCollider": {}, "damageCharacterOnCollision": {}}})");
    const auto life = makeVictim({2, 0, 0});
    // At 4 m/s the 2 m to the blade's centre take half a second, well inside the limit of 1 s.
    life->object->get<RigidBody>()->setVelocity({-4, 0, 0});
    EXPECT_TRUE(stepUntil([&] { return life->dead; }, 1));
}

TEST_F(HazardTest, ChainedBarrelsBlastOnceEachAndTheirPiecesFade) {
    // A barrel has 5 health and a blast deals 10, so the first blast kills the second barrel,
    // whose death call sets off its own. That second blast reaches the first barrel again, which
    // must not explode twice.
    const std::string barrel = R"({"template": "props/barrel", "components": {
        "health": {"healthAmount": 5, "deadFuncionCall": [[".", "explodeBarrel"]]},
        "explosiveBarrel": {"explosionDamage": 10, "damageRadius": 5, "breakInPieces": true,
                            "brokenBarrel": "@props/barrel_pieces"}}})";
    const auto first = make(barrel), second = make(barrel);
    second->setPosition({2, 0, 0});
    const auto bystander = makeVictim({0, 0, 3}), thrower = makeVictim({0, 0, -3});
    step();
    // The owner has to be set before the blast, as it decides who is spared.
    first->get<explosiveBarrel>()->setExplosiveBarrelOwner(thrower->object);
    first->get<explosiveBarrel>()->explodeBarrel();
    // Both blasts reach the bystander: 100 - 10 - 10 = 80.
    EXPECT_EQ(bystander->healthAmount, 80);
    EXPECT_EQ(thrower->healthAmount, 90) << "only the second barrel's blast";
    EXPECT_TRUE(applyDamage::checkIfDead(first));
    EXPECT_EQ(first->getAllInChildren<RigidBody>().size(), 8) << "one set of pieces";
    stepSeconds(7.8f);
    EXPECT_TRUE(first && second);
    stepSeconds(0.4f);
    EXPECT_FALSE(first || second);
}

TEST_F(HazardTest, ACrateFallsApartAndIsRemovedOnceFaded) {
    const auto crate = make(R"({"components": {"BoxCollider": {}, "destroyableObject": {"timeToFadePieces": 2}},
                                "children": [{"name": "Plank", "model": "props/crate_plank"}]})");
    step();
    crate->get<destroyableObject>()->destroyObject();
    step(3);
    EXPECT_FALSE(crate->get<Collider>()->isEnabled());
    // Destroying the crate gives the plank a body of its own, thrown upward, and a box fitted to
    // its model.
    EXPECT_GT(crate->find("Plank")->get<RigidBody>()->velocity().y, 1);
    EXPECT_NEAR(crate->find("Plank")->get<BoxCollider>()->size().x, 0.8f, 0.05f);
    // Removal comes about 7 s after the break, much later than the 2 s of timeToFadePieces.
    stepSeconds(6.8f);
    EXPECT_TRUE(crate);
    stepSeconds(0.3f);
    EXPECT_FALSE(crate);
}

} // namespace
} // namespace game
