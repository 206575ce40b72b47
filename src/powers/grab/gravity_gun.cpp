#include "powers/grab/gravity_gun.h"

namespace game {

COMPONENT(gravityGun, STATE(grabbed));

} // namespace game
