/*
 * Registers the damage receiver's component and its three fields.
 */
#include "vehicles/vehicle_damage_receiver.h"

namespace game {

COMPONENT(vehicleDamageReceiver, FIELDS((damageMultiplier, "", 0), vehicle, hudManager));

} // namespace game
