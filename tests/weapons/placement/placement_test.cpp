/*
 * Checks how a carried weapon moves between its marker poses and which state flags go with each
 * pose. Each test puts the weapon in hand through the shared fixture, calls a request on `ik` or
 * sets its flags directly, and lets frames pass before comparing poses. Timing is the main
 * evidence: a check shortly before a movement should end is paired with one shortly after. A few
 * tests read settings or hand goals straight after the call, with no frame in between.
 */
#include "platform/physics/collider.h"
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

class Placement : public WeaponOnPlayer {
protected:
    // Puts a thin box across the surface ray, 0.3 m ahead of the ray marker. With a depth of 0.1 m
    // its near face is 0.25 m away, well inside the 0.5 m `collisionRayDistance` of the fixture.
    // The doubled braces are fmt escapes for single ones, and the bool prints as the JSON words
    // true or false.
    Ref<SceneObject> wall(bool trigger) {
        const Ref<SceneObject> made = make(fmt::format(
            R"({{"name": "Wall", "components": {{"BoxCollider": {{"size": [2, 2, 0.1], "trigger": {}}}}}}})", trigger));
        const Ref<Transform> ray = marker("Third Person/Ray");
        made->setPose(ray->position() + ray->forward() * 0.3f, ray->rotation());
        return made;
    }
};

TEST_F(Placement, APoseChangeTakesOneOverItsSpeedWhateverTheDistance) {
    carryInThirdPerson();
    ik->walkOrRunWeaponPosition(true);
    // The run movement's default speed is 10 shares of the way a second.
    stepSeconds(0.05f);
    EXPECT_FALSE(isAt(marker("Third Person/Run")));
    // The first 0.05 s cover half the way, and these 0.06 s bring the total to 0.11 s, just past
    // the 0.1 s needed.
    stepSeconds(0.06f);
    EXPECT_TRUE(isAt(marker("Third Person/Run")));
    EXPECT_TRUE(ik->weaponInRunPosition);
}

TEST_F(Placement, ANewMovementStartsFromWhereTheWeaponIs) {
    carryInThirdPerson();
    ik->walkOrRunWeaponPosition(true);
    stepSeconds(0.05f);
    const Vec3 halfway = weapon->localPosition();
    ik->walkOrRunWeaponPosition(false);
    step();
    // After one frame the weapon must still be nearer to the halfway point than the walk pose is.
    // A movement that began from the run pose or jumped to its end would break this.
    EXPECT_LT(distance(weapon->localPosition(), halfway), distance(halfway, marker("Third Person/Walk")->localPosition()));
    stepSeconds(0.12f);
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
}

TEST_F(Placement, AnAimedWeaponPullsBackFromASolidWallButNotFromATrigger) {
    carryInThirdPerson();
    placeAt(marker("Third Person/Aim"));
    // The flags are set by hand, so no aim movement competes with the surface reaction.
    ik->aiming = firing->aimingInThirdPerson = true;

    const Ref<SceneObject> trigger = wall(true);
    stepSeconds(0.2f);
    EXPECT_FALSE(ik->isWeaponSurfaceDetected());
    // Both boxes stand in the same place, so the trigger has to go before the solid one is tested.
    destroyNow(trigger);

    const Ref<SceneObject> solid = wall(false);
    stepSeconds(0.2f);
    EXPECT_TRUE(ik->isWeaponSurfaceDetected());
    EXPECT_FALSE(ik->weaponCanFire());
    EXPECT_TRUE(isAt(marker("Third Person/Collision")));

    destroyNow(solid);
    stepSeconds(0.2f);
    EXPECT_FALSE(ik->isWeaponSurfaceDetected());
    EXPECT_TRUE(ik->weaponCanFire());
    EXPECT_TRUE(isAt(marker("Third Person/Aim")));
}

TEST_F(Placement, ABlockedWeaponStillFiresInFirstPerson) {
    carryInFirstPerson();
    ik->surfaceDetected = true;
    EXPECT_TRUE(ik->weaponCanFire());
}

