#include "hud/player_tutorial_system.h"

namespace game {

COMPONENT(playerTutorialSystem);

} // namespace game
