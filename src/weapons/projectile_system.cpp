#include "weapons/projectile_system.h"

namespace game {

COMPONENT(projectileSystem);

} // namespace game
