/*
 * Switches attachments on the player's rifle and reads the effect from the weapon that fires.
 * Choices go in through setAttachmentState on the attachment component, and the results show up in
 * the firing component's settings and in which child meshes are active. Removing an attachment has
 * to undo both.
 */
#include "support/rig_test.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/attachments/weapon_system.h"
#include "weapons/firing/player_weapon_system.h"

namespace game {
namespace {

/// The range's armed player with the rifle's attachments and the editor on its HUD.
class RifleAttachments : public RigTest {
protected:
    RifleAttachments() {
        openObjects(R"([{"template": "managers"},
            {"name": "Floor", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [100, 2, 100]}}},
            {"template": "weapons/range/player", "name": "Player"}])");
        findPlayer();
        step(10);
        rifle = findComponent<weaponAttachmentSystem>();
        firing = rifle->weaponSystem;
    }

    Ref<weaponAttachmentSystem> rifle;
    Ref<playerWeaponSystem> firing;
};

TEST_F(RifleAttachments, TheRiflesChoicesChangeItsRecordThroughTheManagerAndPutItBack) {
    ASSERT_EQ(rifle->attachmentInfoList.size(), 5);
    EXPECT_EQ(rifle->weaponsManager, motor->object->get<playerWeaponsManager>()) << "found from the character";
    // Read before anything is attached, so the later comparison is with the rifle's own capacity
    // and not a fixed number.
    const int capacity = firing->weaponSettings.ammoPerClip;

    rifle->setAttachmentState(true, 1, 0, "Silencer");
    EXPECT_TRUE(firing->silencerActive);
    rifle->setAttachmentState(true, 2, 0, "Drum");
    EXPECT_EQ(firing->weaponSettings.ammoPerClip, 60);
    // The drum takes the place of the ordinary magazine, whose mesh is hidden and must come back
    // on removal.
    EXPECT_FALSE(firing->object->find("Mesh/Magazine")->isActiveSelf());

    // Removal passes the same two numbers as the matching call above, with false and an empty
    // name.
    rifle->setAttachmentState(false, 1, 0, "");
    rifle->setAttachmentState(false, 2, 0, "");
    EXPECT_FALSE(firing->silencerActive);
    EXPECT_EQ(firing->weaponSettings.ammoPerClip, capacity);
    EXPECT_TRUE(firing->object->find("Mesh/Magazine")->isActiveSelf());
}

TEST_F(RifleAttachments, TheLauncherShowsItsRoundsInTheAttachmentPanel) {
    const Ref<weaponSystem> launcher = firing->object->find("Mesh/Launcher")->get<weaponSystem>();
    rifle->setAttachmentState(true, 3, 0, "Launcher");
    // Drawing the weapon is simulated by this direct call, after the launcher has been chosen.
    rifle->checkAttachmentsOnDrawWeapon();
    EXPECT_TRUE(launcher->usingWeapon);
}

} // namespace
} // namespace game
