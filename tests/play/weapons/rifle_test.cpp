#include "support/range_player_test.h"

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
        press("H");
        ASSERT_TRUE(stepUntil([&] { return rifle->carryingWeapon; }, 3));
    }
    int roundsLeft() const { return record->clipSize + record->remainAmmo; }

    Ref<IKWeaponSystem> rifle;
    const playerWeaponSystem::weaponInfo* record = nullptr;
};

TEST_F(RifleStation, AimedFireEmptiesClipsIntoEachSurfaceThenClicks) {
    const int capacity = record->ammoPerClip;
    const int total = roundsLeft();
    drive("key Mouse1 down");
    ASSERT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson && !rifle->moving; }, 3));
    EXPECT_TRUE(rifle->thirdPersonWeaponInfo->handsInPosition);

    const auto stone = station->find("Stone/Face");
    ASSERT_TRUE(aimAt(stone->position()));
    bool recoiled = false;
    drive("key Mouse0 down");
    EXPECT_TRUE(stepUntil([&] {
        recoiled |= rifle->weaponOnRecoil;
        return record->clipSize < capacity - 5;
    }, 2));
    EXPECT_TRUE(recoiled);
    EXPECT_FALSE(stone->getAllInChildren<Transform>().size() <= 1) << "no decal rides on the board";

    // It goes on, reloading each time the clip runs dry, until every round is spent.
    EXPECT_TRUE(stepUntil([&] { return roundsLeft() == 0; }, total * record->fireRate + 10));
    EXPECT_EQ(record->remainAmmo, 0);
    drive("key Mouse0 up");
    step();
    press("Mouse0");
    EXPECT_EQ(roundsLeft(), 0);
}

TEST_F(RifleStation, FireWithoutAimingRaisesTheRifleAndLowersItAfterAPause) {
    const float pause = arms->timeToStopAimAfterStopFiring;
    press("Mouse0");
    EXPECT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson; }, 1));
    stepSeconds(pause - 0.2f);
    EXPECT_TRUE(arms->aimingInThirdPerson);
    EXPECT_TRUE(stepUntil([&] { return !arms->aimingInThirdPerson; }, 1));
}

TEST_F(RifleStation, AimedIntoTheNearWallTheRiflePullsBackAndHoldsItsFire) {
    drive("key A down");
    EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).x < -6.8f; }, 4));
    drive("key A up");
    drive("key Mouse1 down");
    ASSERT_TRUE(aimAt(station->find("Near Wall/Face")->position()));
    EXPECT_TRUE(stepUntil([&] { return rifle->surfaceDetected; }, 2));
    const int before = roundsLeft();
    hold("Mouse0", 0.5f);
    EXPECT_EQ(roundsLeft(), before);
}

} // namespace
} // namespace game
