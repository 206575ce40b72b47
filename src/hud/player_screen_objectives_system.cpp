#include "hud/player_screen_objectives_system.h"

namespace game {

COMPONENT(playerScreenObjectivesSystem, FIELDS(objectivesParent, showObjectivesPaused));

} // namespace game
