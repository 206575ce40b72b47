/*
 * Keeps a mounted weapon in step with the character that carries it and counts its rounds.
 * Start-up resolves the player, camera and manager objects that the other methods dereference. A
 * fire input then passes a gate that copies the manager's carry and aim states, which may run draw
 * and aim lists, switch the launch arc or begin a reload, before the trigger is pulled. Reloads
 * run as a timed sequence that shares `reloading`, `shootingBurst` and the clip and reserve counts
 * with the trigger and the pickup methods. Changes to the clip made here are written to the
 * attachment panel.
 */
#include "weapons/attachments/weapon_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/impacts/decal_manager.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

COMPONENT(weaponSystem,
          FIELDS(playerControllerSceneObject, playerCameraSceneObject, weaponSettings, outOfAmmo, weaponProjectile,
                 layer, showSettings, impactDecalList, impactDecalIndex, impactDecalName, getImpactListEveryFrame,
                 IKWeaponManager, canMarkTargets, tagListToMarkTargets, markTargetsLayer, markTargetName,
                 (maxDistanceToMarkTargets, "m", 0), canMarkTargetsOnFirstPerson, canMarkTargetsOnThirdPerson,
                 aimOnFirstPersonToMarkTarget, useMarkTargetSound, markTargetSound, (weaponSpeed, "", 0)),
          STATE(reloading, carryingWeaponInThirdPerson, carryingWeaponInFirstPerson, aimingInThirdPerson,
                aimingInFirstPerson, usingWeapon, shells, (destroyShellsTimer, "s"), (lastShoot, "s"),
                animationForwardPlayed, animationBackPlayed, shellCreated, weaponHasAnimation, forceDirection,
                aimingHommingProjectile, locatedEnemies, originalWeaponSpeed, aimedZone, objectiveFound, usingSight,
                shootingBurst, currentBurstAmount),
          CODE_ONLY(hit, hitCamera, hitWeapon, closestEnemy, usingScreenSpaceCamera, targetOnScreen, screenPoint,
                    impactDecalManager, mainCameraTransform, weaponsEffectsSource, weaponsManager, mainCamera,
                    headBobManager, weaponAnimation, playerControllerManager, playerCameraManager, parable,
                    gravitySystemManager, playerCollider, playerScreenObjectivesManager, noiseMeshManager),
          METHODS(inputShootWeaponOnPressDown, inputShootWeaponOnPress, inputShootWeaponOnPressUp, setUsingWeaponState,
                  checkCarryAndAimStates, reloadWeapon, manualReload, checkRemainAmmo, getAmmo, getAndUpdateAmmo,
                  setReducedVelocity, setNormalVelocity, getImpactListInfo, updateComponent),
          OVERLOAD(useAmmo, void), OVERLOAD(useAmmo, int));
