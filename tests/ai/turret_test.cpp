/*
 * Checks a turret from spotting the player through aiming and firing to being hacked, steered,
 * carried and destroyed. `open` sets the player's faction and builds the turret with a chosen
 * weapon; the brain decides on a target, and the body turns and fires. Spent shells serve as the
 * record of shots, so most firing tests wait for the first shell and count from there. The tests
 * then step the game or call the brain and body directly.
 */
#include "ai/factions/character_faction_manager.h"
#include "ai/turrets/ai_turret.h"
#include "ai/turrets/enemy_laser.h"
#include "ai/turrets/manage_ai_target.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// The player in the Player faction, six metres before a turret of the Guards that faces him.
class Turret : public PlayerOnFloor {
protected:
    void open(const std::string& weapon, bool withCone = true) {
        make(R"({"template": "ai/factions"})");
        const auto faction = character->add<characterFactionManager>();
        faction->factionName = "Player";
        faction->factionIndex = 0;
        // Turned by 180 degrees at z = 6, it looks back along -z. The weapon's name fills a
        // parameter of the template.
        turret = make(R"({"template": "turrets/turret", "position": [0, 0, 6], "rotation": [0, 180, 0],
                          "with": {"weapon": ")" + weapon + R"("}})");
        brain = turret->get<manageAITarget>();
        // Its alert on spotting reaches itself too, and would bring a target back from out of sight.
        brain->alertFactionOnSpotted = false;
        // Switched off before the first step, so the cone never gets to begin a suspicion.
        turret->find("Base/Eyes/Cone")->setActive(withCone);
        body = turret->get<AITurret>();
        step(2);
    }
    bool spotted() const { return brain->onSpotted && brain->enemyToShoot == character; }
    // Euler angles may come back as 350 for ten degrees up; the remainder by 360 makes that -10.
    float signedPitch() const { return std::remainder(body->rayCastPosition->eulerAngles().x, 360.0f); }

    Ref<SceneObject> turret;
    Ref<manageAITarget> brain;
    Ref<AITurret> body;
};

TEST_F(Turret, AMachineGunFiresTenTimesASecondWhileItsRayMeetsTheTarget) {
    open("machineGun");
    ASSERT_TRUE(stepUntil([&] { return spotted(); }, 3));
    // Counting starts at the first shell, so the time needed to spot him and bring the gun out
    // does not enter the rate.
    ASSERT_TRUE(stepUntil([&] { return !body->bulletShells.empty(); }, 3));
    const int before = body->bulletShells.size();
    stepSeconds(0.5f);
    // Half a second at 0.1 s a shot gives 5 shells, and the tolerance allows 4 to 6. The time is
    // short enough to stay below the limit of 15 checked next.
    EXPECT_NEAR(body->bulletShells.size() - before, 0.5f / 0.1f, 1.5f);
    stepSeconds(1.5f);
    // Two seconds of fire would leave about 20 shells, so the list must have dropped some.
    EXPECT_EQ(body->bulletShells.size(), 15) << "the oldest go";
}

// The hack also ends the suspicion that the cone began before the turret spotted him, which would otherwise go on and
// take the new friend for an enemy.
TEST_F(Turret, ACannonFiresOnceInSevenTenthsAndTheShellsGoThreeSecondsAfterTheLastShot) {
    open("cannon");
    ASSERT_TRUE(stepUntil([&] { return !body->bulletShells.empty(); }, 4));
    const int before = body->bulletShells.size();
    stepSeconds(1.4f);
    // 1.4 s at 0.7 s a shot gives 2 shells; one more or less depends on where the timer stood.
    EXPECT_NEAR(body->bulletShells.size() - before, 2, 1);
    // The hack ends the firing, so no new shot puts off the removal: the shells still lie there
    // after 2.5 s and are gone after 3.1 s.
    brain->setHackResult(true);
    EXPECT_FALSE(brain->checkingThreat);
    stepSeconds(2.5f);
    EXPECT_FALSE(body->bulletShells.empty());
    stepSeconds(0.6f);
    EXPECT_TRUE(body->bulletShells.empty());
}

// Without its cone, which would make him a suspect, and a suspect is seen crouching too.
TEST_F(Turret, ACrouchingPlayerIsSeenOnlyAfterAFailedHack) {
    // He crouches before the turret exists, so it never has a chance to see him standing.
    character->get<playerController>()->crouch();
    step();
    ASSERT_TRUE(character->get<playerController>()->isCrouching());
    open("machineGun", false);
    stepSeconds(1);
    EXPECT_FALSE(brain->onSpotted);
    brain->setIncorrectlyHackedState();
    ASSERT_TRUE(stepUntil([&] { return spotted(); }, 2));
    EXPECT_FALSE(brain->hackFailed) << "cleared once it noticed him";
}

