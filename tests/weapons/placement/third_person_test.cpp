/*
 * Follows the weapon in third person through drawing, keeping and aiming, together with the hands
 * that hold it. The tests start from a holstered weapon; several use the quick draw to get it in
 * hand and then try the slower movement from there. What they compare is the weapon's parent and
 * local pose, and for the hands their IK goals, weights and the transform they follow. The parent
 * matters because the weapon can hang from the pistol object or straight from a hand.
 */
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

class ThirdPersonMoves : public WeaponOnPlayer {
protected:
    // The weapon is owned and current but not yet carried, and it lies in its keep pose. A draw
    // therefore starts from the holster.
    ThirdPersonMoves() {
        ik->weaponEnabled = ik->currentWeapon = true;
        placeAt(marker("Third Person/Keep"));
    }

    IKWeaponsPosition& rightHand() { return *ik->thirdPersonWeaponInfo->handsInfo[0]; }
    IKWeaponsPosition& leftHand() { return *ik->thirdPersonWeaponInfo->handsInfo[1]; }
};

TEST_F(ThirdPersonMoves, ADrawFollowsTheKeepPathAndCallsTheOtherHand) {
    // From the keep pose to the first point is about 0.25 m, or 0.13 s, and on to the second about
    // 0.18 m, or 0.09 s.
    ik->drawOrKeepWeaponThirdPerson(true);
    EXPECT_TRUE(ik->isWeaponMoving());
    // About 0.2 m between points at 2 m/s.
    ASSERT_TRUE(stepUntil([&] { return isAt(marker("Third Person/Path 1"), 0.01f); }, 0.5f));
    ASSERT_TRUE(stepUntil([&] { return !ik->isWeaponMoving(); }, 1));
    // The draw ends on the last point of the path, not on the walk pose.
    EXPECT_TRUE(isAt(marker("Third Person/Path 2"), 0.01f));
    EXPECT_TRUE(ik->isPlayerCarringWeapon());
    EXPECT_EQ(rightHand().elbowInfo.targetValue, 1);
}

TEST_F(ThirdPersonMoves, AKeepEndsInTheHolsterWithTheDrawingHandParkedOnTheGrip) {
    // The quick draw needs no frames, so the keep below starts at once from a weapon in hand.
    ik->quickDrawWeaponThirdPerson();
    ik->drawOrKeepWeaponThirdPerson(false);
    ASSERT_TRUE(stepUntil([&] { return !ik->isWeaponMoving(); }, 3));
    EXPECT_EQ(weapon->parent(), pistol);
    EXPECT_TRUE(isAt(marker("Third Person/Keep"), 0.01f));
    EXPECT_FALSE(ik->isPlayerCarringWeapon());
    EXPECT_EQ(rightHand().targetValue, 0);
    EXPECT_EQ(leftHand().elbowInfo.targetValue, 0);
    // The hand now follows its own waypoint follower, which must rest on the grip so that the next
    // draw finds it there.
    EXPECT_EQ(rightHand().transformFollowByHand, rightHand().waypointFollower);
    EXPECT_TRUE(isNear(rightHand().waypointFollower->position(), rightHand().position->position()));
}

TEST_F(ThirdPersonMoves, AWaypointWhereTheWeaponAlreadyIsCountsAsReachedEvenWhilePaused) {
    ik->thirdPersonWeaponInfo->keepPath = {marker("Third Person/Keep")};
    // With the clock at a standstill no movement can advance, so the draw can finish only if a
    // waypoint at zero distance counts as reached.
    Clock::setScale(0);
    ik->drawOrKeepWeaponThirdPerson(true);
    step(3);
    EXPECT_FALSE(ik->isWeaponMoving());
    EXPECT_TRUE(isAt(marker("Third Person/Keep")));
}

