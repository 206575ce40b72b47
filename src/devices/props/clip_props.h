#pragma once

// Props that play a clip on their own clip player: once forward or backward, or back and forth without end.

#include "game.h"

namespace platform {
class ClipPlayer;
}

namespace game {

/// Plays its clip once, forward or backward, when an event asks.
class simpleAnimationSystem : public Component {
public:
    std::string animationName;

    bool playAnimation = false;
    bool playingAnimation = false;

    void playForwardAnimation();
    void playBackwardAnimation();

    void onStart() override;
    void onFrame() override;

private:
    Ref<ClipPlayer> clips;
};

/// A machine part such as a piston that moves back and forth while it works, starting backward from the end.
class simpleObject : public Component {
public:
    std::string animationName = "piston";
    bool working = false;

    void activate() { working = true; }
    void changeState() { working = !working; }

    void onStart() override;
    void onFrame() override;

private:
    Ref<ClipPlayer> clips;
};

} // namespace game
