/*
 * Prepares a weapon at start and keeps its carrying, aiming, dual-use and HUD state while it is in
 * use. onStart collects the references, fills the ammunition, hangs the weapon on its holster and
 * saves the settings that ammunition modes change later. From then on, callers report a draw or an
 * aim through the two flags for each view, and the setters derive the launch arc, the scene's
 * actions and the sounds from them. The ammunition modes write into weaponSettings and return to
 * the saved originals, so they depend on onStart having run.
 */
#include "weapons/firing/player_weapon_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/feedback/head_bob.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/impacts/decal_manager.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

#include "platform/render/texture.h"
#include "platform/ui/text.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(Name, numberKey, weaponIcon, weaponInventorySlotIcon, weaponIConHUD, showWeaponNameInHUD,
               showWeaponIconInHUD, showWeaponAmmoSliderInHUD, showWeaponAmmoTextInHUD, useCustomReticle,
               regularCustomReticle, useAimCustomReticle, aimCustomReticle),
        FIELDS(shootAProjectile, weaponWithAbility, useDownButton, downButtonAction, useHoldButton, holdButtonAction,
               useUpButton, upButtonAction, useStartDrawAction, startDrawAction, useStopDrawAction, stopDrawAction,
               useStartDrawActionThirdPerson, startDrawActionThirdPerson, useStopDrawActionThirdPerson,
               stopDrawActionThirdPerson, useStartDrawActionFirstPerson, startDrawActionFirstPerson,
               useStopDrawActionFirstPerson, stopDrawActionFirstPerson, useStartAimActionThirdPerson,
               startAimActionThirdPerson, useStopAimActionThirdPerson, stopAimActionThirdPerson,
               useStartAimActionFirstPerson, startAimActionFirstPerson, useStopAimActionFirstPerson,
               stopAimActionFirstPerson, showDrawAimFunctionSettings, useSecondaryAction, secondaryAction,
               useSecondaryActionOnDownPress, secondaryActionOnDownPress, useSecondaryActionOnUpPress,
               secondaryActionOnUpPress, useSecondaryActionOnHoldPress, secondaryActionOnHoldPress),
        FIELDS(useCanvasHUD, clipSizeText, remainAmmoText, HUD, ammoInfoHUD, useHUD, changeHUDPosition,
               HUDTransformInThirdPerson, HUDTransformInFirstPerson, disableHUDInFirstPersonAim,
               useHUDDualWeaponThirdPerson, useHUDDualWeaponFirstPerson, changeHUDPositionDualWeapon,
               HUDRightHandTransformThirdPerson, HUDLeftHandTransformThirdPerson, HUDRightHandTransformFirstPerson,
               HUDLeftHandTransformFirstPerson));

// The order matters. References come first because the later steps test or use them, and the
// parent must still be the one from the scene while IKWeaponManager is looked up on it.
void playerWeaponSystem::onStart() {
    // The manager names the character in the scene's data; it calls this again once it knows it.
    getWeaponComponents();
    // Appends to the present name, so every call adds another suffix: "Gun" with the record name
    // "Pistol" becomes "Gun (Pistol) ".
    nameAfterRecord();
    setUpAmmunition();
    hangOnHolster();
    gatherKeepPositions();
    enableHUD(false);
    checkWeaponClips();
    saveOriginalValues();
    // Without a camera manager or a weapons manager these fields keep the values they had.
    if (playerCameraManager) usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    if (weaponsManager) playerScreenObjectivesManager = weaponsManager->getPlayerScreenObjectivesManager();
}

void playerWeaponSystem::hangOnHolster() {
    // Must be read before setParent below, or the holster itself would be remembered as the
    // original parent.
    originalParent = object->parent();
    // With no camera manager the view counts as third person, so the weapon goes to its holster.
    // In first person it stays where it is.
    const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
    if (!firstPerson && weaponSettings.weaponParent) object->setParent(weaponSettings.weaponParent);
}

