#include "platform/audio/sound_source.h"
#include "platform/data/content.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/xml.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/range_player_test.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/attachments/weapon_system.h"
#include "weapons/beams/laser_attachment.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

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

// The editor's title and its key line stood white on whatever the view held, such as the station's sign: they stand
// on a panel of their own, the title within it in every language.
TEST_F(Workbench, TheEditorsTitleStandsOnItsPanelInEveryLanguage) {
    openEditor();
    const Ref<SceneObject> editor = rifle->currentWeaponAttachmentsMenu; // the rifle's copy
    const Ref<Widget> band = editor->find("Band")->get<Widget>();
    ASSERT_TRUE(band->object->isActive());
    for (const char* line : {"Hint", "Leave"})
        EXPECT_TRUE(overlap(editor->find(line)->get<Widget>()->screenRect(), band->screenRect())) << line;
    const Ref<Text> title = editor->find("Hint")->get<Text>();
    const std::string english = title->text;
    for (const std::string& language : listContent("languages", ".xml")) {
        for (const XmlElement& entry : parseXml(readContent("languages/" + language + ".xml")).root.children)
            if (entry.attribute("key").value() == "CHOOSE ATTACHMENTS") title->setText(entry.text);
        EXPECT_LE(title->layout().width, band->size().x - 2 * 20) << language << ": " << title->text;
        EXPECT_EQ(title->layout().lineCount, 1) << language;
    }
    title->setText(english);
}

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

    // The launcher: the fire input lobs one of its rounds instead of a rifle round.
    const int rounds = launcherRounds();
    const int clip = record->clipSize;
    press("Mouse0");
    stepSeconds(0.3f);
    EXPECT_EQ(launcherRounds(), rounds - 1);
    EXPECT_EQ(record->clipSize, clip) << "the rifle fired too";

    // Taken off again, the fire input shoots the rifle's own rounds, silenced.
    drive("key Mouse1 up");
    ASSERT_TRUE(stepUntil([&] { return !arms->aimingInThirdPerson && !weapon("Rifle")->moving; }, 3));
    openEditor();
    press("Alpha4");
    step(2);
    closeEditor();
    aim("Rifle");
    press("Mouse0");
    stepSeconds(0.3f);
    EXPECT_LT(record->clipSize, clip);
    EXPECT_EQ(firing("Rifle")->currentWeaponEffectsSource->clip, record->silencerShootEffect);
}

// Each place's icon stands apart from the others, and a click of the mouse on a choice fits it.
TEST_F(Workbench, TheEditorsIconsStandApartAndTakeClicks) {
    openEditor();
    drive("shot {}workbench_editor_icons.png", testing::TempDir());
    std::vector<Rect> icons;
    for (const Shared<weaponAttachmentSystem::attachmentPlace>& place : rifle->attachmentInfoList)
        icons.push_back(place->attachmentIconManager->iconRectTransform->screenRect());
    for (size_t a = 0; a < icons.size(); ++a)
        for (size_t b = a + 1; b < icons.size(); ++b)
            EXPECT_FALSE(overlap(icons[a], icons[b])) << rifle->attachmentInfoList[a]->Name << " covers "
                                                       << rifle->attachmentInfoList[b]->Name;

    const Shared<attachmentInfo> silencer = rifle->attachmentInfoList[1]->attachmentPlaceInfoList[0];
    const Rect button = silencer->attachmentSlotManager->slotButton->object->get<Widget>()->screenRect();
    drive("mouse at {} {}", button.center().x, button.center().y);
    step();
    press("Mouse0");
    step(2);
    EXPECT_TRUE(silencer->currentlyActive);
    closeEditor();
    EXPECT_TRUE(firing("Rifle")->silencerActive);
}

// The editor shows the rifle held out before the chest, its muzzle and its stock both in the picture and the side
// where its attachments sit toward the camera, and no place's icon lies over the weapon's panel at the top.
TEST_F(Workbench, TheEditorShowsTheRifleClearOfTheBodyWithTheIconsBesideIt) {
    openEditor();
    drive("shot {}workbench_editor_rifle.png", testing::TempDir());
    const Ref<SceneObject> gun = firing("Rifle")->object;
    const Ref<Camera> camera = eye->get<Camera>();
    for (const Vec3 end : {gun->find("Mesh/Muzzle")->position(), gun->position() - gun->forward() * 0.35f}) {
        const Vec3 seen = camera->worldToViewport(end);
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
            << seen.x << ", " << seen.y;
    }
    // The body's capsule is some 0.3 m round; the grip must be out of it, ahead of the chest.
    EXPECT_GT(dot(gun->position() - hero->position(), hero->forward()), 0.3f);
    EXPECT_GT(dot(eye->position() - gun->position(), -gun->right()), 0.5f) << "its left side faces the camera";

    const Rect panel = arms->singleWeaponHUD->get<Widget>()->screenRect();
    for (const Shared<weaponAttachmentSystem::attachmentPlace>& place : rifle->attachmentInfoList)
        EXPECT_FALSE(overlap(place->attachmentIconManager->iconRectTransform->screenRect(), panel)) << place->Name;
}

// Open, the editor says under its title which key leaves it, the one that opened it; and its panels leave the hero's
// head clear, a box some 0.25 m round about his head's bone, which the middle one of the upper row lay up against.
TEST_F(Workbench, TheEditorSaysHowToLeaveItAndLeavesTheHerosHeadClear) {
    openEditor();
    const Ref<SceneObject> leave = rifle->currentWeaponAttachmentsMenu->find("Leave");
    ASSERT_TRUE(leave && leave->isActive());
    EXPECT_EQ(leave->get<Text>()->text, "[U] Done");

    const Ref<Camera> camera = eye->get<Camera>();
    const Vec3 head = hero->find("**/Head")->position();
    const Vec3 low = camera->worldToScreen(head - (eye->right() + eye->up()) * 0.25f);
    const Vec3 high = camera->worldToScreen(head + (eye->right() + eye->up()) * 0.25f);
    const Rect headOnScreen{low.x, low.y, high.x - low.x, high.y - low.y};
    for (const Shared<weaponAttachmentSystem::attachmentPlace>& place : rifle->attachmentInfoList)
        EXPECT_FALSE(overlap(place->attachmentIconManager->iconRectTransform->screenRect(), headOnScreen))
            << place->Name;
    drive("shot {}workbench_editor_head.png", testing::TempDir());
    closeEditor();
    EXPECT_FALSE(leave->isActive());
}

// In first person the rifle hangs under the camera, apart from its character, where the launcher, which had never
// started, looked for the character's weapons manager when it was fitted, and then fired nothing.
TEST_F(Workbench, TheLauncherFittedInFirstPersonLobsItsRounds) {
    press("V");
    ASSERT_TRUE(stepUntil([&] { return firing("Rifle")->object->isInside(eye) && !weapon("Rifle")->moving; }, 3));
    openEditor();
    fit(4);
    closeEditor();
    const int rounds = launcherRounds();
    press("Mouse0");
    stepSeconds(0.3f);
    EXPECT_EQ(launcherRounds(), rounds - 1);
}

} // namespace
} // namespace game
