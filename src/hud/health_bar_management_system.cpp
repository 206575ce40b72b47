#include "hud/health_bar_management_system.h"

namespace game {

COMPONENT(healthBarManagementSystem);

} // namespace game
