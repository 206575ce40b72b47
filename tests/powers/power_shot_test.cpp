/*
 * Fires powers of the real player and judges each shot by two readings, the energy left out of 100
 * and the number of projectiles in the scene. A test adds a power, adjusts its fields, selects it
 * with choose(0) and then fires, since a shot uses the chosen power. The first group works in
 * first person, where no aim is needed. The second stays in the starting third-person view and
 * checks how aiming begins, ends and shows the arc of a lob.
 */
#include "damage/health/health.h"
#include "powers/controller/other_powers.h"
#include "powers_fixture.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/firing/projectile_system.h"

namespace game {
namespace {

/// In first person a power fires without an aim step.
class PowerShot : public PowersOnFloor {
protected:
    PowerShot() {
        press("V");
        step();
    }
};

// With a cost of 30, the first shot takes 100 to 70. Removing 60 leaves 10, too little for the
// next.
TEST_F(PowerShot, AShotCostsItsEnergyAndARefusedOneStillRestartsTheInterval) {
    addPower("bolt", 1, 30);
    choose(0);
    fire();
    EXPECT_EQ(projectilesFlying(), 1);
    EXPECT_EQ(energy(), 70);

    stepSeconds(0.1f);
    fire();
    EXPECT_EQ(energy(), 70) << "within the minimum rate";

    powers->removeEnergy(60);
    stepSeconds(0.25f);
    fire();
    EXPECT_EQ(energy(), 10) << "refused for want of energy";
    powers->getEnergy(90);
    // By now about 0.5 s have passed since the only real shot, so an interval counted from that
    // shot would be over. Only one restarted by the refusal, 0.15 s ago, can still hold this shot
    // back.
    stepSeconds(0.15f);
    fire();
    EXPECT_EQ(energy(), 100) << "the refusal restarted the interval";
    stepSeconds(0.25f);
    fire();
    EXPECT_EQ(energy(), 70);
    EXPECT_EQ(projectilesFlying(), 2);
}

// The button stays held for the whole second, far longer than three shots at 0.1 s need. An end at
// 85 energy therefore also shows that holding on starts no second burst.
TEST_F(PowerShot, ABurstFiresItsShotsAtItsRate) {
    const auto power = addPower("burst", 1, 5);
    power->automatic = power->useBurst = true;
    power->burstAmount = 3;
    power->fireRate = 0.1f;
    choose(0);
    powers->inputHoldOrReleaseShootPower(true);
    stepSeconds(1);
    EXPECT_EQ(energy(), 100 - 3 * 5);
    EXPECT_FALSE(powers->shootingBurst);
}

TEST_F(PowerShot, APowerThatCallsItsEventPaysButMakesNoProjectile) {
    const auto power = addPower("push", 1, 20);
    power->useEventToCall = true;
    int calls = 0;
    power->eventToCall.subscribe(powers, [&] { calls++; });
    choose(0);
    fire();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(energy(), 80);
    EXPECT_EQ(projectilesFlying(), 0);
}

// Both targets get a projectile however short the hold is, but the cost depends on its length: 20
// for 0.3 s and 10 for 0.1 s. The row without targets shows that pressing and releasing alone
// costs nothing.
TEST_F(PowerShot, AHomingVolleyFiresAtEachTargetAndPaysAgainOnlyAfterTheRate) {
    const auto power = addPower("homing", 1, 10);
    power->isHommingProjectile = true;
    choose(0);
    const Ref<SceneObject> targets[] = {make(R"({"position": [3, 1, 10]})"), make(R"({"position": [-3, 1, 10]})")};
    struct Case {
        float heldFor;
        int targets;
        float cost;
    };
    for (const auto& [heldFor, count, cost] : {Case{0.3f, 2, 20}, {0.1f, 2, 10}, {0.3f, 0, 0}}) {
        // The pause lets the interval of the previous row run out, so that the rows don't affect
        // each other.
        stepSeconds(0.5f);
        const float before = energy();
        const int flying = projectilesFlying();
        powers->inputHoldOrReleaseShootPower(true);
        // The targets are put in the list by hand after the press, so this test doesn't depend on
        // what the camera sees.
        for (int i = 0; i < count; i++)
            powers->locatedEnemies.add(targets[i]);
        stepSeconds(heldFor);
        powers->inputHoldOrReleaseShootPower(false);
        step();
        EXPECT_EQ(projectilesFlying() - flying, count) << "held " << heldFor;
        EXPECT_EQ(before - energy(), cost) << "held " << heldFor;
        EXPECT_FALSE(powers->homingProjectiles);
        EXPECT_TRUE(powers->locatedEnemies.empty());
    }
}

TEST_F(PowerShot, AHomingLockLooksThroughTheCharactersOwnCollider) {
    const auto power = addPower("homing", 1, 10);
    power->isHommingProjectile = true;
    power->tagToLocate = {"enemy"};
    power->homingProjectilesMaxAmount = 2;
    choose(0);
    powers->layerToDamage = LayerMask::all;
    const Vec3 ahead = character->forward();
    // An eye behind the character, whose look passes through it first.
    const auto eye = make(R"({"name": "Eye"})");
    // The eye is 3 behind the character and the enemy 5 in front, both raised by 1, so one
    // straight look crosses the character and then the enemy.
    eye->setPosition(character->position() - ahead * 3 + Vec3::up);
    eye->setRotation(Quat::look(ahead));
    powers->mainCameraTransform = eye;
    const auto enemy = make(R"({"name": "Enemy", "tag": "enemy", "components": {"health": {},
        "BoxCollider": {"size": [2, 3, 1]}}})");
    enemy->setPosition(character->position() + ahead * 5 + Vec3::up);
    step();
    powers->inputHoldOrReleaseShootPower(true);
    step(2);
    // The limit is 2, so a count of 1 shows that the character was not taken as a second target.
    // It must hold before the first entry is read.
    ASSERT_EQ(powers->locatedEnemies.size(), 1);
    EXPECT_TRUE(powers->locatedEnemies[0]->isInside(enemy));
}

