/*
 * Moves a character's weapons between the third-person and first-person holders and keeps the HUD,
 * reticles, cursor, mesh layers, aim twist and motor speeds in step with the weapon in hand. A
 * view change runs in a fixed order: the old view's hands let go, the holder and its weapons are
 * placed for the new view, then what was carried is drawn again. Weapons mode reuses the draw and
 * keep steps and remembers a pair that it put away. Much of the code branches on
 * `usingDualWeapon`, the current weapon or pair and the per-view carrying flags, so these must be
 * right before the HUD calls run.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "camera/rig/player_camera.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "inventory/manager/inventory_manager.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "powers/grab/grab_objects.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

using namespace weapons::manager;

using weaponInfo = playerWeaponSystem::weaponInfo;

// A field added to this concern's record in the header belongs in this list too: FIELDS takes the
// settings and STATE the values that change while the game runs.
CONCERN(playerWeaponsManager,
        FIELDS(weaponsParent, weaponsTransformInThirdPerson, weaponsTransformInFirstPerson, thirdPersonParent,
               firstPersonParent, cameraController, weaponsCamera, weaponsLayer, rightHandTransform, leftHandTransform,
               weaponsHUD, singleWeaponHUD, dualWeaponHUD, currentWeaponNameText, currentWeaponAmmoText,
               currentRightWeaponAmmoText, currentLeftWeaponAmmoText, ammoSlider, currentWeaponIcon,
               currentAttachmentIcon, attachmentPanel, attachmentAmmoText, rightAttachmentPanel, leftAttachmentPanel,
               useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled, drawKeepWeaponWhenModeChanged),
        STATE(cursorLocked, weaponsHUDActive, weaponCursorRegularPreviouslyEnabled,
              weaponCursorAimingInFirstPersonPreviouslyEnabled, originalWeaponsPositionThirdPerson,
              originalWeaponsRotationThirdPerson, originalWeaponsPositionFirstPerson,
              originalWeaponsRotationFirstPerson),
        METHODS(setWeaponsModeActive, checkIfDrawSingleOrDualWeapon, checkIfKeepSingleOrDualWeapon, startOverride,
                stopOverride, overrideTurretControlState, setWeaponPartLayer, enableOrDisableWeaponsMesh,
                enableOrDisableEnabledWeaponsMesh, setWeaponsParentInEditor));

namespace {

// Sets the layer on the part itself whether or not it is active, then goes down through active
// children only. An inactive child is skipped with its whole subtree and keeps its old layer, so
// anything that must change layer has to be active during the call.
void setLayerBelow(Ref<SceneObject> part, int layer) {
    part->setLayer(layer);
    for (Ref<SceneObject> child : part->children())
        if (child->isActive()) setLayerBelow(child, layer);
}

// A clip of 12 with 90 in reserve gives "12/90"; with infinite ammo the reserve is not read and
// the text is "12/Inf".
std::string ammoText(const weaponInfo& settings) {
    return fmt::format("{}/{}", settings.clipSize, settings.infiniteAmmo ? "Inf" : std::to_string(settings.remainAmmo));
}

} // namespace

// The view change.

void playerWeaponsManager::setCurrentWeaponsParent(bool isFirstPerson) {
    // The view switch of every character calls this; one without weapons has nothing to move.
    if (weaponsList.empty()) return;
    // The steps below depend on their order. The view type is refreshed first, the old hands let
    // go while the weapons still hang from the old parent, and weapons are drawn again only after
    // the holder has moved. At most one of the two flags can be true, because each leave call runs
    // only for its own direction.
    checkTypeView();
    const bool takeOutAgain = isFirstPerson && leaveThirdPersonHands();
    const bool carryAgainInThirdPerson = !isFirstPerson && leaveFirstPersonHands();
    playerCameraManager->setOriginalRotationSpeed();
    setWeaponsParent(isFirstPerson, false);
    if (carryAgainInThirdPerson) carryAgainInThirdPersonAtOnce();
    if (takeOutAgain) takeOutAgainInFirstPerson();
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        if (weapon) weapon->checkHandsPosition();
}

// Returns true only if a weapon was carried in third person, which tells the caller to take it out
// again in the other view. If nothing was carried, a weapon still moving is put away at once, so
// no draw or keep motion runs on under the new parent.
bool playerWeaponsManager::leaveThirdPersonHands() {
    if (!carryingWeaponInThirdPerson) {
        for (Ref<IKWeaponSystem> weapon : weaponsInHand())
            if (weapon->isWeaponMoving()) weapon->quickKeepWeaponThirdPerson();
        return false;
    }
    carryingWeaponInThirdPerson = false;
    for (Ref<IKWeaponSystem> weapon : weaponsInHand()) {
        Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
        firing->enableHUD(false);
        // The IK lets go of the weapon before it jumps to its kept place.
        IKManager->setIKWeaponState(false, weapon->thirdPersonWeaponInfo, false);
        weapon->quickKeepWeaponThirdPerson();
        firing->pauseDrawKeepWeaponSounds = true;
        firing->setWeaponCarryState(false, true);
    }
    return true;
}

// The counterpart for first person, with the same meaning of the result. It has more to undo,
// since a weapon change, the reticle, the aim state and the camera's field of view may all be in
// use.
bool playerWeaponsManager::leaveFirstPersonHands() {
    if (!carryingWeaponInFirstPerson) {
        for (Ref<IKWeaponSystem> weapon : weaponsInHand())
            if (weapon->isWeaponMoving()) weapon->quickKeepWeaponFirstPerson();
        return false;
    }
    carryingWeaponInFirstPerson = false;
    enableOrDisableWeaponsHUD(false);
    // A weapon change in progress ends here; otherwise its next step would go on after the view
    // has changed.
    changingWeapon = keepingWeapon = false;
    for (Ref<IKWeaponSystem> weapon : weaponsInHand()) {
        weapon->quickKeepWeaponFirstPerson();
        weapon->getWeaponSystemManager()->enableHUD(false);
    }
    enableOrDisableWeaponCursor(false);
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        weapon->getWeaponSystemManager()->setWeaponAimState(false, false);
    // The field of view is touched only if the character was aiming, and the flag is cleared
    // before the camera call.
    if (aimingInFirstPerson) {
        aimingInFirstPerson = false;
        changeCameraFov(false);
    }
    for (Ref<IKWeaponSystem> weapon : weaponsInHand()) {
        Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
        firing->pauseDrawKeepWeaponSounds = true;
        firing->setWeaponCarryState(true, false);
    }
    return true;
}

// Draws with no animation. The carrying flag and the HUD are set first, then each weapon is placed
// in the hands before the IK is given its third-person data.
void playerWeaponsManager::carryAgainInThirdPersonAtOnce() {
    carryingWeaponInThirdPerson = true;
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    updateAmmo();
    if (usingDualWeapon) {
        IKManager->setUsingDualWeaponState(true);
        currentRightIKWeapon->quickDrawWeaponThirdPerson();
        currentLeftIkWeapon->quickDrawWeaponThirdPerson();
        // The last argument tells the hands apart: true for the right weapon, false for the left.
        IKManager->quickDrawWeaponStateDualWeapon(currentRightIKWeapon->thirdPersonWeaponInfo, true);
        IKManager->quickDrawWeaponStateDualWeapon(currentLeftIkWeapon->thirdPersonWeaponInfo, false);
    } else {
        currentIKWeapon->quickDrawWeaponThirdPerson();
        IKManager->quickDrawWeaponState(currentIKWeapon->thirdPersonWeaponInfo);
    }
    enableOrDisableWeaponCursor(false);
}

void playerWeaponsManager::takeOutAgainInFirstPerson() {
    if (!usingDualWeapon) {
        // The change step takes the same weapon out again in first person.
        currentWeaponSystem->pauseDrawKeepWeaponSounds = true;
        // The weapon was already put away when the third-person hands let go. Setting both flags
        // marks the keep step as started, so the change goes straight on to drawing.
        changingWeapon = keepingWeapon = true;
        return;
    }
    for (Ref<IKWeaponSystem> weapon : weaponsInHand()) {
        Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
        firing->pauseDrawKeepWeaponSounds = true;
        firing->setWeaponCarryState(false, false);
    }
    // The pair comes back only if the character may use weapons now. If it is busy or weapons mode
    // is off, both weapons stay put away and their carry state stays false.
    if (canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable) {
        drawRightWeapon();
        drawLeftWeapon();
    }
}

// Moves the holder, then every weapon in the list, not just those in hand, to its kept place for
// the view. It doesn't draw anything; callers do that afterwards.
void playerWeaponsManager::setWeaponsParent(bool isFirstPerson, bool settingInEditor) {
    if (weaponsList.empty()) return;
    if (weaponsCamera) weaponsCamera->setEnabled(isFirstPerson);
    if (isFirstPerson) {
        weaponsParent->setParent(firstPersonParent);
        // The cached pose is local to the view's parent, so it is applied after the parent is set.
        weaponsParent->setLocalPose(originalWeaponsPositionFirstPerson, originalWeaponsRotationFirstPerson);
    } else {
        weaponsParent->setParent(thirdPersonParent);
        weaponsParent->setLocalPose(originalWeaponsPositionThirdPerson, originalWeaponsRotationThirdPerson);
    }
    const int layer = layerNamed(isFirstPerson ? std::string_view(weaponsLayer) : "Default");
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        placeAtKeepPose(weapon, isFirstPerson, settingInEditor, layer);
    // The weapons have just been moved out of the hands, so IK actions still running would be
    // working from their old places.
    IKManager->stopIKWeaponsActions();
}

void playerWeaponsManager::placeAtKeepPose(Ref<IKWeaponSystem> weapon, bool isFirstPerson, bool settingInEditor,
                                           int layer) {
    Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
    Ref<SceneObject> mesh = firing->weaponSettings.weaponMesh;
    // Layers are set only on active children, so the HUD is switched on around the call to be
    // reached as well.
    firing->enableHUDTemporarily(true);
    if (mesh) setLayerBelow(mesh, layer);
    firing->enableHUDTemporarily(false);
    // Only enabled weapons are touched. Going to first person passes false, since a kept weapon is
    // not shown there; going to third person passes true, unless the weapon hides when kept, in
    // which case the call is skipped.
    if (weapon->isWeaponEnabled() && (isFirstPerson || !weapon->hideWeaponIfKeptInThirdPerson))
        weapon->enableOrDisableWeaponMesh(!isFirstPerson);
    Ref<Transform> moved = weapon->weaponTransform ? weapon->weaponTransform : weapon->weaponSceneObject;
    if (isFirstPerson) {
        Ref<Transform> keep = weapon->firstPersonWeaponInfo->keepPosition;
        moved->setParent(weapon->object);
        moved->setLocalPose(keep->localPosition(), keep->localRotation());
    } else {
        Ref<Transform> keep = weapon->thirdPersonWeaponInfo->keepPosition;
        // In play the weapon shares the keep point's parent, so copying the local pose puts it
        // exactly on that point and it follows the body part. In the editor it stays under its own
        // weapon object instead.
        moved->setParent(settingInEditor ? weapon->object : keep->parent());
        moved->setLocalPose(keep->localPosition(), keep->localRotation());
        weapon->enableOrDisableFirstPersonArms(false);
        // The mesh returns to its parent's origin, which drops any offset it had picked up in
        // first person.
        if (mesh) mesh->setLocalPose(Vec3::zero, Quat::identity);
    }
    firing->changeHUDPosition(!isFirstPerson);
    weapon->setCurrentSwayInfo(true);
}

// The argument is ignored. The current weapon has to be found before its rotation is read, and the
// view values are cached last, even when no weapon is available.
void playerWeaponsManager::getPlayerWeaponsManagerComponents(bool /*isFirstPerson*/) {
    getComponents();
    anyWeaponAvailable = checkAndSetWeaponsAvailable();
    if (anyWeaponAvailable) {
        getCurrentWeapon();
        getCurrentWeaponRotation(currentIKWeapon);
    }
    cacheViewValues();
}

