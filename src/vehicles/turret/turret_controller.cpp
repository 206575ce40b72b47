#include "vehicles/turret/turret_controller.h"

#include "foundation/input/input_action_manager.h"
#include "vehicles/camera/vehicle_camera_controller.h"

namespace game {

COMPONENT(turretController, FIELDS(vehicleParts, settings, actionManager, vCamera, useHorizontalInputLerp),
          STATE(driving, horizontalAxis, (lookAngle, "degrees"), rawAxisValues, touchPlatform, steering, localLook,
                vehicleCameraTransform),
          METHODS(changeVehicleState, disableVehicle));
RECORD(turretController::otherVehicleParts, FIELDS(chassis));
RECORD(turretController::vehicleSettings,
       FIELDS(turretCanRotate, rotationLimited, (rotationSpeed, "degrees"), (clampTiltXTurret, "degrees", 0),
              vehicleCamera));

void turretController::onStart() { notBuilt("turretController::onStart"); }
void turretController::onFrame() {}
void turretController::changeVehicleState() { notBuilt("turretController::changeVehicleState"); }

} // namespace game
