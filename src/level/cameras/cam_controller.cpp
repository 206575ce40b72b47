/*
 * Registers the component, with `IsWinCam` as its one field.
 */
#include "level/cameras/cam_controller.h"

namespace game {

COMPONENT(CamController, FIELDS(IsWinCam));

} // namespace game
