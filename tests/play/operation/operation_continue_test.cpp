#include "operation_play.h"

#include "platform/storage/preferences.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Quitting at the save and starting again from the same data folder: the title page's Continue opens the operation
// where the save was made, with what the player carried.
TEST_F(Operation, ContinueAfterQuittingAtTheSaveOpensTheOperationAtTheVaultsConsoleWithThePistol) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    const int weaponsAtTheSave = bot->hero->get<playerWeaponsManager>()->getNumberOfWeaponsAvailable();

    relaunch();
    Preferences::setInt("language_selected", 1); // the title page, not the choice of language
    openScene("main_menu");
    step(30);
    tap("Canvas/Title/Choices/Continue");
    ASSERT_TRUE(stepUntil([] { return Scenes::currentName() == "operation"; }));
    stepSeconds(1.5f);
    bot.emplace(*world);
    picture("continued");
    EXPECT_TRUE(isNear(bot->hero->position(), at("Strongroom/Save Station/Spot")->position(), 0.05f));
    EXPECT_EQ(bot->hero->get<playerWeaponsManager>()->getNumberOfWeaponsAvailable(), weaponsAtTheSave);
    EXPECT_EQ(drive("stats")["faults"], 0);
}

} // namespace
} // namespace game