TEST_F(PowerShot, ALobWithItsAimPointOnTheMuzzleIsThrownBlind) {
    addPower("lob", 1)->useParableSpeed = true;
    choose(0);
    powers->objectiveFound = true;
    const Vec3 here{1, 2, 3};
    // Start and target coincide, so there is no direction to compute a throw from, and three times
    // -1 is the answer that marks this.
    EXPECT_EQ(powers->getParableSpeed(here, here), Vec3(-1, -1, -1));
    // 20 m along x take 1 s, which gives a speed of 20 along x.
    const Vec3 arc = powers->getParableSpeed(here, here + Vec3{20, 0, 0});
    EXPECT_NEAR(arc.x, 20, 1e-3f) << "a second for each 20 m";
}

} // namespace
} // namespace game

namespace game {
namespace {

using ThirdPersonShot = PowersOnFloor;

TEST_F(ThirdPersonShot, FiringWithoutAimingTakesTheAimAndLetsItGoAfterItsTimeout) {
    powers->canFirePowersWithoutAiming = true;
    addPower("bolt", 1);
    choose(0);
    fire();
    EXPECT_TRUE(powers->aimingInThirdPerson);
    EXPECT_EQ(projectilesFlying(), 1);
    // The two waits end 0.2 s before the timeout and 0.1 s after it, so the test follows the
    // setting whatever its value.
    stepSeconds(powers->timeToStopAimAfterStopFiring - 0.2f);
    EXPECT_TRUE(powers->aimingInThirdPerson) << "kept after the release";
    stepSeconds(0.3f);
    EXPECT_FALSE(powers->aimingInThirdPerson);
}

TEST_F(ThirdPersonShot, ALobbedPowerShowsItsArcOnlyWhileAimedInAViewThatWantsIt) {
    const auto arc = make(R"({"components": {"LineRenderer": {}, "launchTrayectory": {"layer": ["Default"]}}})")
                         ->get<launchTrayectory>();
    // This arc is made on its own, outside the player, so its links to the camera and the
    // character are set by hand.
    arc->playerCameraManager = powers->playerCameraManager;
    arc->character = character;
    powers->parable = arc;
    const auto lob = addPower("lob", 1);
    lob->launchProjectile = lob->activateLaunchParableThirdPerson = true;
    choose(0);
    // Mouse1 toggles the aim: this press begins it, the second ends it and the third begins it
    // again with the arc switched off for this view.
    press("Mouse1");
    EXPECT_TRUE(arc->parableEnabled);
    EXPECT_EQ(arc->shootPosition, powers->shootsettings.shootZone);
    press("Mouse1");
    EXPECT_FALSE(arc->parableEnabled);

    lob->activateLaunchParableThirdPerson = false;
    press("Mouse1");
    EXPECT_FALSE(arc->parableEnabled) << "not wanted in this view";
}

} // namespace
} // namespace game
