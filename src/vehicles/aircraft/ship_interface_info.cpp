#include "vehicles/aircraft/ship_interface_info.h"

namespace game {

COMPONENT(shipInterfaceInfo,
          FIELDS(vehicle, compassEnabled, interfaceCanvas, compassBase, north, south, east, west, altitudeMarks,
                 pitchValue, yawValue, rollValue, altitudeValue, velocityValue, coordinateXValue, coordinateYValue,
                 coordinateZValue, level, (altitudeMarkSpeed, "1/s", 0), healthBar, energyBar, fuelBar, weaponName,
                 weaponAmmo, canLand, enginesState, healthContent, energyContet, fuelContent, weaponContent,
                 HUDManager, gravityManager, weaponManager, mainRigidbody),
          STATE(interfaceEnabled, (compassDirection, "degrees"), (compassDirectionAux, "degrees"), normal,
                (currentSpeed, "m/s"), showHealth, showEnergy, showFuel, hasWeapons, vehicleTransform),
          METHODS(enableOrDisableInterface, shipCanLand, shipEnginesState));

void shipInterfaceInfo::onStart() { notBuilt("shipInterfaceInfo::onStart"); }
void shipInterfaceInfo::onFrame() { notBuilt("shipInterfaceInfo::onFrame"); }
void shipInterfaceInfo::enableOrDisableInterface(bool) { notBuilt("shipInterfaceInfo::enableOrDisableInterface"); }
void shipInterfaceInfo::shipCanLand(bool) { notBuilt("shipInterfaceInfo::shipCanLand"); }
void shipInterfaceInfo::shipEnginesState(bool) { notBuilt("shipInterfaceInfo::shipEnginesState"); }

} // namespace game