void playerWeaponSystem::checkWeaponClips() {
    const weaponInfo& weapon = weaponSettings;
    // Its clips play on its own clip player; without one it has none.
    if (!weapon.animation.empty()) {
        weaponHasAnimation = static_cast<bool>(weaponAnimation);
        if (weaponAnimation) weaponAnimation->setSpeed(weapon.animation, weapon.animationSpeed);
    } else {
        shellCreated = true; // no casings before the first shot
    }
    // A reload clip alone also counts as having animation. Code that plays the fire clip therefore
    // tests useFireAnimation as well as weaponHasAnimation.
    if (weapon.useReloadAnimation && weaponAnimation) weaponHasAnimation = true;
}

// Stores the two objects and nothing more. The managers, collider and camera taken from them
// change when getWeaponComponents runs afterwards.
void playerWeaponSystem::setCharacter(Ref<SceneObject> character, Ref<SceneObject> camera) {
    playerControllerSceneObject = character;
    playerCameraSceneObject = camera;
}

// Can run more than once: each half is skipped while its object is unknown, so a call before
// setCharacter still finds what belongs to the weapon itself.
void playerWeaponSystem::getWeaponComponents() {
    if (playerControllerSceneObject) {
        fillFrom(playerControllerSceneObject, weaponsManager, gravitySystemManager, playerCollider);
    }
    if (playerCameraSceneObject) {
        fillFrom(playerCameraSceneObject, playerCameraManager);
        if (playerCameraManager) {
            mainCameraTransform = playerCameraManager->getCameraTransform();
            mainCamera = playerCameraManager->getMainCamera();
            if (mainCameraTransform) fillFrom(mainCameraTransform, headBobManager);
        }
    }
    fillFrom(object, weaponEffectsSource, weaponAnimation);
    fillFromTree(object, parable);
    // The parent is asked just while nothing has been found. After hangOnHolster the parent may be
    // the holster, so a later call must keep the earlier result.
    if (!IKWeaponManager && object->parent()) IKWeaponManager = object->parent()->get<IKWeaponSystem>();
    fillFromScene(noiseMeshManager);
}

void playerWeaponSystem::nameAfterRecord() { object->setName(object->name() + " (" + weaponSettings.Name + ") "); }

// Moves the rest poses for single, right-hand and left-hand use under one new object on the
// holster, so that they follow the holster rather than their former parent. Without a holster or
// an IKWeaponManager they stay where they are.
void playerWeaponSystem::gatherKeepPositions() {
    const Ref<Transform> holster = weaponSettings.weaponParent;
    if (!holster || !IKWeaponManager) return;
    const auto holder = createObject(weaponSettings.Name + " Keep Positions Parent", holster);
    // Zero offset and unit scale make the holder coincide with the holster, so it adds no shift of
    // its own to the points below it.
    holder->setLocalPose({}, {});
    holder->setLocalScale(Vec3::one);
    const auto gather = [&](Ref<Transform> point, const char* name) {
        // A pose that was not set up is skipped; the other two are still moved.
        if (!point) return;
        point->setParent(holder);
        point->setName(name);
    };
    IKWeaponInfo& view = *IKWeaponManager->thirdPersonWeaponInfo;
    gather(view.keepPosition, "Keep Position Single Weapon");
    gather(view.rightHandDualWeaopnInfo.keepPosition, "Keep Position Right Dual Weapon");
    gather(view.leftHandDualWeaponInfo.keepPosition, "Keep Position Left Dual Weapon");
}

// A snapshot that the ammunition setters below calculate from and restore. Taken after a mode was
// switched on, it would make that mode's values the new originals.
void playerWeaponSystem::saveOriginalValues() {
    const weaponInfo& weapon = weaponSettings;
    originalWeaponSpeed = weaponSpeed;
    originalFireRate = weapon.fireRate;
    originalProjectileDamage = weapon.projectileDamage;
    originalAutomaticMode = weapon.automatic;
    orignalUseBurst = weapon.useBurst;
    originalSpreadState = weapon.useProjectileSpread;
    originalIsExplosiveState = weapon.isExplosive;
    originalDamageTargetOverTimeState = weapon.damageTargetOverTime;
    originalRemoveDamageTargetOverTimeState = weapon.removeDamageOverTimeState;
    originalSedateCharactersState = weapon.sedateCharacters;
    originalPushCharacterState = weapon.pushCharacter;
    originalProjectileWithAbilityState = weapon.projectileWithAbility;
    originalWeaponProjectile = weaponProjectile;
}

