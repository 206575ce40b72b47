/*
 * Plays the game through GameBot from the front end onwards, once through all 24 levels on one
 * save and once per input device into level 2. Each level goes through chooseLevel, finishLevel
 * and goOn in that order, because goOn leaves the bot on the level list where chooseLevel begins.
 */
#include "play/game/whole_game_test.h"

namespace game {
namespace {

using Campaign = WholeGameTest;

TEST_F(Campaign, AllLevelsAreWonInARowFromAFreshStart) {
    openFirstScene();
    GameBot bot(*world, InputDevice::keyboardAndMouse);
    bot.passFrontEnd();
    for (int level = 1; level <= 24; ++level) {
        const float start = Clock::realNow();
        bot.chooseLevel(level);
        ASSERT_TRUE(bot.finishLevel()) << "level " << level;
        fmt::print("Level {}: {:.0f} s, {} health left, {} medic kits so far, {} coins\n", level,
                   Clock::realNow() - start, fighterHealth()->CurrentHp, bot.medicKitsUsed,
                   Preferences::getInt("total_coins"));
        // Each win must unlock exactly one more level, so the last one leaves 25 stored.
        ASSERT_EQ(Preferences::getInt("levels_unlocked"), level + 1);
        bot.goOn();
    }
}

TEST_F(Campaign, EachDeviceAloneGetsFromTheFirstScreenIntoTheSecondLevel) {
    for (const InputDevice device : {InputDevice::touch, InputDevice::keyboardAndMouse, InputDevice::pad}) {
        SCOPED_TRACE(static_cast<int>(device));
        // Progress made with the previous device must not help this one.
        Preferences::clear();
        launch(device);
        openFirstScene();
        drive("pad axis 0 0"); // A pad that lies about must not disturb the others.
        GameBot bot(*world, device);
        bot.passFrontEnd();
        bot.chooseLevel(1);
        ASSERT_TRUE(bot.finishLevel());
        bot.goOn();
        bot.chooseLevel(2);
        EXPECT_EQ(game_data::Instance()->level_no, 2);
        // Fails if the last input the game noticed came from a device other than the one being
        // tried.
        EXPECT_EQ(Input::lastDevice(), device);
    }
}

} // namespace
} // namespace game
