#include "operation_play.h"

#include "platform/storage/preferences.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Quitting at the save and starting again from the same data folder: the title page's Continue opens the operation
// in the vault, in front of the console, with what the player carried. A save keeps no mission's progress, so the
// console's zone starts the getaway, and the doors' releases let him out to win it.
TEST_F(Operation, AfterQuittingAtTheSaveContinueStartsTheGetawayInTheVaultAndTheGameIsWon) {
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
    EXPECT_FALSE(bot->mission->objectiveInProcess) << "the night shift is not told again";
    ASSERT_TRUE(missionAt("Getaway")->objectiveInProcess) << "the player starts in the console's zone";
    EXPECT_EQ(marked(), std::set<std::string>{"Body"});

    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

} // namespace
} // namespace game
