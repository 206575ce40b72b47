#pragma once

#include "game.h"

namespace game {

void copyPose(Ref<Transform> to, Ref<Transform> from);
void copyLocalPose(Ref<Transform> to, Ref<Transform> from);

/// Glides from the local pose that it has now to that one. `speed` is in shares of the way a second.
Sequence easeLocalPose(Ref<Transform> moved, Vec3 position, Quat rotation, float speed);

} // namespace game
