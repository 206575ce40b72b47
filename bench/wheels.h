#pragma once

// Cars of 1,500 kg on four wheels, on a course of bumps a few centimetres high. Each cost is the milliseconds that
// one second of game time takes.

namespace bench {

/// Boxes on our wheel colliders, in whole frames of the game.
double wheeledCarsCost(int count);
/// The same cars as Bullet's raycast vehicles in a plain Bullet world.
double bulletVehiclesCost(int count);

struct Parking {
    double creepMetres;   ///< In ten seconds.
    double fastestAtRest; ///< Metres a second, of any point of the body, once it has settled.
};

/// A car held by its parking brake on a slope of 10 degrees, kept awake so that sleep hides nothing.
Parking parkOnSlope();

} // namespace bench