// Weapons mode and interruptions.

void playerWeaponsManager::setWeaponsModeActive(bool state) {
    weaponsModeActive = state;
    // Drawing or keeping needs a free, able character with a weapon. Before the first frame it
    // also needs `notActivateWeaponsAtStart` to be off. The mode flag itself is set regardless.
    if (drawKeepWeaponWhenModeChanged && canMove && !playerIsBusy() && anyWeaponAvailable &&
        (startInitialized || !notActivateWeaponsAtStart)) {
        checkTypeView();
        if (state) {
            checkIfDrawSingleOrDualWeapon();
        } else {
            checkIfKeepSingleOrDualWeapon();
            disableFreeFireModeState();
        }
    }
    // Runs on each call, even when the draw or keep above was skipped or the mode already had this
    // value, so listeners must accept repeats.
    checkEventsOnStateChange(weaponsModeActive);
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->checkToEnableOrDisableWeaponSlotsParentOutOfInventory(weaponsModeActive);
}

void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {
    if (isPlayerCarringWeapon()) {
        if (usingDualWeapon) {
            keepDualWeapons();
            // Remembers that a pair was out, so that turning the mode on again draws both weapons
            // and not just the current one.
            usingDualWeaponsPreviously = true;
        } else {
            // The same input call draws or keeps depending on what is in hand; here the carrying
            // check above makes it a keep.
            drawOrKeepWeaponInput();
        }
    } else if (isUsingWeapons()) {
        // Still on its way into the hands: out of them at once.
        if (usingDualWeapon) {
            disableCurrentDualWeapon();
            usingDualWeaponsPreviously = true;
        } else {
            disableCurrentWeapon();
        }
    }
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    if (usingDualWeaponsPreviously) {
        // Cleared before drawing, so the remembered pair is restored once.
        usingDualWeaponsPreviously = false;
        drawDualWeapons();
    } else if (currentIKWeapon && currentIKWeapon->isCurrentWeapon()) {
        drawOrKeepWeaponInput();
    }
}