TEST_F(ThirdPersonMoves, AQuickKeepEndsAReloadAndHolstersAtOnce) {
    ik->quickDrawWeaponThirdPerson();
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
    // The reload is recorded in both components, and the quick keep has to clear both.
    ik->reloadingWeapon = firing->reloading = true;
    ik->quickKeepWeaponThirdPerson();
    EXPECT_FALSE(ik->isReloadingWeapon());
    EXPECT_FALSE(firing->reloading);
    EXPECT_TRUE(isAt(marker("Third Person/Keep")));
    // Here the follower is left at the hand itself, whereas the slow keep leaves it on the grip.
    EXPECT_TRUE(isNear(rightHand().waypointFollower->position(), rightHand().handTransform->position()));
}

TEST_F(ThirdPersonMoves, AimingTakesOneOverTheAimSpeedAndLoweringReturnsToTheWalkPose) {
    ik->quickDrawWeaponThirdPerson();
    ik->aimOrDrawWeaponThirdPerson(true);
    EXPECT_TRUE(ik->aimingWeaponInProcess);
    // An aim speed of 5 means 1 / 5 = 0.2 s, and the extra 0.02 s is about one frame.
    stepSeconds(0.22f);
    EXPECT_TRUE(isAt(marker("Third Person/Aim")));
    EXPECT_FALSE(ik->aimingWeaponInProcess);
    ik->aimOrDrawWeaponThirdPerson(false);
    stepSeconds(0.22f);
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
}

TEST_F(ThirdPersonMoves, AWeaponWithoutArmIKHangsFromTheHandUntilItIsAimed) {
    const Ref<Transform> inHand = createObject("In Hand");
    inHand->setLocalPose({0.02f, 0.01f, 0.05f}, Quat::euler(0, 90, 0));
    ik->thirdPersonWeaponInfo->deactivateIKIfNotAiming = true;
    // With this off, the weapon goes into the hand without passing through the walk pose first.
    ik->thirdPersonWeaponInfo->placeWeaponOnWalkPositionBeforeDeactivateIK = false;
    ik->thirdPersonWeaponInfo->weaponPositionInHandForDeactivateIK = inHand;

    ik->quickDrawWeaponThirdPerson();
    EXPECT_EQ(weapon->parent(), rightHand().handTransform);
    // `isAt` compares local poses, so the weapon must take the marker's own local pose beneath the
    // hand.
    EXPECT_TRUE(isAt(inHand));
    EXPECT_EQ(rightHand().HandIKWeight, 0);

    ik->aimOrDrawWeaponThirdPerson(true);
    EXPECT_EQ(weapon->parent(), pistol);
    EXPECT_EQ(rightHand().HandIKWeight, 1);
    stepSeconds(0.22f);
    EXPECT_EQ(leftHand().targetValue, 1);

    // Lowered, it goes straight back into the hand without moving first.
    const Vec3 aimed = weapon->position();
    ik->aimOrDrawWeaponThirdPerson(false);
    step();
    EXPECT_EQ(weapon->parent(), rightHand().handTransform);
    // The parent has changed, but the world position must not have jumped: after one frame the
    // weapon is still about where it was aimed.
    EXPECT_TRUE(isNear(weapon->position(), aimed));
    EXPECT_EQ(rightHand().targetValue, 0);
}

TEST_F(ThirdPersonMoves, HandsAreOnPositionToAimOnlyWhenExactlyTwoAre) {
    auto& hands = ik->thirdPersonWeaponInfo->handsInfo;
    for (const auto& hand : hands)
        hand->handInPositionToAim = true;
    EXPECT_TRUE(ik->isWeaponHandsOnPositionToAim());
    // The third hand is a copy of the second and so is also in position, which gives three ready
    // hands and must count as no.
    hands.add(Shared<IKWeaponsPosition>::make(*hands[1]));
    EXPECT_FALSE(ik->isWeaponHandsOnPositionToAim());
    // The higher index goes first, so that index 1 still names the second hand; one ready hand is
    // left.
    hands.removeAt(2);
    hands.removeAt(1);
    EXPECT_FALSE(ik->isWeaponHandsOnPositionToAim());
}

} // namespace
} // namespace game
