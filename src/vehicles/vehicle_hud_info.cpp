#include "vehicles/vehicle_hud_info.h"

namespace game {

COMPONENT(vehicleHUDInfo, FIELDS(playerHUD));

} // namespace game
