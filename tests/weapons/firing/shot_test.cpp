/*
 * Presses and releases the trigger of a two-muzzle gun held by the player and checks rounds,
 * projectiles and damage. The fixture builds the gun, ties it to the character and the camera,
 * sets the layers that shots may damage and puts a dummy in the camera's line. Tests change the
 * weapon's live settings through record(), then call shootWeapon(true, true) for a press and
 * shootWeapon(true, false) for a release; a press within the fire rate of the last shot is
 * ignored, so time is stepped between shots.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"
#include "test_round.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {
namespace {

/// The player with a two-barrelled gun, and a dummy 5 m ahead of the camera.
class Shot : public GameTest {
protected:
    Shot() {
        writeContent("templates/test/round.json", testRound);
        openObjects(R"([{"template": "managers"}, {"template": "player/player", "name": "Player"}])");
        character = at("Player/Character");
        const auto gun = make(R"({"name": "Gun", "components": {"IKWeaponSystem": {"weaponSceneObject": "Firing"}},
            "children": [{"name": "Firing", "components": {"SoundSource": {}, "playerWeaponSystem": {
                "weaponProjectile": "@test/round", "layer": ["*", "!Ignore Raycast"],
                "weaponSettings": {"Name": "Gun", "weaponMesh": "Mesh", "clipSize": 30, "remainAmmo": 100, "projectilesPerShoot": 1,
                    "projectileSpeed": 50, "projectileDamage": 10, "fireRate": 0.2,
                    "projectilePosition": ["Left", "Right"]}}},
                "children": [{"name": "Mesh"}, {"name": "Left", "position": [-0.1, 0, 0]}, {"name": "Right", "position": [0.1, 0, 0]}]}]})");
        gun->setParent(character);
        weapon = gun->getInChildren<playerWeaponSystem>();
        const auto camera = at("Player")->getInChildren<playerCamera>();
        weapon->setCharacter(character, camera->object);
        gun->get<IKWeaponSystem>()->setWeaponSystemManager(); // as the character's authoring does
        const auto manager = character->get<playerWeaponsManager>();
        manager->targetToDamageLayer = manager->targetForScorchLayer = LayerMask::named({"Enemy"});
        step();
        // Read after a frame has run, then used for the dummy's place and rotation, so that its 3
        // m wide face is square to the camera's line.
        const Ref<Transform> eye = weapon->mainCameraTransform;
        dummy = make(
            R"({"name": "Dummy", "layer": "Enemy", "components": {"health": {}, "BoxCollider": {"size": [3, 3, 1]}}})");
        dummy->setPosition(eye->position() + eye->forward() * 5);
        dummy->setRotation(eye->rotation());
        stepSeconds(0.25f); // past the fire rate, counted from the start
    }

    // Counts the projectiles alive in the whole scene, so rounds left from an earlier shot are
    // included.
    static int projectiles() { return findAllComponents<projectileSystem>().size(); }
    playerWeaponSystem::weaponInfo& record() { return weapon->weaponSettings; }
    float dummyHealth() const { return dummy->get<health>()->healthAmount; }

    Ref<SceneObject> character;
    Ref<playerWeaponSystem> weapon;
    Ref<SceneObject> dummy;
};

TEST_F(Shot, EachMuzzleFiresItsProjectilesAndSpendsOneRound) {
    record().projectilesPerShoot = 5;
    // Two muzzles with five projectiles each make 10, yet each muzzle takes one round, so the clip
    // goes from 30 to 28.
    weapon->shootWeapon(true, true);
    EXPECT_EQ(projectiles(), 10);
    EXPECT_EQ(record().clipSize, 28);
}

TEST_F(Shot, TheFireRateHoldsShotsApart) {
    weapon->shootWeapon(true, true);
    // One frame is less than the 0.2 s fire rate, so the second press is dropped; 0.25 s later a
    // press costs two rounds again.
    step();
    weapon->shootWeapon(true, true);
    EXPECT_EQ(record().clipSize, 28) << "one shot";
    stepSeconds(0.25f);
    weapon->shootWeapon(true, true);
    EXPECT_EQ(record().clipSize, 26);
    weapon->shootWeapon(true, false);
    EXPECT_EQ(record().clipSize, 26) << "a release fires nothing";
}

TEST_F(Shot, AnEmptyClipWaitsForItsReloadOrClicksWithoutReserve) {
    record().clipSize = 0;
    const float before = weapon->lastShoot;
    weapon->shootWeapon(true, true);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(weapon->lastShoot, before) << "with reserve there is no click";
    // The reserve is emptied before time passes, so no reload can refill the clip in the 0.3 s
    // that clear the fire rate.
    record().remainAmmo = 0;
    stepSeconds(0.3f);
    weapon->shootWeapon(true, true);
    const float clicked = weapon->lastShoot;
    EXPECT_GT(clicked, before);
    weapon->shootWeapon(true, true);
    EXPECT_EQ(weapon->lastShoot, clicked) << "at most one click a fire rate";
    EXPECT_EQ(projectiles(), 0);
}

TEST_F(Shot, ABurstFiresItsCountFromOnePress) {
    record().automatic = record().useBurst = true;
    record().burstAmount = 3;
    // With one muzzle left each shot costs one round, so a burst of 3 takes the clip from 30 to
    // 27. Three shots 0.2 s apart fit well within the 1.5 s stepped.
    record().projectilePosition.removeAt(1);
    weapon->setWeaponAimState(true, false);
    weapon->shootWeapon(true, true);
    stepSeconds(1.5f);
    EXPECT_EQ(record().clipSize, 27);
    EXPECT_FALSE(weapon->isShootingBurst());
}

TEST_F(Shot, AFlyingRoundHitsWhatTheCameraAimsAt) {
    weapon->shootWeapon(true, true);
    stepSeconds(0.3f);
    EXPECT_EQ(dummyHealth(), 80) << "both muzzles";
}

TEST_F(Shot, ARayHitLandsAtOnceAndAMissTakesItsProjectileAway) {
    record().useRayCastShoot = true;
    weapon->shootWeapon(true, true);
    // No frame has run since the press, so the damage was dealt inside shootWeapon itself.
    EXPECT_EQ(dummyHealth(), 80);
    destroyNow(dummy);
    stepSeconds(0.3f);
    // The later count is compared with this one instead of 0, since rounds of the first shot may
    // still be around.
    const int before = projectiles();
    weapon->shootWeapon(true, true);
    step();
    EXPECT_EQ(projectiles(), before) << "the missed rounds went at once";
}

TEST_F(Shot, AHomingWeaponFiresOnlyOnReleaseAndOnlyAtWhatItLocked) {
    record().isHommingProjectile = true;
    weapon->shootWeapon(true, true);
    EXPECT_TRUE(weapon->aimingHommingProjectile);
    EXPECT_EQ(projectiles(), 0);
    weapon->shootWeapon(true, false);
    EXPECT_FALSE(weapon->aimingHommingProjectile);
    EXPECT_EQ(projectiles(), 0) << "nothing was locked";
}

TEST_F(Shot, AHomingWeaponLocksOnWhileHeldAndEachMuzzleChasesItsTarget) {
    record().isHommingProjectile = true;
    record().tagToLocate = {"enemy"};
    dummy->setTag("enemy");
    weapon->setWeaponAimState(true, false);
    weapon->shootWeapon(true, true);
    step(3);
    ASSERT_EQ(weapon->locatedEnemies.size(), 1) << "locked once, however long the aim rests on it";
    weapon->shootWeapon(true, false);
    EXPECT_EQ(projectiles(), 2);
    EXPECT_TRUE(weapon->locatedEnemies.empty());
    step();
    int chasing = 0;
    for (const auto& round : findAllComponents<projectileSystem>()) {
        const Ref<SceneObject> target = round->currentProjectileInfo.target;
        // The target given to a round may be a child of the dummy, so it is enough that it lies
        // inside it; a round without a target adds 0.
        chasing += target && target->isInside(dummy); // its place to shoot
    }
    EXPECT_EQ(chasing, 1) << "the second muzzle has no target of its own";
}

// A muzzle held beside the body looks across it at a target on the other side; the shooter's own collider once hid
// every such target from its seeker.
TEST_F(Shot, ASeekerSeesItsTargetAcrossItsShootersOwnBody) {
    destroyNow(dummy);
    const Ref<Transform> body = character;
    const auto muzzle = make(R"({"name": "Side Muzzle"})");
    muzzle->setPosition(body->pointToWorld({0.6f, 1, 0}));
    const auto target = make(R"({"name": "Target", "tag": "enemy", "components": {"BoxCollider": {}}})");
    target->setPosition(body->pointToWorld({-2.5f, 1, 1}));
    step();
    // Makes sure the set-up proves something: a plain line from muzzle to target must first meet
    // the player's collider, or the seeker would have nothing to look past.
    ASSERT_TRUE(Physics::castLine(muzzle->position(), target->position()).collider == weapon->playerCollider)
        << "the body is not in the way";
    EXPECT_EQ(shot::seekerTarget({"enemy"}, muzzle, weapon->object, LayerMask::castable, weapon->mainCamera, false,
                                 weapon->playerCollider),
              target);
    // What stands between, other than the shooter, still hides it.
    const auto wall = make(R"({"name": "Wall", "components": {"BoxCollider": {"size": [0.2, 3, 0.2]}}})");
    // At 0.7 of the way the wall is at x = 0.6 - 0.7 * 3.1 = -1.57 in the body's space, on the far
    // side of the body from the muzzle, and the line runs through its centre.
    wall->setPosition(lerp(muzzle->position(), target->position(), 0.7f));
    step();
    EXPECT_FALSE(shot::seekerTarget({"enemy"}, muzzle, weapon->object, LayerMask::castable, weapon->mainCamera, false,
                                    weapon->playerCollider));
}

TEST_F(Shot, ALobbedRoundWithNothingToAimAtIsThrownAlongItsForward) {
    destroyNow(dummy);
    record().launchProjectile = record().useParableSpeed = true;
    // One muzzle means one round, so findComponent below has just one to return.
    record().projectilePosition.removeAt(1);
    weapon->shootWeapon(true, true);
    step();
    const auto round = findComponent<projectileSystem>();
    EXPECT_NEAR(round->mainRigidbody->velocity().length(), 100, 1);
}

} // namespace
} // namespace game
