#include "hud/player_health_bar_management_system.h"

namespace game {

COMPONENT(playerHealthBarManagementSystem, FIELDS(healtSlidersParent), STATE(showSlidersPaused));

} // namespace game
