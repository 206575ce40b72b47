/*
 * Fires the range's special weapons at their stations through simulated keys and mouse, and checks
 * what the projectiles do to dummies, a door, a crate and a wall. A test first goes to its
 * station, since the targets are looked up by path below `station`, and most then take a weapon,
 * aim at a target and press or hold Mouse0. From there stepUntil runs the game until the effect
 * shows or its seconds run out, so nothing depends on an exact frame. Expected times and amounts
 * come mostly from the weapon's own settings, so that tuning a weapon does not break its test.
 */
#include "damage/health/health.h"
#include "platform/ui/text.h"
#include "support/bound_keys.h"
#include "support/range_player_test.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/projectiles/spear_projectile.h"

namespace game {
namespace {

/// A station's weapon taken from its stand, drawn and aimed.
class ProjectileStation : public RangePlayerTest {
protected:
    // Needs `station` to be set, and the health to sit on the object at the path itself.
    Ref<health> lifeOf(const std::string& path) const { return station->find(path)->get<health>(); }
};

TEST_F(ProjectileStation, TheSnipersRoundGoesThroughBothDummies) {
    armWith("Pierce and Pin", {-3, 0, -8.4f}, "Sniper");
    runTo({-6, 0, -1}, 0.3f);
    const auto front = lifeOf("Front Dummy"), back = lifeOf("Back Dummy");
    ASSERT_TRUE(aimAt(chestOf("Front Dummy")));
    press("Mouse0");
    // The wait is on the back dummy alone: once it is hurt, the round has been through the front
    // one, whose loss can be read without a wait of its own.
    EXPECT_TRUE(stepUntil([&] { return back->healthAmount < back->maxhealthAmount; }, 2));
    EXPECT_LT(front->healthAmount, front->maxhealthAmount);
}

TEST_F(ProjectileStation, AnArrowStaysInTheDoorAndSwingsOpenWithIt) {
    armWith("Pierce and Pin", {0, 0, -8.4f}, "Bow");
    const auto leaf = station->find("Door/Hinge/Leaf/Panel");
    ASSERT_TRUE(aimAt(leaf->position() + Vec3{0, 0.3f, 0}));
    press("Mouse0");
    Ref<SceneObject> arrow;
    // The arrow is looked up again at each step, because it exists only after the shot, and is
    // tested before its component is read.
    ASSERT_TRUE(stepUntil([&] {
        arrow = findObject("Arrow(Clone)");
        return arrow && arrow->get<projectileSystem>()->projectileAttachedToSurface;
    }, 3));
    // Both places are taken while the door is still shut. Once it opens, the arrow must have moved
    // by more than 0.3 m in the world yet by less than 1 cm in the leaf's own space, which holds
    // only if it turns with the leaf.
    const Vec3 onLeaf = leaf->pointToLocal(arrow->position());
    const Vec3 closed = arrow->position();
    drive("key Mouse1 up");
    runTo({1.5f, 0, -8.4f}); // Round the stand.
    runTo({0, 0, 4.2f});
    press("E");
    stepSeconds(1);
    EXPECT_GT(distance(arrow->position(), closed), 0.3f) << "the arrow did not go with the leaf";
    EXPECT_TRUE(isNear(leaf->pointToLocal(arrow->position()), onLeaf, 0.01f));
}

TEST_F(ProjectileStation, ADartPutsTheDummyToSleepUntilItWakes) {
    armWith("Darts and Shield", {-2, 0, -8.4f}, "Dart Gun");
    const auto sleeper = lifeOf("Sleeper");
    const float asleep = firing("Dart Gun")->weaponSettings.sedateDuration;
    // chestOf gives the present height at each call, so the standing height has to be kept before
    // the shot to measure the slump against.
    const float standing = chestOf("Sleeper").y;
    ASSERT_TRUE(aimAt(chestOf("Sleeper")));
    press("Mouse0");
    ASSERT_TRUE(stepUntil([&] { return sleeper->sedateActive; }, 2));
    EXPECT_TRUE(stepUntil([&] { return chestOf("Sleeper").y < standing - 0.2f; }, 2)) << "it did not slump";
    // The sleep has been running since before the slump was seen. If the slump took 0.4 s, this
    // wait ends 0.6 s before the waking, so the dummy must still be asleep here and the 3 s below
    // are ample for the rest.
    stepSeconds(asleep - 1);
    EXPECT_TRUE(sleeper->sedateActive);
    EXPECT_TRUE(stepUntil([&] { return !sleeper->sedateActive; }, 3));
    EXPECT_FALSE(sleeper->dead);
}

TEST_F(ProjectileStation, AFireRoundHurtsAtOnceAndThenInTicks) {
    armWith("Darts and Shield", {2, 0, -8.4f}, "Revolver");
    const auto burner = lifeOf("Burner");
    const auto& round = firing("Revolver")->weaponSettings;
    ASSERT_TRUE(aimAt(chestOf("Burner")));
    press("Mouse0");
    ASSERT_TRUE(stepUntil([&] { return burner->healthAmount < burner->maxhealthAmount; }, 1));
    // Read after the first loss, so that the hit's own damage stays out of the sum for the ticks.
    const float afterHit = burner->healthAmount;
    stepSeconds(round.damageOverTimeDelay + round.damageOverTimeDuration + 0.5f);
    // The rate is the time between ticks: a duration of 3 s at a rate of 0.5 s makes 6. Rounding
    // keeps a quotient such as 5.9999 from counting as 5, and the check below allows one tick
    // either way for those at the ends.
    const int ticks = roundToInt(round.damageOverTimeDuration / round.damageOverTimeRate);
    EXPECT_NEAR(afterHit - burner->healthAmount, ticks * round.damageOverTimeAmount, round.damageOverTimeAmount);
}

TEST_F(ProjectileStation, AGrenadeFollowsItsShownArcAndBlowsUpAMomentAfterItLands) {
    armWith("Launchers", {-2, 0, -8.4f}, "Grenade");
    const auto arc = weapon("Grenade")->object->getInChildren<launchTrayectory>();
    const auto crate = station->find("Crate");
    // A metre short of the crate's middle, so that the grenade lands beside it and the blast, not
    // a direct hit, is what harms it.
    const Vec3 target = crate->position() + Vec3{0, 0, -1};
    ASSERT_TRUE(aimAt(target));
    EXPECT_TRUE(stepUntil([&] { return arc->parableEnabled && arc->rayColliding; }, 1));
    press("Mouse0");
    Ref<projectileSystem> grenade;
    // The lambda assigns and tests in one go; bool() turns the found reference into the answer
    // that stepUntil needs.
    ASSERT_TRUE(stepUntil([&] { return bool(grenade = findComponent<projectileSystem>()); }, 1));
    EXPECT_TRUE(stepUntil([&] { return grenade->projectileUsed; }, 3)) << "it did not land";
    const float landedAt = Clock::now();
    // The blast may destroy the crate outright. The reference then tests false, and asking that
    // first keeps its health from being read on a gone object.
    ASSERT_TRUE(stepUntil([&] { return !crate || crate->get<health>()->healthAmount < 50; }, 4));
    // The landing is noticed only at the end of a step, a little after it happened, hence the
    // tenth of a second of slack.
    EXPECT_GE(Clock::now() - landedAt, firing("Grenade")->weaponSettings.explosionDelay - 0.1f);
}

TEST_F(ProjectileStation, HeldFireMarksTheDummiesAndTheMissilesChaseEach) {
    armWith("Launchers", {2, 0, -8.4f}, "Homing Launcher");
    const List<std::string> marks{"Left Mark", "Middle Mark", "Right Mark"};
    // Fire stays down across all three marks, because the release is what launches the missiles.
    drive("key Mouse0 down");
    for (const auto& mark : marks) {
        ASSERT_TRUE(aimAt(chestOf(mark)));
        stepSeconds(0.3f);
    }
    EXPECT_EQ(firing("Homing Launcher")->locatedEnemies.size(), marks.size());
    drive("key Mouse0 up");
    // The waits run one after another, but a mark already hit passes at once, so the missiles may
    // land in any order.
    for (const auto& mark : marks)
        EXPECT_TRUE(stepUntil([&] { return lifeOf(mark)->healthAmount < lifeOf(mark)->maxhealthAmount; }, 4)) << mark;
}

// The launcher locks on while fire is held and fires at the release. A tap from the hip is over before the weapon is
// up and has locked nothing: it fires nothing, and the launcher does not stay locking on.
TEST_F(ProjectileStation, ATapOfTheHomingLauncherFromTheHipLocksNothingAndFiresNothing) {
    // Taken and drawn step by step, without the aim that armWith would add, since the tap has to
    // come from the hip.
    enter("Launchers", {2, 0, -8.4f});
    take("Homing Launcher");
    draw("Homing Launcher");
    const Ref<playerWeaponSystem> launcher = firing("Homing Launcher");
    ASSERT_TRUE(aimAt(chestOf("Middle Mark")));
    const int rounds = launcher->weaponSettings.clipSize;
    press("Mouse0");
    // The tap alone brings the launcher up. Only when it is raised and still could a late lock or
    // shot happen, and the half second after gives it the time to show.
    ASSERT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson && !weapon("Homing Launcher")->moving; }, 2));
    stepSeconds(0.5f);
    EXPECT_FALSE(launcher->aimingHommingProjectile) << "still locking on after the release";
    EXPECT_TRUE(launcher->locatedEnemies.empty());
    EXPECT_EQ(launcher->weaponSettings.clipSize, rounds);

    // Held and let go, the same launcher locks on and fires as ever.
    const Ref<health> mark = lifeOf("Middle Mark");
    drive("key Mouse0 down");
    stepSeconds(0.5f);
    EXPECT_EQ(launcher->locatedEnemies.size(), 1);
    drive("key Mouse0 up");
    EXPECT_TRUE(stepUntil([&] { return mark->healthAmount < mark->maxhealthAmount; }, 4));
}

