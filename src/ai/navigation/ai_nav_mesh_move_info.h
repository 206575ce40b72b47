#pragma once

#include "game.h"

namespace game {

/// One frame of movement, as navigation hands it to a character's motor in place of input axes.
struct AINavMeshMoveInfo {
    Vec3 moveInput; ///< In the world; its length is the share of full speed.
    bool crouchInput = false;
    bool jumpInput = false;
    bool lookAtTarget = false;

    void setMove(Vec3 move, bool crouch, bool jump) {
        moveInput = move;
        crouchInput = crouch;
        jumpInput = jump;
    }
};

} // namespace game
