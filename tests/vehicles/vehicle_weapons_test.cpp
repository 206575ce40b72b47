/*
 * Puts the player in the driver's seat of an armed car and checks how the weapon system spends,
 * reloads, cycles, aims and throws. The fixture's openWeapons writes the shell template, opens the
 * scene, seats the driver, moves the view into the camera rig and only then switches the weapons
 * on. Tests set the system's public fields directly or press its input methods, then step frames,
 * because reloads and throws finish in later frames. Shots are counted by the projectiles found in
 * the scene.
 */
#include "damage/health/health.h"
#include "platform/audio/sound_clip.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/vehicle_rig.h"
#include "vehicles/weapons/vehicle_laser.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"

namespace game {
namespace {

/// The rig's car with a gun on a turning base, two muzzles and a beam, and the player in the driver's seat. Weapons:
/// 0 "Cannon" (key 1, two muzzles, clip 1 of 4, reserve 6), 1 "Rocket" (key 1 too), 2 "Beam" (a laser, clip 5, no
/// reload), 3 "Mortar" (key 3, lobbed, two muzzles), 4 "Spare" (not enabled).
class VehicleWeapons : public VehicleRigTest {
protected:
    // `weaponFields` is pasted before the weapons list and needs its own trailing comma, as in
    // `"weaponIndexToStart": 7,`. `more` becomes the last object of the scene and must not be
    // empty.
    void openWeapons(const std::string& weaponFields = "", const std::string& more = R"({"name": "Nothing"})") {
        // Written before the scene that refers to it as "@shell" is opened. Gravity is off, so a
        // projectile that is not thrown does not pick up speed by falling.
        writeContent("templates/shell.json", R"({"name": "Shot", "components": {
            "RigidBody": {"useGravity": false, "mass": 0.05}, "SphereCollider": {"trigger": true, "radius": 0.05},
            "projectileSystem": {}}})");
        openVehicle("", fmt::format(R"({{"name": "Gun", "position": [0, 1.5, 10], "components": {{
                "SoundSource": {{}},
                "vehicleWeaponSystem": {{"vehicle": "/Car", "hudManager": "/Car", "actionManager": "/Car",
                    "vehicleCameraManager": "/Rig", "mainRigidbody": "/Car", "weaponsEffectsSource": ".",
                    "baseX": "Yaw/Pitch", "baseY": "Yaw", "weaponLookDirection": "Look", "weaponsSlotsAmount": 9,
                    "layer": ["Default"], {}
                    "weapons": [
                      {{"Name": "Cannon", "numberKey": 1, "enabled": true, "clipSize": 4, "remainAmmo": 6,
                        "projectilesPerShoot": 1, "reloadTime": 0.5, "projectileToShoot": "@shell",
                        "projectilePosition": ["Yaw/Pitch/Left", "Yaw/Pitch/Right"], "weapon": "Yaw/Pitch"}},
                      {{"Name": "Rocket", "numberKey": 1, "enabled": true, "clipSize": 2, "remainAmmo": 2,
                        "projectilesPerShoot": 1, "projectileToShoot": "@shell",
                        "projectilePosition": ["Yaw/Pitch/Left"], "weapon": "Yaw/Pitch"}},
                      {{"Name": "Beam", "numberKey": 2, "enabled": true, "isLaser": true, "clipSize": 5,
                        "autoReloadWhenClipEmpty": false, "weapon": "Yaw/Pitch/Emitter"}},
                      {{"Name": "Mortar", "numberKey": 3, "enabled": true, "launchProjectile": true, "clipSize": 2,
                        "projectilesPerShoot": 1, "projectileSpeed": 5, "projectileToShoot": "@shell",
                        "parableDirectionTransform": "Yaw/Pitch", "projectilePosition": ["Yaw/Pitch/Left",
                        "Yaw/Pitch/Right"]}},
                      {{"Name": "Spare", "numberKey": 4, "clipSize": 1}}]}}}},
              "children": [{{"name": "Look"}}, {{"name": "Yaw", "children": [{{"name": "Pitch", "children": [
                {{"name": "Left", "position": [-0.5, 0, 1]}}, {{"name": "Right", "position": [0.5, 0, 1]}},
                {{"name": "Emitter", "position": [0, 0, 1], "components": {{"LineRenderer": {{}},
                  "vehicleLaser": {{"vehicle": "/Car", "vehicleCamera": "/Rig", "layer": ["Default"],
                    "hitSparks": "Sparks", "hitParticles": "Glow"}}}},
                  "children": [{{"name": "Sparks"}}, {{"name": "Glow"}}]}}]}}]}}]}}, {})",
                                    weaponFields, more));
        guns = at("Gun")->get<vehicleWeaponSystem>();
        seats = car->get<IKDrivingSystem>();
        camera->weaponManager = guns;
        // The seat is taken before the weapons are switched on, because the system looks up its
        // driver when changeWeaponState(true) runs.
        seatDriver();
        driveWithCamera();
        guns->changeWeaponState(true);
    }

    void seatDriver() {
        const auto seat = Shared<IKDrivingSystem::IKDrivingInformation>::make();
        seat->vehicleSeatInfo.isDriverSeat = true;
        seat->vehicleSeatInfo.seatIsFree = false;
        seat->vehicleSeatInfo.currentPassenger = hero;
        seats->IKVehiclePassengersList.add(seat);
    }

    Shared<vehicleWeaponSystem::vehicleWeapons> weapon(int index) const { return guns->weapons[index]; }
    // Index and pointer have to move together, as the system keeps both. Setting them here skips
    // what the system does when it changes weapons itself, such as switching off a beam.
    void choose(int index) {
        guns->choosedWeapon = index;
        guns->currentWeapon = weapon(index);
    }
    void fire() {
        guns->inputHoldOrReleaseShootWeapon(true);
        guns->inputHoldOrReleaseShootWeapon(false);
    }
    int shots() const { return findAllComponents<projectileSystem>().size(); }

    Ref<vehicleWeaponSystem> guns;
    Ref<IKDrivingSystem> seats;
};

