#include "platform/audio/sound_source.h"
#include "platform/render/line_renderer.h"
#include "support/range_player_test.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/attachments/weapon_system.h"
#include "weapons/beams/laser_attachment.h"

namespace game {
namespace {

/// At the workbench, with the rifle taken from it and drawn, and its editor at hand.
class Workbench : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("Workbench", {0, 0, -7.4f});
        take("Rifle");
        draw("Rifle");
        rifle = weapon("Rifle")->object->get<weaponAttachmentSystem>();
        record = &firing("Rifle")->weaponSettings;
        launcher = firing("Rifle")->object->find("Mesh/Launcher")->get<weaponSystem>();
        sight = firing("Rifle")->object->find("Mesh/LaserMuzzle/Laser Sight")->get<laserAttachment>();
    }

    /// Opens the editor by its key and waits for its buttons to stand beside the weapon.
    void openEditor() {
        press("U");
        ASSERT_TRUE(stepUntil([&] { return rifle->editingAttachments && !rifle->chechAttachmentPlaces; }, 4));
        stepSeconds(0.5f);
    }
    void closeEditor() {
        press("U");
        ASSERT_TRUE(stepUntil([&] { return !rifle->editingAttachments && !weapon("Rifle")->moving; }, 4));
        stepSeconds(0.5f);
    }
    /// Steps the place of that number (from 1) from no choice to its first, by the editor's number key.
    void fit(int placeNumber) {
        press(fmt::format("Alpha{}", placeNumber));
        step(2);
        EXPECT_TRUE(rifle->attachmentInfoList[placeNumber - 1]->attachmentPlaceInfoList[0]->currentlyActive)
            << placeNumber;
    }
    int launcherRounds() const { return launcher->weaponSettings.clipSize + launcher->weaponSettings.remainAmmo; }

    Ref<weaponAttachmentSystem> rifle;
    const playerWeaponSystem::weaponInfo* record = nullptr;
    Ref<weaponSystem> launcher;
    Ref<laserAttachment> sight;
};

TEST_F(Workbench, EachChoiceFittedByItsKeyShowsAndWorks) {
    openEditor();
    drive("shot {}workbench_editor.png", testing::TempDir());
    for (const int place : {2, 3, 4, 5}) fit(place); // Barrel, magazine, under barrel and laser.
    closeEditor();

    // The silencer: the shot's sound is the quiet one.
    EXPECT_TRUE(firing("Rifle")->silencerActive);
    // The drum: after a reload the clip holds its sixty rounds.
    EXPECT_EQ(record->ammoPerClip, 60);
    drive("key R down");
    step();
    drive("key R up");
    EXPECT_TRUE(stepUntil([&] { return record->clipSize == 60; }, 4));

    // The laser sight: aimed at the near board, its line ends on the board's face.
    const Vec3 face = station->find("Near Board/Face")->position();
    aim("Rifle");
    ASSERT_TRUE(aimAt(face));
    ASSERT_TRUE(stepUntil([&] { return sight->hittingSurface; }, 2));
    const auto& beam = sight->object->get<LineRenderer>()->points;
    ASSERT_EQ(beam.size(), 2);
    EXPECT_LT((beam[1] - face).withZ(0).length(), 0.8f) << "within the face's 1.6 m square";
    drive("shot {}workbench_laser_sight.png", testing::TempDir());

    // The launcher: the fire input lobs one of its rounds, and the rifle's own shot is the silenced one.
    const int rounds = launcherRounds();
    press("Mouse0");
    stepSeconds(0.3f);
    EXPECT_EQ(launcherRounds(), rounds - 1);
    EXPECT_EQ(firing("Rifle")->currentWeaponEffectsSource->clip, record->silencerShootEffect);
}

} // namespace
} // namespace game
