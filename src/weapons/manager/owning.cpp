#include "weapons/manager/player_weapons_manager.h"

#include "weapons/placement/ik_weapon_system.h"

namespace game {

RECORD(weaponListOnPocket, FIELDS(Name, weaponList));
RECORD(weaponPocket, FIELDS(Name, pocketTransform, weaponOnPocketList));

CONCERN(playerWeaponsManager,
        FIELDS(weaponPocketList, canDropWeapons, changeToNextWeaponWhenDrop, (dropWeaponForceThirdPerson, "", 0),
               (dropWeaponForceFirstPerson, "", 0), dropCurrentWeaponWhenDie, dropAllWeaponsWhenDie,
               drawWeaponWhenResurrect, dropWeaponsOnlyIfUsing, setWeaponWhenPicked, storePickedWeaponsOnInventory,
               notActivateWeaponsAtStart, drawWeaponWhenPicked, changeToNextWeaponWhenUnequipped,
               changeToNextWeaponWhenEquipped, mainCollider, ragdollManager, weaponsMessageWindow,
               cantDropCurrentWeaponMessage, cantPickWeaponMessage, cantPickAttachmentMessage,
               (weaponMessageDuration, "s", 0)),
        STATE(usingQuickDrawWeapon, IKWeaponToDrop, currentIKWeaponBeforeCheckPockets),
        CODE_ONLY(weaponMessageRoutine),
        METHODS(dropWeapon, dropWeaponByBebugButton, setDeadState, enableWeaponByName, setWeaponList, clearWeaponList,
                enableOrDisableWeaponsList, addPocket, addSubPocket, removeWeaponFromList, updateComponent,
                changeCurrentWeaponByName, showCantPickAttacmentMessage, setKillInOneShootToAllWeaponsState));

void playerWeaponsManager::setDeadState(bool state) {
    playerIsDead = state;
    needsWeapon("setDeadState");
}

void playerWeaponsManager::setWeaponList() {
    weaponsList = object->getAllInChildren<IKWeaponSystem>();
    needsWeapon("setWeaponList");
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        weapon->setWeaponEnabledState(state);
}

bool playerWeaponsManager::pickWeapon(const std::string& /*weaponName*/) { needsWeapon("pickWeapon"); return {}; }
void playerWeaponsManager::enableWeaponByName(std::string /*weaponName*/) { needsWeapon("enableWeaponByName"); }
Ref<IKWeaponSystem> playerWeaponsManager::equipWeapon(const std::string& /*weaponName*/, bool /*initiatingInventory*/, bool /*equippingDualWeapon*/, const std::string& /*rightWeaponName*/, const std::string& /*lefWeaponName*/) { needsWeapon("equipWeapon"); return {}; }
void playerWeaponsManager::unequipWeapon(const std::string& /*weaponName*/, bool /*unequippingDualWeapon*/) { needsWeapon("unequipWeapon"); }
void playerWeaponsManager::dropWeapon() { needsWeapon("dropWeapon"); }
bool playerWeaponsManager::dropCurrentWeapon(Ref<IKWeaponSystem> /*weaponToDrop*/, bool /*ignoreRagdollCollision*/, bool /*checkChangeToNextWeapon*/) { needsWeapon("dropCurrentWeapon"); return {}; }
void playerWeaponsManager::dropWeaponByBebugButton() { needsWeapon("dropWeaponByBebugButton"); }
void playerWeaponsManager::launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> /*weaponToDrop*/, bool /*ignoreRagdollCollision*/) { needsWeapon("launchWeaponRigidbodyWhenDropWeapon"); }
void playerWeaponsManager::disableCurrentWeapon() { needsWeapon("disableCurrentWeapon"); }
void playerWeaponsManager::dropWeaponWhenPlayerDies() { needsWeapon("dropWeaponWhenPlayerDies"); }
void playerWeaponsManager::showObjectMessage(const std::string& /*message*/, float /*messageDuration*/, Ref<SceneObject> /*messagePanel*/) { needsWeapon("showObjectMessage"); }
void playerWeaponsManager::showCantPickAttacmentMessage(std::string /*attachmentName*/) { needsWeapon("showCantPickAttacmentMessage"); }
bool playerWeaponsManager::checkIfWeaponCanBePicked(const std::string& /*weaponName*/) const { needsWeapon("checkIfWeaponCanBePicked"); return {}; }
bool playerWeaponsManager::checkIfWeaponIsAvailable(const std::string& /*weaponName*/) const { needsWeapon("checkIfWeaponIsAvailable"); return {}; }
bool playerWeaponsManager::hasAmmoLimit(const std::string& /*weaponName*/) const { needsWeapon("hasAmmoLimit"); return {}; }
bool playerWeaponsManager::hasMaximumAmmoAmount(const std::string& /*weaponName*/) const { needsWeapon("hasMaximumAmmoAmount"); return {}; }
int playerWeaponsManager::getAmmoAmountToMaximumLimit(const std::string& /*weaponName*/) const { needsWeapon("getAmmoAmountToMaximumLimit"); return {}; }
void playerWeaponsManager::AddAmmo(int /*amount*/, const std::string& /*weaponName*/) { needsWeapon("AddAmmo"); }
void playerWeaponsManager::addAmmoToCurrentWeapon(float /*amount*/) { needsWeapon("addAmmoToCurrentWeapon"); }
void playerWeaponsManager::addAmmoForAllWeapons(float /*amount*/) { needsWeapon("addAmmoForAllWeapons"); }
void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool /*state*/) { needsWeapon("setKillInOneShootToAllWeaponsState"); }
Ref<playerWeaponSystem> playerWeaponsManager::getWeaponSystemByName(const std::string& /*weaponName*/) const { needsWeapon("getWeaponSystemByName"); return {}; }
Ref<IKWeaponSystem> playerWeaponsManager::getIKWeaponSystem(const std::string& /*weaponName*/) const { needsWeapon("getIKWeaponSystem"); return {}; }
int playerWeaponsManager::getWeaponIndexByName(const std::string& /*weaponName*/) const { needsWeapon("getWeaponIndexByName"); return {}; }
int playerWeaponsManager::getNumberOfWeaponsAvailable() const { needsWeapon("getNumberOfWeaponsAvailable"); return {}; }
void playerWeaponsManager::getAvailableWeaponListString() { needsWeapon("getAvailableWeaponListString"); }
void playerWeaponsManager::getWeaponListString() { needsWeapon("getWeaponListString"); }
void playerWeaponsManager::clearWeaponList() { needsWeapon("clearWeaponList"); }
void playerWeaponsManager::removeWeaponFromList(int /*index*/) { needsWeapon("removeWeaponFromList"); }
void playerWeaponsManager::addPocket() { needsWeapon("addPocket"); }
void playerWeaponsManager::addSubPocket(int /*index*/) { needsWeapon("addSubPocket"); }
void playerWeaponsManager::setWeaponByElement(Ref<IKWeaponSystem> /*weaponToConfigure*/) { needsWeapon("setWeaponByElement"); }
void playerWeaponsManager::setFirstWeaponAvailable() { needsWeapon("setFirstWeaponAvailable"); }
bool playerWeaponsManager::setNextWeaponAvailableToIndex(int /*currentIndex*/) { needsWeapon("setNextWeaponAvailableToIndex"); return {}; }
void playerWeaponsManager::checkIfChangeWeapon(bool /*isDroppingWeapon*/) { needsWeapon("checkIfChangeWeapon"); }
void playerWeaponsManager::selectWeaponByName(const std::string& /*weaponName*/, bool /*drawSelectedWeapon*/) { needsWeapon("selectWeaponByName"); }
void playerWeaponsManager::changeCurrentWeaponByName(std::string /*weaponName*/) { needsWeapon("changeCurrentWeaponByName"); }

} // namespace game
