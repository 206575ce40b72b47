#pragma once

#include "app/driver.h"
#include "game.h"
#include "platform/input/input.h"

namespace game {

/// Plays the fighter as a person would: it watches the scene, but acts only through one input device.
class FighterBot {
public:
    explicit FighterBot(World& world, InputDevice device = InputDevice::keyboardAndMouse);

    /// Fights until no enemy lives. False when the fighter dies or that takes too long.
    [[nodiscard]] bool winFight(float maxSeconds = 120);
    /// From then on it plays as one who has read only the hints: slow to react, and only ever punching or kicking.
    FighterBot& playSloppily() {
        sloppy = true;
        return *this;
    }

    /// Holds the direction, with x to the right and y up, until it is changed.
    void steer(Vec2 direction);
    /// Presses and releases one of the controls' buttons, such as "Punch", over two frames.
    void press(const std::string& button);
    void hold(const std::string& button, bool down);

    /// Called after each frame, for pictures and traces.
    std::function<void()> afterFrame;

private:
    void step();
    void fight(Ref<SceneObject> fighter, Ref<SceneObject> enemy);
    void fightSloppily(Ref<SceneObject> fighter, Ref<SceneObject> enemy);
    void stepAside();
    void moveThumb(Vec2 direction);

    Driver driver;
    InputDevice device;
    Vec2 steering;
    Vec2 wayOut = Vec2::left;
    int blows = 0;
    bool sloppy = false;
};

} // namespace game