// A clip of 1 less two muzzles stands at -1: the count may fall below zero, and the reload charges
// that debt to the reserve.
TEST_F(VehicleWeapons, EachMuzzleSpendsAUnitAndTheReloadFillsTheClipFromTheReserve) {
    openWeapons();
    weapon(0)->clipSize = 1;
    fire();
    step();
    EXPECT_EQ(shots(), 2) << "both muzzles fire on the last unit";
    EXPECT_EQ(weapon(0)->clipSize, -1);

    // The next press finds the clip empty and reloads: 4 - (-1) units come out of the reserve of 6.
    fire();
    stepSeconds(0.6f);
    EXPECT_EQ(weapon(0)->clipSize, 4);
    EXPECT_EQ(weapon(0)->remainAmmo, 1);
    EXPECT_EQ(weapon(0)->auxRemainAmmo, 1);
}

// The cycle moves by numberKey, not by list index. Two weapons share key 1, and a forward step
// lands on the later of them while a backward step lands on the earlier.
TEST_F(VehicleWeapons, KeysAndTheCycleChooseAmongEnabledWeaponsOfEqualKeys) {
    openWeapons();
    EXPECT_EQ(guns->weaponsSlotsAmount, 10) << "9 reaches the key 9 too";
    choose(2);
    guns->inputNextOrPreviousWeapon(true);
    EXPECT_EQ(guns->choosedWeapon, 3);
    guns->inputNextOrPreviousWeapon(true);
    EXPECT_EQ(guns->choosedWeapon, 1) << "past the disabled key 4, round to key 1: the later of the two";
    choose(2);
    guns->inputNextOrPreviousWeapon(false);
    EXPECT_EQ(guns->choosedWeapon, 0) << "back to key 1: the earlier of the two";
}

TEST_F(VehicleWeapons, ABadStartIndexWarnsAndTakesTheFirstWeapon) {
    openWeapons(R"("weaponIndexToStart": 7,)");
    EXPECT_TRUE(warned("the weapon index configured is higher"));
    EXPECT_EQ(guns->currentWeapon, weapon(0));
}

TEST_F(VehicleWeapons, WithoutWeaponsTheComponentStaysInert) {
    // Opens the bare rig instead of calling openWeapons, so `guns` and `seats` stay unset and the
    // component runs with no weapons, vehicle or driver.
    openVehicle("", R"({"name": "Gun", "components": {"vehicleWeaponSystem": {"weaponIndexToStart": 2}}})");
    const auto empty = at("Gun")->get<vehicleWeaponSystem>();
    step();
    empty->changeWeaponState(true);
    empty->inputHoldOrReleaseShootWeapon(true);
    empty->inputNextOrPreviousWeapon(true);
    step();
    EXPECT_FALSE(empty->weaponsActivate);
}

