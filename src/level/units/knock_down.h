#pragma once

// What the fighter's and the enemies' knock-downs have in common.

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {

class UnitAnimator;

/// The flight, from the launch until the unit is back on the ground. `launch` is called in each step until it lifts
/// off.
Sequence knockDownFlight(Ref<UnitAnimator> animator, std::function<bool()> isGrounded, std::function<void()> launch);

inline constexpr float slideSeconds = 0.5f;

/// The velocity at a share of the slide that follows.
Vec3 slideVelocity(Ref<RigidBody> body, Vec3 landingVelocity, float progress);

/// The body's vertical speed after one more step of gravity.
float fallingSpeed(Ref<RigidBody> body);

} // namespace game
