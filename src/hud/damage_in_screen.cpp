#include "hud/damage_in_screen.h"

namespace game {

COMPONENT(damageInScreen, FIELDS(numbersParent), STATE(pauseDamageInScreen));

} // namespace game
