#pragma once

#include "game.h"

namespace game {

/// Swings an object back and forth along a direction of its own axes, on the game clock.
class moveObject : public Component {
public:
    float speed = 0;      ///< Radians a second of game time.
    float moveAmount = 0; ///< Metres, from one end to the other.
    Vec3 direction = Vec3::up; ///< In its own axes.
    bool movementEnabled = true;

    Vec3 originalPosition; ///< World, before the first frame.

    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void setMovementEnabledState(bool state) { movementEnabled = state; }
    void changeMovementEnabledState() { movementEnabled = !movementEnabled; }

    void onStart() override;
    void onFrame() override;
};

} // namespace game