TEST_F(Placement, NothingMovesAWeaponThatIsNotCurrent) {
    carryInThirdPerson();
    ik->currentWeapon = false;
    ik->walkOrRunWeaponPosition(true);
    ik->walkOrSurfaceCollision(true);
    ik->setCrouchStatetWeaponPosition(true);
    // This is twice the 0.1 s that a run movement takes, so a movement started by mistake would
    // show.
    stepSeconds(0.2f);
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
    EXPECT_FALSE(ik->weaponInRunPosition || ik->surfaceDetected || ik->crouchingActive);
}

TEST_F(Placement, ALandingHoldsItsPoseForTheDelayThenReturnsToTheCarryPose) {
    carryInFirstPerson();
    ik->setJumpStatetWeaponPosition(false, true);
    // 3 shares a second reach the landing pose in 0.33 s; it is held 0.4 s.
    stepSeconds(0.5f);
    EXPECT_TRUE(isAt(marker("First Person/Jump End")));
    EXPECT_TRUE(ik->isjumpingOnProcess());
    // The landing and its hold end at about 0.73 s. By now 1.1 s have passed, which leaves some
    // 0.37 s for the way back.
    stepSeconds(0.6f);
    EXPECT_TRUE(isAt(marker("First Person/Walk")));
    EXPECT_FALSE(ik->isjumpingOnProcess() || ik->isWeaponItJumpEnd());
}

TEST_F(Placement, CrouchingInFirstPersonTakesTheCrouchPoseAsCarryPose) {
    carryInFirstPerson();
    ik->setCrouchStatetWeaponPosition(true);
    stepSeconds(0.25f);
    EXPECT_TRUE(isAt(marker("First Person/Crouch")));
    ik->walkOrRunWeaponPosition(true);
    // Running starts and stops without a frame between, so the movement that counts is the return,
    // which must pick the crouch pose and not the walk marker.
    ik->walkOrRunWeaponPosition(false);
    stepSeconds(0.15f);
    EXPECT_TRUE(isAt(marker("First Person/Crouch")));
}

TEST_F(Placement, TheRecordOfEachViewAnswersForItsView) {
    // One switch is set in each record, so an answer taken from the wrong view fails in both
    // halves of the test.
    ik->thirdPersonWeaponInfo->useJumpPositions = true;
    ik->firstPersonWeaponInfo->hideCursorOnAming = true;
    EXPECT_TRUE(ik->weaponUseJumpPositions());
    EXPECT_FALSE(ik->isHideCursorOnAimingEnabled());
    setFirstPerson(true);
    EXPECT_FALSE(ik->weaponUseJumpPositions());
    EXPECT_TRUE(ik->isHideCursorOnAimingEnabled());
}

TEST_F(Placement, HandGoalsTakeTheValueOfTheirSideAndOneHandOfAPair) {
    auto pairHand = Shared<IKWeaponsPosition>::make();
    // The pair hand sits in the left hand's dual record, so it must receive the left value, 0.25.
    ik->thirdPersonWeaponInfo->leftHandDualWeaponInfo.handsInfo = {pairHand};
    ik->setHandsIKTargetValue(0.25f, 0.75f);
    ik->setElbowsIKTargetValue(0.5f, 1);
    const auto& hands = ik->thirdPersonWeaponInfo->handsInfo;
    EXPECT_EQ(hands[0]->targetValue, 0.75f); // the right hand
    EXPECT_EQ(hands[1]->targetValue, 0.25f);
    EXPECT_EQ(hands[1]->elbowInfo.targetValue, 0.5f);
    EXPECT_EQ(pairHand->targetValue, 0.25f);
    EXPECT_EQ(pairHand->HandIKWeight, 0);

    // Left comes first here as well, so the left hand gets 1 and the right 0.
    ik->setIKWeight(1, 0);
    EXPECT_EQ(hands[1]->HandIKWeight, 1);
    EXPECT_EQ(hands[0]->HandIKWeight, 0);
}

TEST_F(Placement, TheFirstStepHidesTheMeshOfAWeaponThatIsNotOwned) {
    // The fixture never sets `weaponEnabled`, and its constructor has already run the first
    // frames.
    EXPECT_FALSE(mesh->isActiveSelf());
}

} // namespace
} // namespace game
