#pragma once

// What the grab reads of, or tells, the scene mechanisms that a held object may carry. The rail, the socket's
// marker and the clip player are whole in their own folders; the class left here holds only that much, and its own
// behaviour comes with its device.

#include "devices/mechanisms/rail_mechanism.h"
#include "devices/props/clip_props.h"
#include "devices/sockets/object_to_place_system.h"
#include "game.h"

namespace game {

/// A hinged door that a grab swings with the vertical look.
class movableDoor : public Component {
public:
    float rotationSpeed = 5;  ///< Per second, of the turn toward the look's yaw.
    Vec2 limitXAxis{90, 270}; ///< Degrees: x the top of the 0..180 side, y the bottom of the 180..360 side.
};

} // namespace game