// A won hack also clears its faction's detections: otherwise hiding places would still refuse the player.
TEST_F(Turret, AWonHackDropsItsTargetForgetsItsDetectionsAndJoinsTheFriends) {
    open("machineGun");
    ASSERT_TRUE(stepUntil([&] { return spotted(); }, 3));
    const auto faction = turret->get<characterFactionManager>();
    // Without a detection beforehand, the empty list after the hack would prove nothing.
    ASSERT_FALSE(faction->currentDetectedEnemyList.empty());
    brain->setHackResult(true);
    EXPECT_TRUE(faction->currentDetectedEnemyList.empty());
    EXPECT_EQ(faction->getFactionName(), "Friend Turrets");
    EXPECT_TRUE(turret->hasTag("friend"));
    step(2);
    EXPECT_FALSE(brain->onSpotted);
    EXPECT_FALSE(body->machineGunDeployed);
    // The player has not moved, so a turret that still took him for an enemy would have time to
    // spot him again.
    stepSeconds(1);
    EXPECT_FALSE(brain->onSpotted) << "the player is a friend now";
}

TEST_F(Turret, CharactersDestroyedInViewAreDroppedBeforeItLooksAgain) {
    open("machineGun");
    const auto passer = make(R"({"components": {"characterFactionManager": {"factionName": "Civilians",
                                                                           "factionIndex": 3}}})");
    brain->addNotEnemey(passer);
    // Destroyed at once and with no step in between, so the direct call below meets an entry whose
    // object is gone.
    destroyNow(passer);
    brain->checkCharactersAroundAI();
    EXPECT_TRUE(brain->notEnemies.empty());
}

TEST_F(Turret, WeaponsFollowCannonLaserMachineGunRoundAndOnlyKnownNumbersChooseOne) {
    open("laser");
    body->chooseNextWeapon();
    EXPECT_EQ(body->currentWeapon, AITurret::weaponType::machineGun);
    // 0 is the cannon, the first in the round, so going back from it wraps to the machine gun.
    body->setWeapon(0);
    body->choosePreviousWeapon();
    EXPECT_EQ(body->currentWeapon, AITurret::weaponType::machineGun);
    // An unknown number leaves both the weapon and its 0.1 s between shots as they were.
    body->setWeapon(5);
    EXPECT_EQ(body->currentWeapon, AITurret::weaponType::machineGun);
    EXPECT_FLOAT_EQ(body->shootTimerLimit, 0.1f);
}

// Behind cover it still has him for its target and turns to him, but its gun ray meets the wall.
TEST_F(Turret, ATargetBehindCoverIsFollowedButNotFiredAt) {
    open("machineGun");
    ASSERT_TRUE(stepUntil([&] { return !body->bulletShells.empty(); }, 3));
    // The wall stands halfway between them and spans x from -2 to 2. When he moves to x = 1, the
    // line to him crosses it near x = 0.5, so he stays covered.
    make(R"({"name": "Cover", "position": [0, 1, 3], "components": {"BoxCollider": {"size": [4, 4, 0.3]}}})");
    step(2);
    const int before = body->bulletShells.size();
    character->setPosition({1, 0, 0});
    stepSeconds(1);
    EXPECT_TRUE(spotted());
    EXPECT_EQ(body->bulletShells.size(), before);
}

// A slow-down replaces the turning rate by its factor, so 0.5 turns at 0.5, not at half of 10; the fire timer runs
// at that share too.
TEST_F(Turret, ASlowDownReplacesItsTurningRateHalvesItsFireAndTheNormalOneComesBack) {
    open("machineGun");
    ASSERT_TRUE(stepUntil([&] { return !body->bulletShells.empty(); }, 3));
    body->setReducedVelocity(0.5f);
    EXPECT_FLOAT_EQ(body->currentRotationSpeed, 0.5f);
    const int before = body->bulletShells.size();
    stepSeconds(1);
    // One second at half rate gives 5 shells instead of 10.
    EXPECT_NEAR(body->bulletShells.size() - before, 0.5f / 0.1f, 1.5f);
    body->setNormalVelocity();
    // The slow-down changes only the current rate; `rotationSpeed` keeps the normal one to return
    // to.
    EXPECT_FLOAT_EQ(body->currentRotationSpeed, body->rotationSpeed);
    EXPECT_FLOAT_EQ(body->speedMultiplier, 1);
}

