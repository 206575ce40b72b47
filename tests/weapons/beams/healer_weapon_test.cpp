/*
 * Holds a healing and draining beam on a target and checks health, ammunition and when the target
 * is let go. The beam follows a separate eye object at the origin, so tests aim by turning the eye
 * while the player stands far behind. A press stays in force across steps until upButtonAction,
 * and targets are taken or dropped as frames run.
 */
#include "damage/health/health.h"
#include "weapons/beams/armed_character.h"
#include "weapons/beams/healer_weapon.h"

namespace game {
namespace {

/// A healer aimed from the origin at a wounded friend 5 m ahead, with a crate beside the friend.
class Healer : public ArmedCharacter {
protected:
    Healer() {
        arm(R"("healerWeapon": {"layer": ["Default"], "useWithCharacters": true, "canHeal": true, "healRate": 1,
            "healtAmount": 10, "canGatherHealth": true, "canDamage": true, "damageRate": 0.5, "damageAmount": 2.5})");
        friendly = make(R"({"name": "Friend", "position": [0, 0, 5], "components": {
            "health": {"healthAmount": 100}, "BoxCollider": {}}})");
        crate = make(R"({"name": "Crate", "position": [3, 0, 5], "components": {"BoxCollider": {}}})");
        eye = make(R"({"name": "Eye"})");
        healer = gun->object->get<healerWeapon>();
        healer->mainCameraTransform = eye;
        step();
        // Lowered only after a frame has run with the scene's 100, which leaves room to heal above
        // 50.
        friendly->get<health>()->healthAmount = 50;
    }

    float healthOf(Ref<SceneObject> target) const { return target->get<health>()->healthAmount; }
    void aimAt(Vec3 point) { eye->lookAt(point); }

    Ref<SceneObject> friendly;
    Ref<SceneObject> crate;
    Ref<SceneObject> eye;
    Ref<healerWeapon> healer;
};

TEST_F(Healer, HealingGivesAnIntervalLaterAndSpendsTheClipUntilItIsEmpty) {
    healer->healModeActive = true;
    gun->weaponSettings.clipSize = 25;
    healer->downButtonAction();
    step();
    ASSERT_TRUE(healer->targetFound);
    stepSeconds(0.9f);
    EXPECT_EQ(healthOf(friendly), 50) << "the first heal comes one interval after the target is taken";
    // Each heal costs 10 rounds, so 25 falls to 15 and then 5. The last heal spends the 5 that are
    // left and still gives the full 10 health.
    for (const auto& [health, clip] : {std::pair{60.f, 15}, {70.f, 5}, {80.f, 0}}) {
        // The limit of 1.1 s is just over one interval, so a heal that came an interval late would
        // fail here.
        ASSERT_TRUE(stepUntil([&] { return healthOf(friendly) == health; }, 1.1f)) << health;
        EXPECT_EQ(this->clip(), clip);
    }
    EXPECT_TRUE(stepUntil([&] { return !healer->targetFound; }, 1.1f)) << "an empty clip lets go";
    EXPECT_EQ(healthOf(friendly), 80);
}

TEST_F(Healer, DrainingHurtsAtItsRateFillsTheReserveAndLetsGoOfTheDead) {
    // Heal mode is left off here, so the same button drains.
    healer->downButtonAction();
    step();
    stepSeconds(0.55f);
    // Just over one 0.5 s interval has passed, so a single drain applies: 50 - 2.5 = 47.5.
    EXPECT_EQ(healthOf(friendly), 47.5f);
    EXPECT_EQ(gun->weaponSettings.remainAmmo, 2) << "2.5 rounds to even";
    // Less than one drain of 2.5, so the next one kills.
    friendly->get<health>()->healthAmount = 2;
    ASSERT_TRUE(stepUntil([&] { return friendly->get<health>()->dead; }, 0.6f));
    EXPECT_FALSE(healer->targetFound) << "in the frame of the kill";
}

TEST_F(Healer, OnlyCharactersOrVehiclesAsConfiguredAreTaken) {
    aimAt(crate->position());
    healer->downButtonAction();
    step(2);
    EXPECT_FALSE(healer->targetFound) << "a crate is neither";
    // The button is still held from above, so this setting alone keeps the friend from being
    // taken.
    healer->useWithCharacters = false;
    aimAt(friendly->position());
    step(2);
    EXPECT_FALSE(healer->targetFound);
}

TEST_F(Healer, TurningAwayToAnotherObjectDropsTheTargetWhichIsOfferedAgainLater) {
    healer->downButtonAction();
    step();
    const auto other = make(R"({"position": [3, 0, 5], "components": {"health": {}, "BoxCollider": {}}})");
    // The new object stands exactly where the crate does, so the crate must go or it could be hit
    // instead.
    crate->setActive(false);
    aimAt(other->position());
    step();
    EXPECT_FALSE(healer->targetFound);
    EXPECT_FALSE(healer->currentHealthElement);
    // The change takes two frames: the first drops the old target, the second offers the new one.
    step();
    EXPECT_EQ(healer->currentHealthElement, other);
    healer->upButtonAction();
    step();
    EXPECT_FALSE(healer->targetFound);
}

} // namespace
} // namespace game
