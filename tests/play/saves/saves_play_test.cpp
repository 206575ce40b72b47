#include "damage/health/health.h"
#include "foundation/scene/game_manager.h"
#include "inventory/checkpoints/checkpoint_system.h"
#include "inventory/stations/save_game_system.h"
#include "platform/render/texture.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace game {
namespace {

/// A room with the saves station on the yard's player, in a scene of the project's list so that a load can open it.
class SavesRoom : public PlayTest {
protected:
    SavesRoom() {
        std::string project = *Files::read(testFile("../content/project.json"));
        const std::string list = "\"scenes\": [";
        project.insert(project.find(list) + list.size(), "\"saves_room\", ");
        writeContent("project.json", project);
        writeContent("scenes/saves_room.json", R"({"objects": [
            {"template": "sky/morning"},
            {"template": "managers", "components": {"gameManager": {
              "loadEnabled": true, "slotBySaveStation": 3, "mainPlayerSceneObject": "/Players/Player 1/Character",
              "mainPlayerCameraSceneObjec": "/Players/Player 1/Camera Rig",
              "currentPlayerCamera": "/Players/Player 1/Camera Rig"}}},
            {"template": "player/players", "children": [
              {"template": "yard/player", "name": "Player 1", "position": [-4, 0, -9], "include": ["player/saves"]}]},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}},
            {"name": "Stations", "children": [{"name": "Saves", "include": ["vault/saves"]}]}]})");
        relaunch();
        open();
    }

    void open() {
        openScene("saves_room");
        stepSeconds(1.5f);
        hero = at("Players/Player 1/Character");
        station = at("Stations/Saves/Save Station");
        menu = station->get<saveGameSystem>();
    }

    /// Walks along z until the hero is that far into the station's plot.
    void walkTo(float z) {
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return hero->position().z >= z; })) << z;
        drive("key W up");
        stepSeconds(0.5f);
    }

    std::string slotPath(int index) const {
        const std::string content = "Stations/Saves/Save Station/Save Canvas/Save Menu/Slots/Window/Content/";
        return content + (index == 0 ? "Save Slot" : fmt::format("Save Game Slot {}", index + 1));
    }
    std::string slotText(int index, const std::string& name) const {
        return at(slotPath(index) + "/" + name)->get<Text>()->text;
    }
    std::string actionPath(const std::string& name) const {
        return "Stations/Saves/Save Station/Save Canvas/Save Menu/Actions/" + name;
    }

    List<saveStationInfo> saves() const {
        List<saveStationInfo> list;
        loadRecords(findComponent<gameManager>()->saveStatePath(), list);
        return list;
    }

    Ref<checkpointSystem> checkpoints() const { return at("Stations/Saves/Checkpoints")->get<checkpointSystem>(); }

    void reachFirstCheckpoint() {
        hero->setPosition({-4, 0, 0.5f}); // past the station, on the path to the first ring
        stepSeconds(0.5f);
        walkTo(4.2f);
        ASSERT_TRUE(checkpoints()->thereIsLasCheckpoint());
        EXPECT_EQ(checkpoints()->currentCheckpointElement->checkpointID, 1);
    }

    /// Killed, and up again by the death menu's button.
    void dieAndGetUp() {
        hero->get<health>()->killByButton();
        stepSeconds(2);
        tap("Players/Player 1/Managers/Menus/Death/Get Up");
        step(3);
        stepSeconds(1.5f);
        hero = at("Players/Player 1/Character");
    }

    Ref<SceneObject> hero;
    Ref<SceneObject> station;
    Ref<saveGameSystem> menu;
};

