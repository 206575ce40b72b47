/*
 * Registers the camera rig's component, with its paused flag as state.
 */
#include "vehicles/vehicle_camera_controller.h"

namespace game {

COMPONENT(vehicleCameraController, STATE(cameraPaused));

} // namespace game
