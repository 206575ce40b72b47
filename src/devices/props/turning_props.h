#pragma once

// Props that turn or follow every frame: spinning parts, a wall clock, a toy solar system, a follower.

#include "game.h"

namespace game {

/// Spins its parts about their own y while active.
class deviceToActive : public Component {
public:
    List<Ref<Transform>> centers;
    bool activate = false;

    void changeStateMachine(bool state) { activate = state; }

    void onFrame() override;
};

/// A wall clock whose needles are its direct children "seconds", "minutes" and "hours".
class clock : public Component {
public:
    int hours = 0;
    int minutes = 0;
    float speed = 1; ///< Clock seconds a real second; at most one passes a frame.

    int seconds = 0;
    float secInterval = 0;

    void onStart() override;
    void onFrame() override;

private:
    void tick();
    void setNeedle(const Ref<Transform>& needle, float degrees) const;

    Ref<Transform> secondsNeedle;
    Ref<Transform> minutesNeedle;
    Ref<Transform> hoursNeedle;
};

/// Planets, the objects tagged "moving" below it, orbiting a sun about their own up.
class solarSystem : public Component {
public:
    Ref<Transform> sun;
    float speed = 0; ///< Degrees a second; with `useDistance`, at 20 units from the sun.
    bool useDistance = false;

    List<Ref<Transform>> planets;

    void onStart() override;
    void onFrame() override;
};

/// Keeps an object at another's world pose.
class followObjectPositionSystem : public Component {
public:
    bool followObjectActive = true;
    Ref<Transform> objectToFollow;
    Ref<Transform> mainTransform; ///< Its own object when empty.

    void onStart() override;
    void onFrame() override;
};

} // namespace game
