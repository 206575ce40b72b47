#include "powers/gravity_gun.h"

namespace game {

COMPONENT(gravityGun, FIELDS(grabbed));

} // namespace game