TEST_F(ProjectileStation, ASpearCarriesTheDummyItKillsAndPinsItToTheWall) {
    armWith("Pierce and Pin", {3, 0, -8.4f}, "Spear Gun");
    const auto face = station->find("Pin Wall/Face");
    // The side of the wall that faces the player, who shoots towards +z: its middle less half its
    // depth. A middle at z 10 and a depth of 0.4 put it at 9.8.
    const float wall = face->position().z - face->worldScale().z / 2;
    ASSERT_TRUE(aimAt(chestOf("Pinned Dummy")));
    press("Mouse0");
    ASSERT_TRUE(stepUntil([&] { return lifeOf("Pinned Dummy")->dead; }, 2)) << "the spear did not kill";
    Ref<spearProjectile> spear;
    ASSERT_TRUE(stepUntil([&] {
        spear = findComponent<spearProjectile>();
        return spear && spear->carryingRagdoll;
    }, 1)) << "it did not take the body";
    EXPECT_TRUE(stepUntil([&] { return spear->surfaceFound; }, 3)) << "it did not reach the wall";
    // Time for the carried body to stop swinging before its hips are measured.
    stepSeconds(1);
    // The hips hang where the carry stopped: short of the stone, within the reach at which it counts as met.
    const Vec3 hips = station->find("Pinned Dummy")->get<Animator>()->bone(HumanBone::Hips)->position();
    EXPECT_LT(hips.z, wall);
    EXPECT_GT(hips.z, wall - spear->rayDistance - 0.1f);
}

