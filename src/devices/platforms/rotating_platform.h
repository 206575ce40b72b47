#pragma once

#include "game.h"

namespace game {

/// Turns by fixed steps about an axis, pausing after each.
class rotatingPlatform : public Component {
public:
    bool rotationActive = true;
    float rotationSpeed = 0;  ///< Seconds of one step.
    float rotationDelay = 0;  ///< Seconds of the pause after it.
    float rotationAmount = 0; ///< Degrees a step.
    Vec3 rotationAxis;        ///< In its own frame.

    /// Restarts the cycle.
    void rotatePlatform();
    /// True restarts the cycle from the present pose, false stops it where it is.
    void setRotationActiveState(bool state);
    void stopRotationRoutine() { rotation.stop(); }

    void onStart() override;

private:
    LISTS_PRIVATE(rotatingPlatform);

    Sequence turnInSteps();
    Sequence turnOneStep();

    SequenceHandle rotation;
};

} // namespace game
