#include "hud/player_health_bar_management_system.h"

namespace game {

COMPONENT(playerHealthBarManagementSystem, FIELDS(healthSlidersParent, showSlidersPaused));

} // namespace game
