#pragma once

#include "platform/physics/simulation/fixture.h"

namespace platform::simulation {

bool overlaps(const Convex& probe, const Fixture& fixture);

/// Where a probe that slides along a unit direction first meets a fixture. It misses one that it starts in or on.
std::optional<Gap> castAt(const Convex& probe, const btVector3& direction, float length, const Fixture& fixture);

/// The point itself if it is inside.
btVector3 closestPoint(const btVector3& point, const Fixture& fixture);

} // namespace platform::simulation
