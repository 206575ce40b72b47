#pragma once

#include "game.h"

namespace game {

struct cameraAxis;

/// A box along the world's axes inside which the player moves without moving the camera.
struct FocusArea {
    Vec3 centre;
    Vec3 velocity; ///< The last shift.
    float left = 0, right = 0;
    float top = 0, bottom = 0;
    float front = 0, backward = 0; ///< `front` is the larger z.

    static FocusArea around(const Bounds& body, const cameraAxis& sizes);

    /// Moves only as far as `body` sticks out.
    void update(const Bounds& body);
    Bounds bounds() const { return {{left, bottom, backward}, {right, top, front}}; }
};

} // namespace game
