/*
 * Registers the lifetime as a field and DestroyGO as a method.
 */
#include "level/props/time_to_live.h"

namespace game {

COMPONENT(TimeToLive, FIELDS((LifeTime, "s", 0)), METHODS(DestroyGO));

} // namespace game
