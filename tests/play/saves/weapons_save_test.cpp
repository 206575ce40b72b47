/*
 * Plays the saving of weapons from end to end, by key presses and taps on a save station's menu.
 * The fixture writes a scene of its own into the content and starts the game on it. Each test then
 * changes a weapon's state, saves, relaunches into a new game, checks that the change is gone,
 * loads the same slot and expects the change back. The check between is what shows that the state
 * came from the save.
 */
#include "foundation/scene/game_manager.h"
#include "platform/storage/files.h"
#include "support/play_test.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {
namespace {

/// The range's armed player beside the saves station, with its weapons saved and loaded with the game.
class WeaponsSave : public PlayTest {
protected:
    WeaponsSave() {
        std::string project = *Files::read(testFile("../content/project.json"));
        const std::string list = "\"scenes\": [";
        // The name goes in right after the bracket, so a list that began ["yard" would begin
        // ["saves_range", "yard". This needs the project file to spell the key exactly so, and to
        // list at least one scene for the comma to part.
        project.insert(project.find(list) + list.size(), "\"saves_range\", ");
        writeContent("project.json", project);
        writeContent("scenes/saves_range.json", R"({"objects": [
            {"template": "sky/morning"},
            {"template": "yard/grounds"},
            {"template": "managers", "components": {"gameManager": {
              "loadEnabled": true, "slotBySaveStation": 3, "mainPlayerSceneObject": "/Players/Player 1/Character",
              "mainPlayerCameraSceneObjec": "/Players/Player 1/Camera Rig",
              "currentPlayerCamera": "/Players/Player 1/Camera Rig"}}},
            {"template": "player/players", "children": [
              {"template": "weapons/range/player", "name": "Player 1", "position": [-4, 0, 14.5],
               "include": ["player/saves"], "overrides": {"Character": {"components": {"playerWeaponsManager": {
                 "saveCurrentPlayerWeaponsToSaveFile": true, "loadCurrentPlayerWeaponsFromSaveFile": true}}}}}]},
            {"name": "Stations", "children": [{"name": "Saves", "position": [0, 0, 20], "include": ["vault/saves"]}]}]})");
        relaunch();
        open();
    }

    // Run after every relaunch, since hero and arms must point into the newly opened scene.
    void open() {
        openScene("saves_range");
        stepSeconds(1.5f);
        hero = at("Players/Player 1/Character");
        arms = hero->get<playerWeaponsManager>();
    }
    // Looked up through hero at each call, so after a load hero must be fetched again first.
    Ref<IKWeaponSystem> weapon(const std::string& name) const {
        return hero->parent()->find("**/Weapons/" + name)->get<IKWeaponSystem>();
    }
    // Clip and reserve together, so a reload leaves the sum alone and only shots lower it.
    int rounds(const std::string& name) const {
        const auto& settings = weapon(name)->getWeaponSystemManager()->weaponSettings;
        return settings.clipSize + settings.remainAmmo;
    }
    void useStationSlot(const std::string& action) {
        hero->setPose({-4, 0, 16.5f}, Quat::identity);
        stepSeconds(0.5f);
        press("E");
        stepSeconds(1);
        const std::string menu = "Stations/Saves/Save Station/Save Canvas/Save Menu/";
        // Saving and loading tap the same slot, and the slot is chosen before the action that
        // works on it.
        tap(menu + "Slots/Window/Content/Save Slot");
        step(2);
        tap(menu + "Actions/" + action);
        step(3);
    }

    Ref<SceneObject> hero;
    Ref<playerWeaponsManager> arms;
};

TEST_F(WeaponsSave, ALoadedSaveGivesBackTheWeaponsAndTheirRounds) {
    arms->enableWeaponByName("Pistol");
    step(2);
    press("H");
    ASSERT_TRUE(stepUntil([&] { return weapon("Pistol")->carryingWeapon; }, 3));
    stepSeconds(1);
    const int full = rounds("Pistol");
    drive("key Mouse1 down");
    stepSeconds(1);
    for (int shot = 0; shot < 3; ++shot) {
        press("Mouse0");
        stepSeconds(0.4f);
    }
    drive("key Mouse1 up");
    const int left = rounds("Pistol");
    // Without a round spent, the last check would pass even if the load restored nothing.
    ASSERT_LT(left, full);
    press("H");
    stepSeconds(1);
    useStationSlot("Save");

    relaunch();
    open();
    EXPECT_FALSE(weapon("Pistol")->isWeaponEnabled()); // a new game
    useStationSlot("Load");
    stepSeconds(1.5f);
    // The load puts a new character in the scene, and weapon() searches from hero.
    hero = at("Players/Player 1/Character");
    EXPECT_TRUE(weapon("Pistol")->isWeaponEnabled());
    EXPECT_EQ(rounds("Pistol"), left);
}

TEST_F(WeaponsSave, ALoadedSaveGivesBackTheAttachmentsFittedInTheEditor) {
    arms->enableWeaponByName("Rifle");
    step(2);
    press("H");
    ASSERT_TRUE(stepUntil([&] { return weapon("Rifle")->carryingWeapon && !weapon("Rifle")->moving; }, 3));
    // A lambda rather than a stored reference, so that it finds the present rifle after the
    // relaunch and the load too.
    const auto rifle = [&] { return weapon("Rifle")->object->get<weaponAttachmentSystem>(); };
    press("U");
    // The number key is pressed only once the editor is open and chechAttachmentPlaces has
    // dropped.
    ASSERT_TRUE(stepUntil([&] { return rifle()->editingAttachments && !rifle()->chechAttachmentPlaces; }, 4));
    press("Alpha2"); // The barrel's silencer.
    step(2);
    press("U");
    ASSERT_TRUE(stepUntil([&] { return !rifle()->editingAttachments && !weapon("Rifle")->moving; }, 4));
    ASSERT_TRUE(weapon("Rifle")->getWeaponSystemManager()->silencerActive);
    press("H");
    stepSeconds(1);
    useStationSlot("Save");

    relaunch();
    open();
    EXPECT_EQ(rifle()->attachmentInfoList[1]->currentAttachmentSelectedIndex, 0); // a new game
    useStationSlot("Load");
    stepSeconds(1.5f);
    hero = at("Players/Player 1/Character");
    EXPECT_TRUE(weapon("Rifle")->isWeaponEnabled());
    const auto& barrel = *rifle()->attachmentInfoList[1];
    EXPECT_EQ(barrel.currentAttachmentSelectedIndex, 1);
    EXPECT_TRUE(weapon("Rifle")->getWeaponSystemManager()->silencerActive);
    // Selection 0 means nothing fitted, so selection 1 is entry 0 of the place's list.
    EXPECT_TRUE(barrel.attachmentPlaceInfoList[0]->attachmentSceneObject->isActiveSelf()) << "the silencer shows";
    EXPECT_FALSE(warned("attachments"));
    // The loaded rifle must also still draw; the picture is for looking at, as nothing compares
    // it.
    press("H");
    ASSERT_TRUE(stepUntil([&] { return weapon("Rifle")->carryingWeapon && !weapon("Rifle")->moving; }, 3));
    drive("shot {}loaded_silencer.png", testing::TempDir());
}

} // namespace
} // namespace game