TEST_F(VehicleWeapons, ABeamGoesOutWhenItEmptiesWithoutReloadOrWhenTheWeaponChanges) {
    openWeapons();
    const auto beam = at("Gun/Yaw/Pitch/Emitter")->get<vehicleLaser>();
    choose(2);
    guns->inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(guns->usingLaser && beam->working);
    // 5 units less one for each of 4 frames leaves 1. The next 3 frames use up that unit and meet
    // the empty clip, and with autoReloadWhenClipEmpty off the beam has to stop.
    step(4);
    EXPECT_EQ(weapon(2)->clipSize, 1) << "a unit a frame";
    step(3);
    EXPECT_FALSE(guns->usingLaser || beam->working) << "empty, and nothing reloads it";

    // The clip is refilled by hand, and the ASSERT makes sure that the beam burns again; otherwise
    // the check after the weapon change would pass on a beam that was already out.
    weapon(2)->clipSize = 5;
    guns->inputHoldOrReleaseShootWeapon(true);
    ASSERT_TRUE(beam->working);
    guns->inputNextOrPreviousWeapon(true);
    EXPECT_EQ(guns->choosedWeapon, 3);
    EXPECT_FALSE(guns->usingLaser || beam->working) << "the old weapon's beam is switched off";
}

TEST_F(VehicleWeapons, TheLobbedProjectileThrownIsTheOneHeldOnTheWeapon) {
    openWeapons();
    choose(3);
    fire();
    // The order of this list matters: the first projectile is taken as the one held on the weapon,
    // the second as the other muzzle's.
    const List<Ref<projectileSystem>> made = findAllComponents<projectileSystem>();
    ASSERT_EQ(made.size(), 2);
    const auto held = made[0]->object->get<RigidBody>();
    const auto other = made[1]->object->get<RigidBody>();
    // A kinematic body is not moved by forces, so the throw has to clear this flag before its
    // impulse can act.
    EXPECT_TRUE(held->isKinematic());
    step(2);
    EXPECT_FALSE(held->isKinematic()) << "thrown in the frame after the shot";
    // The full speed would be 5 / 0.05 = 100 m/s; the check asks for only half of it.
    EXPECT_GT(held->velocity().length(), 50) << "5 N s on 0.05 kg";
    EXPECT_LT(other->velocity().length(), 1) << "the second one of the shot is not thrown";

    // One destroyed before its throw is simply not thrown.
    weapon(3)->clipSize = 2;
    fire();
    const auto reloaded = findAllComponents<projectileSystem>();
    ASSERT_EQ(reloaded.size(), 4);
    // Index 2 is the held projectile of the second shot, as the two from the first shot still fill
    // indices 0 and 1. The system has to leave its launching state without it.
    destroy(reloaded[2]->object);
    step(2);
    EXPECT_FALSE(guns->launchingProjectile);
}

TEST_F(VehicleWeapons, AHomingReleaseSendsOneProjectileAtEachLockAndNoneBeyond) {
    openWeapons();
    weapon(0)->isHommingProjectile = true;
    const auto first = make(R"({"name": "First"})");
    guns->inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(guns->aimingHomingProjectile) << "the press starts the lock";
    guns->locatedEnemies.add(first);
    guns->inputHoldOrReleaseShootWeapon(false);
    step();
    EXPECT_EQ(shots(), 1) << "the second muzzle has no lock, so its projectile goes";
    EXPECT_FALSE(guns->aimingHomingProjectile);
    EXPECT_TRUE(guns->locatedEnemies.empty());

    guns->inputHoldOrReleaseShootWeapon(true);
    guns->inputHoldOrReleaseShootWeapon(false);
    step();
    EXPECT_EQ(shots(), 1) << "a release with nothing locked fires nothing";
    EXPECT_FALSE(guns->aimingHomingProjectile);
}

TEST_F(VehicleWeapons, TheBaseFollowsTheViewOnlyWithinItsPitchLimits) {
    openWeapons();
    const auto view = camera->getCurrentCameraTransform();
    // Positive pitch looks down, so 20 lies within the limit of 25 and is taken over as rotationX.
    view->setLocalRotation(Quat::euler(20, 0, 0));
    step();
    EXPECT_TRUE(guns->aimingCorrectly);
    EXPECT_NEAR(guns->rotationX, 20, 0.1f);
    view->setLocalRotation(Quat::euler(30, 0, 0));
    step();
    EXPECT_FALSE(guns->aimingCorrectly) << "more than 25 degrees down";
    EXPECT_NEAR(guns->rotationX, 20, 0.1f) << "the base stays at the last accepted pitch";
    view->setLocalRotation(Quat::euler(-40, 0, 0));
    // Two seconds let the Pitch object itself turn, where the checks above read only rotationX.
    // The angle -40 is kept as 320, and deltaAngle brings the object's angle back to -40 for the
    // comparison.
    stepSeconds(2);
    EXPECT_NEAR(guns->rotationX, 320, 0.1f) << "40 up lies within 315..360";
    EXPECT_NEAR(deltaAngle(0, at("Gun/Yaw/Pitch")->localEulerAngles().x), -40, 0.5f);
}

