#include "hud/player_pickup_icon_manager.h"

namespace game {

COMPONENT(playerPickupIconManager, FIELDS(pickupObjectIconParent), STATE(showIconsPaused));

} // namespace game
