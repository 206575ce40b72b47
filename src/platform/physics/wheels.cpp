#include "platform/physics/wheels.h"

#include "platform/physics/wheel_collider.h"

#include <algorithm>

namespace platform {

/// Gauss-Seidel rounds over the brakes and tyres. Four leave a parked car far less than a millimetre a second of creep.
constexpr int solverRounds = 4;

void Wheels::remove(WheelCollider& wheel) { std::erase(wheels, &wheel); }

void Wheels::step(float seconds) {
    // A sleeping body is woken before any of its wheels presses, so that all of them take the step.
    for (WheelCollider* wheel : wheels)
        if (wheel->mustWake()) wheel->wakeForStep(seconds);
    pressing.clear();
    for (WheelCollider* wheel : wheels)
        guarded(wheel, "the physics step", [&] {
            if (wheel->press(seconds)) pressing.push_back(wheel);
        });
    for (WheelCollider* wheel : pressing)
        if (wheel->touchesGround()) wheel->pushLoad();
    for (int round = 0; round < solverRounds; ++round) {
        for (WheelCollider* wheel : pressing) {
            if (wheel->touchesGround())
                wheel->solveGrip(seconds);
            else
                wheel->solveBrake(seconds);
        }
    }
}

} // namespace platform