// The station's sign names the keys of the shield that the catalogue binds: the mode's key for the powers, and the
// shield's own. It once said only "Raise the shield".
TEST_F(ProjectileStation, TheShieldsSignNamesTheKeysThatRaiseIt) {
    enter("Darts and Shield", {0, 0, 2});
    const std::string hint = station->find("Sign/Front/Hint")->get<WorldText>()->text;
    // Put together from the bindings, so the sign has to follow when a key is changed. With M for
    // the mode and F for the shield it reads "(M) F raises the shield".
    const std::string named = "(" + boundKey("Change Mode") + ") " + boundKey("Shield") + " raises the shield";
    EXPECT_THAT(hint, testing::HasSubstr(named));
}

TEST_F(ProjectileStation, TheRaisedShieldHoldsTheRoundsFiredAtThePlayerAndThrowsThemBack) {
    enter("Darts and Shield", {0, 0, 2});
    const auto shooter = station->find("Burner");
    const auto life = lifeOf("Burner");
    press("M"); // the powers' mode, which has the shield
    press("F");
    drive("key Mouse1 down"); // The powers' aim, which the throw needs.
    ASSERT_TRUE(aimAt(chestOf("Burner")));
    stepSeconds(0.3f);
    // Under fire from the dummy, as a turret fires: the round's own record, then its owner and what it may hit.
    List<Ref<projectileSystem>> rounds;
    // Two rounds, 10 cm below and above the chest's height, start 0.6 m in front of the dummy,
    // clear of its body, and head for a point 1.3 m above the player's feet.
    for (const float rise : {-0.1f, 0.1f}) {
        const Vec3 from = chestOf("Burner") + Vec3{0, rise, -0.6f};
        const Vec3 way = (hero->position() + Vec3{0, 1.3f, 0} - from).normalized();
        const auto round =
            clone(loadTemplate("weapons/projectiles/round"), from, Quat::look(way))->get<projectileSystem>();
        projectileInfo shot;
        shot.projectileSpeed = 20;
        shot.projectileDamage = 10;
        shot.useRaycastCheckingOnRigidbody = true;
        round->setProjectileInfo(shot);
        round->setProjectileOnwer(shooter);
        // The player's own mask is widened by the armour and player layers, so that these rounds
        // can meet the shield and would hurt the player if it failed.
        round->setTargetToDamageLayer(arms->targetToDamageLayer | LayerMask::named({"Armor Surface", "Player"}));
        rounds.add(round);
    }
    // True when no round is left uncaught; both are in the list by now, so it cannot pass for want
    // of rounds.
    ASSERT_TRUE(stepUntil([&] { return !rounds.any([](auto round) { return !round->projectileCaptured; }); }, 2))
        << "the shield caught nothing";
    const float before = hero->get<health>()->healthAmount;
    stepSeconds(0.5f);
    EXPECT_TRUE(!rounds.any([](auto round) { return !round->projectilePaused; })) << "they did not hang on it";
    EXPECT_EQ(hero->get<health>()->healthAmount, before);

    press("Mouse2");
    EXPECT_TRUE(stepUntil([&] { return life->healthAmount < life->maxhealthAmount; }, 2)) << "none came back";
}

} // namespace
} // namespace game