// With the bone option on and an animator given, the bone wins over the parent passed in. The
// choice is just stored: hangOnHolster and gatherKeepPositions read it when they run, so a weapon
// that already hangs is not moved by this call.
void playerWeaponSystem::setWeaponParent(Ref<Transform> parent, Ref<Animator> animator) {
    weaponSettings.weaponParent =
        useHumanBodyBonesEnum && animator ? animator->bone(weaponParentBone) : Ref<Transform>(parent);
}

// Sets both views alike without running actions, sounds or the launch arc, and leaves
// carryingWeaponPreviously as it was. Use setWeaponCarryState for a change that should have those
// effects.
void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state) {
    carryingWeaponInThirdPerson = carryingWeaponInFirstPerson = state;
}

void playerWeaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {
    const weaponInfo& weapon = weaponSettings;
    // Must be taken before the two flags are overwritten; playDrawKeepSound needs the old state to
    // tell putting away from not having been carried.
    carryingWeaponPreviously = carryingWeapon();
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    // Carrying alone can show the arc in first person. In third person it waits for aiming, hence
    // the fixed false.
    checkParableTrayectory(false, firstPersonCarry);
    // Runs on every carry change, on drawing as well as on putting away.
    if (weapon.weaponWithAbility && weapon.useUpButton) weapon.upButtonAction();
    runDrawActions();
    playDrawKeepSound();
}

// The general actions run whatever the view. The others follow the camera's current view and test
// that view's own flag: in third person with just carryingWeaponInFirstPerson set, the
// third-person stop action runs. Nothing compares with the former state, so repeating a state
// repeats its actions.
void playerWeaponSystem::runDrawActions() {
    const weaponInfo& weapon = weaponSettings;
    if (carryingWeapon()) {
        if (weapon.useStartDrawAction) weapon.startDrawAction();
    } else if (weapon.useStopDrawAction) {
        weapon.stopDrawAction();
    }
    if (!playerCameraManager) return;
    if (!playerCameraManager->isFirstPersonActive()) {
        if (carryingWeaponInThirdPerson) {
            if (weapon.useStartDrawActionThirdPerson) weapon.startDrawActionThirdPerson();
        } else if (weapon.useStopDrawActionThirdPerson) {
            weapon.stopDrawActionThirdPerson();
        }
    } else if (carryingWeaponInFirstPerson) {
        if (weapon.useStartDrawActionFirstPerson) weapon.startDrawActionFirstPerson();
    } else if (weapon.useStopDrawActionFirstPerson) {
        weapon.stopDrawActionFirstPerson();
    }
}

void playerWeaponSystem::playDrawKeepSound() {
    const weaponInfo& weapon = weaponSettings;
    const bool silent = pauseDrawKeepWeaponSounds;
    // The mute lasts for one carry change. It is cleared before the early return, so it is used up
    // even when the weapon has no draw sound.
    pauseDrawKeepWeaponSounds = false;
    if (silent || !weapon.useSoundOnDrawKeepWeapon) return;
    if (carryingWeapon())
        playSound(weapon.drawWeaponSound);
    else if (carryingWeaponPreviously)
        playSound(weapon.keepWeaponSound);
}

