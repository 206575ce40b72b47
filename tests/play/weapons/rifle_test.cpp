#include "damage/combat/close_combat_system.h"
#include "support/range_player_test.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shells_and_trails.h"

namespace game {
namespace {

/// At the rifle's station, in front of its stand, with the rifle taken and drawn.
class RifleStation : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("Rifle", {0, 0, -8.4f});
        take("Rifle");
        rifle = weapon("Rifle");
        record = &firing("Rifle")->weaponSettings;
        draw("Rifle");
    }
    int roundsLeft() const { return record->clipSize + record->remainAmmo; }
    /// Aims, with both hands on the rifle, at the middle of the stone board.
    void aimAtTheBoard() {
        aim("Rifle");
        EXPECT_TRUE(rifle->thirdPersonWeaponInfo->handsInPosition);
        ASSERT_TRUE(aimAt(station->find("Stone/Face")->position()));
    }

    Ref<IKWeaponSystem> rifle;
    const playerWeaponSystem::weaponInfo* record = nullptr;
};

TEST_F(RifleStation, AimedFireRecoilsThrowsShellsAndTracersAndEmptiesEveryClipThenClicks) {
    const int capacity = record->ammoPerClip;
    const int total = roundsLeft();
    aimAtTheBoard();
    bool recoiled = false, traced = false;
    drive("key Mouse0 down");
    EXPECT_TRUE(stepUntil([&] {
        recoiled |= rifle->weaponOnRecoil;
        traced |= findAllComponents<fakeProjectileTrailSystem>().any([](auto tracer) { return tracer->trailActive; });
        return record->clipSize < capacity - 5;
    }, 2));
    EXPECT_TRUE(recoiled);
    EXPECT_TRUE(traced);
    EXPECT_FALSE(firing("Rifle")->shells.empty());

    // It goes on, reloading each time the clip runs dry, until every round is spent; then a press fires nothing.
    EXPECT_TRUE(stepUntil([&] { return roundsLeft() == 0; }, total * record->fireRate + 10));
    drive("key Mouse0 up");
    step();
    const int flying = findAllComponents<projectileSystem>().size();
    press("Mouse0");
    EXPECT_LE(findAllComponents<projectileSystem>().size(), flying);
}

TEST_F(RifleStation, APadsTriggersAimAndFire) {
    const int before = roundsLeft();
    drive("pad axis 4 1"); // The left trigger.
    ASSERT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson && !rifle->moving; }, 3));
    drive("pad axis 5 1");
    stepSeconds(0.5f);
    drive("pad axis 5 0");
    step();
    EXPECT_LT(roundsLeft(), before);
}

TEST_F(RifleStation, FireWithoutAimingRaisesTheRifleAndLowersItAfterAPause) {
    const float pause = arms->timeToStopAimAfterStopFiring;
    press("Mouse0");
    EXPECT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson; }, 1));
    stepSeconds(pause - 0.2f);
    EXPECT_TRUE(arms->aimingInThirdPerson);
    EXPECT_TRUE(stepUntil([&] { return !arms->aimingInThirdPerson; }, 1));
}

// Fire and punch share the left button; a one-frame tap, over before the rifle is up, still fires once it is.
TEST_F(RifleStation, ATapOfFireWithoutAimingRaisesTheRifleFiresOnceAndThrowsNoPunch) {
    const Ref<closeCombatSystem> fists = hero->get<closeCombatSystem>();
    const int before = roundsLeft();
    press("Mouse0");
    EXPECT_EQ(fists->npunch, 0);
    EXPECT_FALSE(fists->fighting);
    EXPECT_EQ(roundsLeft(), before); // Still on its way up.
    EXPECT_TRUE(stepUntil([&] { return roundsLeft() < before; }, 1));
    EXPECT_EQ(roundsLeft(), before - 1);
    EXPECT_TRUE(arms->aimingInThirdPerson);
    EXPECT_TRUE(stepUntil([&] { return !arms->aimingInThirdPerson; }, arms->timeToStopAimAfterStopFiring + 0.5f));
    EXPECT_EQ(roundsLeft(), before - 1);
}

TEST_F(RifleStation, AimedIntoTheNearWallTheRiflePullsBackAndHoldsItsFire) {
    runTo({-7.1f, 0, -3}); // Half a metre from the wall, nearer than the rifle is long.
    drive("key Mouse1 down");
    ASSERT_TRUE(aimAt(station->find("Near Wall/Face")->position()));
    EXPECT_TRUE(stepUntil([&] { return rifle->surfaceDetected; }, 2));
    const int before = roundsLeft();
    hold("Mouse0", 0.5f);
    EXPECT_EQ(roundsLeft(), before);
}

TEST_F(RifleStation, EachSurfaceKeepsTheMarksOfTheRoundsFiredAtIt) {
    aim("Rifle");
    for (const std::string target : {"Stone/Face", "Metal/Face", "Wood/Face", "Flesh"}) {
        const auto surface = station->find(target);
        const Vec3 point = target == "Flesh" ? chestOf(target) : surface->position();
        ASSERT_TRUE(aimAt(point)) << target;
        const int before = roundsLeft();
        hold("Mouse0", 3 * record->fireRate);
        const int fired = before - roundsLeft();
        stepSeconds(0.1f);
        // Every round leaves a mark that rides on what it struck, the body as much as a board.
        int marks = 0;
        for (const auto& placed : surface->subtree(Search::includeHidden))
            marks += placed->name().starts_with("Scorch");
        EXPECT_GT(fired, 0) << target;
        EXPECT_EQ(marks, fired) << target;
    }
}

} // namespace
} // namespace game
