/*
 * Drives the firing component of a weapon directly and checks its ammunition, reloads, pickups,
 * modifiers, sounds, casings and arcs, and the trails of missed shots. The fixture hangs one
 * rifle, built from JSON, under the real player's character. A test then writes the rifle's live
 * settings record, calls a method or lets time pass, and reads the same record back. The fixture
 * has already stepped once, so the values of the set-up are in place before a test changes them.
 * The sound chooser needs no rifle, and the trails run on the bare game fixture.
 */
#include "camera/rig/player_camera.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "support/game_test.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/firing/shells_and_trails.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {
namespace {

/// A character holding a rifle, whose firing side is the rifle's child.
class Weapon : public GameTest {
protected:
    Weapon() {
        // Written before the rifle is made, because the rifle's settings name this template as
        // "@test/shell".
        writeContent("templates/test/shell.json", R"({"name": "Shell", "components": {"RigidBody": {},
            "BoxCollider": {"size": [0.01, 0.01, 0.03]}, "SoundSource": {}, "weaponShellSystem": {
                "mainRigidbody": "/", "mainCollider": "/", "mainAudioSource": "/"}}})");
        openObjects(R"([{"template": "managers"}, {"template": "player/player", "name": "Player"}])");
        character = at("Player/Character");
        const auto rifle = make(R"({"name": "Rifle", "components": {"IKWeaponSystem": {"weaponSceneObject": "Firing"}},
            "children": [
            {"name": "Firing", "components": {"SoundSource": {}, "playerWeaponSystem": {
                "weaponSettings": {"Name": "Rifle", "weaponMesh": "Mesh", "clipSize": 30, "remainAmmo": 100,
                    "shell": "@test/shell", "shellPosition": ["Port"]}}},
             "children": [{"name": "Port"}, {"name": "Mesh"}]}]})");
        // The rifle joins the character before the weapon is told whose it is, so the first step
        // already finds it in its place below the player.
        rifle->setParent(character);
        weapon = rifle->getInChildren<playerWeaponSystem>();
        weapon->setCharacter(character, at("Player")->getInChildren<playerCamera>()->object);
        rifle->get<IKWeaponSystem>()->setWeaponSystemManager(); // as the character's authoring does
        // Lets the weapon set itself up. The capacity, the reserved count and the object's name
        // that the first test reads are there only after this.
        step();
    }

    // A reference, so that what a test writes here reaches the weapon itself and not a copy.
    playerWeaponSystem::weaponInfo& ammo() { return weapon->weaponSettings; }

    Ref<SceneObject> character;
    Ref<playerWeaponSystem> weapon;
};

// The JSON gives 30 rounds in the clip and no capacity, and the set-up takes the capacity from
// that count. The reserved count starts level with the reserve of 100. The blank at the end of the
// object's name is part of the comparison.
TEST_F(Weapon, TheSetUpTakesTheClipsCapacityAndNamesTheObject) {
    EXPECT_EQ(ammo().ammoPerClip, 30);
    EXPECT_EQ(ammo().clipSize, 30);
    EXPECT_EQ(ammo().auxRemainAmmo, 100);
    EXPECT_EQ(weapon->object->name(), "Firing (Rifle) ");
    EXPECT_TRUE(weapon->shellCreated) << "no casings before the first shot";
}

// A clip of 12 lacks 18 but the reserve has 10, so it ends at 22 and 0. With the old rounds thrown
// away the same 10 are all that is left in the clip. A clip at -1 lacks 31, which leaves 69 of
// 100. An infinite reserve fills the clip and stays at the 0 it had.
TEST_F(Weapon, ARefillTakesFromTheReserveWhatTheClipLacks) {
    struct Case {
        int clip, reserve;
        bool throwAway, infinite;
        int clipAfter, reserveAfter;
    };
    for (const Case& row : {Case{12, 10, false, false, 22, 0},
                            {12, 10, true, false, 10, 0},
                            {0, 100, false, false, 30, 70},
                            {-1, 100, false, false, 30, 69},
                            {0, 0, false, false, 0, 0},
                            {5, 0, false, true, 30, 0}}) {
        // Each row sets all four inputs again, so no row depends on what the one before it left
        // behind.
        ammo().clipSize = row.clip;
        ammo().remainAmmo = row.reserve;
        ammo().removePreviousAmmoOnClip = row.throwAway;
        ammo().infiniteAmmo = row.infinite;
        weapon->checkRemainAmmo();
        EXPECT_EQ(ammo().clipSize, row.clipAfter) << row.clip << " " << row.reserve;
        EXPECT_EQ(ammo().remainAmmo, row.reserveAfter) << row.clip << " " << row.reserve;
        // No row sets the reserved count, so it matches here because the refill brings it level
        // with the reserve.
        EXPECT_EQ(ammo().auxRemainAmmo, row.reserveAfter);
    }
}