// Stores the new aim first, because the reload, arc, target and action steps below all read it.
void playerWeaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {
    const weaponInfo& weapon = weaponSettings;
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;
    // Aiming with a clip of exactly 0 starts a reload, provided the weapon uses ammunition and
    // reloads by itself.
    if (isAimingWeapon() && weapon.clipSize == 0 && weapon.weaponUsesAmmo && weapon.autoReloadWhenClipEmpty)
        manualReload();
    // The views are opposite here: first person shows the arc while the weapon is carried but not
    // aimed, third person while it is aimed. If both carry flags are set, the third-person call
    // comes second and decides.
    if (carryingWeaponInFirstPerson) checkParableTrayectory(false, !aimingInFirstPerson);
    if (carryingWeaponInThirdPerson) {
        checkParableTrayectory(aimingInThirdPerson, false);
        if (weapon.weaponWithAbility && weapon.useUpButton) weapon.upButtonAction();
    }
    // Lowering the weapon gives up the locked targets, so a later shot does not chase something
    // chosen during an earlier aim.
    if (!isAimingWeapon() && !locatedEnemies.empty()) {
        aimingHommingProjectile = false;
        removeLocatedEnemiesIcons();
    }
    runAimActions();
}

// Same scheme as runDrawActions, but there is no action common to both views; without a camera
// manager nothing runs.
void playerWeaponSystem::runAimActions() {
    const weaponInfo& weapon = weaponSettings;
    if (!playerCameraManager) return;
    if (!playerCameraManager->isFirstPersonActive()) {
        if (aimingInThirdPerson) {
            if (weapon.useStartAimActionThirdPerson) weapon.startAimActionThirdPerson();
        } else if (weapon.useStopAimActionThirdPerson) {
            weapon.stopAimActionThirdPerson();
        }
    } else if (aimingInFirstPerson) {
        if (weapon.useStartAimActionFirstPerson) weapon.startAimActionFirstPerson();
    } else if (weapon.useStopAimActionFirstPerson) {
        weapon.stopAimActionFirstPerson();
    }
}

// The arguments say in which view the arc is asked for; the settings must allow it in that view
// and the weapon must launch its projectile. For example, (true, false) with just the first-person
// option on hides the arc.
void playerWeaponSystem::checkParableTrayectory(bool thirdPerson, bool firstPerson) {
    if (!parable) return;
    const weaponInfo& weapon = weaponSettings;
    const bool wanted = (thirdPerson && weapon.activateLaunchParableThirdPerson) ||
                        (firstPerson && weapon.activateLaunchParableFirstPerson);
    if (!wanted || !weapon.launchProjectile) {
        parable->changeParableState(false);
        return;
    }
    parable->changeParableState(true);
    // The arc starts at the first muzzle, even on a weapon with several. With no muzzle the former
    // start point is kept.
    if (!weapon.projectilePosition.empty()) parable->shootPosition = weapon.projectilePosition[0];
}

// The event is raised for every call with false, not just when dual use really ends.
void playerWeaponSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
    if (!state && useEventOnSetSingleWeapon) eventOnSetSingleWeapon();
}

// False means the left hand, not the end of dual use, so it raises the left-hand event. Leaving
// dual use goes through setUsingDualWeaponState.
void playerWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    if (!useEventOnSetDualWeapon) return;
    if (state)
        eventOnSetRightWeapon();
    else
        eventOnSetLeftWeapon();
}

void playerWeaponSystem::enableHUD(bool state) {
    const weaponInfo& weapon = weaponSettings;
    if (!weapon.HUD) return;
    // A weapon that has a HUD object but does not use it gets it switched off, whatever state was
    // asked for.
    if (!weapon.useHUD) {
        weapon.HUD->setActive(false);
        return;
    }
    // A single weapon passes at once. One of a pair needs the option of a view in which it is
    // being carried, so the carry flags should be current before this call.
    const bool shown = !usingDualWeapon || (carryingWeaponInThirdPerson && weapon.useHUDDualWeaponThirdPerson) ||
                       (carryingWeaponInFirstPerson && weapon.useHUDDualWeaponFirstPerson);
    if (!shown) return;
    weapon.HUD->setActive(state);
    updateAmmoInfo();
}

