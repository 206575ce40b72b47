#include "devices/platforms/move_object.h"

namespace game {

COMPONENT(moveObject,
          FIELDS((speed, "1/s"), (moveAmount, "m"), direction, movementEnabled), STATE(originalPosition),
          METHODS(enableMovement, disableMovement, setMovementEnabledState, changeMovementEnabledState));

void moveObject::onStart() { originalPosition = object->position(); }

/// Half the amount to either side of the start, along its present axes; the game clock sets the phase.
void moveObject::onFrame() {
    if (!movementEnabled) return;
    const Vec3 along = object->right() * direction.x + object->up() * direction.y + object->forward() * direction.z;
    object->setPosition(originalPosition + along * (std::cos(Clock::now() * speed) * 0.5f * moveAmount));
}

} // namespace game