void playerWeaponsManager::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

// The cursor.

void playerWeaponsManager::lockOrUnlockCursor(bool state) {
    cursorLocked = state;
    if (pauseManager) {
        pauseManager->showOrHideCursor(!state);
        pauseManager->changeCameraState(cursorLocked);
        pauseManager->setHeadBobPausedState(!cursorLocked);
        pauseManager->openOrClosePlayerMenu(!cursorLocked, {}, false);
        pauseManager->usingDeviceState(!cursorLocked);
    }
    // Restarts the fire and movement timers, so time spent with the cursor free doesn't count as
    // time without use.
    lastTimeFired = Clock::now();
    setLastTimeMoved();
    enableOrDisableGeneralWeaponCursor(cursorLocked);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursor(cursorLocked);
    if (pauseManager) pauseManager->enableOrDisableDynamicElementsOnScreen(cursorLocked);
}

// The HUD.

void playerWeaponsManager::updateAmmo() {
    if (!currentWeaponAmmoText) return;
    if (usingDualWeapon || changingDualWeapon) {
        if (currentRightWeaponAmmoText && currentRightWeaponSystem)
            currentRightWeaponAmmoText->setText(ammoText(currentRightWeaponSystem->weaponSettings));
        if (currentLeftWeaponAmmoText && currentLeftWeaponSystem)
            currentLeftWeaponAmmoText->setText(ammoText(currentLeftWeaponSystem->weaponSettings));
    } else if (currentWeaponSystem) {
        currentWeaponAmmoText->setText(ammoText(currentWeaponSystem->weaponSettings));
        if (ammoSlider) ammoSlider->setValue(currentWeaponSystem->weaponSettings.clipSize);
    }
}

