#include "vehicles/vehicle_hud_manager.h"

#include "vehicles/ik_driving_system.h"

namespace game {

COMPONENT(vehicleHUDManager,
          FIELDS(IKDrivingManager, vehicleCameraManager, placeToShoot, vehicleRadius, impactDecalIndex, healthAmount,
                 boostAmount, fuelAmount),
          METHODS(activateDevice));

Ref<SceneObject> vehicleHUDManager::getCurrentDriver() const {
    return IKDrivingManager ? IKDrivingManager->getCurrentDriver() : nullptr;
}

} // namespace game
