/*
 * Checks the two motions laid over a carried weapon: the recoil kick, which moves the weapon
 * itself, and the sway, which moves only its mesh. The recoil tests start a kick and either follow
 * it to the recoil marker and back or inspect the random offsets drawn for it. The sway tests feed
 * camera and movement input by hand, one call a frame, and read the local pose of the mesh.
 * Between them they also cover the idle wave and the reset that brings the mesh back to rest.
 */
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

class Recoil : public WeaponOnPlayer {};

TEST_F(Recoil, AKickReachesTheRecoilMarkerInOneOverTwiceTheSpeedThenReturns) {
    carryInThirdPerson();
    placeAt(marker("Third Person/Aim"));
    ik->startRecoil(true);
    EXPECT_TRUE(ik->isWeaponOnRecoil());
    // recoilSpeed 5: the kick takes 0.1 s; endRecoilSpeed 4: the return 0.125 s.
    stepSeconds(0.1f);
    // The kick time is 1 / (2 * 5) = 0.1 s, so the weapon should be at the marker now, within a
    // centimetre.
    EXPECT_TRUE(isAt(marker("Third Person/Aim Recoil"), 0.01f));
    // The return takes 1 / (2 * 4) = 0.125 s, and the limit of 0.3 s leaves room for whole frames.
    ASSERT_TRUE(stepUntil([&] { return !ik->isWeaponOnRecoil(); }, 0.3f));
    EXPECT_TRUE(isAt(marker("Third Person/Aim")));
}

TEST_F(Recoil, AWeaponWithoutRecoilStaysPut) {
    carryInThirdPerson();
    // The fixture's settings give the weapon recoil in both views, so it has to be switched off
    // here.
    ik->setWeaponHasRecoilState(false);
    ik->startRecoil(true);
    step();
    EXPECT_FALSE(ik->isWeaponOnRecoil());
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
}

TEST_F(Recoil, TheRandomKickNeverGoesDownForwardOrBelowTheMarkersPitch) {
    carryInThirdPerson();
    IKWeaponInfo& view = *ik->thirdPersonWeaponInfo;
    view.useExtraRandomRecoil = true;
    view.extraRandomRecoilPosition = {0.01f, 0.02f, 0.03f};
    view.extraRandomRecoilRotation = {4, 2, 1};
    // The offsets are random, so one shot could meet the limits by luck; twenty make a wrong sign
    // very likely to show.
    for (int shot = 0; shot < 20; ++shot) {
        ik->startRecoil(true);
        // The offsets are read without a frame in between, so `startRecoil` itself must have drawn
        // them. For a setting of {0.01, 0.02, 0.03}, x may go either way, y lies in 0 to 0.02 and
        // z in -0.03 to 0.
        const Vec3 position = ik->recoilRandomPosition;
        const Vec3 rotation = ik->recoilRandomRotation;
        EXPECT_TRUE(std::abs(position.x) <= 0.01f && position.y >= 0 && position.y <= 0.02f && position.z <= 0 &&
                    position.z >= -0.03f)
            << testing::PrintToString(position);
        EXPECT_TRUE(rotation.x <= 0 && rotation.x >= -4 && std::abs(rotation.y) <= 2 && std::abs(rotation.z) <= 1)
            << testing::PrintToString(rotation);
    }
}

TEST_F(Recoil, AimedInFirstPersonTheRandomKickShrinksByTheSwayPercentage) {
    carryInFirstPerson();
    IKWeaponInfo& view = *ik->firstPersonWeaponInfo;
    view.useExtraRandomRecoil = true;
    view.extraRandomRecoilPosition = {0.01f, 0.02f, 0.03f};
    ik->aiming = true;
    // At a share of zero nothing of the kick may remain, which allows an exact comparison in place
    // of a range.
    ik->currentSwayInfo.swayPositionPercentageAiming = 0;
    ik->startRecoil(false);
    EXPECT_EQ(ik->recoilRandomPosition, Vec3::zero);
    EXPECT_EQ(ik->currentAimRecoilPositionTransform, marker("First Person/Aim Recoil"));
}

