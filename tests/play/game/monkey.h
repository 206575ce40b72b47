#pragma once

#include "app/driver.h"
#include "game.h"

namespace game {

/// Works keys, mouse, pad and screen at random, all at once. The same seed gives the same input.
class Monkey {
public:
    Monkey(World& world, std::uint64_t seed) : driver(world), random(seed) {}

    /// Does something, or nothing, and runs one frame.
    void step();
    /// Releases all that it holds.
    void letGo();

private:
    struct Release {
        int frame;
        std::string command;
    };

    void act();
    void holdKey(const std::string& name);
    void tiltStick();
    void touchAt(Vec2 place);
    void pressWidget();
    /// Runs `command` now and `release` a moment or some seconds later, unless that control is held already.
    void hold(const std::string& command, const std::string& release);
    Vec2 anywhere();

    Driver driver;
    RandomSource random;
    List<Release> releases;
    int frame = 0;
    int restUntil = 0;
    int lastFinger = 0;
};

} // namespace game
