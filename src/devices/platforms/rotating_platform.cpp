/*
 * Turns an object by a fixed amount, pauses, and repeats while `rotationActive` holds, with the
 * running cycle kept in `rotation`.
 */
#include "devices/platforms/rotating_platform.h"

namespace game {

COMPONENT(rotatingPlatform,
          FIELDS(rotationActive, (rotationSpeed, "s", 0), (rotationDelay, "s", 0), (rotationAmount, "degrees"),
                 rotationAxis),
          METHODS(rotatePlatform, setRotationActiveState, stopRotationRoutine));

void rotatingPlatform::onStart() {
    if (rotationActive) rotatePlatform();
}

void rotatingPlatform::rotatePlatform() { restart(rotation, turnInSteps()); }

void rotatingPlatform::setRotationActiveState(bool state) {
    rotationActive = state;
    if (state)
        rotatePlatform();
    else
        rotation.stop();
}

Sequence rotatingPlatform::turnInSteps() {
    // The flag is tested after the step, so rotatePlatform on an inactive platform still makes one
    // turn.
    do {
        co_await turnOneStep();
        co_await seconds(rotationDelay);
    } while (rotationActive);
}

/// Turns about the axis in its own frame over `rotationSpeed` seconds, then lands exactly on the step's angles.
Sequence rotatingPlatform::turnOneStep() {
    const Vec3 target = object->eulerAngles() + rotationAxis * rotationAmount;
    const Quat start = object->rotation();
    // The last frame may overshoot: 90 degrees over 1 s with t at 1.02 shows 91.8 until the final
    // angles are set. A duration of 0 skips the loop, and with it the division.
    for (float t = 0; t < rotationSpeed;) {
        t += Clock::frameTime();
        object->setRotation(start * Quat::angleAxis(t / rotationSpeed * rotationAmount, rotationAxis));
        co_await nextFrame();
    }
    object->setEulerAngles(target);
}

} // namespace game