class Sway : public WeaponOnPlayer {
protected:
    Sway() {
        carryInFirstPerson();
        weaponSwayInfo& walk = ik->firstPersonSwayInfo;
        walk.useSway = walk.usePositionSway = walk.useRotationSway = true;
        // The switches are set before this assignment, so the current sway settings take them
        // over.
        ik->currentSwayInfo = walk;
        ik->currentlyUsingSway = true;
    }

    /// Sways for a second with this camera input and no movement.
    void turnCamera(float mouseX, bool thirdPerson = false) {
        for (int frame = 0; frame < 60; ++frame) {
            // The sway is worked out before the frame is stepped, in each of the 60 frames that
            // make up the second.
            ik->currentWeaponSway(mouseX, 0, 0, 0, false, false, true, false, false, thirdPerson);
            step();
        }
    }
};

TEST_F(Sway, CameraInputSwaysTheMeshOnlyBeyondItsDeadZone) {
    struct Case {
        float input;
        bool sways;
    };
    // The limit itself, 0.2, still counts as rest, and 0.21 is the first input that moves the
    // mesh. The case of -1 has to stay last, because the check after the loop reads the shift it
    // leaves behind.
    for (const Case& test : {Case{0.2f, false}, Case{0.21f, true}, Case{-1, true}}) {
        // Without this, the sway left by one case could pass for movement in the next.
        mesh->setLocalPose(Vec3::zero, Quat::identity);
        turnCamera(test.input);
        EXPECT_EQ(mesh->localPosition().x != 0, test.sways) << test.input;
    }
    // Turning left shifts it right.
    EXPECT_GT(mesh->localPosition().x, 0);
}

TEST_F(Sway, InThirdPersonCameraTurningNeverSwaysTheMesh) {
    // Third person gets the same switches as first person, so a still mesh can't be explained by
    // sway being turned off.
    ik->thirdPersonSwayInfo = ik->firstPersonSwayInfo;
    setFirstPerson(false);
    ik->setCurrentSwayInfo(true);
    turnCamera(1, true);
    EXPECT_EQ(mesh->localPosition(), Vec3::zero);
    EXPECT_EQ(mesh->localRotation(), Quat::identity);
}

TEST_F(Sway, StandingStillLongEnoughStartsTheIdleWaveAndInputEndsIt) {
    ik->useWeaponIdle = true;
    ik->idlePositionAmount = {0.01f, 0.01f, 0};
    ik->idleSpeed = {2, 3, 0};
    ik->setLastTimeMoved();
    turnCamera(0);
    EXPECT_FALSE(ik->idleActive);
    stepSeconds(2.5f); // past the 3 s of `timeToActiveWeaponIdle`
    // The first second of rest and these 2.5 s make 3.5 s since the last movement, so the wait is
    // over when the sway is asked again.
    turnCamera(0);
    EXPECT_TRUE(ik->idleActive);
    // A single call with movement input must end the wave at once, since no frame is stepped
    // before the check.
    ik->currentWeaponSway(0, 0, 1, 0, false, false, true, false, false, false);
    EXPECT_FALSE(ik->idleActive);
}

TEST_F(Sway, AResetBringsTheMeshBackToRestAndHoldsTheSwayMeanwhile) {
    mesh->setLocalPose({0.02f, 0.01f, 0}, Quat::euler(3, 0, 2));
    ik->resetSwayValue();
    EXPECT_TRUE(ik->resetingWeaponSwayValue);
    ASSERT_TRUE(stepUntil([&] { return !ik->resetingWeaponSwayValue; }, 1));
    EXPECT_TRUE(isNear(mesh->localPosition(), Vec3::zero, 0.005f));
}

// A distance over no speed is no time at all: the mesh returns at once, and the sway is not held for ever.
TEST_F(Sway, AResetAtNoAimSpeedBringsTheMeshBackAtOnce) {
    ik->firstPersonWeaponInfo->aimMovementSpeed = 0;
    mesh->setLocalPose({0.02f, 0.01f, 0}, Quat::euler(3, 0, 2));
    ik->resetSwayValue();
    step(2);
    EXPECT_FALSE(ik->resetingWeaponSwayValue);
    EXPECT_TRUE(isNear(mesh->localPosition(), Vec3::zero));
}

} // namespace
} // namespace game