// `auxRemainAmmo` stands under STATE and not FIELDS because `onStart` overwrites it from
// `remainAmmo`.
RECORD(weaponSystem::weaponInfo, BASE(ShotSettings),
       FIELDS(Name, weaponIconHUD, showWeaponNameInHUD, showWeaponIconInHUD, showWeaponAmmoSliderInHUD,
              showWeaponAmmoTextInHUD, clipSizeText, fireWeaponForward, (ammoPerClip, "", 0), removePreviousAmmoOnClip,
              infiniteAmmo, (remainAmmo, "", 0), clipSize, dropClipWhenReload, positionToDropClip, clipModel,
              startWithEmptyClip, autoReloadWhenClipEmpty, useAmmoLimit, (ammoLimit, "", 0), shootAProjectile,
              weaponWithAbility, useDownButton, downButtonAction, useHoldButton, holdButtonAction, useUpButton,
              upButtonAction, useStartDrawAction, startDrawAction, useStopDrawAction, stopDrawAction,
              useStartDrawActionThirdPerson, startDrawActionThirdPerson, useStopDrawActionThirdPerson,
              stopDrawActionThirdPerson, useStartDrawActionFirstPerson, startDrawActionFirstPerson,
              useStopDrawActionFirstPerson, stopDrawActionFirstPerson, useStartAimActionThirdPerson,
              startAimActionThirdPerson, useStopAimActionThirdPerson, stopAimActionThirdPerson,
              useStartAimActionFirstPerson, startAimActionFirstPerson, useStopAimActionFirstPerson,
              stopAimActionFirstPerson, showDrawAimFunctionSettings, automatic, useBurst, (burstAmount, "", 0),
              (fireRate, "s", 0), (reloadTime, "s", 0), (projectilesPerShoot, "", 0), useProjectileSpread,
              (spreadAmount, "degrees", 0), sameSpreadInThirdPerson, (thirdPersonSpreadAmount, "degrees", 0),
              useSpreadAming, useLowerSpreadAiming, (lowerSpreadAmount, "degrees", 0), projectilePosition, shell,
              shellPosition, shellEjectionForce, shellDropSoundList, weaponMesh, animation, animationSpeed,
              playAnimationBackward, autoShootOnTag, layerToAutoShoot, autoShootTagList, (maxDistanceToRaycast, "m", 0),
              shootAtLayerToo, applyForceAtShoot, forceDirection, forceAmount, reloadSoundEffect, cockSound,
              shootSoundEffect, shootParticles, locatedEnemyIconName, tagToLocate, activateLaunchParableThirdPerson,
              activateLaunchParableFirstPerson, useParableSpeed, parableDirectionTransform, shakeUpperBodyWhileShooting,
              shakeAmount, shakeSpeed, useMuzzleFlash, muzzleFlahsLight, (muzzleFlahsDuration, "s", 0), useNoise,
              (noiseRadius, "m", 0), noiseExpandSpeed, useNoiseDetection, noiseDetectionLayer, showNoiseDetectionGizmo),
       STATE(auxRemainAmmo));

namespace {

// A list counts only when its flag is set and it has at least one listener.
bool isWired(bool use, const EventList& list) { return use && list.wiredCount() > 0; }

} // namespace

/// What the scene leaves out is the carrying weapon's and its character's.
void weaponSystem::findCollaborators() {
    // Its carrier's firing object may hang apart from the placement's, which it names.
    if (const Ref<playerWeaponSystem> carrier = object->getInParents<playerWeaponSystem>(); carrier && !IKWeaponManager)
        IKWeaponManager = carrier->getIKWeaponSystem();
    // Reached with a null placement when there is no carrier or the carrier names none; a
    // placement set by the scene is kept.
    if (!IKWeaponManager) IKWeaponManager = object->getInParents<IKWeaponSystem>();
    // Without a player object from the scene, a manager must be reachable through the parents or
    // the carrier, since the result is dereferenced at once.
    if (!playerControllerSceneObject) playerControllerSceneObject = carryingManager()->object;
    const Ref<SceneObject> player = playerControllerSceneObject->parent();
    // The camera rig is looked for beside the character, under their common parent, so a character
    // without a parent needs its camera object set in the scene.
    if (playerCameraSceneObject || !player) return;
    if (const Ref<playerCamera> rig = player->getInChildren<playerCamera>(Search::includeHidden))
        playerCameraSceneObject = rig->object;
}

/// The weapons manager of the character whose weapon carries it. In first person that weapon hangs under the camera,
/// apart from the character, and only the weapon knows its manager.
Ref<playerWeaponsManager> weaponSystem::carryingManager() const {
    // The parents are asked first; the carrier is the fallback, and the result is null when
    // neither knows a manager.
    if (const Ref<playerWeaponsManager> manager = object->getInParents<playerWeaponsManager>()) return manager;
    const Ref<playerWeaponSystem> carrier = object->getInParents<playerWeaponSystem>();
    return carrier ? carrier->getPlayerWeaponsManger() : nullptr;
}

