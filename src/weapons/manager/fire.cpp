#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(playerWeaponsManager,
        FIELDS(canFireWeaponsWithoutAiming, useAimCameraOnFreeFireMode, drawWeaponIfFireButtonPressed,
               drawAndAimWeaponIfFireButtonPressed, (timeToStopAimAfterStopFiring, "s", 0), canMarkTargets,
               targetToDamageLayer, targetForScorchLayer, holdDropButtonToIncreaseForce,
               (dropIncreaseForceSpeed, "/s", 0), (maxDropForce, "", 0)),
        STATE(shootingSingleWeapon, shootingRightWeapon, shootingLeftWeapon, usingFreeFireMode,
              aimingWeaponFromShooting, checkToKeepWeaponAfterAimingWeaponFromShooting,
              checkToKeepWeaponAfterAimingWeaponFromShooting2_5d, carryWeaponInLowerPositionActive,
              holdingDropButtonToIncreaseForce, currentDropForce, (lastTimeFired, "s"), (lastTimeWeaponUsed, "s"),
              (lastTimeDrawWeapon, "s"), (lastTimeHoldDropButton, "s")),
        METHODS(inputHoldOrReleaseShootWeapon, inputHoldShootWeapon, inputReloadWeapon, inputActivateSecondaryAction,
                inputActivateSecondaryActionOnPressDown, inputActivateSecondaryActionOnPressUp,
                inputActivateSecondaryActionOnPressHold, inputWeaponMeleeAttack, inputPressDownOrReleaseDropWeapon,
                inputHoldDropWeapon, resetWeaponFiringAndAimingIfPlayerDisabled));

void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool /*holdingButton*/) { needsWeapon("inputHoldOrReleaseShootWeapon"); }
void playerWeaponsManager::inputHoldShootWeapon() { needsWeapon("inputHoldShootWeapon"); }
void playerWeaponsManager::inputReloadWeapon() { needsWeapon("inputReloadWeapon"); }
void playerWeaponsManager::inputActivateSecondaryAction() { needsWeapon("inputActivateSecondaryAction"); }
void playerWeaponsManager::inputActivateSecondaryActionOnPressDown() { needsWeapon("inputActivateSecondaryActionOnPressDown"); }
void playerWeaponsManager::inputActivateSecondaryActionOnPressUp() { needsWeapon("inputActivateSecondaryActionOnPressUp"); }
void playerWeaponsManager::inputActivateSecondaryActionOnPressHold() { needsWeapon("inputActivateSecondaryActionOnPressHold"); }
void playerWeaponsManager::inputWeaponMeleeAttack() { needsWeapon("inputWeaponMeleeAttack"); }
void playerWeaponsManager::inputPressDownOrReleaseDropWeapon(bool /*holdingButton*/) { needsWeapon("inputPressDownOrReleaseDropWeapon"); }
void playerWeaponsManager::inputHoldDropWeapon() { needsWeapon("inputHoldDropWeapon"); }
void playerWeaponsManager::shootWeapon(bool /*state*/) { needsWeapon("shootWeapon"); }
void playerWeaponsManager::shootDualWeapon(bool /*state*/, bool /*rightWeapon*/, bool /*shootBothWeapons*/) { needsWeapon("shootDualWeapon"); }
void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() { needsWeapon("resetWeaponFiringAndAimingIfPlayerDisabled"); }
void playerWeaponsManager::useMeleeAttack() { needsWeapon("useMeleeAttack"); }
void playerWeaponsManager::enableFreeFireModeState() { needsWeapon("enableFreeFireModeState"); }
void playerWeaponsManager::disableFreeFireModeState() { needsWeapon("disableFreeFireModeState"); }
void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring() { needsWeapon("checkForDisableFreeFireModeAfterStopFiring"); }
void playerWeaponsManager::disableFreeFireModeAfterStopFiring() { needsWeapon("disableFreeFireModeAfterStopFiring"); }
void playerWeaponsManager::checkAutoShootOnTag() { needsWeapon("checkAutoShootOnTag"); }
void playerWeaponsManager::checkIfCanMarkTargets() { needsWeapon("checkIfCanMarkTargets"); }

} // namespace game
