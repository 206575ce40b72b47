/*
 * Changes the player to a pair of one-handed weapons from three starting points: empty hands, a
 * weapon already drawn, and an open menu. The change runs over many steps, so the tests wait for
 * its flag to clear or for both weapons to be carried, each with a time limit.
 */
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

class WeaponPair : public ArmedPlayer {
protected:
    // The weapon goes under the character before the list is built, and is picked by name after
    // that. Each call builds the list again, so the second weapon joins the first.
    Ref<IKWeaponSystem> addRangeWeapon(const std::string& templateName, const std::string& name) {
        const auto weapon = spawn(templateName);
        weapon->setParent(character);
        manager->rightHandTransform = character->find("**/RightHand");
        manager->leftHandTransform = character->find("**/LeftHand");
        manager->setWeaponList();
        manager->pickWeapon(name);
        step();
        return weapon->get<IKWeaponSystem>();
    }
};

TEST_F(WeaponPair, APairChosenWithNothingInHandIsDrawnIntoBothHands) {
    const auto pistol = addRangeWeapon("weapons/pistol", "Pistol");
    const auto revolver = addRangeWeapon("weapons/revolver", "Revolver");
    // Clears the mark of a pair from both weapons, so that the pair below comes from the call
    // under test.
    manager->removeWeaponConfiguredAsDualWeaponState(pistol->getWeaponSystemKeyNumber());
    manager->removeWeaponConfiguredAsDualWeaponState(revolver->getWeaponSystemKeyNumber());
    manager->changeDualWeapons("Revolver", "Pistol");
    manager->updateWeaponSlotInfo();
    ASSERT_TRUE(stepUntil([&] { return !manager->changingWeapon; }, 3));
    EXPECT_TRUE(manager->usingDualWeapon);
    ASSERT_TRUE(stepUntil([&] { return pistol->carryingWeapon && revolver->carryingWeapon; }, 3));
    EXPECT_TRUE(manager->isPlayerCarringWeapon());
}

TEST_F(WeaponPair, APairChosenWithAWeaponInHandPutsItAwayAndDrawsBoth) {
    const auto pistol = addRangeWeapon("weapons/pistol", "Pistol");
    const auto revolver = addRangeWeapon("weapons/revolver", "Revolver");
    manager->inputDrawWeapon();
    ASSERT_TRUE(stepUntil([&] { return revolver->carryingWeapon && !revolver->isWeaponMoving(); }, 3));
    manager->changeDualWeapons("Revolver", "Pistol");
    // True at once, and checked again after the change, since putting the first weapon away must
    // not undo it.
    EXPECT_TRUE(manager->usingDualWeapon);
    ASSERT_TRUE(stepUntil([&] { return !manager->changingWeapon; }, 5));
    EXPECT_TRUE(manager->usingDualWeapon);
    ASSERT_TRUE(stepUntil([&] { return pistol->carryingWeapon && revolver->carryingWeapon; }, 3));
}

TEST_F(WeaponPair, APairChosenWhileAMenuIsOpenIsDrawnOnceItCloses) {
    const auto pistol = addRangeWeapon("weapons/pistol", "Pistol");
    const auto revolver = addRangeWeapon("weapons/revolver", "Revolver");
    // The menu opens before the pair is chosen, so the change is held back from its start.
    manager->pauseManager->openOrClosePlayerMenu(true, {}, false);
    manager->changeDualWeapons("Revolver", "Pistol");
    stepSeconds(1);
    EXPECT_TRUE(manager->changingWeapon) << "it waits";
    manager->pauseManager->openOrClosePlayerMenu(false, {}, false);
    ASSERT_TRUE(stepUntil([&] { return pistol->carryingWeapon && revolver->carryingWeapon; }, 3));
    EXPECT_TRUE(manager->usingDualWeapon);
}

} // namespace
} // namespace game
