#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(playerWeaponsManager,
        FIELDS(startGameWithCurrentWeapon, drawInitialWeaponSelected, startGameWithDualWeapons,
               startWithFirstWeaponAvailable, weaponToStartName, rightWeaponToStartName, leftWeaponToStartName,
               avaliableWeaponList, weaponToStartIndex, changeWeaponsWithNumberKeysActive,
               changeWeaponsWithMouseWheelActive, changeWeaponsWithKeysActive, swipeCenterPosition,
               (touchZoneSize, "px", 0), (minSwipeDist, "px", 0), useQuickDrawWeapon, changeToNextWeaponIfAmmoEmpty),
        STATE(chooseDualWeaponIndex, changingWeapon, keepingWeapon, changingDualWeapon, changingSingleWeapon,
              carryingSingleWeaponPreviously, carryingDualWeaponsPreviously, previousSingleIKWeapon,
              previousRightIKWeapon, previousLeftIKWeapon, equippingDualWeaponsFromInventoryMenu,
              settingSingleWeaponFromNumberKeys, singleWeaponNameToChangeFromNumberkeys, (touchZoneRect, "px"),
              touching, (swipeStartPos, "px")),
        METHODS(inputNextOrPreviousWeaponByButton, inputNextOrPreviousWeapnByMouse, inputDrawRightWeapon,
                inputDrawLeftWeapon, changeToNextWeaponWithAmmo, updateWeaponSlotInfo));

void playerWeaponsManager::inputNextOrPreviousWeaponByButton(bool /*setNextWeapon*/) { needsWeapon("inputNextOrPreviousWeaponByButton"); }
void playerWeaponsManager::inputNextOrPreviousWeapnByMouse(bool /*setNextWeapon*/) { needsWeapon("inputNextOrPreviousWeapnByMouse"); }
void playerWeaponsManager::inputDrawRightWeapon() { needsWeapon("inputDrawRightWeapon"); }
void playerWeaponsManager::inputDrawLeftWeapon() { needsWeapon("inputDrawLeftWeapon"); }
void playerWeaponsManager::chooseNextWeapon(bool /*isDroppingWeapon*/, bool /*checkIfMoreThanOneWeaponAvailable*/) { needsWeapon("chooseNextWeapon"); }
void playerWeaponsManager::choosePreviousWeapon(bool /*isDroppingWeapon*/, bool /*checkIfMoreThanOneWeaponAvailable*/) { needsWeapon("choosePreviousWeapon"); }
bool playerWeaponsManager::checkWeaponToChangeByIndex(Ref<IKWeaponSystem> /*currentWeaponToCheck*/, int /*keyNumberToCheck*/, int /*weaponSlotIndex*/, int /*weaponIndex*/) { needsWeapon("checkWeaponToChangeByIndex"); return {}; }
void playerWeaponsManager::changeToNextWeaponWithAmmo() { needsWeapon("changeToNextWeaponWithAmmo"); }
void playerWeaponsManager::setWeaponByName(const std::string& /*weaponName*/) { needsWeapon("setWeaponByName"); }
void playerWeaponsManager::weaponChanged() { needsWeapon("weaponChanged"); }
void playerWeaponsManager::quicChangeWeaponThirdPersonAction() { needsWeapon("quicChangeWeaponThirdPersonAction"); }
void playerWeaponsManager::changeDualWeapons(const std::string& /*rightWeaponName*/, const std::string& /*lefWeaponName*/) { needsWeapon("changeDualWeapons"); }
void playerWeaponsManager::changeSingleWeapon(const std::string& /*singleWeaponName*/) { needsWeapon("changeSingleWeapon"); }
void playerWeaponsManager::keepDualWeapons() { needsWeapon("keepDualWeapons"); }
void playerWeaponsManager::drawDualWeapons() { needsWeapon("drawDualWeapons"); }
void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool /*drawRightWeaponActive*/) { needsWeapon("keepDualWeaponAndDrawSingle"); }
void playerWeaponsManager::updateWeaponSlotInfo() { needsWeapon("updateWeaponSlotInfo"); }
void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex() { needsWeapon("updateCurrentChoosedDualWeaponIndex"); }
void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int /*weaponSlotIndex*/) { needsWeapon("checkShowWeaponSlotsParentWhenWeaponSelected"); }

} // namespace game