void playerWeaponsManager::updateWeaponHUDInfo() {
    if (!currentWeaponNameText) return;
    if (usingDualWeapon || changingDualWeapon) {
        if (currentRightWeaponAmmoText && currentRightWeaponSystem)
            currentRightWeaponAmmoText->setText(currentRightWeaponSystem->getCurrentAmmoText());
        if (currentLeftWeaponAmmoText && currentLeftWeaponSystem)
            currentLeftWeaponAmmoText->setText(currentLeftWeaponSystem->getCurrentAmmoText());
    } else if (currentWeaponSystem) {
        const weaponInfo& settings = currentWeaponSystem->weaponSettings;
        currentWeaponNameText->setText(Translation::of(settings.Name));
        if (currentWeaponAmmoText) currentWeaponAmmoText->setText(currentWeaponSystem->getCurrentAmmoText());
        if (ammoSlider) {
            // The maximum is set before the value, so the clip is measured against the new weapon:
            // 12 rounds of a 30-round clip fill 12 of 30.
            ammoSlider->maxValue = settings.ammoPerClip;
            ammoSlider->setValue(settings.clipSize);
        }
        updateElementsEnabledOnHUD();
    }
}

// The current single weapon decides whether the canvas HUD is used, even while a pair is out. The
// panel for the other mode is always switched off, so single and dual panels never show together
// after this call.
void playerWeaponsManager::enableOrDisableWeaponsHUD(bool state) {
    if (!weaponsHUD || !currentWeaponSystem || !currentWeaponSystem->weaponSettings.useCanvasHUD) return;
    if (usingDualWeapon) {
        if (dualWeaponHUD) dualWeaponHUD->setActive(state);
        if (singleWeaponHUD) singleWeaponHUD->setActive(false);
    } else {
        if (dualWeaponHUD) dualWeaponHUD->setActive(false);
        if (singleWeaponHUD) singleWeaponHUD->setActive(state);
    }
    weaponsHUD->setActive(state);
    weaponsHUDActive = state;
}

