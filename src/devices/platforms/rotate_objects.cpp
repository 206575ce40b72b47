#include "devices/platforms/rotate_objects.h"

namespace game {

COMPONENT(rotateObjects, FIELDS((direccion, "degrees/s"), speed, rotationEnabled, (resetRotationSpeed, "s", 0)),
          METHODS(enableOrDisableRotation, enableRotation, disableRotation, setRotationEnabledState, stopRotation,
                  resetRotation, increaseRotationSpeedTenPercentage, setRandomDirectionToCurrent));

void rotateObjects::onFrame() {
    if (rotationEnabled) object->turnLocally(direccion * speed * Clock::frameTime());
}

void rotateObjects::setRotationEnabledState(bool state) {
    reset.stop();
    rotationEnabled = state;
}

void rotateObjects::resetRotation() { restart(reset, easeToRest()); }

/// The spin goes on meanwhile; the reset only pulls toward no turn at all.
Sequence rotateObjects::easeToRest() {
    for (float t = 0; object->localRotation() != Quat();) {
        t += Clock::frameTime() / resetRotationSpeed;
        object->setLocalRotation(slerp(object->localRotation(), Quat(), t));
        co_await nextFrame();
    }
}

/// A draw of 0 out of 0 and 1 reverses the direction.
void rotateObjects::setRandomDirectionToCurrent() {
    if (Random().index(0, 2) == 0) direccion = -direccion;
}

} // namespace game
