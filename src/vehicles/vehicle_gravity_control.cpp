/*
 * Registers the gravity component, with its enabled flag as a field.
 */
#include "vehicles/vehicle_gravity_control.h"

namespace game {

COMPONENT(vehicleGravityControl, FIELDS(gravityControlEnabled));

} // namespace game
