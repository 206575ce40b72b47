#include "level/props/time_to_live.h"

namespace game {

COMPONENT(TimeToLive, FIELDS(LifeTime), METHODS(DestroyGO));

} // namespace game
