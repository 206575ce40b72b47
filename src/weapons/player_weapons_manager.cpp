/*
 * Keeps the player's weapon list and the state flags around it, such as paused, using a device,
 * dead and weapons mode. setWeaponList fills the list from the object's children, and needsWeapon
 * reads it to tell whether an operation has any weapon to act on. The head look queries answer
 * with fixed defaults, whatever the list holds.
 */
#include "weapons/player_weapons_manager.h"

#include "foundation/motor/player_controller.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

COMPONENT(playerWeaponsManager,
          FIELDS(weaponsList, playerManager, thirdPersonParent, rightHandTransform, leftHandTransform, weaponsHUD,
                 weaponsCamera, weaponsModeActive, drawKeepWeaponWhenModeChanged, drawWeaponWhenResurrect,
                 useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled),
          STATE(carryingWeaponInThirdPerson, carryingWeaponInFirstPerson, aimingInThirdPerson, aimingInFirstPerson,
                canMove, playerIsDead, running, usingDevice, gamePaused, editingWeaponAttachments,
                carryWeaponInLowerPositionActive, playerRunningWithNewFov, weaponsHUDActive, (lastTimeFired, "s")),
          METHODS(setWeaponsModeActive, setWeaponList, enableOrDisableWeaponsList));

// An empty list skips notBuilt, so an object without weapons can change state without a report.
bool playerWeaponsManager::needsWeapon(std::string_view operation) const {
    if (!weaponsList.empty()) notBuilt(fmt::format("playerWeaponsManager::{}", operation));
    return !weaponsList.empty();
}

bool playerWeaponsManager::checkIfWeaponsAvailable() const {
    // An empty list, null entries or disabled weapons alone all give false.
    return weaponsList.any([](Ref<IKWeaponSystem> weapon) { return weapon && weapon->isWeaponEnabled(); });
}

void playerWeaponsManager::setGamePausedState(bool state) {
    gamePaused = state;
    // Both times are renewed on pausing and on resuming alike.
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setUsingDeviceState(bool state) {
    usingDevice = state;
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setDeadState(bool state) {
    playerIsDead = state;
    needsWeapon("setDeadState");
}

void playerWeaponsManager::setWeaponsModeActive(bool state) {
    weaponsModeActive = state;
    needsWeapon("setWeaponsModeActive");
    // The mode is stored first, so a handler reads the new value. Setting the same mode again
    // still runs its event.
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

// A dead player gives false without asking playerManager. setDeadState leaves canMove as it was
// until this runs again.
void playerWeaponsManager::updateCanMoveValue() { canMove = !playerIsDead && playerManager->canPlayerMove(); }

void playerWeaponsManager::setWeaponList() {
    // Replaces the former list, so weapons added as children later are absent until the next call.
    weaponsList = object->getAllInChildren<IKWeaponSystem>();
    needsWeapon("setWeaponList");
}

void playerWeaponsManager::enableOrDisableWeaponsList(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        weapon->setWeaponEnabledState(state);
}

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() const {
    needsWeapon("currentWeaponUsesHeadLookWhenAiming");
    return false;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() const {
    needsWeapon("getCurrentWeaponHeadLookSpeed");
    return 0;
}

Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() const {
    needsWeapon("getCurrentHeadLookTargetPosition");
    return Vec3::zero;
}

} // namespace game
