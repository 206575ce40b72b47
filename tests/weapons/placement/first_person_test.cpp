/*
 * Follows the weapon through its first-person movements: draw, keep, aim and reload, with the
 * shortcuts and interruptions between them. The fixture switches to first person and marks the
 * weapon as owned and current before a movement is asked for. Frames are then stepped until the
 * weapon is still, and its pose is compared with the marker of the target.
 */
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

class FirstPersonMoves : public WeaponOnPlayer {
protected:
    FirstPersonMoves() {
        setFirstPerson(true);
        ik->weaponEnabled = ik->currentWeapon = true;
        ik->firstPersonArms = createObject("Arms");
    }
};

TEST_F(FirstPersonMoves, AFreshDrawStartsInTheHolsterAndShowsTheWeapon) {
    // The weapon is put at the aim pose, away from the holster, so being close to the keep marker
    // one call later shows that the draw moved it there first.
    placeAt(marker("First Person/Aim"));
    ik->drawOrKeepWeaponFirstPerson(true);
    // The first frame already moved it a share of the way from the holster.
    EXPECT_LT(distance(weapon->localPosition(), marker("First Person/Keep")->localPosition()), 0.05f);
    EXPECT_TRUE(mesh->isActiveSelf());
    ASSERT_TRUE(stepUntil([&] { return !ik->isWeaponMoving(); }, 1));
    EXPECT_TRUE(ik->isPlayerCarringWeapon());
    EXPECT_LT(distance(weapon->localPosition(), marker("First Person/Walk")->localPosition()), 0.01f);
}

TEST_F(FirstPersonMoves, AKeepStopsAsSoonAsThePositionArrivesAndHidesTheWeapon) {
    ik->carrying = ik->carryingWeapon = true;
    const Ref<Transform> keep = marker("First Person/Keep");
    // The position already matches the holster but the rotation is 45 degrees off. The keep ends
    // after one frame all the same, because only the distance is waited for.
    weapon->setLocalPose(keep->localPosition(), Quat::euler(0, 45, 0));
    ik->drawOrKeepWeaponFirstPerson(false);
    step();
    EXPECT_FALSE(ik->isWeaponMoving());
    EXPECT_FALSE(mesh->isActiveSelf());
    EXPECT_TRUE(isAt(keep)); // the holster snaps it to the keep pose once the keep has ended
}

TEST_F(FirstPersonMoves, AimingGoesToTheSightOnlyWhenTheWeaponUsesOneAndTheRecordAsksForIt) {
    struct Case {
        bool usingSight, useSightPosition;
        const char* pose;
    };
    // Both flags have to be true for the sight pose; either one alone gives the plain aim pose.
    // The weapon goes back to the walk pose before each row, so every row has a real distance to
    // cover.
    for (const Case& test : {Case{true, true, "First Person/Sight"}, Case{true, false, "First Person/Aim"},
                             Case{false, true, "First Person/Aim"}}) {
        firing->setUsingSightState(test.usingSight);
        ik->firstPersonWeaponInfo->useSightPosition = test.useSightPosition;
        placeAt(marker("First Person/Walk"));
        ik->aimOrDrawWeaponFirstPerson(true);
        stepSeconds(0.22f);
        EXPECT_TRUE(isAt(marker(test.pose))) << test.pose;
        EXPECT_FALSE(ik->isWeaponMoving());
    }
}

TEST_F(FirstPersonMoves, AReloadFromTheCarryPoseGoesStraightToItsCurveAndSettles) {
    carryInFirstPerson();
    ik->reloadWeaponFirstPerson();
    EXPECT_TRUE(ik->isReloadingWeapon());
    // 1 s along the curve by default, then at most 1 s of settling.
    stepSeconds(0.5f);
    // Half of the 1 s curve has passed, so the reload is still running and the weapon is well away
    // from the carry pose. The 2 s limit below covers the remaining 0.5 s and up to 1 s of
    // settling.
    EXPECT_TRUE(ik->isReloadingWeapon());
    EXPECT_GT(distance(weapon->localPosition(), marker("First Person/Walk")->localPosition()), 0.05f);
    ASSERT_TRUE(stepUntil([&] { return !ik->isReloadingWeapon(); }, 2));
    EXPECT_FALSE(ik->isWeaponMoving());
    EXPECT_LT(angleBetween(weapon->localRotation(), marker("First Person/Walk")->localRotation()), 0.2f);
}

TEST_F(FirstPersonMoves, AnotherMovementThatStopsAReloadLetsTheWeaponAimAgain) {
    carryInFirstPerson();
    ik->reloadWeaponFirstPerson();
    stepSeconds(0.2f);
    // Starting the aim has to clear the reload state of the movement it replaces, as that movement
    // no longer gets to its own end.
    ik->aimOrDrawWeaponFirstPerson(true);
    EXPECT_FALSE(ik->isReloadingWeapon());
}

TEST_F(FirstPersonMoves, AQuickKeepDuringAReloadStillEndsTheWeaponsReload) {
    carryInFirstPerson();
    // Two separate flags are involved: the firing system's own, set by hand here, and the one of
    // the placement. A quick keep cuts the movement short and so has to clear both.
    firing->reloading = true;
    ik->reloadWeaponFirstPerson();
    ik->quickKeepWeaponFirstPerson();
    EXPECT_FALSE(firing->reloading);
    EXPECT_FALSE(ik->isReloadingWeapon());
    EXPECT_TRUE(isAt(marker("First Person/Keep")));
}

TEST_F(FirstPersonMoves, AReloadWithoutItsMovementDoesNothing) {
    carryInFirstPerson();
    ik->firstPersonWeaponInfo->useReloadMovement = false;
    ik->reloadWeaponFirstPerson();
    EXPECT_FALSE(ik->isReloadingWeapon());
}

} // namespace
} // namespace game
