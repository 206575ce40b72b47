/*
 * Registers the marker parent as a setting and the pause flag as state.
 */
#include "hud/player_screen_objectives_system.h"

namespace game {

COMPONENT(playerScreenObjectivesSystem, FIELDS(objectiveIconParent), STATE(showObjectivesPaused));

} // namespace game
