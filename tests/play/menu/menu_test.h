#pragma once

#include "platform/services/browser.h"
#include "platform/services/service_settings.h"
#include "support/level_test.h"

namespace game {

/// Plays the front end from the app's first scene.
class MenuTest : public LevelTest {
protected:
    /// Taps below the canvas, and lets the panel that opens come to rest.
    void choose(const std::string& path) {
        tap("Canvas/" + path);
        step(30);
    }

    static bool showing(const std::string& path) { return at("Canvas/" + path)->isActive(); }
    static std::string label(const std::string& path) { return textAt("Canvas/" + path); }
    static int coins() { return Preferences::getInt("total_coins"); }
    static std::string lastOpened() { return Browser::opened().empty() ? "" : Browser::opened().last(); }

    bool canTap(const std::string& path) { return tryLine(fmt::format("tap \"Canvas/{}\"", path))["ok"]; }

    void awaitScene(const std::string& name) {
        ASSERT_TRUE(stepUntil([&] { return Scenes::currentName() == name; }));
        step(30);
    }

    void becomeAPhone() {
        settings.touch = true;
        relaunch();
    }

    void launch() {
        openScene("preloading");
        step();
        if (showing("Consent")) tap("Canvas/Consent/Accept");
        awaitScene("main_menu");
    }

    /// Reaches the title page as a player who has chosen English.
    void openMenu(int startCoins = 10) {
        Preferences::setInt("language_selected", 1);
        Preferences::setInt("total_coins", startCoins);
        launch();
    }

    /// From the title page, with the selected hero and weapon.
    void goToLevels() {
        choose("Title/Choices/Play");
        choose(fmt::format("Characters/Cards/Card {}/Owned/Next", Preferences::getInt("character_sel_1")));
        choose(fmt::format("Weapon_Selection/Cards/Card {}/Next", Preferences::getInt("weapon_sel_1")));
    }

    void playFirstLevel() {
        goToLevels();
        tap("Canvas/Levels/Strip/Content/Level 1/Open");
        awaitScene("1");
        choose("Start/Start");
    }

    /// From the open store into the first fight, whose HUD must count the kits and powers that the store showed.
    /// Gives the kits.
    int fightWithTheStoresItems() {
        const std::string kits = label("Store/Medic/Owned/Value");
        const std::string powers = label("Store/Power/Owned/Value");
        choose("Store/Close");
        playFirstLevel();
        jumpToNextFight();
        stepSeconds(1);
        EXPECT_EQ(label("HUD/Fight/Medic/Count"), kits);
        EXPECT_EQ(label("HUD/Fight/Power/Count"), powers);
        return std::stoi(kits);
    }
};

} // namespace game