// Switches the display without the dual-weapon test and without refreshing the ammunition figures,
// unlike enableHUD.
void playerWeaponSystem::enableHUDTemporarily(bool state) {
    if (weaponSettings.HUD && weaponSettings.useHUD) weaponSettings.HUD->setActive(state);
}

// Copies the place's position once, so the display does not follow that place afterwards; call
// again after a change of view or hand.
void playerWeaponSystem::changeHUDPosition(bool thirdPerson) {
    const weaponInfo& weapon = weaponSettings;
    if (!weapon.HUD || !weapon.useHUD) return;
    Ref<Transform> place;
    if (usingDualWeapon && weapon.changeHUDPositionDualWeapon) {
        if (usingRightHandDualWeapon)
            place = thirdPerson ? weapon.HUDRightHandTransformThirdPerson : weapon.HUDRightHandTransformFirstPerson;
        else
            place = thirdPerson ? weapon.HUDLeftHandTransformThirdPerson : weapon.HUDLeftHandTransformFirstPerson;
    } else if (!usingDualWeapon && weapon.changeHUDPosition) {
        place = thirdPerson ? weapon.HUDTransformInThirdPerson : weapon.HUDTransformInFirstPerson;
    }
    // No place is chosen when the matching option is off or its transform is unset, and the
    // display then stays where it is.
    if (place) weapon.ammoInfoHUD->setPosition(place->position());
}

void playerWeaponSystem::setNumberKey(int key) {
    // -1 marks that no original has been saved. Just the first change saves one: from key 3 to 5
    // and then to 7, the original remains 3.
    if (originalNumberKey == -1) originalNumberKey = weaponSettings.numberKey;
    weaponSettings.numberKey = key;
}

void playerWeaponSystem::getImpactListInfo() { fillImpactNames(impactDecalManager, impactDecalList); }

void playerWeaponSystem::drawGizmos() {
    // Refreshes the names while drawing in the editor, for an object that is not placed in a scene
    // and has the option on.
    if (!object->isInScene() && getImpactListEveryFrame) getImpactListInfo();
}

// This and isWeaponOnRecoil need IKWeaponManager, so call them after getWeaponComponents has found
// it on the parent.
bool playerWeaponSystem::weaponIsMoving() const { return IKWeaponManager->isWeaponMoving(); }

bool playerWeaponSystem::isWeaponOnRecoil() const { return IKWeaponManager->isWeaponOnRecoil(); }

// Multiplies the saved damage, not the current one, so calls do not add up: with an original of
// 10, a factor of 2 gives 20 and a following 3 gives 30. A factor of 1 restores it.
void playerWeaponSystem::setProjectileDamageMultiplier(float multiplier) {
    weaponSettings.projectileDamage = originalProjectileDamage * multiplier;
}

void playerWeaponSystem::setBurstModeState(bool state) {
    weaponSettings.useBurst = state;
    // shootWeapon begins a burst just when automatic and useBurst are both set, so burst mode
    // forces automatic on. Switching it off brings back the weapon's own mode.
    weaponSettings.automatic = state || originalAutomaticMode;
}

void playerWeaponSystem::setRemoveDamageOverTimeAmmoState(bool state) {
    weaponSettings.removeDamageOverTimeState = state;
    resetAmmoState(state);
}

void playerWeaponSystem::setSedateAmmoState(bool state) {
    weaponSettings.sedateCharacters = state;
    resetAmmoState(state);
}

// True turns off direct damage, explosion and damage over time, leaving the special effect its
// caller has set. False restores the saved values: 25 goes to 0 and back to 25. That also drops a
// factor set by setProjectileDamageMultiplier, which must be applied again.
void playerWeaponSystem::resetAmmoState(bool state) {
    weaponInfo& weapon = weaponSettings;
    weapon.projectileDamage = state ? 0 : originalProjectileDamage;
    weapon.isExplosive = !state && originalIsExplosiveState;
    weapon.damageTargetOverTime = !state && originalDamageTargetOverTimeState;
}

} // namespace game
