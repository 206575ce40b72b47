#include "../../platform/storage/full_disk.h"
#include "foundation/scene/game_manager.h"
#include "inventory/checkpoints/checkpoint_system.h"
#include "inventory/stations/save_game_system.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "support/game_test.h"

using namespace game;

namespace {

/// A save station of the game's own template, on its own, with the scene manager that it asks.
class SaveMenu : public GameTest {
protected:
    SaveMenu() {
        manager = make(R"({"name": "Game Manager", "components": {"gameManager": {"slotBySaveStation": 4}}})")
                      ->get<gameManager>();
        station = spawn("saves/save_station")->get<saveGameSystem>();
        step();
    }

    Shared<saveGameSystem::buttonInfo> slot(int index) const { return station->saveGameListElements[index]; }
    void saveInto(int index) {
        station->getSaveButtonSelected(slot(index)->button);
        station->saveGame();
    }
    List<saveStationInfo> savedList() const {
        List<saveStationInfo> saves;
        loadRecords(manager->saveStatePath(), saves);
        return saves;
    }

    Ref<gameManager> manager;
    Ref<saveGameSystem> station;
};

TEST_F(SaveMenu, HasTheSceneManagersSlotsThenAHiddenCheckpointSlot) {
    ASSERT_EQ(station->saveGameListElements.size(), 5);
    for (int index = 1; index < 5; ++index)
        EXPECT_EQ(slot(index)->slotSceneObject->name(), fmt::format("Save Game Slot {}", index + 1));
    EXPECT_TRUE(slot(4)->isCheckpointSave);
    EXPECT_FALSE(slot(4)->slotSceneObject->isActiveSelf());
    EXPECT_EQ(slot(0)->saveNumber->text, "Save -");
}

TEST_F(SaveMenu, SavingTwiceIntoASlotAddsThePlayTimesAndKeepsTheFirstStation) {
    manager->playTime = 25 * 3600 + 61; // a day, an hour, a minute and a second
    saveInto(1);
    EXPECT_EQ(manager->playTime, 0);
    station->setStationIde(9);
    manager->playTime = 4;
    saveInto(1);

    const List<saveStationInfo> saves = savedList();
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].playTime, 25 * 3600 + 65);
    EXPECT_EQ(saves[0].id, 1);
    EXPECT_EQ(slot(1)->playTime->text, "01:01:05"); // whole days are not shown
    EXPECT_EQ(slot(1)->saveNumber->text, "Save 1");
    EXPECT_TRUE(Files::exists(manager->screenshotPath(1)));
}

// Each slot shows the record of its number, whatever the order of the file; the others show the empty texts.
TEST_F(SaveMenu, ASlotShowsItsRecordsChapterNumberDateAndHour) {
    const List<saveStationInfo> saves{
        {.chapterNumberAndName = "Chapter 2", .saveNumber = 3, .playTime = 59.9f,
         .saveDate = DateTime::from({.year = 2031, .month = 12, .day = 4, .hour = 7, .minute = 5})},
        {.chapterNumberAndName = "Chapter 1", .saveNumber = 0, .playTime = 3600,
         .saveDate = DateTime::from({.year = 2026, .month = 1, .day = 30, .hour = 23, .minute = 59})}};
    ASSERT_TRUE(saveRecords(manager->saveStatePath(), saves));
    station->openSaveGameMenu();

    struct Shown {
        int slot;
        const char *chapter, *number, *time, *date, *hour;
    };
    for (const Shown& shown : {Shown{0, "Chapter 1", "Save 0", "01:00:00", "30/01/26", "23:59"},
                               Shown{3, "Chapter 2", "Save 3", "00:00:59", "04/12/31", "07:05"},
                               Shown{1, "Chapter -", "Save -", "--:--:--", "--/--/--", "--:--"}}) {
        const auto& widgets = *slot(shown.slot);
        EXPECT_EQ(widgets.chapterName->text, shown.chapter) << shown.slot;
        EXPECT_EQ(widgets.saveNumber->text, shown.number) << shown.slot;
        EXPECT_EQ(widgets.playTime->text, shown.time) << shown.slot;
        EXPECT_EQ(widgets.saveDate->text, shown.date) << shown.slot;
        EXPECT_EQ(widgets.saveHour->text, shown.hour) << shown.slot;
        EXPECT_EQ(widgets.infoAdded, shown.slot != 1) << shown.slot;
    }
}

// The save keeps the chapter that the scene names, as written; its slot shows it in the chosen language.
TEST_F(SaveMenu, ASaveKeepsTheScenesChapterAndItsSlotShowsItTranslated) {
    Translation::setLookup([](const std::string& text) { return "[" + text + "]"; });
    manager->chapterInfo = "THE VAULT";
    saveInto(2);
    EXPECT_EQ(savedList()[0].chapterNumberAndName, "THE VAULT");
    EXPECT_EQ(slot(2)->chapterName->text, "[THE VAULT]");
}

