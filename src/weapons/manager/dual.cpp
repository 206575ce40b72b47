#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(playerWeaponsManager, STATE(usingDualWeaponsPreviously), CODE_ONLY(mainWeaponListManager),
        METHODS(inputKeepDualWeapons, drawDualWeaponsIfNotCarryingWeapons, inputHoldOrReleaseShootRightWeapon,
                inputHoldOrReleaseShootLeftWeapon, inputHoldShootRightWeapon, inputHoldShootLeftWeapon,
                setSelectingWeaponState));

void playerWeaponsManager::setCurrentRightIkWeaponByName(const std::string& /*weaponName*/) { needsWeapon("setCurrentRightIkWeaponByName"); }
void playerWeaponsManager::setCurrentLeftIKWeaponByName(const std::string& /*weaponName*/) { needsWeapon("setCurrentLeftIKWeaponByName"); }
void playerWeaponsManager::drawRightWeapon() { needsWeapon("drawRightWeapon"); }
void playerWeaponsManager::drawLeftWeapon() { needsWeapon("drawLeftWeapon"); }
void playerWeaponsManager::drawCurrentDualWeaponSelected(bool /*isRightWeapon*/) { needsWeapon("drawCurrentDualWeaponSelected"); }
void playerWeaponsManager::inputKeepDualWeapons() { needsWeapon("inputKeepDualWeapons"); }
void playerWeaponsManager::separateDualWeapons() { needsWeapon("separateDualWeapons"); }
void playerWeaponsManager::removeWeaponConfiguredAsDualWeaponState(int /*keyNumberToSearch*/) { needsWeapon("removeWeaponConfiguredAsDualWeaponState"); }
void playerWeaponsManager::drawDualWeaponsIfNotCarryingWeapons() { needsWeapon("drawDualWeaponsIfNotCarryingWeapons"); }
void playerWeaponsManager::updateSingleWeaponSlotInfo() { needsWeapon("updateSingleWeaponSlotInfo"); }
bool playerWeaponsManager::dropCurrentDualWeapon(Ref<IKWeaponSystem> /*weaponToDrop*/, bool /*ignoreRagdollCollision*/, bool /*checkChangeToNextWeapon*/) { needsWeapon("dropCurrentDualWeapon"); return {}; }
void playerWeaponsManager::disableCurrentDualWeapon() { needsWeapon("disableCurrentDualWeapon"); }
void playerWeaponsManager::disableDualWeaponStateOnWeapons() { needsWeapon("disableDualWeaponStateOnWeapons"); }
void playerWeaponsManager::inputHoldOrReleaseShootRightWeapon(bool /*holdingButton*/) { needsWeapon("inputHoldOrReleaseShootRightWeapon"); }
void playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon(bool /*holdingButton*/) { needsWeapon("inputHoldOrReleaseShootLeftWeapon"); }
void playerWeaponsManager::inputHoldShootRightWeapon() { needsWeapon("inputHoldShootRightWeapon"); }
void playerWeaponsManager::inputHoldShootLeftWeapon() { needsWeapon("inputHoldShootLeftWeapon"); }
void playerWeaponsManager::holdOrReleaseShootRightOrLeftDualWeapon(bool /*holdingButton*/, bool /*isRightWeapon*/) { needsWeapon("holdOrReleaseShootRightOrLeftDualWeapon"); }
void playerWeaponsManager::holdShootRightOrLeftDualWeapon(bool /*isRightWeapon*/) { needsWeapon("holdShootRightOrLeftDualWeapon"); }
void playerWeaponsManager::activateSecondaryAction() { needsWeapon("activateSecondaryAction"); }
void playerWeaponsManager::activateSecondaryActionOnDownPress() { needsWeapon("activateSecondaryActionOnDownPress"); }
void playerWeaponsManager::activateSecondaryActionOnUpPress() { needsWeapon("activateSecondaryActionOnUpPress"); }
void playerWeaponsManager::activateSecondaryActionOnUpHold() { needsWeapon("activateSecondaryActionOnUpHold"); }

} // namespace game
