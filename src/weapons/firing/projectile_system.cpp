#include "weapons/firing/projectile_system.h"

namespace game {

COMPONENT(projectileSystem);

} // namespace game
