/*
 * Sends damage, healing, kills and explosions through applyDamage and checks what is left of 100
 * health. Most tests build one target whose head doubles damage and whose leg halves it, so the
 * result shows which part's multiplier was used. Others cover weak spots, threshold events,
 * effects over time, pickup reservations and blasts against bodies with several colliders.
 */
#include "damage/health/character_damage_receiver.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace game {
namespace {

class HealthTest : public GameTest {
protected:
    /// A started target with a head at y = 2 and a leg at y = 0.
    Ref<health> makeTarget(const std::string& fields = "") {
        // The fields go straight into the health component's JSON, so an empty string leaves its
        // defaults. The step is needed for the components to start before a test hits them.
        const auto target = make(R"({"components": {"health": {)" + fields + R"(}}, "children": [
            {"name": "Head", "position": [0, 2, 0], "components": {"characterDamageReceiver": {"damageMultiplier": 2}}},
            {"name": "Leg", "components": {"characterDamageReceiver": {"damageMultiplier": 0.5}}}]})");
        step();
        return target->get<health>();
    }
    // The hit point is the head's position whichever object is passed as the target. The weak spot
    // test relies on this.
    static void hit(Ref<SceneObject> target, float amount, Ref<SceneObject> projectile = nullptr) {
        applyDamage::checkHealth(projectile, target, amount, Vec3::forward, {0, 2, 0}, nullptr, false, true);
    }
};

TEST_F(HealthTest, PartsMultiplyDamageButNotHealingOrKills) {
    const auto life = makeTarget();
    // 25 doubled by the head takes 50. The heal of 10 through the same head adds 10 and not 20,
    // giving 60.
    hit(life->object->find("Head"), 25);
    EXPECT_EQ(life->healthAmount, 50);
    applyDamage::setHeal(10, life->object->find("Head"));
    EXPECT_EQ(life->healthAmount, 60);

    EXPECT_FALSE(applyDamage::checkCanBeDamage(nullptr, life->object, 5, {}, {}, nullptr, false, false));
    applyDamage::killCharacter(nullptr, life->object, {}, {}, nullptr, false);
    EXPECT_EQ(life->healthAmount, 60) << "both pass over a health without a receiver";
    // The leg halves damage, but a kill through it is still complete.
    applyDamage::killCharacter(nullptr, life->object->find("Leg"), {}, {}, nullptr, false);
    EXPECT_TRUE(life->dead);
    // Healing does not revive: the target must still count as dead.
    applyDamage::setHeal(10, life->object);
    EXPECT_TRUE(applyDamage::checkIfDead(life->object));
}

TEST_F(HealthTest, AProjectileHurtsOnceUntilItIsForgotten) {
    const auto life = makeTarget();
    const auto bullet = createObject("Bullet");
    hit(life->object->find("Leg"), 20, bullet);
    // Same bullet, so this hit is ignored although it strikes another part. Only the leg's 20 x
    // 0.5 = 10 has been taken.
    hit(life->object->find("Head"), 20, bullet);
    EXPECT_EQ(life->healthAmount, 90);
    stepSeconds(0.35f);
    // After 0.35 s the bullet counts again, here with no multiplier because the root has no
    // receiver: 90 - 20 = 70.
    hit(life->object, 20, bullet);
    EXPECT_EQ(life->healthAmount, 70);
    // Hits without a projectile must not be taken for repeats of the destroyed bullet or of each
    // other, so both fives count.
    destroyNow(bullet);
    hit(life->object, 5);
    hit(life->object, 5);
    EXPECT_EQ(life->healthAmount, 60);
}

TEST_F(HealthTest, WeakSpots) {
    struct Case {
        std::string spot, settings;
        float amount, left;
    };
    // The minimum is exclusive: 60 kills, while 50 does not and takes a plain 50.
    const std::string needsFifty =
        R"("killedWithOneShoot": true, "needMinValueToBeKilled": true, "minValueToBeKilled": 50)";
    // Row by row: 30 x 2 leaves 40; 150 kills although a tenth of it would be only 15; notHuman
    // drops the multiplier, so 30 leaves 70; two rows test the minimum for a kill; and 25 empties
    // a spot that has 20 health of its own, which kills. The settings text needs its trailing
    // comma, as weakSpots follows it directly.
    for (const Case& row :
         std::vector<Case>{{R"("damageMultiplier": 2)", "", 30, 40},
                           {R"("damageMultiplier": 0.1)", "", 150, 0},
                           {R"("damageMultiplier": 2)", R"("notHuman": true,)", 30, 70},
                           {needsFifty, "", 60, 0},
                           {needsFifty, "", 50, 50},
                           {R"("damageMultiplier": 1, "useHealthAmountOnSpot": true, "healhtAmountOnSpot": 20,
                 "killCharacterOnEmtpyHealthAmountOnSpot": true)",
                            "", 25, 0}}) {
        // The head's spot is the one at the hit point, so its function must rename the target. The
        // first spot has no transform and has to be passed over.
        const auto life = makeTarget(R"("advancedSettings": {"useWeakSpots": true, )" + row.settings + R"("weakSpots": [
            {"name": "Nowhere"}, {"spotTransform": "Leg"},
            {"spotTransform": "Head", "sendFunctionWhenDamage": true, "damageFunction": [[".", "setName", "Hit"]],)" +
                                     row.spot + "}]}");
        // Indexes before and past the three spots, and the spot without a transform, must change
        // nothing; otherwise the health left below would be lower.
        for (const int badIndex : {-1, 0, 3})
            life->damageSpot(badIndex, 10);
        hit(life->object, row.amount);
        EXPECT_EQ(life->healthAmount, row.left) << row.spot;
        EXPECT_EQ(life->object->name(), "Hit");
    }
}

