#include "hud/damage_in_screen.h"

namespace game {

COMPONENT(damageInScreen, STATE(pauseDamageInScreen));

} // namespace game
