#include "vehicles/weapons/vehicle_laser.h"

#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

COMPONENT(vehicleLaser, BASE(laser),
          FIELDS(layer, hitParticles, hitSparks, vehicle, vehicleCamera, (laserDamage, "hit points")),
          STATE(hit, working, mainCameraTransform, vehicleCameraManager, vehicleHUD, currentDriver, laserPosition),
          METHODS(changeLaserState));

void vehicleLaser::onStart() { notBuilt("vehicleLaser::onStart"); }
void vehicleLaser::onFrame() {}
void vehicleLaser::changeLaserState(bool) { notBuilt("vehicleLaser::changeLaserState"); }

} // namespace game
