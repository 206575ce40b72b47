/*
 * Registers the component and switches the free interaction cursor, if one is set.
 */
#include "vehicles/vehicle_hud_info.h"

namespace game {

COMPONENT(vehicleHUDInfo, FIELDS(playerHUD, freeInteractionDeviceCursor));

void vehicleHUDInfo::setFreeInteractionDeviceCursorActiveState(bool state) {
    if (freeInteractionDeviceCursor) freeInteractionDeviceCursor->setActive(state);
}

} // namespace game
