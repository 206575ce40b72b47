/*
 * Registers the part receiver's fields and methods and binds it to a vehicle; the object given
 * must exist, since its vehicleHUDManager is looked up at once.
 */
#include "vehicles/core/vehicle_damage_receiver.h"

namespace game {

COMPONENT(vehicleDamageReceiver, FIELDS((damageMultiplier, "", 0), vehicle, hudManager),
          METHODS(setVehicle, destroyVehicle, removeDamagetTargetOverTimeState, setHeal, getEnergy, removeEnergy,
                  getFuel, removeFuel, updateComponent));

void vehicleDamageReceiver::setVehicle(Ref<SceneObject> vehicleSceneObject) {
    vehicle = vehicleSceneObject;
    hudManager = vehicle->get<vehicleHUDManager>();
}

} // namespace game