TEST_F(HealthTest, SmallDamageEventsRunUpToTheirThresholdAndNotForAKill) {
    // An entry runs when the damage is no more than its threshold, and the last name set wins. 10
    // runs all three entries and ends as Scratch, 20 stops at Wound, and 51 runs only the first,
    // which switches the leg off. 100 kills, so nothing runs and the leg stays active.
    for (const auto& [amount, name] : {std::pair{10, "Scratch"}, {20, "Wound"}, {51, "Whole"}, {100, "Whole"}}) {
        const auto life = makeTarget(R"("useExtraDamageFunctions": true, "extraDamageFunctionList": [
            {"damageRecived": 500, "damageFunctionCall": [["Leg", "setActive", false]]},
            {"damageRecived": 50, "damageFunctionCall": [[".", "setName", "Wound"]]},
            {"damageRecived": 10, "damageFunctionCall": [[".", "setName", "Scratch"]]}])");
        const auto leg = life->object->find("Leg");
        life->object->setName("Whole");
        hit(life->object, amount);
        EXPECT_EQ(life->object->name(), name);
        EXPECT_EQ(leg->isActive(), life->dead);
    }
}

TEST_F(HealthTest, DamageOverTimeAndRegeneration) {
    const auto life = makeTarget(R"("regenerateHealth": true, "regenerateTime": 5, "regenerateAmount": 20)");
    // The first loss comes one interval after the delay, at 1 + 0.5 s, so 1.45 s is just too
    // early. Three losses of 10 follow in all.
    applyDamage::setDamageTargetOverTimeState(life->object, 1, 2, 10, 0.5f, false);
    stepSeconds(1.45f);
    EXPECT_EQ(life->healthAmount, 100);
    stepSeconds(3);
    EXPECT_EQ(life->healthAmount, 70);
    // Regeneration waits 5 s after the last damage, then adds 20 each 5 s: 70, 90, and 110 cut to
    // 100.
    stepSeconds(4);
    EXPECT_EQ(life->healthAmount, 90);
    stepSeconds(5);
    EXPECT_EQ(life->healthAmount, 100);
    // With the last argument true the damage goes on until death despite a duration of 0: ten
    // losses at 0.1 s take about a second.
    applyDamage::setDamageTargetOverTimeState(life->object, 0, 0, 10, 0.1f, true);
    stepSeconds(2);
    EXPECT_TRUE(life->dead);
}

TEST_F(HealthTest, PickupsNeverPromiseMoreThanTheMaximum) {
    const auto life = makeTarget();
    const auto leg = life->object->find("Leg");
    hit(life->object, 30);
    EXPECT_EQ(applyDamage::getHealthAmountToPick(leg, 50), 30);
    // The first call reserved all 30 missing points, though none has been healed yet.
    EXPECT_EQ(applyDamage::getHealthAmountToPick(leg, 50), 0);
    applyDamage::setHeal(10, leg);
    // Healing brings the reservation back to the real health: 70 + 10 = 80 leaves room for 20.
    EXPECT_EQ(applyDamage::getHealthAmountToPick(leg, 50), 20);
}

TEST_F(HealthTest, AnExplosionHurtsOnceSparesItsOwnerAndPushesLooseBodies) {
    // Two colliders on one object, so a blast finds it twice. Damage must count once, while the
    // push counts for each.
    const std::string prop = R"({"position": [0, 0, 2], "components": {"health": {}, "SphereCollider": {"radius": 0.1},
        "SphereCollider#2": {"radius": 0.1}, "RigidBody": {"useGravity": false}}})";
    const auto near = make(prop), atCentre = make(prop), owner = make(prop), enemy = make(prop);
    // At the very centre there is no direction to push in, but the damage must still arrive.
    atCentre->setPosition({});
    owner->setPosition({2, 0, 0});
    enemy->setPosition({-2, 0, 0});
    enemy->setTag("enemy");
    step();
    const auto bomb = createObject("Bomb");
    applyDamage::setExplosion({.explosionRadius = 5,
                               .projectileSceneObject = bomb,
                               .isImplosive = true,
                               .explosionDamage = 30,
                               .explosionForce = 2,
                               .forceMode = ForceMode::impulse,
                               .checkObjectsInsideExplosionOwner = true,
                               .explosionOwnerTransform = owner});
    step(2);
    for (const auto& hurt : {near, atCentre, enemy})
        EXPECT_EQ(applyDamage::getCurrentHealthAmount(hurt), 70);
    EXPECT_EQ(applyDamage::getCurrentHealthAmount(owner), 100);
    // The implosion pulls toward the bomb at the origin: 2 for each of two colliders gives -4
    // along z.
    EXPECT_TRUE(isNear(near->get<RigidBody>()->velocity(), {0, 0, -4})) << "once for each collider";
    // A living enemy is hurt but not pushed.
    EXPECT_EQ(enemy->get<RigidBody>()->velocity(), Vec3::zero);
}

} // namespace
} // namespace game
