/*
 * Fires a three-round launcher mounted on a carried pistol and judges each shot by the rounds left
 * in its clip. The fixture parents the launcher to the pistol's mesh and hands it the character
 * and the IK component before the first step, then marks it as aiming. Each test presses through
 * shootWeapon and lets simulated time release the rest.
 */
#include "weapons/attachments/weapon_system.h"
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

/// A launcher mounted under the barrel of a pistol that the real player carries in third person.
class MountedShot : public WeaponOnPlayer {
protected:
    MountedShot() {
        const Ref<SceneObject> launcher = make(R"({"name": "Launcher", "components": {"SoundSource": {},
            "weaponSystem": {"weaponProjectile": "@weapons/projectiles/round",
              "weaponSettings": {"Name": "Launcher", "clipSize": 10, "remainAmmo": 10, "projectilesPerShoot": 1,
                "projectilePosition": ["Muzzle"], "useRayCastShoot": true, "automatic": true, "useBurst": true,
                "burstAmount": 3, "fireRate": 0.1}}},
            "children": [{"name": "Muzzle", "position": [0, 0, 0.3]}]})");
        launcher->setParentLocal(pistol->find("Weapon/Mesh"));
        mounted = launcher->get<weaponSystem>();
        mounted->playerControllerSceneObject = character;
        mounted->IKWeaponManager = ik;
        carryInThirdPerson();
        step();
        mounted->aimingInThirdPerson = true;
    }

    Ref<weaponSystem> mounted;
};

TEST_F(MountedShot, ABurstFiresItsCountAFireRateApartAndThenEnds) {
    mounted->shootWeapon(true, true);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 9) << "the press fires the first shot";
    EXPECT_TRUE(mounted->shootingBurst);
    stepSeconds(0.15f);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 8);
    // At 0.1 s a shot the third round is due soon after the second, and 0.4 s would leave time for
    // several more. A clip of 7 therefore shows that the burst stopped itself.
    stepSeconds(0.4f);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 7) << "three shots in all";
    EXPECT_FALSE(mounted->shootingBurst);
}

TEST_F(MountedShot, TwoPressesWithinTheFireRateFireOnce) {
    // With burst and automatic fire off, only a press can take a round from the clip.
    mounted->weaponSettings.useBurst = false;
    mounted->weaponSettings.automatic = false;
    mounted->shootWeapon(true, true);
    mounted->shootWeapon(true, true);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 9);
    stepSeconds(0.15f);
    mounted->shootWeapon(true, true);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 8);
}

} // namespace
} // namespace game
