#pragma once

// Cars of 1,500 kg on four wheels, on a course of bumps a few centimetres high. Each cost is the milliseconds that
// one second of game time takes.

namespace bench {

struct CarCosts {
    double bullet; ///< Bullet's raycast vehicles in a plain Bullet world.
    double wheels; ///< The same cars as boxes on our wheel colliders, in whole frames of the game.
};

/// Both are driven alike, a second at a time in turns.
CarCosts carCosts(int count);

struct Parking {
    double creepMetres;   ///< In ten seconds.
    double fastestAtRest; ///< Metres a second, of any point of the body, once it has settled.
};

/// A car held by its parking brake on a slope of 10 degrees, kept awake so that sleep hides nothing.
Parking parkOnSlope();

} // namespace bench
