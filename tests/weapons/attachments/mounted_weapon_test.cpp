/*
 * Checks how a launcher on a carried rifle moves rounds from its reserve to its clip. The refill
 * arithmetic is tested by calling checkRemainAmmo directly, while the reload tests empty the clip
 * and let frames or arriving rounds start the wait. All of them write to the live settings through
 * record(), so a changed value counts from the next call or step.
 */
#include "support/rig_test.h"
#include "weapons/attachments/weapon_system.h"

namespace game {
namespace {

/// A launcher mounted on a rifle that the real player carries. The rifle's own components stay switched off.
class MountedWeapon : public RigTest {
protected:
    MountedWeapon() {
        open(R"({"name": "Rifle", "position": [0, 1.4, 1],
                 "components": {"IKWeaponSystem": {"enabled": false}, "playerWeaponSystem": {"enabled": false}},
                 "children": [{"name": "Launcher", "components": {"SoundSource": {}, "weaponSystem": {
                   "playerControllerSceneObject": "/Player/Character", "playerCameraSceneObject": "/Player/Camera Rig",
                   "weaponSettings": {"Name": "Launcher", "clipSize": 3, "remainAmmo": 4, "reloadTime": 0.5}}}}]})");
        launcher = at("Rifle/Launcher")->get<weaponSystem>();
    }

    // Returns a reference, so a test's writes reach the launcher itself and not a copy.
    weaponSystem::weaponInfo& record() { return launcher->weaponSettings; }

    Ref<weaponSystem> launcher;
};

TEST_F(MountedWeapon, ARefillTakesFromTheReserveWhatTheClipLacks) {
    struct Case {
        const char* what;
        int capacity, clip, reserve;
        bool removePrevious, infinite;
        int clipAfter, reserveAfter;
        const char* text;
    };
    for (const Case& c : {
             // The clip lacks 30 - 12 = 18 but the reserve holds only 10, so all 10 move and the
             // clip ends at 22.
             Case{"a part-empty clip", 30, 12, 10, false, false, 22, 0, "22/0"},
             Case{"the rest thrown away", 30, 12, 10, true, false, 10, 0, "10/0"},
             Case{"an empty clip", 30, 0, 5, false, false, 5, 0, "5/0"},
             Case{"a clip below zero from several muzzles", 3, -1, 10, false, false, 3, 6, "3/6"},
             Case{"infinite rounds", 30, 2, 0, false, true, 30, 0, "30/Inf"},
         }) {
        SCOPED_TRACE(c.what);
        // One launcher serves every row, so each row sets all five inputs and nothing carries over
        // from the row before.
        record().ammoPerClip = c.capacity;
        record().clipSize = c.clip;
        record().remainAmmo = c.reserve;
        record().removePreviousAmmoOnClip = c.removePrevious;
        record().infiniteAmmo = c.infinite;
        launcher->checkRemainAmmo();
        EXPECT_EQ(record().clipSize, c.clipAfter);
        EXPECT_EQ(record().remainAmmo, c.reserveAfter);
        EXPECT_EQ(record().auxRemainAmmo, c.reserveAfter);
        EXPECT_EQ(launcher->getCurrentAmmoText(), c.text);
    }
}

TEST_F(MountedWeapon, AnEmptyClipWithAReserveReloadsOnTheNextFrameAndRefillsAfterTheWait) {
    EXPECT_EQ(launcher->getWeaponClipSize(), 3) << "the scene's clip is the capacity";
    record().clipSize = 0;
    launcher->aimingInThirdPerson = true;
    step();
    EXPECT_TRUE(launcher->reloading);
    stepSeconds(0.4f);
    EXPECT_EQ(record().clipSize, 0) << "still waiting for the reload time";
    // The waits add up to 0.6 s, past the 0.5 s reload time. The refill then takes 3 of the 4
    // reserve rounds and leaves 1.
    stepSeconds(0.2f);
    EXPECT_FALSE(launcher->reloading);
    EXPECT_EQ(record().clipSize, 3);
    EXPECT_EQ(record().remainAmmo, 1);
}

TEST_F(MountedWeapon, WithoutAReserveNothingReloads) {
    record().clipSize = 0;
    record().remainAmmo = 0;
    launcher->aimingInThirdPerson = true;
    step();
    EXPECT_FALSE(launcher->reloading);
    // Asking by hand takes another route to a reload, and it too must be refused while the reserve
    // is empty.
    launcher->manualReload();
    step();
    EXPECT_FALSE(launcher->reloading);
    EXPECT_FALSE(launcher->hasAnyAmmo());
}

TEST_F(MountedWeapon, RoundsThatArriveForAnEmptyWeaponInUseReloadIt) {
    record().clipSize = 0;
    record().remainAmmo = 0;
    launcher->carryingWeaponInFirstPerson = true;
    launcher->getAmmo(2);
    // No step runs in between, so the reload has to begin inside getAmmo.
    EXPECT_TRUE(launcher->reloading);
    EXPECT_EQ(record().auxRemainAmmo, 2);
}

} // namespace
} // namespace game
