#include "weapons/beams/healer_weapon.h"

namespace game {

COMPONENT(healerWeapon,
          FIELDS(layer, canHeal, (healRate, "s", 0), healtAmount, canDamage, (damageRate, "s", 0), damageAmount,
                 canRefillEnergy, (energyRate, "s", 0), energyAmount, canRefillFuel, (fuelRate, "s", 0), fuelAmount,
                 canGatherHealth, canGatherEnergy, canGatherFuel, useWithVehicles, useWithCharacters),
          STATE(searchinTargets, healModeActive, (lastTime, "s"), currentObjectToCheck, currentHealthElement,
                targetFound, hit),
          CODE_ONLY(mainCameraTransform, weaponManager),
          METHODS(downButtonAction, upButtonAction, changeMode, checkTarget, changeTriggerState));

void healerWeapon::upButtonAction() { notBuilt("healerWeapon::upButtonAction"); }
void healerWeapon::checkTarget(Ref<SceneObject>) { notBuilt("healerWeapon::checkTarget"); }
void healerWeapon::changeTriggerState(bool, Ref<SceneObject>, float) { notBuilt("healerWeapon::changeTriggerState"); }
void healerWeapon::onStart() { notBuilt("healerWeapon::onStart"); }
void healerWeapon::onFrame() {}

} // namespace game
