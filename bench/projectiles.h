#pragma once

// A volley in flight twice: rounds 1 m apart, flying level at 20 m/s over a floor, each sweeping the way it flew in
// every step. Each function gives the milliseconds that one second of game time takes.

namespace bench {

/// The game's projectiles, in whole frames of the game; without sweeping they only fly.
double volleyCost(int count, bool sweeping);
/// Rays of the same lengths along the same ways in a plain Bullet world, one for each round a step; with bodies, the
/// rounds are trigger spheres that fly there too, and without casting they only fly.
double bareVolleyCost(int count, bool withBodies, bool casting);

} // namespace bench
