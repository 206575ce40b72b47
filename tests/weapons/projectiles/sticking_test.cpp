/*
 * Checks projectiles that stay where they strike: blades in bones and walls, a spear that carries
 * a body to a wall, and mines that wear out by contacts. Each test fires one projectile through
 * the shared range and steps the game until a flag on the projectile reports the hit. It then
 * checks parent, position or lifetime some steps later. Some contacts are handed over by calling
 * checkObjectDetected directly, so that the test decides which collider is met.
 */
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "platform/audio/sound_clip.h"
#include "platform/physics/physics.h"
#include "weapons/projectiles/laser_mine.h"
#include "weapons/projectiles/nano_blade.h"
#include "weapons/projectiles/projectile_range.h"
#include "weapons/projectiles/spear_projectile.h"

namespace game {
namespace {

class Sticking : public ProjectileRange {
protected:
    /// A dummy standing 5 m out on a floor, facing the shooter, its chest at the height of the line of fire.
    Ref<SceneObject> dummyAhead() {
        // The box is 1 m thick around y = -1.4, so its top lies at -0.9, the height at which the
        // dummy is spawned.
        make(R"({"position": [0, -1.4, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}})");
        const auto dummy = spawn("damage/dummy", {0, -0.9f, 5});
        dummy->setRotation(Quat::euler(0, 180, 0));
        step(3);
        return dummy;
    }
};

TEST_F(Sticking, ABladeSticksInTheNearestBoneOfALivingCharacterAndHurtsIt) {
    const auto dummy = dummyAhead();
    const auto blade = fire<nanoBlade>("nanoBlade");
    ASSERT_TRUE(stepUntil([&] { return blade->projectileUsed; }, 1));
    EXPECT_NE(blade->object->parent(), nullptr);
    EXPECT_TRUE(blade->object->isInside(dummy));
    EXPECT_LT(dummy->get<health>()->healthAmount, 100);
    // Measured relative to the parent it stuck to, so a bone that moves and takes the blade along
    // does not count as slipping.
    const Vec3 stuck = blade->object->localPosition();
    step(10);
    EXPECT_TRUE(isNear(blade->object->localPosition(), stuck)) << "it stays where it went in";
}

TEST_F(Sticking, ABladeThatTouchesADeadBodyFliesOnAsItCame) {
    const auto dummy = dummyAhead();
    dummy->get<health>()->killByButton();
    // Starts 5 m above the usual line, clear of the body, so the only contact is the one handed
    // over below.
    const auto blade = fire<nanoBlade>("nanoBlade", "", "", {0, 5, 0});
    step(2);
    const Vec3 velocity = blade->mainRigidbody->velocity();
    blade->checkObjectDetected(dummy->get<Collider>());
    EXPECT_FALSE(blade->projectileUsed);
    EXPECT_FALSE(blade->mainRigidbody->isKinematic());
    EXPECT_TRUE(isNear(blade->mainRigidbody->velocity(), velocity));
    EXPECT_FALSE(blade->object->parent());
}

TEST_F(Sticking, ABladeInAPlainWallStaysWhereItStruck) {
    wallAt(3);
    const auto blade = fire<nanoBlade>("nanoBlade");
    ASSERT_TRUE(stepUntil([&] { return blade->projectileUsed; }, 1));
    // The blade gets no parent here, so its world position is the one to compare.
    const Vec3 struck = blade->object->position();
    step(20);
    EXPECT_TRUE(isNear(blade->object->position(), struck));
    EXPECT_FALSE(blade->object->parent());
}

TEST_F(Sticking, ASpearThatKillsCarriesTheBodyToTheWallAndPinsItThere) {
    const auto dummy = dummyAhead();
    // The wall's near face is at z = 12, about 7 m beyond the dummy at z = 5 and so out of reach
    // of the 5 m of extraDistanceRaycast.
    const auto farWall = wallAt(12);
    const auto spear =
        fire<spearProjectile>("spearProjectile", R"("killInOneShot": true, )",
                              R"("layer": ["Default"], "rayDistance": 1, "extraDistanceRaycast": 5, )", {0, 0.3f, 4});
    step();
    // Its body's own collider: at this speed the bones inside it are met in the same step, and may come first.
    spear->checkObjectDetected(dummy->get<Collider>());
    ASSERT_TRUE(spear->carryingRagdoll);
    EXPECT_TRUE(dummy->get<health>()->dead);
    // The hips hang below the spear in the scene tree, so whatever moves the spear moves the body
    // too.
    EXPECT_TRUE(spear->currentRagdollRootMotion->isInside(spear->object));
    const float start = spear->object->position().z;
    stepSeconds(0.5f);
    EXPECT_EQ(spear->object->position().z, start) << "no wall within 5 m of the hips: the template's speed 0 holds";

    // Sets the centre directly, without the half metre wallAt adds, so the near face is now at z =
    // 8, about 3 m from the body. Hips held 1 m short of it (rayDistance) end near z = 7.
    farWall->setPosition({0, 0, 8.5f});
    ASSERT_TRUE(stepUntil([&] { return spear->surfaceFound; }, 3));
    const Vec3 hips = spear->currentRagdollRootMotion->position();
    EXPECT_NEAR(hips.z, 7, 0.5f) << "within rayDistance of the wall";
    step(30);
    EXPECT_TRUE(isNear(spear->currentRagdollRootMotion->position(), hips, 0.05f)) << "pinned";
}

class Mine : public ProjectileRange {
protected:
    // `fields` is spliced into the JSON ahead of another key, so it must end with a comma unless
    // it is empty. The mine comes back attached to a wall 2 m out.
    Ref<laserMine> armedMine(const std::string& fields) {
        wallAt(2);
        const auto mine = fire<laserMine>("laserMine", "", fields);
        // An ASSERT would not compile here, since it returns without a value and this function has
        // to return the mine.
        EXPECT_TRUE(stepUntil([&] { return mine->projectilePaused; }, 1));
        return mine;
    }
};

TEST_F(Mine, ItEndsAtTheContactThatWearsItOut) {
    const auto mine = armedMine(R"("numberOfContactsToDisable": 3, )");
    // Two contacts of the three allowed: the mine must outlive the steps that follow, which would
    // give a removal time to happen.
    mine->increaseNumberOfContacts();
    mine->increaseNumberOfContacts();
    step(2);
    ASSERT_TRUE(mine);
    mine->increaseNumberOfContacts();
    step(2);
    EXPECT_FALSE(mine) << "a spent mine without an impact sound goes at once";
}

TEST_F(Mine, OfInfiniteEnergyItNeverWearsOut) {
    const auto mine = armedMine(R"("numberOfContactsToDisable": 1, "infiniteEnergy": true, )");
    // With a limit of 1 the first contact would already be enough, and the count staying at 0
    // shows that none of the five was recorded.
    for (int i = 0; i < 5; ++i)
        mine->increaseNumberOfContacts();
    step(2);
    EXPECT_TRUE(mine);
    EXPECT_EQ(mine->currentNumberOfContacts, 0);
}

TEST_F(Mine, ASpentMineWaitsForItsImpactSound) {
    wallAt(2);
    const auto mine =
        fire<laserMine>("laserMine", R"("impactSoundEffect": "click", )", R"("numberOfContactsToDisable": 1, )");
    ASSERT_TRUE(stepUntil([&] { return mine->projectilePaused; }, 1));
    // Read from the clip itself, so the two waits below fall at half its length and 0.1 s past its
    // end whatever clip is used.
    const float sound = mine->currentProjectileInfo.impactSoundEffect->length();
    mine->increaseNumberOfContacts();
    stepSeconds(sound * 0.5f);
    EXPECT_TRUE(mine);
    stepSeconds(sound * 0.5f + 0.1f);
    EXPECT_FALSE(mine);
}

} // namespace
} // namespace game
