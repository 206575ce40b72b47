/*
 * Registers a component with one object reference and its setter.
 */
#include "devices/parent_assigned_system.h"

namespace game {

COMPONENT(parentAssignedSystem, FIELDS(parentSceneObject), METHODS(assignParent));

} // namespace game
