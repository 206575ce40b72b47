#pragma once

#include "app/driver.h"
#include "game.h"
#include "platform/input/input.h"

namespace game {

class GrapplingHook;
class gravitySystem;

/// Plays the runner as a person would: it watches the scene, but acts only through one input device.
/// Each action gives up, and answers false, when it takes too long.
class RunnerBot {
public:
    /// The runner must be shown.
    explicit RunnerBot(World& world, InputDevice device = InputDevice::keyboardAndMouse);

    /// Ropes and crawls until the runner stands at that point of a roof, or a fight hides it.
    [[nodiscard]] bool reachRoof(Vec3 roof, float maxSeconds = 60);
    /// Turns the view until a throw would go through `point`.
    [[nodiscard]] bool aimAt(Vec3 point);
    /// Throws along the view and waits until the hook is back.
    [[nodiscard]] bool throwRope();
    /// Runs forward, turning the view along `way` (in the world, asked every frame), until `done`.
    [[nodiscard]] bool moveUntil(const std::function<Vec3()>& way, const std::function<bool()>& done,
                                 float maxSeconds = 15);
    /// On the ground, with its body and its gravity along `normal`.
    bool standsOn(Vec3 normal) const;

    Ref<SceneObject> runner;
    /// Called after each frame, for pictures and traces.
    std::function<void()> afterFrame;

private:
    void step();
    void holdForward(bool down);
    void holdRope(bool down);
    void letGo();
    /// Looks that way for one frame, and gives the degrees that are left to turn.
    float steerView(Vec3 direction);
    /// `push` is in full tilts of a stick.
    void look(Vec2 push);
    /// Puts a finger on a control of the touch panel, or moves it there; no `push` lifts it.
    void touch(int finger, const std::string& control, std::optional<Vec2> push);

    Driver driver;
    InputDevice device;
    List<int> fingersDown;
    bool forwardHeld = false;
    Ref<GrapplingHook> hook;
    Ref<gravitySystem> gravity;
};

} // namespace game
