#pragma once

#include "game.h"

namespace game {

/// A hinged door that the player swings by hand: while the grab holds it, the vertical look turns it about its up
/// axis, within its two yaw limits.
class movableDoor : public Component {
public:
    float rotationSpeed = 0; ///< Per second, of the turn toward the look's yaw.
    Vec2 limitXAxis;         ///< Degrees: x the top of the 0..180 side, y the bottom of the 180..360 side.
};

} // namespace game
