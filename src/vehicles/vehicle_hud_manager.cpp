/*
 * Registers the vehicle's central component and looks up its driver.
 */
#include "vehicles/vehicle_hud_manager.h"

#include "vehicles/ik_driving_system.h"

namespace game {

COMPONENT(vehicleHUDManager,
          FIELDS(IKDrivingManager, vehicleCameraManager, placeToShoot, audioSourceList, (vehicleRadius, "m", 0),
                 (impactDecalIndex, "", 0), (healthAmount, "", 0), (boostAmount, "", 0), (fuelAmount, "", 0)),
          STATE(destroyed, isBeingDriven, currentPassenger, maxHealthAmount, auxHealthAmount, maxBoostAmount,
                auxPowerAmount, maxFuelAmount, auxFuelAmount),
          METHODS(activateDevice));

// The driver is read from the IK driving system at each call, not kept here; without that system
// the result is null.
Ref<SceneObject> vehicleHUDManager::getCurrentDriver() const {
    return IKDrivingManager ? IKDrivingManager->getCurrentDriver() : nullptr;
}

} // namespace game