// An action that the slot does not allow cannot be pressed either, so that nothing wired beside it runs.
TEST_F(SaveMenu, EachActionNeedsASlotThatAllowsIt) {
    const auto pressable = [&] {
        const auto one = [](Ref<Image> action) { return action->object->get<Button>()->interactable ? '1' : '0'; };
        return std::string{one(station->saveButton), one(station->loadButton), one(station->deleteButton)};
    };
    EXPECT_EQ(pressable(), "000");
    station->saveGame(); // nothing chosen
    station->getSaveButtonSelected(slot(4)->button);
    EXPECT_FALSE(station->canSave); // a checkpoint slot is only loaded from the menu
    station->saveGame();
    EXPECT_TRUE(savedList().empty());

    saveInto(2);
    EXPECT_EQ(station->currentButtonIndex, -1); // a save leaves nothing chosen
    station->getSaveButtonSelected(slot(2)->button);
    EXPECT_TRUE(station->canLoad && station->canDelete);
    EXPECT_EQ(pressable(), "111");
    station->deleteGame();
    EXPECT_TRUE(savedList().empty());
    station->getSaveButtonSelected(slot(2)->button);
    EXPECT_TRUE(station->canSave && !station->canLoad && !station->canDelete);
    EXPECT_EQ(pressable(), "100");
}

// A full disk leaves the save before as it was, and the menu says so instead of showing the slot as saved. What
// follows a save, its sound and a mission's step, runs only for one that was written.
TEST_F(SaveMenu, ASaveThatCannotBeWrittenIsReportedOnScreen) {
    int saved = 0;
    station->eventOnGameSaved.subscribe(station, [&] { ++saved; });
    saveInto(0);
    EXPECT_EQ(saved, 1);
    const std::string before = *Files::read(manager->saveStatePath());
    {
        const FullDisk disk(200);
        manager->playTime = 30;
        saveInto(1);
    }
    EXPECT_EQ(Files::read(manager->saveStatePath()), before);
    EXPECT_TRUE(station->saveFailedText->object->isActiveSelf());
    EXPECT_EQ(slot(1)->saveNumber->text, "Save -");
    EXPECT_EQ(manager->playTime, 30); // that stretch of play is still to be saved
    EXPECT_EQ(saved, 1);
    saveInto(1);
    EXPECT_FALSE(station->saveFailedText->object->isActiveSelf());
    EXPECT_EQ(savedList().size(), 2);
    EXPECT_EQ(saved, 2);
}

// The record is written, so its stretch of play must not be counted again by the next save into the slot.
TEST_F(SaveMenu, ASaveWhosePictureCannotBeWrittenKeepsItsPlayTimeOnce) {
    int saved = 0;
    station->eventOnGameSaved.subscribe(station, [&] { ++saved; });
    manager->playTime = 30;
    {
        const FullDisk disk(4000); // room for the list, not for the picture
        saveInto(1);
    }
    EXPECT_FALSE(Files::exists(manager->screenshotPath(1)));
    EXPECT_TRUE(station->saveFailedText->object->isActiveSelf());
    EXPECT_EQ(saved, 0); // told it failed, the player must not also hear it saved
    manager->playTime += 5;
    saveInto(1);
    ASSERT_EQ(savedList().size(), 1);
    EXPECT_EQ(savedList()[0].playTime, 35);
}

// A list of saves cut short or filled with garbage is set aside, and its slots show empty: their pictures go aside
// with it, as a deleted save's picture goes with its record, rather than stay beside saves that are no longer
// there. A picture of another name stays.
TEST_F(SaveMenu, ThePicturesOfASetAsideListOfSavesGoAsideWithIt) {
    saveInto(0);
    saveInto(2);
    const std::string good = *Files::read(manager->saveStatePath());
    const std::string photo = manager->getDataPath() + "Photo_x.png";
    ASSERT_TRUE(Files::write(photo, "a photo"));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"cut short", good.substr(0, good.size() / 2)}, {"garbage", std::string(400, '\xf0')}};
    for (int round = 0; round < 2; ++round) {
        const auto& bad = cases[round];
        saveInto(0);
        saveInto(2);
        ASSERT_TRUE(Files::write(manager->saveStatePath(), bad.bytes));
        manager->setSaveList({}); // as a scene opened afresh reads the file
        station->openSaveGameMenu();
        for (const int index : {0, 2}) {
            EXPECT_EQ(slot(index)->saveNumber->text, "Save -") << bad.what;
            EXPECT_FALSE(Files::exists(manager->screenshotPath(index))) << bad.what << ", slot " << index;
            const std::string aside = manager->screenshotPath(index) + (round == 0 ? ".damaged" : ".damaged-2");
            EXPECT_TRUE(Files::exists(aside)) << bad.what << ", slot " << index;
        }
        EXPECT_TRUE(Files::exists(manager->saveStatePath() + (round == 0 ? ".damaged" : ".damaged-2"))) << bad.what;
    }
    EXPECT_TRUE(Files::exists(photo));
}

