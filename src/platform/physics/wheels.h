#pragma once

#include <vector>

namespace platform {

class WheelCollider;

/// The live wheels, which press on their bodies in each physics step. They are solved together, after gravity and
/// the queued forces are in the velocities and before the simulation moves anything: so a tyre holds a body against
/// all that pushes it in that step, and wheels on one body, or on each other's bodies, share the work.
class Wheels {
public:
    void add(WheelCollider& wheel) { wheels.push_back(&wheel); }
    void remove(WheelCollider& wheel);

    void step(float seconds);

private:
    std::vector<WheelCollider*> wheels; ///< In the order in which they went live.
    std::vector<WheelCollider*> pressing;
};

} // namespace platform
