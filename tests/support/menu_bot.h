#pragma once

#include "app/driver.h"
#include "game.h"
#include "platform/input/input.h"

namespace game {

/// Works the menus through one input device: a finger or the mouse points, and a pad walks there and confirms.
class MenuBot {
public:
    MenuBot(World& world, InputDevice device) : driver(world), device(device) {}

    /// The control at that path is shown, and no panel covers it.
    static bool isOffered(const std::string& path);

    /// Waits until the control is offered, and presses it. Throws when that takes too long.
    void press(const std::string& path);

private:
    bool tryPress(Ref<SceneObject> control);
    void point(Vec2 place);
    void pressKey(Key key);

    Driver driver;
    InputDevice device;
};

} // namespace game
