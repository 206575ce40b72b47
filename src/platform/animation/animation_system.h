#pragma once

#include "platform/data/list.h"
#include "platform/scene/ref.h"

namespace platform {

class Animator;
class ClipPlayer;

/// Runs the animators of shown objects, and the clip players that are playing. The others cost nothing.
class AnimationSystem {
public:
    void add(Ref<Animator> animator) { animators.add(animator); }
    void add(Ref<ClipPlayer> player) { players.add(player); }

    void animate();
    /// Poses whatever appeared after this frame's animation, so that nobody is drawn in the rest pose.
    void poseNewcomers();

private:
    List<Ref<Animator>> animators;
    List<Ref<ClipPlayer>> players;
};

} // namespace platform
