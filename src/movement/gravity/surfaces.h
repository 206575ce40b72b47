#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace game {

/// The rotation whose up is `normal` and whose heading is as near to that of `rotation` as it can be.
Quat standingOn(Quat rotation, Vec3 normal);

/// Whether a cast met something to stand on: neither a trigger nor part of a body.
bool isFixedSurface(const RayHit& hit);

/// The first of the points that are nearest to `position`; empty when there are none.
Ref<Transform> nearestPoint(const List<Ref<Transform>>& points, Vec3 position);

} // namespace game
