#include "vehicles/vehicle_camera_controller.h"

namespace game {

COMPONENT(vehicleCameraController, FIELDS(cameraPaused));

} // namespace game