TEST_F(Turret, UnderRemoteControlFireIsTakenOnlySixTenthsOfASecondAfterTheWeaponsCameOut) {
    open("cannon");
    body->overrideTurretControlState(true);
    body->inputSetWeaponsState();
    ASSERT_TRUE(body->weaponsActive);
    // 0.5 s is short of the 0.6 s needed, so the first press is refused; 0.2 s later, at 0.7 s,
    // the same press is taken.
    stepSeconds(0.5f);
    body->inputSetShootState(true);
    EXPECT_FALSE(body->shootingWeapons);
    stepSeconds(0.2f);
    body->inputSetShootState(true);
    EXPECT_TRUE(body->shootingWeapons);
}

// The aim's pitch is read from -180 to 180: ten degrees up is -10, within the range, not 350 clamped to its top.
TEST_F(Turret, TakingOverKeepsAnAimAboveLevel) {
    open("cannon");
    body->rayCastPosition->setEulerAngles({-10, 180, 0});
    body->overrideTurretControlState(true);
    // The look angle keeps its pitch in y, while the transform's euler angles have it in x.
    EXPECT_NEAR(body->currentLookAngle.y, -10, 0.01f);
    EXPECT_TRUE(brain->paused);
    step();
    EXPECT_NEAR(signedPitch(), -10, 0.5f);
    body->overrideTurretControlState(false);
    EXPECT_FALSE(brain->paused);
}


TEST_F(Turret, ACarriedTurretKeepsUprightAndLandsStandingHalfAMetreOverTheGround) {
    open("cannon");
    turret->get<manageAITarget>()->pauseAI(true);
    const auto turretBody = turret->get<RigidBody>();
    // The tag tells the turret its state: anything but "enemy" here means it is held, and setting
    // "enemy" again lets it drop.
    turret->setTag("Untagged");
    turret->setPose({4, 3, 6}, Quat::euler(30, 0, 20));
    step();
    EXPECT_TRUE(turretBody->isRotationFrozen());
    stepSeconds(0.5f);
    EXPECT_LT(angleBetween(turret->up(), Vec3::up), 2) << "levelled while held";
    turret->setTag("enemy");
    // Its return to the default layer is the sign that it has landed and settled.
    ASSERT_TRUE(stepUntil([&] { return turret->layer() == defaultLayer; }, 5));
    EXPECT_LT(angleBetween(turret->up(), Vec3::up), 2);
    EXPECT_NEAR(turret->position().y, 0.5f, 0.05f);
}

TEST_F(Turret, ATurretDroppedOnASlopeStandsUprightOnItHalfAMetreOverIt) {
    open("cannon");
    brain->pauseAI(true);
    // Must match the rotation given to the slope below, since the expected normal is worked out
    // from it.
    const Quat tilt = Quat::euler(0, 0, 20);
    make(R"({"name": "Slope", "position": [4, 1, 6], "rotation": [0, 0, 20],
             "components": {"BoxCollider": {"size": [6, 0.2, 6]}}})");
    turret->setTag("Untagged");
    turret->setPose({4, 2, 6}, Quat::identity);
    step(2);
    turret->setTag("enemy");
    ASSERT_TRUE(stepUntil([&] { return turret->layer() == defaultLayer; }, 5));
    const Vec3 normal = tilt * Vec3::up;
    // Upright means along the slope's normal here, not along the world's up.
    EXPECT_LT(angleBetween(turret->up(), normal), 2);
    // The slab is 0.2 thick, so its surface lies 0.1 from its centre along the normal. The gap is
    // measured along the normal too, as height alone would depend on where it came to rest.
    const Vec3 surface = Vec3{4, 1, 6} + normal * 0.1f;
    EXPECT_NEAR(dot(turret->position() - surface, normal), 0.5f, 0.05f);
}

TEST_F(Turret, ADestroyedTurretThrowsItsPartsAndFadesAway) {
    open("cannon");
    body->death(turret->position());
    EXPECT_FALSE(body->rendererParts.empty());
    EXPECT_EQ(body->rendererParts[0]->object->parent(), turret) << "thrown loose under the turret";
    stepSeconds(4.5f);
    // A reference turns false once its object is destroyed, so these two checks place the end
    // between 4.5 and 5.5 s.
    EXPECT_TRUE(turret);
    stepSeconds(1);
    EXPECT_FALSE(turret);
}

TEST_F(Turret, ABeamThatMeetsNothingIsAThousandMetresLongAndShowsNoImpact) {
    open("laser");
    const auto beam = body->laserBeam->get<enemyLaser>();
    body->laserBeam->setActive(true);
    // Pointed straight up, where the scene has nothing to hit.
    body->laserBeam->setRotation(Quat::look(Vec3::up));
    step();
    EXPECT_FLOAT_EQ(beam->laserDistance, 1000);
    EXPECT_FALSE(beam->hitSparks->isActiveSelf());
}

} // namespace
} // namespace game
