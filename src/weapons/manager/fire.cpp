/*
 * Turns the fire, reload, melee and drop buttons into actions of the carried weapons, and looks
 * along the camera for targets to shoot or mark. A fire press passes a gate, may first draw or aim
 * the weapon, and then reaches it through one shared trigger step. A press made while the weapon
 * is still rising is stored and fired by a later check. An aim raised by firing is lowered after a
 * delay, so press, pending check and delayed check work on the same flags and times.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "inventory/manager/inventory_manager.h"
#include "movement/ik/head_track.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/physics/physics.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

using namespace weapons::manager;

using weaponInfo = playerWeaponSystem::weaponInfo;

CONCERN(playerWeaponsManager,
        FIELDS(canFireWeaponsWithoutAiming, useAimCameraOnFreeFireMode, drawWeaponIfFireButtonPressed,
               drawAndAimWeaponIfFireButtonPressed, (timeToStopAimAfterStopFiring, "s", 0), canMarkTargets,
               targetToDamageLayer, targetForScorchLayer, holdDropButtonToIncreaseForce,
               (dropIncreaseForceSpeed, "/s", 0), (maxDropForce, "", 0)),
        STATE(shootingSingleWeapon, shootingRightWeapon, shootingLeftWeapon, usingFreeFireMode,
              aimingWeaponFromShooting, freeFireShotPending, freeFireLeftShotPending, freeFireShotReleased,
              freeFireLeftShotReleased, checkToKeepWeaponAfterAimingWeaponFromShooting,
              checkToKeepWeaponAfterAimingWeaponFromShooting2_5d, carryWeaponInLowerPositionActive,
              holdingDropButtonToIncreaseForce, currentDropForce, (lastTimeFired, "s"), (lastTimeWeaponUsed, "s"),
              (lastTimeDrawWeapon, "s"), (lastTimeHoldDropButton, "s")),
        METHODS(inputHoldOrReleaseShootWeapon, inputHoldShootWeapon, inputReloadWeapon, inputActivateSecondaryAction,
                inputActivateSecondaryActionOnPressDown, inputActivateSecondaryActionOnPressUp,
                inputActivateSecondaryActionOnPressHold, inputWeaponMeleeAttack, inputPressDownOrReleaseDropWeapon,
                inputHoldDropWeapon, resetWeaponFiringAndAimingIfPlayerDisabled, shootWeapon));

namespace {

/// A quick draw waits this long before the fire input aims, and a release this soon after a draw ends free fire.
constexpr float drawSettleTime = 0.2f;
/// A drop held for less is a tap, which throws with the normal force.
constexpr float dropTapTime = 0.2f;

/// The inventory's slot of a number key: keys 1 to 9 are slots 0 to 8, and key 0, the tenth, is slot 9.
int slotOfNumberKey(int numberKey) { return numberKey == 0 ? 9 : numberKey - 1; }

bool tagListed(const List<std::string>& tags, Ref<SceneObject> target) {
    return tags.any([&](const std::string& tag) { return target->hasTag(tag); });
}

} // namespace

// The fire input.

bool playerWeaponsManager::fireInputReachesWeapon() const {
    // With no weapon in use, the input passes only if the fire button may draw one. A weapon
    // carried in third person but not aimed passes if it may fire without aiming or if that draw
    // option is on. Presses, holds and releases share this gate.
    if (!isUsingWeapons() && !drawWeaponIfFireButtonPressed) return false;
    if (!aimingInThirdPerson && !carryingWeaponInFirstPerson && !canFireWeaponsWithoutAiming &&
        !drawWeaponIfFireButtonPressed)
        return false;
    return cursorLocked && !changingWeapon && !keepingWeapon;
}

// The position of the hands counts in third-person view alone. There the aim can be up while the
// hands are still on their way, and the shot must wait for them.
bool playerWeaponsManager::readyToFire(bool handsInPosition) const {
    return (carryingWeaponInFirstPerson || aimingInThirdPerson) && (!isThirdPersonView || handsInPosition);
}

/// The fire input aims in third person by itself; false when it drew the weapon instead and so is done.
bool playerWeaponsManager::aimOrDrawByFireInput() {
    if (isThirdPersonView && carryingWeaponInThirdPerson && !aimingInThirdPerson && canFireWeaponsWithoutAiming) {
        if (playerManager->isPlayerMovingOn3dWorld()) {
            // Clears a leftover request to end an earlier aim by delay, which could otherwise
            // lower the aim raised here.
            enableFreeFireModeState();
            aimingWeaponFromShooting = true;
            aimModeInputPressed = false;
            // With quick draw and a draw at 5.0 s, a press at 5.1 s does not aim yet. If the
            // button is still held at 5.25 s, the hold input comes through here again, past 5.2 s,
            // and raises the weapon.
            if (!useQuickDrawWeapon || Clock::now() > lastTimeDrawWeapon + drawSettleTime) aimCurrentWeaponInput();
        } else {
            // Outside the 3D world no free fire mode is entered, so this flag is what later lets
            // the delayed check lower the aim.
            checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = true;
            aimCurrentWeaponInput();
        }
    }
    if (!isUsingWeapons() && drawWeaponIfFireButtonPressed) {
        drawOrKeepWeaponInput();
        return false;
    }
    return true;
}

void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    if (usingDualWeapon || !canUseWeaponsInput() || !fireInputReachesWeapon()) return;
    if (holdingButton)
        pressFire();
    else
        releaseFire();
}

void playerWeaponsManager::pressFire() {
    if (!aimOrDrawByFireInput()) return;
    // A weapon on its way up refuses the shot; a tap would be over long before it arrives.
    freeFireShotPending = aimingWeaponFromShooting && currentWeaponIsMoving();
    // The assignment above also drops an older pending shot if this press can fire now. A stored
    // one waits for checkPendingFreeFireShot.
    if (freeFireShotPending) return;
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    // An automatic weapon without bursts fires from the hold instead.
    if (readyToFire(currentWeaponWithHandsInPosition()) && (!settings.automatic || settings.useBurst))
        shootWeapon(true);
}

// Covers what the press leaves out: plain automatic fire and the hold of a weapon ability. An
// automatic weapon with bursts gets nothing here, so holding the button does not start burst after
// burst.
void playerWeaponsManager::inputHoldShootWeapon() {
    if (usingDualWeapon || !canUseWeaponsInput() || !fireInputReachesWeapon() || !aimOrDrawByFireInput()) return;
    if (!readyToFire(currentWeaponWithHandsInPosition())) return;
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    if (!settings.automatic)
        currentWeaponSystem->checkWeaponAbilityHoldButton();
    else if (!settings.useBurst)
        shootWeapon(true); // The weapon's own fire rate limits the shots.
}

void playerWeaponsManager::releaseFire() {
    shootWeapon(false);
    // Copies the pending flag, so a release is stored only for a shot that has not been fired yet.
    // The weapon has already received this release above.
    freeFireShotReleased = freeFireShotPending;
    if (playerManager->isPlayerMovingOn3dWorld() && canFireWeaponsWithoutAiming && aimingWeaponFromShooting &&
        isThirdPersonView) {
        if (aimingInThirdPerson) {
            // The aim now ends by delay.
            checkToKeepWeaponAfterAimingWeaponFromShooting = true;
            playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
        } else if (Clock::now() < lastTimeDrawWeapon + drawSettleTime) {
            // This also discards a shot still pending, so a tap right after a draw does not fire
            // later.
            disableFreeFireModeState();
        }
    }
    aimingWeaponFromShooting = false;
    usingFreeFireMode = false;
    playerManager->setUsingFreeFireModeState(false);
}

// The hand-over to the weapon.

void playerWeaponsManager::pressTrigger(Ref<IKWeaponSystem> weapon, bool& shooting) {
    Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
    if (weapon->isCursorHidden()) {
        enableOrDisableGeneralWeaponCursor(true);
        weapon->setCursorHiddenState(false);
    }
    disablePlayerRunningState();
    // Sets the caller's flag for that weapon or hand, which useMeleeAttack reads to refuse a
    // swing. It is worked out before the shot, so the shot itself cannot change the answer. A
    // reloading or empty weapon leaves it false but still receives the press.
    shooting = !firing->reloading && firing->weaponSettings.clipSize > 0;
    firing->shootWeapon(isThirdPersonView, true);
    // The delay before the aim is lowered counts from here, so each further press that gets this
    // far puts the end off.
    lastTimeFired = lastTimeWeaponUsed = Clock::now();
}

void playerWeaponsManager::shootWeapon(bool state) {
    if (playerCurrentlyBusy) return;
    if (!state) {
        shootingSingleWeapon = false;
        currentWeaponSystem->shootWeapon(isThirdPersonView, false);
        return;
    }
    // A running burst swallows further presses, but the release above is passed on even during
    // one.
    if (currentWeaponSystem->shootingBurst) return;
    pressTrigger(currentIKWeapon, shootingSingleWeapon);
    if (storePickedWeaponsOnInventory && currentWeaponSystem->weaponSettings.weaponUsesAmmo && playerInventoryManager)
        playerInventoryManager->updateWeaponSlotAmmo(slotOfNumberKey(currentWeaponSystem->weaponSettings.numberKey));
    currentWeaponSystem->checkWeaponAbilityHoldButton();
}

void playerWeaponsManager::shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons) {
    if (playerCurrentlyBusy) return;
    // Handles one hand with its own flag, so a burst in one hand does not hold back the other.
    // shootBothWeapons overrides rightWeapon: (true, false, true) fires both, while (false, true,
    // false) releases the right one alone.
    const auto trigger = [&](Ref<IKWeaponSystem> weapon, bool& shooting) {
        Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
        if (!state) {
            shooting = false;
            firing->shootWeapon(isThirdPersonView, false);
        } else if (!firing->shootingBurst) {
            pressTrigger(weapon, shooting);
            firing->checkWeaponAbilityHoldButton();
        }
    };
    if (rightWeapon || shootBothWeapons) trigger(currentRightIKWeapon, shootingRightWeapon);
    if (!rightWeapon || shootBothWeapons) trigger(currentLeftIkWeapon, shootingLeftWeapon);
}

void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() {
    if (!weaponsModeActive) return;
    // Comes first so that no pending shot is left to fire once the triggers have been released.
    disableFreeFireModeState();
    // Both triggers of a pair are released, not the left one alone.
    if (usingDualWeapon)
        shootDualWeapon(false, true, true);
    else if (currentWeaponSystem)
        shootWeapon(false);
}

// The other inputs on the carried weapon.

void playerWeaponsManager::inputReloadWeapon() {
    if (!canUseCarriedWeaponsInput()) return;
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        weapon->getWeaponSystemManager()->manualReload();
}

void playerWeaponsManager::inputActivateSecondaryAction() {
    if (canUseCarriedWeaponsInput()) activateSecondaryAction();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressDown() {
    if (canUseCarriedWeaponsInput()) activateSecondaryActionOnDownPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressUp() {
    if (canUseCarriedWeaponsInput()) activateSecondaryActionOnUpPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressHold() {
    if (canUseCarriedWeaponsInput()) activateSecondaryActionOnUpHold();
}

void playerWeaponsManager::inputWeaponMeleeAttack() {
    if (canUseCarriedWeaponsInput()) useMeleeAttack();
}

void playerWeaponsManager::useMeleeAttack() {
    if (usingDualWeapon) {
        // Each hand is judged by its own flag, so one can swing while the other is firing.
        if (!shootingRightWeapon) currentRightIKWeapon->walkOrMeleeAttackWeaponPosition();
        if (!shootingLeftWeapon) currentLeftIkWeapon->walkOrMeleeAttackWeaponPosition();
        return;
    }
    // Only third-person hands hold a grip; a first-person swing needs none.
    const bool handsOnGrip = !isThirdPersonView || currentIKWeapon->isWeaponHandsOnPositionToAim();
    if (!shootingSingleWeapon && handsOnGrip) currentIKWeapon->walkOrMeleeAttackWeaponPosition();
}

// The drop force.

void playerWeaponsManager::inputPressDownOrReleaseDropWeapon(bool holdingButton) {
    if (!canUseCarriedWeaponsInput()) return;
    if (holdingButton) {
        // Without the hold option the weapon drops on the press, and the release does nothing more
        // than clear the flag. With it, the press only starts the count and the release drops.
        if (!holdDropButtonToIncreaseForce) {
            dropWeapon();
            return;
        }
        holdingDropButtonToIncreaseForce = true;
        lastTimeHoldDropButton = Clock::now();
        currentDropForce = 0;
        return;
    }
    if (holdDropButtonToIncreaseForce) {
        // The flag separates a tap from a charged throw, so it has to be settled before
        // dropWeapon. After a longer hold it is still set during the drop and is cleared only
        // afterwards.
        if (Clock::now() < lastTimeHoldDropButton + dropTapTime) holdingDropButtonToIncreaseForce = false;
        dropWeapon();
    }
    holdingDropButtonToIncreaseForce = false;
}

void playerWeaponsManager::inputHoldDropWeapon() {
    if (!canUseCarriedWeaponsInput() || !holdDropButtonToIncreaseForce) return;
    // Scaling by the frame time makes the force independent of the frame rate. At a speed of 10
    // and a maximum of 15, frames of 0.02 s add 0.2 each and reach the limit after 1.5 s.
    // maxDropForce must not be negative, as std::clamp needs ordered bounds.
    currentDropForce = std::clamp(currentDropForce + dropIncreaseForceSpeed * Clock::frameTime(), 0.0f, maxDropForce);
}

// Free fire.

void playerWeaponsManager::enableFreeFireModeState() {
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    playerManager->setUsingFreeFireModeState(true);
    usingFreeFireMode = true;
}

// Ends free fire at once but does not lower the weapon: pending shots, both delayed checks and the
// turn of the upper body are reset. disableFreeFireModeAfterStopFiring is the one that also ends
// the aim.
void playerWeaponsManager::disableFreeFireModeState() {
    aimingWeaponFromShooting = false;
    disablePendingFreeFireShots();
    checkToKeepWeaponAfterAimingWeaponFromShooting = checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    usingFreeFireMode = false;
    playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    playerManager->setUsingFreeFireModeState(false);
    if (headTrackManager) headTrackManager->setOriginalCameraBodyWeightValue();
    checkSetExtraRotationRoutine(false);
    upperBodyRotationManager->enableOrDisableIKUpperBody(false);
    upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
}

void playerWeaponsManager::checkPendingFreeFireShot() {
    if (!freeFireShotPending && !freeFireLeftShotPending) return;
    // An aim that ended before the weapon was up takes the shot with it.
    if (!aimingInThirdPerson) {
        disablePendingFreeFireShots();
        return;
    }
    // A weapon still moving keeps its shot, so a later call can try again; so does one whose hands
    // are not yet in position.
    if (currentWeaponIsMoving()) return;
    if (!usingDualWeapon) {
        if (!readyToFire(currentWeaponWithHandsInPosition())) return;
        // A weapon that acts on the release too, such as a homing one, gets the release that came too early.
        shootWeapon(true);
        if (freeFireShotReleased) shootWeapon(false);
        disablePendingFreeFireShots();
        return;
    }
    // The hands are settled one by one. If the right is in position and the left is not, the right
    // fires now and the left stays pending for a later call.
    for (const bool isRightWeapon : {true, false}) {
        bool& pending = isRightWeapon ? freeFireShotPending : freeFireLeftShotPending;
        bool& released = isRightWeapon ? freeFireShotReleased : freeFireLeftShotReleased;
        if (!pending || !readyToFire(currentDualWeaponWithHandsInPosition(isRightWeapon))) continue;
        shootDualWeapon(true, isRightWeapon, false);
        if (released) shootDualWeapon(false, isRightWeapon, false);
        pending = released = false;
    }
}

void playerWeaponsManager::disablePendingFreeFireShots() {
    freeFireShotPending = freeFireLeftShotPending = freeFireShotReleased = freeFireLeftShotReleased = false;
}

void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring() {
    // With the last shot at 20 s and a delay of 1 s, the aim holds through 21 s and ends at the
    // first check after it. An aim that set neither flag is not lowered here.
    const bool keepChecked =
        checkToKeepWeaponAfterAimingWeaponFromShooting || checkToKeepWeaponAfterAimingWeaponFromShooting2_5d;
    if (carryingWeaponInThirdPerson && aimingInThirdPerson && keepChecked &&
        Clock::now() > lastTimeFired + timeToStopAimAfterStopFiring)
        disableFreeFireModeAfterStopFiring();
}

void playerWeaponsManager::disableFreeFireModeAfterStopFiring() {
    if (headTrackManager) headTrackManager->setOriginalCameraBodyWeightValue();
    // The flags go first because aimCurrentWeaponInput switches the aim: it raises it for the fire
    // input and lowers it here. A flag left set could end a later aim too early.
    checkToKeepWeaponAfterAimingWeaponFromShooting = checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    aimModeInputPressed = false;
    aimCurrentWeaponInput();
}

// Targets.

void playerWeaponsManager::checkAutoShootOnTag() {
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    if (!settings.autoShootOnTag) return;
    const RayHit hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(),
                                        settings.maxDistanceToRaycast, settings.layerToAutoShoot);
    if (!hit) return;
    Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(hit.object);
    // A hit on another character or vehicle is judged by the tags of that owner, not of the part
    // that was hit. Anything else, the player's own body included, is judged by the hit object's
    // tags or, if allowed, its layer.
    const bool fire = owner && owner != object
                          ? tagListed(settings.autoShootTagList, owner)
                          : tagListed(settings.autoShootTagList, hit.object) ||
                                (settings.shootAtLayerToo && settings.layerToAutoShoot.contains(hit.object->layer()));
    if (!fire) return;
    // A press in either view: a release, as first person once sent, would never fire.
    if (usingDualWeapon)
        shootDualWeapon(true, false, true);
    else
        shootWeapon(true);
}

void playerWeaponsManager::checkIfCanMarkTargets() {
    const playerWeaponSystem& settings = *currentWeaponSystem;
    const bool viewAllowed =
        isThirdPersonView ? settings.canMarkTargetsOnThirdPerson : settings.canMarkTargetsOnFirstPerson;
    if (!canMarkTargets || !settings.canMarkTargets || !viewAllowed) return;
    // Third-person aim passes at once; first person needs its own aim only if the weapon asks for
    // it.
    if (!aimingInThirdPerson && settings.aimOnFirstPersonToMarkTarget && !aimingInFirstPerson) return;
    const RayHit hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(),
                                        settings.maxDistanceToMarkTargets, settings.markTargetsLayer);
    // The tag is looked up on the object that was hit, unlike in checkAutoShootOnTag, while the
    // marker goes to the character or vehicle it belongs to. A tagged object without such an owner
    // is not marked.
    if (!hit || !tagListed(settings.tagListToMarkTargets, hit.object)) return;
    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.object);
    if (!target) return;
    // A target already on the list stops here, so looking at it longer adds no second marker and
    // does not repeat the sound.
    if (!playerScreenObjectivesManager || playerScreenObjectivesManager->objectAlreadyOnList(target)) return;
    // A character's marker floats at its height; anything else 2 above.
    const float height = applyDamage::getCharacterHeight(target);
    playerScreenObjectivesManager->addElementToPlayerList(target, false, false, 0, true, false, true,
                                                          settings.markTargetName, false, Color::white, true, -1,
                                                          height < 0 ? 2 : height, false);
    if (settings.useMarkTargetSound) currentWeaponSystem->playSound(settings.markTargetSound);
}

} // namespace game