// A clip of 4 lacks 26, and 100 less 26 leaves 74. The checks stand on both sides of the reload
// time, at 0.9 s and 1.1 s, so a change of that time by more than a tenth of a second shows up.
TEST_F(Weapon, AReloadWaitsItsTimeThenRefills) {
    ammo().clipSize = 4;
    weapon->manualReload();
    EXPECT_TRUE(weapon->reloading);
    stepSeconds(0.9f);
    EXPECT_EQ(ammo().clipSize, 4) << "the third-person reload takes 1 s";
    stepSeconds(0.2f);
    EXPECT_FALSE(weapon->reloading);
    EXPECT_EQ(ammo().clipSize, 30);
    EXPECT_EQ(ammo().remainAmmo, 74);
}

// With nothing to load, the reload must not even begin: the flag is checked with no step in
// between, so a reload that started and ended later would fail.
TEST_F(Weapon, AReloadWithoutReserveOnlyClicks) {
    ammo().clipSize = 0;
    ammo().remainAmmo = 0;
    weapon->reloadWeapon();
    EXPECT_FALSE(weapon->reloading);
    EXPECT_EQ(ammo().clipSize, 0);
}

// No time passes between the start of the reload and the checks. The two stops together must both
// end the wait and load the 20 missing rounds, or putting the weapon away would cost the player
// the reload.
TEST_F(Weapon, AQuickPutAwayFinishesTheReloadAtOnce) {
    ammo().clipSize = 10;
    weapon->manualReload();
    weapon->stopReloadRoutine();
    weapon->stopReloadAction();
    EXPECT_FALSE(weapon->reloading);
    EXPECT_EQ(ammo().clipSize, 30);
}

TEST_F(Weapon, AnEmptyClipReloadsByItselfOnlyAtExactlyZero) {
    // Aiming holds for both steps below, so the clip's count is the one thing that differs between
    // them.
    weapon->setWeaponAimState(true, false);
    ammo().clipSize = -1;
    step();
    EXPECT_FALSE(weapon->reloading) << "several muzzles took it below 0: the reload input refills it";
    ammo().clipSize = 0;
    step();
    EXPECT_TRUE(weapon->reloading);
}

// The limit counts the reserved rounds, not the reserve: 60 less 40 leaves room for 20, although
// the reserve itself already holds 100. Reserving and delivering are two calls, and the delivery
// brings the reserve to 120 and the reserved count with it, which is past the limit and so still
// counts as full.
TEST_F(Weapon, PickupsReserveUpToTheLimit) {
    ammo().useAmmoLimit = true;
    ammo().ammoLimit = 60;
    ammo().auxRemainAmmo = 40;
    ASSERT_TRUE(weapon->canIncreaseRemainAmmo());
    // The pickup holds 50, and the smaller of the room and the pickup is taken.
    const int taken = std::min(weapon->ammoAmountToMaximumLimit(), 50);
    weapon->addAuxRemainAmmo(taken);
    EXPECT_EQ(taken, 20);
    EXPECT_FALSE(weapon->canIncreaseRemainAmmo());
    weapon->getAmmo(20);
    EXPECT_EQ(ammo().remainAmmo, 120);
    EXPECT_EQ(ammo().auxRemainAmmo, 120) << "a delivery resets the reserved count";
    EXPECT_TRUE(weapon->hasMaximumAmmoAmount());
}

// The delivery itself starts the reload, with no input and no step. The weapon has to be in hand,
// which is why the aim state is set first.
TEST_F(Weapon, AmmunitionForAnEmptyWeaponInHandReloadsIt) {
    ammo().clipSize = 0;
    ammo().remainAmmo = 0;
    weapon->setWeaponAimState(true, false);
    weapon->getAmmo(12);
    EXPECT_TRUE(weapon->reloading);
}

TEST_F(Weapon, TheAmmunitionTextAndQueries) {
    ammo().clipSize = 12;
    ammo().remainAmmo = 40;
    EXPECT_EQ(weapon->getCurrentAmmoText(), "12/40");
    ammo().infiniteAmmo = true;
    EXPECT_EQ(weapon->getCurrentAmmoText(), "12/Inf");
    // The clip, the reserve and the infinite flag must all be off before the weapon counts as
    // empty. A weapon that uses no ammunition has some even then.
    ammo().clipSize = 0;
    ammo().infiniteAmmo = false;
    ammo().remainAmmo = 0;
    EXPECT_FALSE(weapon->hasAnyAmmo());
    ammo().weaponUsesAmmo = false;
    EXPECT_TRUE(weapon->hasAnyAmmo());
}