// Reads `currentWeaponSystem` without a check, so the caller must make sure there is one, as
// `updateWeaponHUDInfo` does.
void playerWeaponsManager::updateElementsEnabledOnHUD() {
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    if (currentWeaponNameText) currentWeaponNameText->object->setActive(settings.showWeaponNameInHUD);
    if (currentWeaponIcon) {
        currentWeaponIcon->object->setActive(settings.showWeaponIconInHUD);
        if (settings.showWeaponIconInHUD) currentWeaponIcon->setPicture(settings.weaponIConHUD);
    }
    if (ammoSlider) ammoSlider->object->setActive(settings.showWeaponAmmoSliderInHUD);
    if (currentWeaponAmmoText) currentWeaponAmmoText->object->setActive(settings.showWeaponAmmoTextInHUD);
}

void playerWeaponsManager::setAttachmentPanelState(bool state) {
    if (attachmentPanel) attachmentPanel->setActive(state);
}

void playerWeaponsManager::setRightWeaponAttachmentPanelState(bool state) {
    if (rightAttachmentPanel) rightAttachmentPanel->setActive(state);
}

void playerWeaponsManager::setLeftWeaponAttachmentPanelState(bool state) {
    if (leftAttachmentPanel) leftAttachmentPanel->setActive(state);
}

// Reticles.

void playerWeaponsManager::checkRegularCustomWeaponReticle(Ref<SceneObject> cursorToCheck, bool state) {
    // With a pair, the right weapon alone decides the reticle.
    Ref<playerWeaponSystem> weapon = usingDualWeapon ? currentRightWeaponSystem : currentWeaponSystem;
    if (!weapon) return;
    const weaponInfo& settings = weapon->weaponSettings;
    if (!settings.useCustomReticle) {
        if (weaponCustomReticle) weaponCustomReticle->setActive(false);
        cursorToCheck->setActive(state);
        return;
    }
    if (!weaponCustomReticle) return;
    weaponCustomReticle->setActive(state);
    // Hiding stops here: only the custom reticle was switched off, and the regular cursor is left
    // as it was.
    if (!state) return;
    cursorToCheck->setActive(false);
    // The aiming picture needs both the weapon's setting and an aiming character; otherwise the
    // regular custom picture is used.
    const bool aimReticle = settings.useAimCustomReticle && isAimingWeapons();
    if (Ref<Image> image = weaponCustomReticle->get<Image>())
        image->setPicture(aimReticle ? settings.aimCustomReticle : settings.regularCustomReticle);
}

