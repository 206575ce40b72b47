/*
 * Fires the casters of the special rounds' station and checks the lasting effect of each kind:
 * fading, sticking, slowing, or pulling in and bursting out. The tests arm through the fixture,
 * aim at something in the station and press Mouse0, then search the scene for the projectile's
 * component or the mark it leaves on the dummy. Objects that should vanish are held by references,
 * which test false once they are gone.
 */
#include "damage/health/health.h"
#include "support/range_player_test.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/projectiles/black_hole_projectile.h"
#include "weapons/projectiles/dissolve_projectile.h"
#include "weapons/projectiles/laser_mine.h"
#include "weapons/projectiles/nano_blade.h"
#include "weapons/projectiles/slow_down_target.h"

namespace game {
namespace {

/// At the special rounds' station, with one caster taken from its stand, drawn and aimed.
class SpecialRounds : public RangePlayerTest {
protected:
    // Hides the base's armWith to fix the station and the row of the stands; only the place along
    // the row differs.
    void armWith(float x, const std::string& name) { RangePlayerTest::armWith("Special Rounds", {x, 0, -8.4f}, name); }
    Vec3 at(const std::string& path) const { return station->find(path)->position(); }
    /// The projectile of that kind once it has stuck where it landed.
    template <class Kind>
    Ref<Kind> stuck() {
        // Empty if no such projectile was ever found. One that was found but never stuck is still
        // returned, and the failed wait is what reports it.
        Ref<Kind> round;
        EXPECT_TRUE(stepUntil([&] {
            round = findComponent<Kind>();
            return round && round->projectileAttachedToSurface;
        }, 3));
        return round;
    }
};

TEST_F(SpecialRounds, TheDissolveRoundFadesTheDummyAway) {
    armWith(-3, "Dissolver");
    const auto dummy = station->find("Faded Dummy");
    ASSERT_TRUE(aimAt(dummy->position() + Vec3{0, 1.2f, 0}));
    press("Mouse0");
    Ref<dissolveProjectile> round;
    ASSERT_TRUE(stepUntil([&] {
        round = findComponent<dissolveProjectile>();
        return round && round->objectToDissolveFound;
    }, 2));
    EXPECT_TRUE(stepUntil([&] { return !dummy; }, 10)) << "it did not fade away";
}

TEST_F(SpecialRounds, TheMineSticksWhereItLands) {
    armWith(3, "Mine Layer");
    ASSERT_TRUE(aimAt(at("Mine Plate")));
    press("Mouse0");
    EXPECT_TRUE(stuck<laserMine>());
}

TEST_F(SpecialRounds, TheBladeSticksInTheDummy) {
    armWith(6, "Blade Thrower");
    ASSERT_TRUE(aimAt(at("Slowed Dummy") + Vec3{0, 1.2f, 0}));
    press("Mouse0");
    EXPECT_TRUE(stuck<nanoBlade>());
}

TEST_F(SpecialRounds, TheSlowRoundSlowsTheDummyAndTintsIt) {
    armWith(0, "Slower");
    const auto dummy = station->find("Slowed Dummy");
    ASSERT_TRUE(aimAt(dummy->position() + Vec3{0, 1.2f, 0}));
    press("Mouse0");
    Ref<slowObjectsColor> tint;
    EXPECT_TRUE(stepUntil([&] {
        // Sought afresh at each step below the dummy, as it may not be there until the round has
        // struck.
        tint = dummy->getInChildren<slowObjectsColor>();
        return tint && tint->changeToSlow;
    }, 2));
}

TEST_F(SpecialRounds, TheBlackHoleStopsInTheAirPullsTheDummyInAndBurstsItOut) {
    armWith(-6, "Black Hole");
    const auto dummy = station->find("Pulled Dummy");
    const auto life = dummy->get<health>();
    ASSERT_TRUE(aimAt(dummy->position() + Vec3{0, 1.5f, -4}));
    // Kept before the shot, as the start from which the flight is measured.
    const Vec3 muzzle = firing("Black Hole")->weaponSettings.projectilePosition[0]->position();
    press("Mouse0");
    Ref<blackHoleProjectile> hole;
    ASSERT_TRUE(stepUntil([&] { return bool(hole = findComponent<blackHoleProjectile>()); }, 1));
    // It flies for its stop time at the shot's speed before it halts, clear of the stand in front of the player.
    const float flight = firing("Black Hole")->weaponSettings.projectileSpeed * hole->stopBulletTimer;
    // The flag is down once the round has halted, whatever its name suggests.
    ASSERT_TRUE(stepUntil([&] { return !hole->stopBullet; }, 2));
    EXPECT_GT(distance(hole->object->position(), muzzle), flight / 2) << "it stopped short";
    // Taken after the halt and before the pull, so that the distance below is the work of the
    // hole.
    const Vec3 before = dummy->position();
    EXPECT_TRUE(stepUntil([&] { return hole->elementsToAbsorve.contains(dummy); }, 1)) << "it pulled nothing";
    EXPECT_TRUE(stepUntil([&] { return !hole; }, 11)) << "it did not close";
    EXPECT_GT(distance(dummy->position(), before), 1) << "the dummy was not moved";
    EXPECT_LT(life->healthAmount, life->maxhealthAmount);
}

} // namespace
} // namespace game
