#include "hud/character_state_icon_system.h"

namespace game {

COMPONENT(characterStateIconSystem);

} // namespace game
