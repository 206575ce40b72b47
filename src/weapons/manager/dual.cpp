/*
 * Draws, fires, puts away, drops and splits a pair of weapons, one in each hand. The two are
 * chosen by name and linked to each other, then drawn one hand per call by a method that also puts
 * away a weapon already out. Fire input passes a shared gate, goes to the weapon of the pressed
 * hand, and leaves a pending shot if the pair is still on its way up. Once neither hand carries a
 * weapon, control falls back to a single one. The pair must be chosen before it is drawn or fired.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "inventory/manager/inventory_manager.h"
#include "movement/ik/ik_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"
#include "weapons/wheel/weapon_list_manager.h"

namespace game {

using weaponInfo = playerWeaponSystem::weaponInfo;

using namespace weapons::manager;

CONCERN(playerWeaponsManager, FIELDS(mainWeaponListManager), STATE(usingDualWeaponsPreviously),
        METHODS(inputKeepDualWeapons, drawDualWeaponsIfNotCarryingWeapons, inputHoldOrReleaseShootRightWeapon,
                inputHoldOrReleaseShootLeftWeapon, inputHoldShootRightWeapon, inputHoldShootLeftWeapon,
                setSelectingWeaponState));

namespace {

/// A release this soon after a draw ends free fire at once.
constexpr float drawSettleTime = 0.2f;

} // namespace

// The pair by name.

/// Names the pair and links each of its weapons to the other.
void playerWeaponsManager::takePair(const std::string& rightWeaponName, const std::string& lefWeaponName) {
    // The names are stored beside the weapons because slot updates and the return to a single
    // weapon work by name. A name with no enabled match leaves that hand as it was, so each hand
    // must hold a weapon by the time the links are set.
    currentRighWeaponName = rightWeaponName;
    currentLeftWeaponName = lefWeaponName;
    setCurrentRightIkWeaponByName(rightWeaponName);
    setCurrentLeftIKWeaponByName(lefWeaponName);
    currentRightIKWeapon->setWeaponConfiguredAsDualWepaonState(true, lefWeaponName);
    currentLeftIkWeapon->setWeaponConfiguredAsDualWepaonState(true, rightWeaponName);
}

// Clears the link alone. The stored names stay, so separateDualWeapons can still pass both to the
// inventory afterwards. An empty hand is skipped.
void playerWeaponsManager::unlinkPair() {
    for (Ref<IKWeaponSystem> weapon : {currentRightIKWeapon, currentLeftIkWeapon})
        if (weapon) weapon->setWeaponConfiguredAsDualWepaonState(false, "");
}

// Puts the named weapon in the right hand without drawing it or making it current. The loop has no
// early exit, so among enabled weapons of the same name the last one stays.
void playerWeaponsManager::setCurrentRightIkWeaponByName(const std::string& weaponName) {
    for (Ref<IKWeaponSystem> weapon : weaponsList) {
        if (!weapon->isWeaponEnabled() || weapon->getWeaponSystemName() != weaponName) continue;
        // The weapon leaving the hand loses its current flag before its reference is replaced.
        // Choosing the same weapon again clears its flag too, and drawCurrentDualWeaponSelected
        // sets it back.
        if (currentRightIKWeapon) currentRightIKWeapon->setCurrentWeaponState(false);
        currentRightIKWeapon = weapon;
        currentRightWeaponSystem = weapon->getWeaponSystemManager();
    }
}

void playerWeaponsManager::setCurrentLeftIKWeaponByName(const std::string& weaponName) {
    for (Ref<IKWeaponSystem> weapon : weaponsList) {
        if (!weapon->isWeaponEnabled() || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentLeftIkWeapon) currentLeftIkWeapon->setCurrentWeaponState(false);
        currentLeftIkWeapon = weapon;
        currentLeftWeaponSystem = weapon->getWeaponSystemManager();
    }
}

// Drawing or keeping one hand's weapon.

void playerWeaponsManager::drawRightWeapon() {
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(true);
}

void playerWeaponsManager::drawLeftWeapon() {
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(false);
}

// Toggles one hand: a weapon that is out is put away, one that is away is drawn. A whole pair
// therefore takes one call per hand, and while the pair lasts currentIKWeapon points to the hand
// handled last.
void playerWeaponsManager::drawCurrentDualWeaponSelected(bool isRightWeapon) {
    if (previousSingleIKWeapon && previousSingleIKWeapon->isCurrentWeapon() &&
        previousSingleIKWeapon != currentRightIKWeapon && previousSingleIKWeapon != currentLeftIkWeapon) {
        previousSingleIKWeapon->setCurrentWeaponState(false);
        previousSingleIKWeapon = {};
    }
    Ref<IKWeaponSystem> weapon = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    currentIKWeapon = weapon;
    currentWeaponSystem = weapon->getWeaponSystemManager();
    weapon->setCurrentWeaponState(true);
    logChange("drawing right weapon {} {}", isRightWeapon ? "True" : "False", weapon->getWeaponSystemName());
    // A weapon in motion is not interrupted. The current references above have already moved to
    // it, but the pair state, the IK settings and the carry flags stay untouched.
    if (!weapon->isCurrentWeapon() || weapon->isWeaponMoving()) return;

    for (Shared<IKWeaponInfo> view : {weapon->thirdPersonWeaponInfo, weapon->firstPersonWeaponInfo}) {
        view->usedOnRightHand = isRightWeapon;
        view->dualWeaponActive = true;
    }
    // Read once before the changes below, as it decides both whether the pair state is entered and
    // whether the weapon is drawn or kept.
    const bool inHand = currentWeaponSystem->carryingWeapon();
    if (!inHand) {
        usingDualWeapon = true;
        if (mainWeaponListManager) mainWeaponListManager->setSelectingWeaponState(true);
        getCurrentWeaponRotation(currentRightIKWeapon);
    }
    if (isRightWeapon)
        IKManager->setIKWeaponsRightHandSettings(weapon->thirdPersonWeaponInfo);
    else
        IKManager->setIKWeaponsLeftHandSettings(weapon->thirdPersonWeaponInfo);
    if (isThirdPersonView) IKManager->setUsingDualWeaponState(true);
    weapon->setUsingRightHandDualWeaponState(isRightWeapon);
    weapon->setUsingDualWeaponState(true);
    drawOrKeepWeapon(!inHand);

    // Putting the right weapon away while the left is still carried takes the first branch, and
    // the pair goes on. Once the left is away as well, the second branch ends the pair.
    if (currentRightWeaponSystem->carryingWeapon() || currentLeftWeaponSystem->carryingWeapon()) {
        (isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson) = true;
        enableOrDisableWeaponsHUD(true);
    } else {
        continueWithSingleWeapon();
    }
    disableFreeFireModeState();
}

/// Both hands' weapons were put away: one weapon of the pair, or the one chosen by number key, goes on alone.
void playerWeaponsManager::continueWithSingleWeapon() {
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    // A choice made by number key wins over the pair and is used once. Both hands lose their
    // current flag first, since the chosen weapon need not be one of the two.
    if (settingSingleWeaponFromNumberKeys) {
        currentRightIKWeapon->setCurrentWeaponState(false);
        currentLeftIkWeapon->setCurrentWeaponState(false);
        setWeaponByName(singleWeaponNameToChangeFromNumberkeys);
        settingSingleWeaponFromNumberKeys = false;
    } else if (currentRightIKWeapon->isWeaponEnabled()) {
        // The right weapon is preferred, and the left is taken only if the right is no longer
        // enabled. With neither enabled no weapon is set, yet weaponChanged still runs.
        setWeaponByName(currentRighWeaponName);
    } else if (currentLeftIkWeapon->isWeaponEnabled()) {
        setWeaponByName(currentLeftWeaponName);
    }
    weaponChanged();
}

void playerWeaponsManager::inputKeepDualWeapons() {
    if (canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable && !currentWeaponIsMoving() &&
        usingDualWeapon)
        keepDualWeaponAndDrawSingle(true);
}

void playerWeaponsManager::separateDualWeapons() {
    carryingDualWeaponsPreviously = false;
    // This has to come before usingDualWeapon is cleared, as the flag is what tells that a pair is
    // out to be put away.
    if (isUsingWeapons() && usingDualWeapon) {
        carryingDualWeaponsPreviously = true;
        keepDualWeapons();
    }
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    unlinkPair();
    // While either of these two flags is set, fireInputReachesWeapon refuses the fire button, so
    // it cannot start a shot during the change.
    changingWeapon = keepingWeapon = true;
    changingDualWeapon = false;
    changingSingleWeapon = true;
    updateSingleWeaponSlotInfo();
}

// Unlinks by number key, not by hand: a partner under another key keeps its own link.
void playerWeaponsManager::removeWeaponConfiguredAsDualWeaponState(int keyNumberToSearch) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        if (weapon->isWeaponEnabled() && weapon->getWeaponSystemKeyNumber() == keyNumberToSearch)
            weapon->setWeaponConfiguredAsDualWepaonState(false, "");
}

void playerWeaponsManager::drawDualWeaponsIfNotCarryingWeapons() {
    if (!canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable || usingDualWeapon ||
        !currentIKWeapon || !currentIKWeapon->isWeaponEnabled())
        return;
    const std::string rightName = currentIKWeapon->getWeaponSystemName();
    std::string leftName;
    // The inventory names the partner if it stores the weapons. Otherwise it is the first enabled
    // weapon with another name that is not linked yet: with A current, B linked and C free, C goes
    // to the left hand.
    if (storePickedWeaponsOnInventory) {
        leftName = playerInventoryManager->getFirstSingleWeaponSlot(rightName);
    } else if (Ref<IKWeaponSystem> left = weaponsList.find([&](Ref<IKWeaponSystem> weapon) {
                   return weapon->isWeaponEnabled() && !weapon->isWeaponConfiguredAsDualWepaon() &&
                          weapon->getWeaponSystemName() != rightName;
               })) {
        leftName = left->getWeaponSystemName();
    }
    if (leftName.empty()) return;
    changeDualWeapons(rightName, leftName);
    updateWeaponSlotInfo();
}

void playerWeaponsManager::updateSingleWeaponSlotInfo() {
    if (!storePickedWeaponsOnInventory) return;
    playerInventoryManager->updateSingleWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    updateCurrentChoosedDualWeaponIndex();
    markSelectedSlot();
}

// Dropping and disabling the pair.

bool playerWeaponsManager::dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                                 bool checkChangeToNextWeapon) {
    // Only the weapon asked for has to be droppable; its partner falls with it without a check of
    // its own. False means that nothing has been changed.
    if (!weaponToDrop || !weaponToDrop->canBeDropped) return false;
    if (!cursorLocked) lockOrUnlockCursor(true);
    Ref<IKWeaponSystem> partner = weaponToDrop == currentRightIKWeapon ? currentLeftIkWeapon : currentRightIKWeapon;
    launchWeaponRigidbodyWhenDropWeapon(weaponToDrop, ignoreRagdollCollision);
    launchWeaponRigidbodyWhenDropWeapon(partner, ignoreRagdollCollision);

    disableCurrentDualWeapon();
    for (Ref<IKWeaponSystem> weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
        weapon->setCurrentWeaponState(false);
        weapon->setWeaponConfiguredAsDualWepaonState(false, "");
    }
    // disableCurrentDualWeapon returns at once when no weapon is in use, so the pair state is
    // cleared here too, for a drop made while both are put away.
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    if (isAimingWeapons()) changeCameraFov(false);
    takePairOutOfHands(checkChangeToNextWeapon);
    playerCameraManager->setOriginalRotationSpeed();
    for (Ref<IKWeaponSystem> weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
        // The dropped weapons are disabled before refreshAnyWeaponAvailable runs, because its
        // result decides below whether there is a next weapon to change to.
        weapon->setWeaponEnabledState(false);
        weapon->getWeaponSystemManager()->setWeaponCarryState(false, false);
    }
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    currentRightWeaponSystem->enableHUD(false);
    currentLeftWeaponSystem->enableHUD(false);
    aimingInThirdPerson = aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
    if (storePickedWeaponsOnInventory && playerInventoryManager) {
        playerInventoryManager->dropEquipByName(currentRightIKWeapon->getWeaponSystemName(), 1);
        playerInventoryManager->dropEquipByName(currentLeftIkWeapon->getWeaponSystemName(), 1);
    }
    resetCurrentWeaponRotation(weaponToDrop);
    refreshAnyWeaponAvailable();

    if (!canMove)
        getCurrentWeapon();
    else if (checkChangeToNextWeapon && anyWeaponAvailable)
        chooseNextWeapon(true, false);
    return true;
}

void playerWeaponsManager::takePairOutOfHands(bool checkChangeToNextWeapon) {
    // Goes by the view, where disableCurrentDualWeapon goes by the carry flags, so it still works
    // after those are cleared. Without checkChangeToNextWeapon the carry flag and the IK manager
    // are left alone.
    if (isThirdPersonView) {
        currentRightIKWeapon->enableOrDisableWeaponMesh(false);
        currentLeftIkWeapon->enableOrDisableWeaponMesh(false);
        if (checkChangeToNextWeapon) carryingWeaponInThirdPerson = false;
        currentRightIKWeapon->quickKeepWeaponThirdPerson();
        currentLeftIkWeapon->quickKeepWeaponThirdPerson();
        if (checkChangeToNextWeapon) IKManager->quickKeepWeaponState();
    } else {
        if (checkChangeToNextWeapon) carryingWeaponInFirstPerson = false;
        for (Ref<IKWeaponSystem> weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
            weapon->quickKeepWeaponFirstPerson();
            weapon->enableOrDisableFirstPersonArms(false);
        }
    }
}

void playerWeaponsManager::disableCurrentDualWeapon() {
    if (!isUsingWeapons()) return;
    const List<Ref<IKWeaponSystem>> pair = {currentRightIKWeapon, currentLeftIkWeapon};
    stopAimAndCarryAtOnce(pair);
    if (carryingWeaponInThirdPerson) {
        carryingWeaponInThirdPerson = false;
        for (Ref<IKWeaponSystem> weapon : pair)
            weapon->quickKeepWeaponThirdPerson();
        // usingDualWeapon is cleared at the end of this method, so the IK manager is reset here
        // only if pair use has already ended by now.
        if (!usingDualWeapon) {
            IKManager->quickKeepWeaponState();
            IKManager->setUsingWeaponsState(false);
            IKManager->setDisableWeaponsState(false);
        }
    } else if (carryingWeaponInFirstPerson) {
        carryingWeaponInFirstPerson = false;
        for (Ref<IKWeaponSystem> weapon : pair) {
            weapon->quickKeepWeaponFirstPerson();
            weapon->enableOrDisableFirstPersonArms(false);
        }
    }
    enableOrDisableWeaponsHUD(false);
    currentWeaponSystem->enableHUD(false);
    enableOrDisableWeaponCursor(false);
    playerCameraManager->setOriginalRotationSpeed();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
}

// Takes the dual state off the weapon list, both weapons and the IK manager together. Empty hands
// are skipped, so no pair needs to have been chosen. usingDualWeapon is not touched; the callers
// clear it next to this call.
void playerWeaponsManager::disableDualWeaponStateOnWeapons() {
    if (mainWeaponListManager) mainWeaponListManager->setSelectingWeaponState(false);
    for (Ref<IKWeaponSystem> weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!weapon) continue;
        weapon->setUsingDualWeaponState(false);
        weapon->disableUsingDualWeaponState();
    }
    IKManager->setUsingDualWeaponState(false);
}

// One hand's fire input.

void playerWeaponsManager::inputHoldOrReleaseShootRightWeapon(bool holdingButton) {
    holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, true);
}

void playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon(bool holdingButton) {
    holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, false);
}

void playerWeaponsManager::inputHoldShootRightWeapon() { holdShootRightOrLeftDualWeapon(true); }

void playerWeaponsManager::inputHoldShootLeftWeapon() { holdShootRightOrLeftDualWeapon(false); }

// Requires usingDualWeapon, while the single-weapon fire inputs return on it, so one press cannot
// reach both routes.
bool playerWeaponsManager::pairFireInputReachesWeapons() const {
    return usingDualWeapon && canUseWeaponsInput() && fireInputReachesWeapon();
}

void playerWeaponsManager::holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton, bool isRightWeapon) {
    if (!pairFireInputReachesWeapons()) return;
    if (!holdingButton) {
        releasePairFire(isRightWeapon);
        return;
    }
    if (!aimOrDrawByFireInput()) return;
    // As with a single weapon, a press that raised the pair fires once the pair is up.
    if (aimingWeaponFromShooting && currentWeaponIsMoving()) {
        (isRightWeapon ? freeFireShotPending : freeFireLeftShotPending) = true;
        // Each hand has its own pending flag, so both triggers can wait at once for
        // checkPendingFreeFireShot.
        return;
    }
    Ref<playerWeaponSystem> firing = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
    const weaponInfo& settings = firing->weaponSettings;
    if (readyToFire(currentDualWeaponWithHandsInPosition(isRightWeapon)) && (!settings.automatic || settings.useBurst))
        shootDualWeapon(true, isRightWeapon, false);
}

void playerWeaponsManager::releasePairFire(bool isRightWeapon) {
    shootDualWeapon(false, isRightWeapon, false);
    (isRightWeapon ? freeFireShotReleased : freeFireLeftShotReleased) =
        isRightWeapon ? freeFireShotPending : freeFireLeftShotPending;
    if (playerManager->isPlayerMovingOn3dWorld()) {
        if (aimingInThirdPerson && !canFireWeaponsWithoutAiming) {
            aimingWeaponFromShooting = usingFreeFireMode = false;
            return;
        }
        // An aim raised by the fire button is not lowered on release. This flag lets
        // checkForDisableFreeFireModeAfterStopFiring end it once the delay since the last shot has
        // passed, so presses in quick succession keep the pair up.
        if (aimingInThirdPerson && aimingWeaponFromShooting && isThirdPersonView) {
            checkToKeepWeaponAfterAimingWeaponFromShooting = true;
            aimingWeaponFromShooting = usingFreeFireMode = false;
            return;
        }
        if (!aimingInThirdPerson && !canFireWeaponsWithoutAiming) {
            aimingWeaponFromShooting = usingFreeFireMode = false;
            return;
        }
        // After a draw at 10.0 s, a release at 10.1 s comes before 10.2 s and ends free fire in
        // full, pending shots included. One at 10.3 s clears just the two flags below.
        if (aimingWeaponFromShooting && isThirdPersonView && Clock::now() < lastTimeDrawWeapon + drawSettleTime)
            disableFreeFireModeState();
    }
    aimingWeaponFromShooting = usingFreeFireMode = false;
}

// Serves the button while it stays down. A non-automatic weapon gets its ability's hold, a plain
// automatic one fires, and one with bursts does nothing, since the press already started its
// burst.
void playerWeaponsManager::holdShootRightOrLeftDualWeapon(bool isRightWeapon) {
    if (!pairFireInputReachesWeapons() || !aimOrDrawByFireInput()) return;
    if (!readyToFire(currentDualWeaponWithHandsInPosition(isRightWeapon))) return;
    Ref<playerWeaponSystem> firing = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
    const weaponInfo& settings = firing->weaponSettings;
    if (!settings.automatic)
        firing->checkWeaponAbilityHoldButton();
    else if (!settings.useBurst)
        shootDualWeapon(true, isRightWeapon, false);
}

// Secondary actions, on the weapon in hand or both of the pair.

void playerWeaponsManager::forEachWeaponInHand(void (playerWeaponSystem::*action)()) {
    // weaponsInHand yields the single weapon or both of the pair, so the actions below need no
    // case for either. They check no permission; the input methods do that first.
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        (*weapon->getWeaponSystemManager().*action)();
}

void playerWeaponsManager::activateSecondaryAction() {
    forEachWeaponInHand(&playerWeaponSystem::activateSecondaryAction);
}

void playerWeaponsManager::activateSecondaryActionOnDownPress() {
    forEachWeaponInHand(&playerWeaponSystem::activateSecondaryActionOnDownPress);
}

void playerWeaponsManager::activateSecondaryActionOnUpPress() {
    forEachWeaponInHand(&playerWeaponSystem::activateSecondaryActionOnUpPress);
}

void playerWeaponsManager::activateSecondaryActionOnUpHold() {
    forEachWeaponInHand(&playerWeaponSystem::activateSecondaryActionOnUpHold);
}

} // namespace game
