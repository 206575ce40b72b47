#pragma once

#include "game.h"

namespace game {

/// Scales `part` toward `target` by `speed` a second, a frame at a time, or at once when not `smooth`.
Sequence scaleToward(Ref<Transform> part, Vec3 target, bool smooth, float speed);

} // namespace game
