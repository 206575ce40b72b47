#include "movement/remote/override_element_control_system.h"

namespace game {

COMPONENT(overrideElementControlSystem, METHODS(stopOverride));

} // namespace game
