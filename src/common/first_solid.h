#pragma once

#include "game.h"
#include "platform/physics/collider.h"
#include "platform/physics/ray_hit.h"

namespace game {

/// Casts find triggers too. This is the first of their hits that is none; an empty one when all are.
inline RayHit firstSolid(const List<RayHit>& hits) {
    return hits.find([](const RayHit& hit) { return !hit.collider->isTrigger(); });
}

} // namespace game