// The order matters: the collaborators come first because the lines after them dereference the
// player and camera objects, and the camera manager must be known before its transform and main
// camera are read.
void weaponSystem::onStart() {
    findCollaborators();
    weaponsManager = playerControllerSceneObject->get<playerWeaponsManager>();
    playerControllerManager = playerControllerSceneObject->get<playerController>();
    playerCameraManager = playerCameraSceneObject->get<playerCamera>();
    mainCameraTransform = playerCameraManager->getCameraTransform();
    mainCamera = playerCameraManager->getMainCamera();
    headBobManager = mainCamera->object->get<headBob>();
    weaponsEffectsSource = object->get<SoundSource>();
    // The scene gives the capacity in `clipSize`, which from here on is the live count. The
    // capacity must be saved before the clip may be emptied: 6 becomes `ammoPerClip` 6, with
    // `clipSize` 6, or 0 for a weapon that starts empty.
    weaponSettings.ammoPerClip = weaponSettings.clipSize;
    if (weaponSettings.startWithEmptyClip) weaponSettings.clipSize = 0;
    weaponAnimation = object->get<ClipPlayer>();
    weaponHasAnimation = !weaponSettings.animation.empty();
    // Without a fire clip there is no speed to set, and the shells count as already out from the
    // start.
    if (weaponHasAnimation)
        weaponAnimation->setSpeed(weaponSettings.animation, weaponSettings.animationSpeed);
    else
        shellCreated = true;
    // Kept so that `setNormalVelocity` can undo several slow-downs at once: 1 reduced twice by 0.5
    // is 0.25, and goes straight back to 1.
    originalWeaponSpeed = weaponSpeed;
    parable = object->getInChildren<launchTrayectory>();
    gravitySystemManager = playerControllerSceneObject->get<gravitySystem>();
    playerCollider = playerControllerSceneObject->get<Collider>();
    // No pickup has reserved rounds yet, so both reserve counts start equal.
    weaponSettings.auxRemainAmmo = weaponSettings.remainAmmo;
    usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    playerScreenObjectivesManager = weaponsManager->getPlayerScreenObjectivesManager();
}

// The fire inputs: each copies the manager's carry and aim first, and fires only while the weapon is aimed in third
// person or carried in first person with the cursor locked.

