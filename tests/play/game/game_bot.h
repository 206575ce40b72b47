#pragma once

#include "support/fighter_bot.h"
#include "support/menu_bot.h"

namespace game {

/// Plays the whole game. It reads the scene, but acts only through one input device, and throws when it is stuck.
class GameBot {
public:
    GameBot(World& world, InputDevice device) : world(world), driver(world), menus(world, device), device(device) {}

    /// From the app's first scene to the level list.
    void passFrontEnd();
    /// From the level list into the level, whose start panel is then up.
    void chooseLevel(int level);
    /// From any moment of a level to its end; true for a win.
    [[nodiscard]] bool finishLevel();
    /// From a won level to the level list.
    void goOn();

    int medicKitsUsed = 0;

private:
    void waitFor(const std::string& what, const std::function<bool()>& done);
    /// Presses whatever leads on from an ad, a question or a panel that holds the level. False when none is up.
    bool dismissPanel();
    void run();
    void fight();
    void buyMedicKits();

    World& world;
    Driver driver;
    MenuBot menus;
    InputDevice device;
};

} // namespace game
