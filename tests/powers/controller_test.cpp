/*
 * Plays the character through key and mouse input and reads back the state of otherPowers:
 * running, aiming, camera view, holder of the shoot zone and energy. A key sent down with drive
 * stays down until it is sent up, and later presses build on the state that earlier ones left, so
 * the order of inputs within a test matters. The energy test uses no input and calls the methods
 * directly.
 */
#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "hud/scanner/scanner_system.h"
#include "powers/controller/other_powers.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class Powers : public PlayerOnFloor {
protected:
    // W is left down on purpose: the character keeps walking until a test sends the key up.
    void setOff() {
        drive("key W down");
        step(10);
    }
    bool firstPerson() const { return powers->playerCameraManager->isFirstPersonActive(); }
    Ref<SceneObject> shootZoneHolder() const { return powers->shootsettings.shootZone->parent(); }

    Ref<otherPowers> powers = character->get<otherPowers>();
};

TEST_F(Powers, AHeldRunEndsWithItsKeyAndATappedOneWhenTheCharacterStops) {
    press("LeftShift", 20);
    EXPECT_FALSE(powers->running) << "standing";
    setOff();
    drive("key LeftShift down");
    step(40);
    EXPECT_TRUE(powers->running && !powers->wallWalk);
    drive("key LeftShift up");
    step();
    EXPECT_FALSE(powers->running);

    // Short enough to count as a tap, so the run outlasts the key and ends only once W is released
    // and the character stops.
    press("LeftShift", 6);
    stepSeconds(1);
    EXPECT_TRUE(powers->running);
    drive("key W up");
    stepSeconds(0.5f);
    EXPECT_FALSE(powers->running);
}

TEST_F(Powers, ACrouchingCharacterRunsOnlyWhenAllowed) {
    press("C");
    setOff();
    // The refused pass comes first, so the allowed one starts from a character that is not yet
    // running.
    for (const bool allowed : {false, true}) {
        powers->settings.runOnCrouchEnabled = allowed;
        press("LeftShift");
        EXPECT_EQ(powers->running, allowed);
    }
}

TEST_F(Powers, TheViewKeyMovesTheShootZoneOrWhileAimingSwapsTheShoulder) {
    press("V");
    EXPECT_TRUE(firstPerson() && powers->aimingInFirstPerson);
    EXPECT_EQ(shootZoneHolder(), camera);
    stepSeconds(1);
    press("V");
    EXPECT_FALSE(firstPerson() || powers->isAimingPower());
    EXPECT_EQ(shootZoneHolder()->name(), "RightHand");

    press("Mouse1");
    // The zone starts in the right hand, so the first press moves it to the left and the second
    // brings it back. Multiplying x by side lets one check cover both shoulders.
    for (const auto& [hand, side] : {std::pair{"LeftHand", -1}, {"RightHand", 1}}) {
        press("V");
        stepSeconds(1);
        EXPECT_FALSE(firstPerson());
        EXPECT_EQ(shootZoneHolder()->name(), hand);
        EXPECT_GT(camera->position().x * side, 0.1f);
    }

    press("Mouse1");
    ASSERT_TRUE(powers->scannerSystemManager) << "the player's own visor";
    powers->scannerSystemManager->scannerModeIsActivated = true;
    press("V");
    EXPECT_FALSE(firstPerson());
}

TEST_F(Powers, DeathEndsTheAimAndTheRunAndRefusesThemUntilTheCharacterGetsUp) {
    setOff();
    press("LeftShift");
    press("Mouse1");
    ASSERT_TRUE(powers->running && powers->aimingInThirdPerson);
    powers->death(true);
    step();
    for (const char* key : {"LeftShift", "Mouse1", "V"})
        press(key);
    EXPECT_FALSE(powers->running || powers->isAimingPower() || firstPerson());
    powers->death(false);
    step();
    press("Mouse1");
    EXPECT_TRUE(powers->aimingInThirdPerson);
}

TEST_F(Powers, EnergyStaysWithinItsLimitsAndComesBackInSteps) {
    powers->getEnergy(50);
    EXPECT_EQ(powers->getCurrentEnergyAmount(), 100);
    powers->removeEnergy(150);
    powers->addAuxEnergyAmount(30);
    EXPECT_EQ(powers->getEnergyAmountToLimit(), 70);
    powers->regeneratePower = true;
    powers->regenerateTime = 0.5f;
    powers->regenerateAmount = 5;
    stepSeconds(1.25f);
    // Removing 150 from 100 stops at 0, and the auxiliary 30 is not part of this amount. 15 is
    // three steps of 5 within 1.25 s, so the first comes at once and the others after 0.5 s and 1
    // s.
    EXPECT_EQ(powers->getCurrentEnergyAmount(), 15);
}

} // namespace
} // namespace game
