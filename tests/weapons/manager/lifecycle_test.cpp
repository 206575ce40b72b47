/*
 * Drives a player's weapons manager through its start, a death and the closing of the attachment
 * editor, then reads back slots, marks and busy state. Weapons are added before onStart where the
 * start has to judge them, because the start settles which one is current.
 */
#include "foundation/motor/player_controller.h"
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

using WeaponsLifecycle = ArmedPlayer;

TEST_F(WeaponsLifecycle, TheStartRaisesNineSlotsToTen) {
    for (auto [scene, started] : {std::pair{9, 10}, {10, 10}, {12, 12}}) {
        manager->weaponsSlotsAmount = scene;
        manager->onStart();
        EXPECT_EQ(manager->weaponsSlotsAmount, started) << scene;
    }
}

TEST_F(WeaponsLifecycle, WithoutWeaponsNoGateOpens) {
    manager->onStart();
    step();
    EXPECT_FALSE(manager->anyWeaponAvailable);
    EXPECT_FALSE(manager->canUseWeaponsInput());
    manager->setCurrentWeaponsParent(true);
    manager->setDeadState(true);
    manager->setDeadState(false);
    EXPECT_FALSE(manager->isUsingWeapons());
}

TEST_F(WeaponsLifecycle, CancellingTheAttachmentEditorGivesTheCharacterBack) {
    const auto rifle = addWeapon("Rifle", 1);
    makeCurrent(rifle);
    const auto motor = character->get<playerController>();
    // The state of an open editor is set up by hand: the editing flag, the opened menu and a motor
    // that no longer moves. One cancel has to undo all three, or the player stays busy.
    manager->editingWeaponAttachments = true;
    manager->pauseManager->setIngameMenuOpenedState("Player Weapons Manager", true);
    manager->pauseManager->openOrClosePlayerMenu(true, {}, false);
    motor->changeScriptState(false);

    manager->cancelWeaponAttachmentsEdit();
    EXPECT_FALSE(manager->editingWeaponAttachments);
    EXPECT_FALSE(manager->pauseManager->playerMenuActive);
    EXPECT_TRUE(motor->canPlayerMove());
    EXPECT_FALSE(manager->playerIsBusy());
}

TEST_F(WeaponsLifecycle, TheStartMarksTheLaterOfTwoWeaponsOnTheLowestKey) {
    const auto early = addWeapon("Early", 2);
    const auto later = addWeapon("Later", 2);
    const auto high = addWeapon("High", 4);
    manager->onStart();
    EXPECT_TRUE(manager->anyWeaponAvailable);
    EXPECT_TRUE(early->isCurrentWeapon());
    // Both weapons on key 2 carry the mark, but currentIKWeapon holds only the one added later, so
    // isCurrentWeapon alone does not tell which is selected.
    EXPECT_TRUE(later->isCurrentWeapon());
    EXPECT_FALSE(high->isCurrentWeapon());
    EXPECT_EQ(manager->currentIKWeapon, later);
}

} // namespace
} // namespace game
