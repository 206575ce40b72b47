#include "weapons/projectiles/nano_blade.h"

namespace game {

COMPONENT(nanoBlade, BASE(projectileSystem), METHODS(checkObjectDetected));

void nanoBlade::checkObjectDetected(Ref<Collider>) { notBuilt("nanoBlade::checkObjectDetected"); }

} // namespace game