void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool state) {
    if (!weaponCursorRegular) return;
    // A pair counts as blocked only when both weapons detect a surface. With the right one blocked
    // and the left one free, the call returns and the reticles stay as they are. Clearing the
    // blocked state is not held back by this check.
    if (state && usingDualWeapon &&
        !(currentRightIKWeapon->isWeaponSurfaceDetected() && currentLeftIkWeapon->isWeaponSurfaceDetected()))
        return;
    if (state) {
        // The states are read before the reticles are switched off; read afterwards, they would
        // both be false.
        weaponCursorRegularPreviouslyEnabled = weaponCursorRegular->isActive();
        weaponCursorAimingInFirstPersonPreviouslyEnabled =
            weaponCursorAimingInFirstPerson && weaponCursorAimingInFirstPerson->isActive();
        weaponCursorRegular->setActive(false);
        if (weaponCursorAimingInFirstPerson) weaponCursorAimingInFirstPerson->setActive(false);
        if (weaponCustomReticle) weaponCustomReticle->setActive(false);
    } else {
        weaponCursorRegular->setActive(weaponCursorRegularPreviouslyEnabled);
        if (weaponCursorAimingInFirstPerson)
            weaponCursorAimingInFirstPerson->setActive(weaponCursorAimingInFirstPersonPreviouslyEnabled);
        checkRegularCustomWeaponReticle(weaponCursorRegular, true);
    }
    if (weaponCursorUnableToShoot) weaponCursorUnableToShoot->setActive(state);
}

// Meshes and layers.

void playerWeaponsManager::enableOrDisableWeaponsMesh(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        weapon->weaponSceneObject->setActive(state);
}

void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        if (weapon->isWeaponEnabled()) weapon->weaponSceneObject->setActive(state);
}

void playerWeaponsManager::setWeaponPartLayer(Ref<SceneObject> weaponPart) {
    setLayerBelow(weaponPart, layerNamed(isFirstPersonActive() ? std::string_view(weaponsLayer) : "Default"));
}

// The aim twist.

void playerWeaponsManager::checkSetExtraRotationRoutine(bool state) {
    // Twisting and untwisting share one handle, so a new request takes over from the twist in
    // progress instead of running beside it.
    restart(changeExtraRotation, setExtraRotation(state));
}

// Blends the twist over about one second of summed frame time. Each step starts from the current
// angle, not the first one, so it moves faster than a straight blend: towards 40 degrees with
// frames of 0.1 s it goes 4, 11.2, 19.84. The last step has t at exactly 1 and lands on the goal.
// A target of 0 ends it before anything turns.
Sequence playerWeaponsManager::setExtraRotation(bool state) {
    if (targetRotation == 0) co_return;
    const float goal = state ? targetRotation : 0;
    for (float t = 0; t < 1;) {
        t = std::min(t + Clock::frameTime(), 1.0f);
        extraRotation = lerp(extraRotation, goal, t);
        // The weapon and the upper body get the same angle with opposite signs.
        currentWeaponSceneObject->setLocalRotation(Quat::euler(0, -extraRotation, 0));
        upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
        co_await nextFrame();
    }
}

// Only the object's rotation is reset; `extraRotation` and the upper body keep their values.
void playerWeaponsManager::resetCurrentWeaponRotation(Ref<IKWeaponSystem> weapon) {
    weapon->object->setLocalRotation(Quat::identity);
}

// Movement values handed to the motor while a weapon with its own speeds is drawn.

void playerWeaponsManager::setPlayerControllerMovementValues(bool useNewCarrySpeed, float newCarrySpeed) {
    if (!useNewCarrySpeed) return;
    if (isFirstPersonActive())
        playerManager->setNoAnimatorGeneralMovementSpeed(newCarrySpeed, false);
    else
        playerManager->setAnimatorGeneralMovementSpeed(newCarrySpeed, false);
}

void playerWeaponsManager::setPlayerControllerCanRunValue(bool canRun) {
    if (isFirstPersonActive())
        playerManager->setNoAnimatorCanRunState(canRun, false);
    else
        playerManager->setAnimatorCanRunState(canRun, false);
}

// The last argument is true here and false in the setters above: it asks for the original values,
// so the 0 and false before it are only fillers.
void playerWeaponsManager::setPlayerControllerMovementOriginalValues() {
    if (isFirstPersonActive()) {
        playerManager->setNoAnimatorGeneralMovementSpeed(0, true);
        playerManager->setNoAnimatorCanRunState(false, true);
    } else {
        playerManager->setAnimatorGeneralMovementSpeed(0, true);
        playerManager->setAnimatorCanRunState(false, true);
    }
}

void playerWeaponsManager::setShotCameraNoise(float noiseAmount_x, float noiseAmount_y) {
    playerCameraManager->setShotCameraNoise({noiseAmount_x, noiseAmount_y});
}

} // namespace game