TEST_F(SaveMenu, ContinueTakesTheLatestSaveAndWithoutOneDoesNothing) {
    station->continueGame();
    EXPECT_FALSE(Preferences::has("loadingGame"));

    List<saveStationInfo> saves{{.saveStationScene = 1, .saveNumber = 0, .saveDate = DateTime::from({2026, 3, 1})},
                                {.saveStationScene = 1, .saveNumber = 2, .saveDate = DateTime::from({2026, 5, 1})},
                                {.saveStationScene = 1, .saveNumber = 1, .saveDate = DateTime::from({2026, 4, 1})}};
    ASSERT_TRUE(saveRecords(manager->saveStatePath(), saves));
    station->continueGame();
    EXPECT_EQ(Preferences::getInt("loadingGame"), 1);
    EXPECT_EQ(Preferences::getInt("saveNumber"), 2);
}

TEST_F(SaveMenu, ASaveOfASceneThatTheGameLacksIsNotLoaded) {
    EXPECT_FALSE(manager->getStoredPreferencesInfo({.saveStationScene = 99, .saveNumber = 3}));
    EXPECT_FALSE(Preferences::has("loadingGame"));
    EXPECT_TRUE(warned("names scene 99"));
}

TEST_F(SaveMenu, CheckpointsSaveIntoTheLastSlotAndReloadIt) {
    EXPECT_FALSE(station->reloadLastCheckpoint()); // no checkpoint save yet: the player gets up where it fell

    station->saveInfo.saveStationScene = 1; // a scene of the project's list, which a load can open
    station->saveGameCheckpoint(nullptr, 2, 7, false);
    const List<saveStationInfo> saves = savedList();
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].saveNumber, 4);
    EXPECT_TRUE(saves[0].isCheckpointSave);
    EXPECT_EQ(slot(4)->saveNumber->text, "Save -"); // shown at the next filling of the slots
    station->openSaveGameMenu();
    EXPECT_TRUE(slot(4)->slotSceneObject->isActiveSelf());

    ASSERT_TRUE(station->reloadLastCheckpoint());
    EXPECT_EQ(Preferences::getInt("saveNumber"), 4);
}

// The last slot of a menu without checkpoint slots is the player's own.
TEST_F(SaveMenu, WithoutACheckpointSlotACheckpointLeavesTheSavesAlone) {
    const auto menu = make(R"({"template": "saves/save_station", "name": "Bare",
        "components": {"saveGameSystem": {"checkpointSlotsAmount": 0}}})")
                          ->get<saveGameSystem>();
    step();
    ASSERT_EQ(menu->saveGameListElements.size(), 4);
    menu->getSaveButtonSelected(menu->saveGameListElements[3]->button);
    menu->saveGame();
    menu->saveGameCheckpoint(nullptr, 1, 0, true);
    const List<saveStationInfo> saves = savedList();
    ASSERT_EQ(saves.size(), 1);
    EXPECT_FALSE(saves[0].isCheckpointSave);
    EXPECT_TRUE(warned("no checkpoint slot"));
    EXPECT_FALSE(menu->reloadLastCheckpoint());
}

TEST_F(SaveMenu, ACheckpointRefusesToSaveOverTheSaveItMadeAndIsSwitchedOff) {
    const auto checkpoints = make(R"({"name": "Checkpoints", "components": {"checkpointSystem": {}}, "children": [
        {"name": "One", "components": {"checkpointElement": {"checkpointID": 1}}},
        {"name": "Two", "components": {"checkpointElement": {"checkpointID": 2}}}]})");
    const auto system = checkpoints->get<checkpointSystem>();
    system->checkPoinElementtList = {at("Checkpoints/One")->get<checkpointElement>(),
                                     at("Checkpoints/Two")->get<checkpointElement>()};
    station->saveGameCheckpoint(nullptr, 1, 0, false);
    station->saveGameCheckpoint(nullptr, 1, 0, false);
    EXPECT_FALSE(at("Checkpoints/One")->isActiveSelf());
    EXPECT_TRUE(at("Checkpoints/Two")->isActiveSelf());
    station->saveGameCheckpoint(nullptr, 1, 0, true); // unless told to overwrite
    EXPECT_EQ(savedList().size(), 1);

    system->disableCheckPoint(9); // a number that none has shows them all
    EXPECT_TRUE(at("Checkpoints/One")->isActiveSelf());
}

} // namespace
