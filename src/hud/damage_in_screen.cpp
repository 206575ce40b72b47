#include "hud/damage_in_screen.h"

namespace game {

COMPONENT(damageInScreen, FIELDS(pauseDamageInScreen));

} // namespace game