// Asks for 50 from a clip of 30. The count stops at 0 and does not go to -20, unlike the clip
// below 0 that several muzzles can leave.
TEST_F(Weapon, SpendingTheClipAsEnergyStopsAtZero) {
    weapon->useAmmo(50);
    EXPECT_EQ(ammo().clipSize, 0);
}

// Going back from 45 to 30 with 40 rounds in the clip leaves 10 too many. They go to the reserve,
// 100 to 110, so that taking a magazine off loses no ammunition.
TEST_F(Weapon, AMagazineGivesBackWhatItHeldBeyondTheOriginalCapacity) {
    weapon->setMagazineSize(45);
    ammo().clipSize = 40;
    weapon->setOriginalMagazineSize();
    EXPECT_EQ(ammo().ammoPerClip, 30);
    EXPECT_EQ(ammo().clipSize, 30);
    EXPECT_EQ(ammo().remainAmmo, 110);
}

TEST_F(Weapon, ModifiersRestoreTheValuesOfTheSetUp) {
    ammo().projectileDamage = 10;
    ammo().isExplosive = true;
    weapon->onStart(); // takes these as the values of the set-up
    // Each multiplier works on the damage of the set-up, 10, and not on the last result: 10 times
    // 3 is 30.
    weapon->setProjectileDamageMultiplier(2);
    weapon->setProjectileDamageMultiplier(3);
    EXPECT_EQ(ammo().projectileDamage, 30) << "three times, not six";
    weapon->setBurstModeState(true);
    EXPECT_TRUE(ammo().automatic);
    weapon->setBurstModeState(false);
    EXPECT_FALSE(ammo().automatic);
    weapon->setSedateAmmoState(true);
    EXPECT_EQ(ammo().projectileDamage, 0);
    EXPECT_FALSE(ammo().isExplosive);
    weapon->setOriginalSedateAmmoState();
    // Back to the 10 of the set-up, not to the 30 that the multiplier had made of it before the
    // sedating rounds went in.
    EXPECT_EQ(ammo().projectileDamage, 10);
    EXPECT_TRUE(ammo().isExplosive);
    EXPECT_FALSE(ammo().sedateCharacters);
}

// The key goes from 3 to 5 to 7. Only the first change may store the original, or the second would
// store 5.
TEST_F(Weapon, TheFirstKeyChangeKeepsTheOriginalKey) {
    ammo().numberKey = 3;
    weapon->setNumberKey(5);
    weapon->setNumberKey(7);
    EXPECT_EQ(weapon->getOriginalWeaponNumberKey(), 3);
    EXPECT_EQ(weapon->getWeaponNumberKey(), 7);
}

TEST_F(Weapon, DrawingAndPuttingAwayPlayTheirSoundsUnlessPaused) {
    ammo().useSoundOnDrawKeepWeapon = true;
    ammo().drawWeaponSound = Asset<SoundClip>::load("switch_on");
    ammo().keepWeaponSound = Asset<SoundClip>::load("switch_off");
    const auto source = weapon->object->get<SoundSource>();
    struct Case {
        bool pause, carry;
        bool sound;
    };
    // Off while not carried: nothing; drawn: a sound; paused, put away: nothing; put away while not carried: nothing.
    for (const Case row :
         {Case{false, false, false}, {false, true, true}, {true, false, false}, {false, false, false}}) {
        // Silences what the last row started, so that the check speaks of this row alone.
        source->stop();
        if (row.pause) weapon->setPauseDrawKeepWeaponSound();
        weapon->setWeaponCarryState(row.carry, false);
        EXPECT_EQ(source->isPlaying(), row.sound) << row.pause << row.carry;
    }
    // Draws and puts away once more without a pause. The sound at the end also shows that the
    // pause of the third row did not outlast it.
    weapon->setWeaponCarryState(true, false);
    source->stop();
    weapon->setWeaponCarryState(false, false);
    EXPECT_TRUE(source->isPlaying()) << "the put-away sound";
}

