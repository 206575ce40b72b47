#include "vehicles/panels/vehicle_hud_info.h"

#include "foundation/input/input_action_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

RECORD(vehicleHUDInfo::vehicleHUDElements,
       FIELDS(vehicleHealth, vehicleBoost, vehicleFuel, vehicleAmmo, weaponName, ammoInfo, healthContent,
              energyContent, ammoContent, fuelContent, vehicleCursor, currentSpeed, speedContent, defaultVehicleCursor,
              defaultVehicleCursorColor, defaultVehicleCursorSize));

COMPONENT(vehicleHUDInfo,
          FIELDS(playerHUD, vehicleHUD, vehicleHealth, vehicleBoost, vehicleFuel, vehicleAmmo, weaponName, ammoInfo,
                 healthContent, energyContent, ammoContent, fuelContent, vehicleCursor, defaultVehicleCursor,
                 defaultVehicleCursorColor, defaultVehicleCursorSize, speedContent, currentSpeed, vehicleControlsMenu,
                 vehicleControlsMenuElement, vehicleWeaponsSwipePosition, freeInteractionDeviceCursor,
                 useBlurUIPanel),
          STATE(hudElements, currentVehicle, actionList, currentVehicleHUDManager),
          METHODS(openOrCloseControlsMenu, closeControlsMenu, setCurrentVehicleHUD,
                  setFreeInteractionDeviceCursorActiveState, destroyCurrentVehicle, damageCurrentVehicle,
                  takeEnergyCurrentVehicle, takeFuelCurrentVehicle, giveHealthCurrentVehicle,
                  giveEnergyCurrentVehicle, giveFuelCurrentVehicle, setInfiniteHealthCurrentVehicleState,
                  setInfiniteEnergyCurrentVehicleState, setInfiniteFuelCurrentVehicleState,
                  setInfiniteStatCurrentVehicleState));

void vehicleHUDInfo::setFreeInteractionDeviceCursorActiveState(bool state) {
    if (freeInteractionDeviceCursor) freeInteractionDeviceCursor->setActive(state);
}

} // namespace game