TEST_F(VehicleWeapons, AmmunitionForAnEmptyWeaponFillsItsReserveAndReloadsTheCurrentOne) {
    openWeapons();
    // Empties the rocket completely but only the clip of the cannon, which stays current and keeps
    // its reserve of 6. Ammunition for one weapon then sets off the reload of the other.
    weapon(1)->clipSize = weapon(1)->remainAmmo = 0;
    weapon(0)->clipSize = 0;
    guns->getAmmo("Rocket", 5);
    EXPECT_EQ(weapon(1)->remainAmmo, 5);
    EXPECT_EQ(weapon(1)->auxRemainAmmo, 5);
    EXPECT_TRUE(guns->reloading) << "the current weapon's reload";
    stepSeconds(0.6f);
    EXPECT_EQ(weapon(0)->clipSize, 4);
    guns->getAmmo("Nothing", 5);
    EXPECT_FALSE(guns->hasMaximumAmmoAmount("Spare")) << "disabled weapons answer no";
}

TEST_F(VehicleWeapons, TheAimAndTheSeekerUseTheSeatedDriverEvenWhenTheCoreHidesIt) {
    openWeapons();
    guns->changeWeaponState(false);
    seats->hidePlayerFromNPCs = true;
    guns->changeWeaponState(true);
    EXPECT_EQ(guns->currentDriver, hero) << "hidden from the computer's characters, but seated";
    EXPECT_EQ(guns->mainCamera, rig->getMainCamera());

    // With nobody seated there is no camera to aim by: the frame goes on without one.
    guns->changeWeaponState(false);
    seats->IKVehiclePassengersList.clear();
    // The camera references kept from the first activation are cleared too, otherwise the system
    // could go on aiming by them.
    guns->playerCameraManager = {};
    guns->mainCamera = {};
    guns->changeWeaponState(true);
    weapon(0)->isSeeker = true;
    fire();
    step(3);
    EXPECT_FALSE(guns->currentDriver);
    EXPECT_EQ(shots(), 2) << "the seeker's shots fly without a target";
}

TEST_F(VehicleWeapons, TheMuzzleFlashThatPlaysIsTheCopyAtEachMuzzle) {
    writeContent("templates/flash.json",
                 R"({"name": "Flash", "components": {"ParticleEmitter": {"playOnEnable": false, "rate": 10}}})");
    openWeapons();
    // Spawned outside the gun, so that the loop below can tell it from the copies, which it finds
    // by their being inside the gun.
    const auto original = spawn("flash", {0, -50, 0});
    weapon(0)->muzzleParticles = original;
    fire();
    int playing = 0;
    // Adds 1 for each copy that emits. playOnEnable is false in the template, so making a copy
    // does not start it.
    for (const auto& emitter : findAllComponents<ParticleEmitter>())
        if (emitter->object != original && emitter->object->isInside(at("Gun"))) playing += emitter->isEmitting();
    EXPECT_EQ(playing, 2) << "one copy at each muzzle, and each plays";
    EXPECT_FALSE(weapon(0)->muzzleParticles->get<ParticleEmitter>()->isEmitting()) << "not the template";
}

TEST_F(VehicleWeapons, EveryDropSoundOfACasingListMayBeDrawn) {
    const List<Asset<SoundClip>> sounds{Asset<SoundClip>::load("click"), Asset<SoundClip>::load("shell")};
    bool lastDrawn = false;
    // The draw is random, so it is repeated until the last sound comes up. If both sounds are
    // equally likely, 40 draws miss it about once in 10^12 runs.
    for (int draw = 0; draw < 40 && !lastDrawn; ++draw)
        lastDrawn = shot::shellDropSound(sounds, {}, shot::DropSounds::all) == sounds[1];
    EXPECT_TRUE(lastDrawn);
}

} // namespace
} // namespace game