TEST_F(Weapon, CasingsAreKeptFifteenAtMostAndGoThreeSecondsAfterTheLastShot) {
    for (int shot = 0; shot < 20; shot++) {
        weapon->createShellsAtOnce();
        // The casings are made here without a shot, so the test itself sets the time since the
        // last shot back to 0.
        weapon->destroyShellsTimer = 0;
        step();
    }
    EXPECT_EQ(weapon->shells.size(), 15);
    // The wait ends between 2.9 s and 3.1 s, and all fifteen casings go together, not one by one.
    stepSeconds(2.9f);
    EXPECT_EQ(weapon->shells.size(), 15);
    stepSeconds(0.2f);
    EXPECT_EQ(weapon->shells.size(), 0);
}

TEST(ShellSound, TheLastOfSeveralIsNeverChosen) {
    const Asset<SoundClip> a = std::make_shared<SoundClip>(), b = std::make_shared<SoundClip>(),
                           c = std::make_shared<SoundClip>();
    // One draw could miss the last sound by luck. Were the three equally likely, fifty draws would
    // all miss it with a chance of (2/3)^50, about 2 in a billion.
    for (int draw = 0; draw < 50; draw++)
        EXPECT_NE(shot::shellDropSound({a, b, c}, nullptr), c);
    // With a single sound there is nothing else to choose, so here the last one is allowed.
    EXPECT_EQ(shot::shellDropSound({a}, nullptr), a);
    EXPECT_EQ(shot::shellDropSound({}, b), b) << "an empty list hands the last one on";
}

TEST_F(Weapon, AnArcReachesItsAimPointAndAnAimPointOnTheMuzzleIsNone) {
    // The mend: a target on the origin gave a flight time of 0, and a velocity of NaN.
    const Vec3 origin{0, 1, 0}, target{12, 1, 16};
    // A velocity of -1 on each axis is the mark for no arc. It comes back for an aim point on the
    // muzzle and also when the last argument is false, so a caller has to compare with it before
    // firing.
    EXPECT_EQ(shot::parableSpeed(weapon->object, origin, origin, true), Vec3(-1, -1, -1));
    EXPECT_EQ(shot::parableSpeed(weapon->object, origin, target, false), Vec3(-1, -1, -1));
    // The target is 12 m across and 16 m ahead at the same height, which is 20 m and so one second
    // of flight.
    const Vec3 velocity = shot::parableSpeed(weapon->object, origin, target, true);
    const float flight = distance(origin, target) / 20; // one second for each 20 m
    const Vec3 landing = origin + velocity * flight + Physics::gravity() * (flight * flight / 2);
    EXPECT_TRUE(isNear(landing, target, 0.05f));
}

using Tracer = GameTest;

// The multiplier acts as the travel time in seconds: 0.15 s of 0.3 s is half the way, 25 m of 50.
// The waits add up to 4.95 s while the trail still exists and to 5.05 s when it is gone.
TEST_F(Tracer, AMissedShotsTrailCoversFiftyMetresInItsTimeAndGoesAfterFive) {
    const auto trail = make(R"({"components": {"TrailRenderer": {}, "fakeProjectileTrailSystem": {
        "mainTrail": "/", "speedMultiplier": 0.3, "destroyTrailAfterTime": true}}})")
                           ->get<fakeProjectileTrailSystem>();
    trail->instantiateFakeProjectileTrail({0, 0, 50});
    stepSeconds(0.15f);
    EXPECT_NEAR(trail->object->position().z, 25, 1);
    stepSeconds(0.2f);
    EXPECT_TRUE(isNear(trail->object->position(), {0, 0, 50}));
    stepSeconds(4.6f);
    EXPECT_TRUE(trail);
    stepSeconds(0.1f);
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(trail);
}

TEST_F(Tracer, ATrailWithNoTravelTimeArrivesAtOnceAndShrinksOnceStopped) {
    // The mend: the template's default travel time of 0 divided the progress by 0.
    const auto trail = make(R"({"components": {"TrailRenderer": {"time": 1}, "fakeProjectileTrailSystem": {
        "mainTrail": "/"}}})")
                           ->get<fakeProjectileTrailSystem>();
    trail->instantiateFakeProjectileTrail({0, 0, 10});
    step();
    EXPECT_TRUE(isNear(trail->object->position(), {0, 0, 10}));
    // The trail starts with a time of 1 and loses 4 a second: 0.2 s leaves 0.2, and after 0.3 s
    // nothing is left and the object goes.
    trail->stopTrailMovement();
    stepSeconds(0.2f);
    EXPECT_NEAR(trail->mainTrail->time, 0.2f, 0.05f) << "4 trail seconds a second";
    stepSeconds(0.1f);
    EXPECT_FALSE(trail);
}

} // namespace
} // namespace game
