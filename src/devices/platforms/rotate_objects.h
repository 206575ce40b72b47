#pragma once

#include "game.h"

namespace game {

/// Spins an object about its own axes, and can ease it back to its rest rotation.
class rotateObjects : public Component {
public:
    Vec3 direccion;  ///< Degrees a second about each axis, times `speed`.
    float speed = 1;
    bool rotationEnabled = true;
    float resetRotationSpeed = 5; ///< Nominal seconds of a reset.

    void enableOrDisableRotation() { rotationEnabled = !rotationEnabled; }
    void enableRotation() { setRotationEnabledState(true); }
    void disableRotation() { setRotationEnabledState(false); }
    /// Stops a running reset first.
    void setRotationEnabledState(bool state);
    /// Stops a running reset only.
    void stopRotation() { reset.stop(); }
    void resetRotation();
    void increaseRotationSpeedTenPercentage() { speed *= 1.1f; }
    /// Reverses the direction half of the time.
    void setRandomDirectionToCurrent();

    void onFrame() override;

private:
    LISTS_PRIVATE(rotateObjects);

    Sequence easeToRest();

    SequenceHandle reset;
};

} // namespace game