TEST_F(SavesRoom, TheStationSavesWithAPictureLoadsInANewGameAndDeletes) {
    // The station's slots: as many as the scene manager asks for, then the hidden checkpoint slot.
    const int ordinary = findComponent<gameManager>()->slotBySaveStation;
    ASSERT_EQ(menu->saveGameListElements.size(), ordinary + 1);
    EXPECT_FALSE(at(slotPath(ordinary))->isActiveSelf());

    walkTo(-3.6f);
    press("E");
    stepSeconds(1);
    ASSERT_TRUE(menu->usingSaveStation);
    EXPECT_EQ(slotText(1, "Number"), "Save -");
    tap(slotPath(1));
    step(2);
    EXPECT_TRUE(menu->canSave && !menu->canLoad && !menu->canDelete);
    tap(actionPath("Save"));
    step(2);
    drive("shot /tmp/saves/station_saved.png");

    ASSERT_EQ(saves().size(), 1);
    const saveStationInfo saved = saves()[0];
    EXPECT_EQ(saved.saveNumber, 1);
    EXPECT_TRUE(saved.useRaycastToPlacePlayer); // a station in the world drops the player onto the ground
    EXPECT_EQ(slotText(1, "Number"), "Save 2");
    const DateTime::Parts today = DateTime::nowLocal().parts();
    EXPECT_EQ(slotText(1, "Date"), fmt::format("{:02}/{:02}/{:02}", today.day, today.month, today.year % 100));
    const auto picture = Texture::decode(*Files::read(findComponent<gameManager>()->screenshotPath(1)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, int(menu->captureResolution.x));

    press("E");
    stepSeconds(1);
    EXPECT_FALSE(at("Stations/Saves/Save Station/Save Canvas/Save Menu")->isActiveSelf());

    // Walk away, start the game again and load: the player stands at the station's spot.
    drive("key D down");
    stepSeconds(1);
    drive("key D up");
    relaunch();
    open();
    walkTo(-3.6f);
    press("E");
    stepSeconds(1);
    tap(slotPath(1));
    step(2);
    EXPECT_TRUE(menu->canLoad && menu->canDelete);
    tap(actionPath("Load"));
    step(3);
    stepSeconds(1);
    hero = at("Players/Player 1/Character");
    const Vec3 spot = at("Stations/Saves/Save Station/Spot")->position();
    EXPECT_TRUE(isNear(hero->position(), spot, 0.05f));
    EXPECT_FALSE(Preferences::has("loadingGame"));

    // Deleting leaves the slot empty and takes the picture away.
    station = at("Stations/Saves/Save Station");
    menu = station->get<saveGameSystem>();
    press("E");
    stepSeconds(1);
    tap(slotPath(1));
    step(2);
    tap(actionPath("Delete"));
    step(2);
    EXPECT_TRUE(saves().empty());
    EXPECT_EQ(slotText(1, "Number"), "Save -");
    EXPECT_FALSE(Files::exists(findComponent<gameManager>()->screenshotPath(1)));
    tap(slotPath(1));
    step(2);
    EXPECT_TRUE(menu->canSave && !menu->canLoad);
}

TEST_F(SavesRoom, ACheckpointSavesOnceAndADeathReloadsIt) {
    reachFirstCheckpoint();
    ASSERT_EQ(saves().size(), 1);
    EXPECT_TRUE(saves()[0].isCheckpointSave);
    EXPECT_EQ(saves()[0].saveNumber, menu->saveGameListElements.size() - 1);

    // Dying loads that save: the player is back where it reached the ring, which refuses to save over the save that
    // brought the player there and is switched off.
    dieAndGetUp();
    hero = at("Players/Player 1/Character");
    const saveStationInfo saved = saves()[0];
    EXPECT_TRUE(isNear(hero->position(), {saved.saveStationPositionX, 0, saved.saveStationPositionZ}, 0.05f));
    EXPECT_FALSE(at("Stations/Saves/Checkpoints/Checkpoint 1")->isActiveSelf());
    EXPECT_TRUE(at("Stations/Saves/Checkpoints/Checkpoint 2")->isActiveSelf());
    EXPECT_EQ(saves().size(), 1);
}

TEST_F(SavesRoom, InRespawnModeADeathPutsThePlayerAtTheCheckpoint) {
    checkpoints()->deathLoackCheckpointType = checkpointSystem::deathLoadCheckpoint::respawn;
    reachFirstCheckpoint();
    walkTo(5.5f);
    dieAndGetUp();
    EXPECT_TRUE(isNear(hero->position(), at("Stations/Saves/Checkpoints/Checkpoint 1")->position(), 0.05f));
    EXPECT_EQ(Scenes::currentName(), "saves_room"); // no load
}

} // namespace
} // namespace game
