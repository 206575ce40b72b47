/*
 * Checks the shield by its visibility and the energy it uses, and the teleport by where the
 * character ends up. The shield tests switch between the ordinary shield, which drains energy, and
 * the laser force field, which takes its place. A teleport is a hold followed by a release: the
 * hold looks for a target, and the release starts the move if the hold was long enough.
 */
#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "powers_fixture.h"

namespace game {
namespace {

class Shield : public PowersOnFloor {
protected:
    // A bare, hidden object stands in as the shield, so its active flag shows just what the powers
    // component did.
    Shield() {
        powers->settings.shieldEnabled = true;
        powers->settings.shield = make(R"({"name": "Shield", "active": false})");
    }
    bool shown() const { return powers->settings.shield->isActiveSelf(); }
};

TEST_F(Shield, ItDrainsItsEnergyAndHidesOnceItIsSpent) {
    powers->removeEnergy(90);
    powers->shootsettings.powerUsedByShield = 5;
    powers->inputActivateShield();
    ASSERT_TRUE(shown() && powers->activatedShield);
    stepSeconds(1);
    // At 5 a second one frame costs about 0.08, so the tolerance allows for two frames of timing.
    EXPECT_NEAR(energy(), 5, 0.2f);
    stepSeconds(1.1f);
    EXPECT_FALSE(shown() || powers->activatedShield) << "10 energy at 5 a second lasts 2 s";
    powers->inputActivateShield();
    EXPECT_FALSE(shown()) << "not at 0 energy";
}

TEST_F(Shield, ACaughtBeamTakesOverFromTheShieldAndStopsShotsAndTheDrain) {
    powers->shootsettings.powerUsedByShield = 5;
    powers->inputActivateShield();
    powers->activateLaserForceField({0, 1, 1});
    EXPECT_TRUE(shown() && powers->laserActive && !powers->activatedShield);
    const float before = energy();
    // A drain still running would take 2.5 in this half second.
    stepSeconds(0.5f);
    EXPECT_EQ(energy(), before);

    // First person needs no aim, so a missing projectile is due to the beam and not to the view.
    press("V");
    powers->shootsettings.powersList.clear();
    addPower("bolt", 1);
    choose(0);
    fire();
    EXPECT_EQ(projectilesFlying(), 0);
    powers->deactivateLaserForceField();
    EXPECT_FALSE(shown() || powers->laserActive);
}

class Teleport : public PowersOnFloor {
protected:
    // The wall's near face is at z 19.5, which gives the camera's look something to hit ahead of
    // the character.
    Teleport() {
        powers->teleportingEnabled = true;
        powers->teleportLayerMask = LayerMask::all;
        make(R"({"name": "Wall", "position": [0, 1, 20], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
    }
    // Leaves the hold on; the test itself decides whether to release it.
    void holdFor(float length) {
        powers->inputHoldTeleport();
        stepSeconds(length);
    }
    float ahead() const { return character->position().z; }
};

TEST_F(Teleport, AShortHoldOnlyEndsTheHold) {
    holdFor(0.3f);
    powers->inputReleaseTeleport();
    EXPECT_FALSE(powers->searchingForTeleport || powers->teleportCanBeExecuted);
    // The extra second would reveal a move that started late.
    stepSeconds(1);
    EXPECT_NEAR(ahead(), 0, 0.1f);
}

TEST_F(Teleport, WithoutAMarkTheReleaseStillGoesWhereTheCameraAims) {
    ASSERT_FALSE(powers->useTeleportMark);
    holdFor(0.6f);
    EXPECT_TRUE(powers->teleportCanBeExecuted && powers->teleportSurfaceFound);
    const Vec3 target = powers->currentTeleportPosition;
    ASSERT_GT(target.z, 5);
    powers->inputReleaseTeleport();
    // At 10 m/s the move takes at most its distance / 10 seconds.
    stepSeconds(target.length() / 10);
    EXPECT_FALSE(powers->isTeleportInProcess());
    // Arrived 0.4 above the floor, where it then lands.
    const Vec3 gap = character->position() - target;
    // Height is left out because the character may still be dropping to the floor.
    EXPECT_LT(Vec2(gap.x, gap.z).length(), 0.3f);
    EXPECT_TRUE(powers->playerControllerManager->canPlayerMove());
}

TEST_F(Teleport, ANewAimEndsAMoveWithItsFieldOfView) {
    powers->changeCameraFovOnTeleport = true;
    powers->cameraFovOnTeleport = 100;
    powers->cameraFovOnTeleportSpeed = 10;
    const float normalFov = powers->playerCameraManager->getOriginalCameraFov();
    holdFor(0.6f);
    powers->inputReleaseTeleport();
    // Three frames are too few to arrive, so the new hold begins in the middle of the move.
    step(3);
    ASSERT_TRUE(powers->isTeleportInProcess());
    holdFor(0.5f);
    EXPECT_FALSE(powers->isTeleportInProcess());
    stepSeconds(1.5f);
    EXPECT_NEAR(powers->playerCameraManager->getMainCameraCurrentFov(), normalFov, 1);
}

TEST_F(Teleport, AMoveAtNoSpeedArrivesAtOnce) {
    // The last argument is the speed. At 0 a duration of distance / speed has no end, yet the move
    // must be over within two frames.
    powers->teleportPlayer(character, {0, 0.5f, 6}, false, false, 0);
    step(2);
    EXPECT_FALSE(powers->isTeleportInProcess());
    EXPECT_NEAR(ahead(), 6, 0.3f);
}

} // namespace
} // namespace game