void weaponSystem::inputShootWeaponOnPressDown() {
    if (!canFireFromInput()) return;
    // This condition is the exact opposite of the one for holding, so a given weapon fires from
    // one of the two inputs and not from both. An automatic weapon with `useBurst` fires here,
    // once per press.
    if (!weaponSettings.automatic || weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPress() {
    if (!canFireFromInput()) return;
    if (weaponSettings.automatic && !weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPressUp() {
    // A release goes through the same gate as a press, so one that comes after the aim was dropped
    // in third person does not reach the trigger.
    if (canFireFromInput()) shootWeapon(false);
}

// More than a query: it refreshes the carry and aim copies, which can run event lists and start a
// reload. When the manager refuses weapon input it returns before that, and the copies stay as
// they were.
bool weaponSystem::canFireFromInput() {
    if (!weaponsManager->canUseWeaponsInput()) return false;
    checkCarryAndAimStates();
    // Read after the copy above, so a shot is judged by the manager's present state and not by
    // that of the previous input.
    return (aimingInThirdPerson || carryingWeaponInFirstPerson) && weaponsManager->isCursorLocked();
}

// Comparing first makes the setters, and the event lists they run, act once per change and not at
// each input. Carry goes before aim because `setWeaponAimState` reads the carry flags to decide on
// the arc.
void weaponSystem::checkCarryAndAimStates() {
    const playerWeaponsManager& manager = *weaponsManager;
    if (manager.carryingWeaponInThirdPerson != carryingWeaponInThirdPerson ||
        manager.carryingWeaponInFirstPerson != carryingWeaponInFirstPerson)
        setWeaponCarryState(manager.carryingWeaponInThirdPerson, manager.carryingWeaponInFirstPerson);
    if (manager.aimingInThirdPerson != aimingInThirdPerson || manager.aimingInFirstPerson != aimingInFirstPerson)
        setWeaponAimState(manager.aimingInThirdPerson, manager.aimingInFirstPerson);
}

/// The trigger, as the manager pulls a weapon's: a release first tells the manager that shooting stopped.
void weaponSystem::shootWeapon(bool press) {
    // A busy player blocks releases as well as presses.
    if (weaponsManager->playerIsBusy()) return;
    const bool isThirdPersonView = !weaponsManager->isFirstPersonActive();
    if (!press) {
        weaponsManager->setShootingState(false);
        shootWeapon(isThirdPersonView, false);
        return;
    }
    // Further presses are ignored until the burst ends; a release has already been handled above
    // and still gets through.
    if (shootingBurst) return;
    if (IKWeaponManager->isCursorHidden()) {
        weaponsManager->enableOrDisableGeneralWeaponCursor(true);
        IKWeaponManager->setCursorHiddenState(false);
    }
    weaponsManager->disablePlayerRunningState();
    // A press with an empty clip or during a reload still goes on to the shot call below, but the
    // manager is told that no shooting is under way.
    weaponsManager->setShootingState(!reloading && weaponSettings.clipSize > 0);
    shootWeapon(isThirdPersonView, true);
    weaponsManager->setLastTimeFired();
}

void weaponSystem::setWeaponCarryState(bool thirdPerson, bool firstPerson) {
    carryingWeaponInThirdPerson = thirdPerson;
    carryingWeaponInFirstPerson = firstPerson;
    // Drawing shows the arc in first person only; in third person it waits for the aim, so false
    // is passed here.
    checkParableTrayectory(false, firstPerson);
    // Runs on each carry change, whether the weapon is drawn or put away, without the button being
    // released.
    if (weaponSettings.weaponWithAbility && weaponSettings.useUpButton) weaponSettings.upButtonAction();
    const weaponInfo& record = weaponSettings;
    if (thirdPerson || firstPerson) {
        if (isWired(record.useStartDrawAction, record.startDrawAction)) record.startDrawAction();
    } else if (isWired(record.useStopDrawAction, record.stopDrawAction)) {
        record.stopDrawAction();
    }
    // The general lists above run first, then those of the active view.
    runViewLists(thirdPerson, firstPerson,
                 {record.useStartDrawActionThirdPerson, record.startDrawActionThirdPerson,
                  record.useStopDrawActionThirdPerson, record.stopDrawActionThirdPerson},
                 {record.useStartDrawActionFirstPerson, record.startDrawActionFirstPerson,
                  record.useStopDrawActionFirstPerson, record.stopDrawActionFirstPerson});
}

void weaponSystem::setWeaponAimState(bool thirdPerson, bool firstPerson) {
    aimingInThirdPerson = thirdPerson;
    aimingInFirstPerson = firstPerson;
    const weaponInfo& record = weaponSettings;
    // Aiming with an empty clip starts a reload; `manualReload` itself refuses when one is already
    // running.
    if ((thirdPerson || firstPerson) && record.clipSize == 0 && record.autoReloadWhenClipEmpty) manualReload();
    // In first person the arc belongs to the carried weapon and is hidden while aiming, hence the
    // negation: aiming passes false, lowering the aim passes true.
    if (carryingWeaponInFirstPerson) checkParableTrayectory(false, !firstPerson);
    if (carryingWeaponInThirdPerson) {
        // In third person it is the reverse: the arc follows the aim.
        checkParableTrayectory(thirdPerson, false);
        if (record.weaponWithAbility && record.useUpButton) record.upButtonAction();
    }
    // Targets located for a lock-on are let go once neither view is aiming.
    if (!thirdPerson && !firstPerson && !locatedEnemies.empty()) endLockOn();
    runViewLists(thirdPerson, firstPerson,
                 {record.useStartAimActionThirdPerson, record.startAimActionThirdPerson,
                  record.useStopAimActionThirdPerson, record.stopAimActionThirdPerson},
                 {record.useStartAimActionFirstPerson, record.startAimActionFirstPerson,
                  record.useStopAimActionFirstPerson, record.stopAimActionFirstPerson});
}

/// The start or the stop list of the view that the camera is in, by that view's state.
void weaponSystem::runViewLists(bool thirdPersonState, bool firstPersonState, const ViewLists& thirdPerson,
                                const ViewLists& firstPerson) const {
    // The view has to come from the manager: when the weapon is put away or lowered both states
    // are false, and they could not tell whose stop list to run.
    const bool firstPersonView = weaponsManager->isFirstPersonActive();
    const ViewLists& lists = firstPersonView ? firstPerson : thirdPerson;
    if (firstPersonView ? firstPersonState : thirdPersonState) {
        if (isWired(lists.useStart, lists.start)) lists.start();
    } else if (isWired(lists.useStop, lists.stop)) {
        lists.stop();
    }
}

/// The arc shows for a lobbed weapon in the views that ask for it, from the first muzzle.
void weaponSystem::checkParableTrayectory(bool thirdPerson, bool firstPerson) {
    // A weapon without a `launchTrayectory` below it has no arc to switch.
    if (!parable) return;
    const bool shown =
        weaponSettings.launchProjectile && ((thirdPerson && weaponSettings.activateLaunchParableThirdPerson) ||
                                            (firstPerson && weaponSettings.activateLaunchParableFirstPerson));
    // Called with false as well, which is how a change of carry or aim hides an arc shown earlier.
    parable->changeParableState(shown);
    if (shown && !weaponSettings.projectilePosition.empty())
        parable->shootPosition = weaponSettings.projectilePosition[0];
}

void weaponSystem::setUsingWeaponState(bool state) {
    // The attachment system calls this also while the choice's object is hidden and so has not started.
    if (!weaponsManager) weaponsManager = carryingManager();
    usingWeapon = state;
    // The panel is switched and given its icon and rounds for either state, so the manager must be
    // resolved by this point.
    weaponsManager->setAttachmentPanelState(state);
    weaponsManager->setAttachmentIcon(weaponSettings.weaponIconHUD);
    writePanelAmmoText();
    // The text object belongs to the manager's panel and is taken over only on selection;
    // deselecting leaves the reference in place.
    if (state) weaponSettings.clipSizeText = weaponsManager->attachmentAmmoText;
}

// Ammunition: as a player's weapon counts it, with the attachment panel as its display.

void weaponSystem::reloadWeapon(float waitTimeAmount) { restart(reloadRoutine, waitToReload(waitTimeAmount)); }

Sequence weaponSystem::waitToReload(float waitTimeAmount) {
    // Cleared before the reserve is checked, so a burst ends even when there is nothing to reload
    // with.
    shootingBurst = false;
    // With no reserve the attempt ends in a click, and neither the clip nor the reserve changes.
    if (weaponSettings.remainAmmo <= 0 && !weaponSettings.infiniteAmmo) {
        playOutOfAmmoClick();
        co_return;
    }
    reloading = true;
    playOnOwnSource(weaponSettings.reloadSoundEffect);
    if (weaponSettings.dropClipWhenReload && weaponSettings.clipModel) dropClip();
    // The rounds move only after the wait, so until then the clip shows its old count and
    // `reloading` holds off `manualReload`.
    co_await seconds(waitTimeAmount);
    // The clip is filled before `reloading` is cleared, so no one sees a finished reload with the
    // old count.
    checkRemainAmmo();
    reloading = false;
}

// A weapon that drops clips needs `positionToDropClip` set, since the copy takes its position and
// rotation.
void weaponSystem::dropClip() {
    const Ref<Transform> place = weaponSettings.positionToDropClip;
    const Ref<SceneObject> clip = clone(weaponSettings.clipModel, place->position(), place->rotation());
    // The dropped clip would otherwise collide with the character it falls beside.
    if (const Ref<Collider> collider = clip->get<Collider>(); collider && playerCollider)
        collider->ignore(playerCollider);
}

void weaponSystem::manualReload() {
    // A full clip is left alone: 30 of 30 does nothing, 29 of 30 starts the timed reload.
    if (!reloading && weaponSettings.clipSize < weaponSettings.ammoPerClip) reloadWeapon(weaponSettings.reloadTime);
}

void weaponSystem::useAmmo() {
    // Expects a round in the clip, as there is no lower bound here.
    weaponSettings.clipSize--;
    writePanelAmmoText();
}

void weaponSystem::useAmmo(int amount) {
    // Takes no more than the clip holds and nothing for a negative amount: 5 from a clip of 3
    // leaves 0, and -2 leaves 3. The inner `std::max` keeps the upper bound from falling below 0,
    // which `std::clamp` requires.
    weaponSettings.clipSize -= std::clamp(amount, 0, std::max(weaponSettings.clipSize, 0));
    writePanelAmmoText();
}

void weaponSystem::checkRemainAmmo() {
    weaponInfo& record = weaponSettings;
    shot::refillClip(record.clipSize, record.remainAmmo, record.ammoPerClip, record.infiniteAmmo,
                     record.removePreviousAmmoOnClip);
    // Copied after the refill, so the limit checks start again from the reserve that the refill
    // left; amounts added through `addAuxRemainAmmo` are dropped.
    record.auxRemainAmmo = record.remainAmmo;
    writePanelAmmoText();
}

/// An empty weapon that is in use reloads as soon as rounds arrive.
void weaponSystem::getAmmo(int amount) {
    // Must be read before the rounds are added, as the reserve is no longer 0 afterwards.
    const bool wasEmpty = weaponSettings.remainAmmo == 0;
    // Added before the reload is tried, because `waitToReload` gives up on an empty reserve. With
    // clip 0 and reserve 0, picking up 10 makes the reserve 10 and then starts the reload.
    weaponSettings.remainAmmo += amount;
    if (wasEmpty && weaponSettings.clipSize == 0 && (carryingWeaponInFirstPerson || aimingInThirdPerson) &&
        weaponSettings.autoReloadWhenClipEmpty)
        manualReload();
    weaponSettings.auxRemainAmmo = weaponSettings.remainAmmo;
}

void weaponSystem::getAndUpdateAmmo(int amount) {
    getAmmo(amount);
    writePanelAmmoText();
}

// Judged by the count that includes reserved pickups: with a limit of 100, a reserve of 80 and 20
// more reserved, the answer is already false. `useAmmoLimit` is not looked at, so ask
// `hasAmmoLimit` first.
bool weaponSystem::canIncreaseRemainAmmo() const { return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit; }

// Unlike the check above, this one uses the real reserve and is false for a weapon without a
// limit.
bool weaponSystem::hasMaximumAmmoAmount() const {
    return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
}

// The room left after reservations: limit 100 and 80 counted gives 20. It turns negative when the
// count is over the limit.
int weaponSystem::ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo; }

// Infinite ammunition counts even with the clip and the reserve at 0.
bool weaponSystem::hasAnyAmmo() const {
    return weaponSettings.remainAmmo > 0 || weaponSettings.clipSize > 0 || weaponSettings.infiniteAmmo;
}

std::string weaponSystem::getCurrentAmmoText() const {
    // Gives "12/90" for 12 rounds in the clip and 90 in reserve, or "12/Inf" with infinite
    // ammunition.
    const std::string reserve = weaponSettings.infiniteAmmo ? "Inf" : std::to_string(weaponSettings.remainAmmo);
    return std::to_string(weaponSettings.clipSize) + "/" + reserve;
}

void weaponSystem::writePanelAmmoText() {
    // The panel shows the clip alone, without the reserve that `getCurrentAmmoText` adds.
    weaponsManager->setAttachmentPanelAmmoText(std::to_string(weaponSettings.clipSize));
}

void weaponSystem::getImpactListInfo() { fillImpactNames(impactDecalManager, impactDecalList); }

} // namespace game
