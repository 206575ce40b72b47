#pragma once

// What the grab reads of, or tells, the scene mechanisms that a held object may carry. The rail, the socket's
// marker and the swinging door are whole in their own folders; each other class here holds only that much, and its
// own behaviour comes with its device.

#include "devices/closets/movable_door.h"
#include "devices/mechanisms/rail_mechanism.h"
#include "devices/sockets/object_to_place_system.h"
#include "game.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace game {

/// Plays one clip of a clip player forward, or back from where it is.
class simpleAnimationSystem : public Component {
public:
    Ref<ClipPlayer> animation;
    std::string animationName;

    void playForwardAnimation() { playAt(1); }
    void playBackwardAnimation() { playAt(-1); }

private:
    void playAt(float speed);
};

} // namespace game
