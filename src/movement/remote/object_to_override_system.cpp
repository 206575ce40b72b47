/*
 * Registers the marker component with its two fields and holds no logic.
 */
#include "movement/remote/object_to_override_system.h"

namespace game {

COMPONENT(objectToOverrideSystem, FIELDS(canBeOverriden, objectToOverride));

} // namespace game
