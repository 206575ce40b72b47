#pragma once

#include "app/driver.h"
#include "game.h"

namespace game {

class GrapplingHook;
class gravitySystem;

/// Plays the runner as a person would: it watches the scene, but acts only through keys and the mouse.
/// Each action gives up, and answers false, when it takes too long.
class RunnerBot {
public:
    /// The runner must be shown.
    explicit RunnerBot(World& world);

    /// Ropes and crawls until the runner stands at that point of a roof, or a fight hides it.
    [[nodiscard]] bool reachRoof(Vec3 roof, float maxSeconds = 60);
    /// Turns the view until a throw would go through `point`.
    [[nodiscard]] bool aimAt(Vec3 point);
    /// Throws along the view and waits until the hook is back.
    [[nodiscard]] bool throwRope();
    /// Holds the forward key, turning the view along `way` (in the world, asked every frame), until `done`.
    [[nodiscard]] bool moveUntil(const std::function<Vec3()>& way, const std::function<bool()>& done,
                                 float maxSeconds = 15);
    /// On the ground, with its body and its gravity along `normal`.
    bool standsOn(Vec3 normal) const;

    Ref<SceneObject> runner;
    /// Called after each frame, for pictures and traces.
    std::function<void()> afterFrame;

private:
    void step();
    void setKey(std::string_view key, bool down);
    /// Moves the mouse for one frame, and gives the degrees that are left to turn.
    float steerView(Vec3 direction);

    Driver driver;
    Ref<GrapplingHook> hook;
    Ref<gravitySystem> gravity;
};

} // namespace game
