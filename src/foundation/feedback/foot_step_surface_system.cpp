/*
 * Registers the component with its surface name as the field listed.
 */
#include "foundation/feedback/foot_step_surface_system.h"

namespace game {

COMPONENT(footStepSurfaceSystem, FIELDS(surfaceName));

} // namespace game
