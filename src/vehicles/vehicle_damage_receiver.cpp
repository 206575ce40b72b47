#include "vehicles/vehicle_damage_receiver.h"

namespace game {

COMPONENT(vehicleDamageReceiver, FIELDS(damageMultiplier, vehicle, hudManager));

} // namespace game
