#pragma once

// The same crowd twice: a square of bodies 3 m apart on a floor, all walking the same circle so that none meet.
// Each function gives the milliseconds that one second of game time takes.

namespace bench {

/// Animated characters on the real motor, in whole frames of the game.
double walkerCost(int count);
/// Capsules in a plain Bullet world, each of which casts eight rays a step.
double bareBulletCost(int count);

} // namespace bench
