/*
 * Draws, puts away and aims weapons in third and first person, and turns player input and AI
 * requests into those actions. Requests go through drawOrKeepWeapon or aimCurrentWeapon, which
 * choose a routine by the active view. These routines expect a current weapon and set the shared
 * carrying and aiming flags before calling the reticle, aim assist and jump helpers, because those
 * helpers read the flags. In third person an ordinary draw only starts the hands; the weapon
 * follows when the body IK calls back, and the callback reads the carrying flag again to learn the
 * direction.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "camera/rig/player_camera.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/ui/widget.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

using namespace weapons::manager;

CONCERN(playerWeaponsManager,
        FIELDS(keepWeaponAfterDelayThirdPerson, keepWeaponAfterDelayFirstPerson, (keepWeaponDelay, "s", 0),
               canJumpWhileAimingThirdPerson, canAimOnAirThirdPerson, stopAimingOnAirThirdPerson,
               canGrabObjectsCarryingWeapons, runWhenAimingWeaponInThirdPerson, stopRunIfPreviouslyNotRunning,
               useAimAssistInThirdPerson, useAimAssistInFirstPerson, useMaxDistanceToCameraCenterAimAssist,
               (maxDistanceToCameraCenterAimAssist, "px", 0), useAimAssistInLockedCamera,
               (aimAssistLookAtTargetSpeed, "", 0), openWeaponAttachmentsMenuEnabled, weaponCursor, cursorRectTransform,
               weaponCursorRegular, weaponCursorAimingInFirstPerson, weaponCursorUnableToShoot, weaponCustomReticle),
        STATE(aimWhenItIsReady, aimModeInputPressed, playerRunningWithNewFov, runningPreviouslyAiming,
              (extraRotation, "degrees"), (targetRotation, "degrees"), usingSight),
        CODE_ONLY(changeExtraRotation, cameraFovRoutine),
        METHODS(inputAimWeapon, inputStartOrStopAimWeapon, inputDrawWeapon, inputLockOrUnLockCursor,
                inputSetCurrentWeaponAsOneOrTwoHandsWield, inputEditWeaponAttachments, drawWeaponAIInput,
                keepWeaponAIInput, aimCurrentWeaponWhenItIsReady, lockCursorAgain, drawOrKeepWeapon, aimCurrentWeapon));

// Toggles.

void playerWeaponsManager::drawOrKeepWeaponInput() {
    // The flag of the active view alone picks the direction: in first person with
    // carryingWeaponInFirstPerson true, this passes false and the weapon is put away.
    drawOrKeepWeapon(!(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson));
}

void playerWeaponsManager::aimCurrentWeaponInput() {
    // This is a request, not a result: the view's routine can still turn it down and leave the
    // aiming flag as it was.
    aimCurrentWeapon(!(isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson));
}

// Draw and keep.

void playerWeaponsManager::drawOrKeepWeapon(bool state) {
    // The third-person routine reports the carry state to the weapon system itself, because its
    // quick and ordinary paths do so at different points. The first-person routine does not, so it
    // is done here.
    if (isThirdPersonView) {
        drawOrKeepWeaponThirdPerson(state);
    } else {
        drawOrKeepWeaponFirstPerson(state);
        currentWeaponSystem->setWeaponCarryState(false, state);
    }
    if (state) {
        // With a pair in use, the right weapon stands for both and supplies the key number.
        Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
        checkShowWeaponSlotsParentWhenWeaponSelected(weapon->getWeaponSystemKeyNumber());
        updateCurrentChoosedDualWeaponIndex();
    }
    // Putting a weapon away renews these times as well as drawing one.
    lastTimeFired = lastTimeWeaponUsed = lastTimeDrawWeapon = Clock::now();
}

/// Stands the character up for a draw or an aim; false when there is no room.
bool playerWeaponsManager::standUpFromCrouch() {
    // A standing character passes at once. After crouch() the state is read again, since only that
    // shows whether the character really stood up. Callers must stop on false before they change a
    // carrying or aiming flag.
    if (!playerManager->isCrouching()) return true;
    playerManager->crouch();
    return !playerManager->isCrouching();
}

// Serves both directions. Only a draw has to pass canUseWeapons, so a weapon can still be put away
// while drawing is barred; standing up is required for both. The quick path completes the change
// in one call, while the ordinary path starts the hands on a draw and releases them on a keep.
void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool state) {
    if (state && !canUseWeapons()) {
        // The first argument is the third-person carry state and the second the first-person one,
        // so a refused draw clears both.
        currentWeaponSystem->setWeaponCarryState(false, false);
        return;
    }
    if (!cursorLocked) lockOrUnlockCursor(true);
    if (!standUpFromCrouch()) return;
    // A pair can ask for the quick path through its current weapon even when useQuickDrawWeapon is
    // off. The quick actions set the flag, the HUD and the carry state themselves, hence the early
    // return.
    if (useQuickDrawWeapon || (usingDualWeapon && currentIKWeapon->isQuickDrawKeepDualWeaponActive())) {
        if (state)
            quickDrawWeaponThirdPersonAction();
        else
            quickKeepWeaponThirdPersonAction();
        return;
    }
    currentWeaponSystem->setWeaponCarryState(state, false);
    // This must be set before the hands are sent or withdrawn. weaponReadyToMove passes the flag
    // to the weapon as its direction, and takeHandsOffWeapon can call it at once; with the old
    // value, a keep would tell the weapon to draw.
    carryingWeaponInThirdPerson = state;
    enableOrDisableWeaponsHUD(state);
    if (!usingDualWeapon) getCurrentWeapon();
    if (state)
        sendHandsToWeapon();
    else
        takeHandsOffWeapon();
}

void playerWeaponsManager::sendHandsToWeapon() {
    updateWeaponHUDInfo();
    updateAmmo();
    currentIKWeapon->checkWeaponSidePosition();
    // The body IK calls back `weaponReadyToMove` when the drawing hand arrives.
    IKManager->setIKWeaponState(true, currentIKWeapon->thirdPersonWeaponInfo, true);
}

// Unlike a draw, a keep does not wait for the hands to arrive: it calls the weapon's move
// directly.
void playerWeaponsManager::takeHandsOffWeapon() {
    currentWeaponSystem->enableHUD(false);
    // The aim is ended first, so the aim camera and the upper body rotation are off before the IK
    // lets go of the weapon.
    if (aimingInThirdPerson) leaveThirdPersonAim();
    currentWeaponSystem->setWeaponAimState(false, false);
    IKManager->setIKWeaponState(false, currentIKWeapon->thirdPersonWeaponInfo, false);
    // The weapon's own carrying flag is tested because the manager's is already false at this
    // point. If it is not set, no move is started.
    if (currentIKWeapon->carrying) {
        if (currentIKWeapon->thirdPersonWeaponInfo->useQuickDrawKeepWeapon)
            weaponReadyToMoveDirectlyOnDrawHand();
        else
            weaponReadyToMove();
    }
    // The third-person carry flag is false by now. If the first-person one is too, this reaches
    // the branch that hides both reticles.
    enableOrDisableWeaponCursor(false);
    // This reads aimingInThirdPerson, so it has to come after the aim has been left.
    setAimAssistInThirdPersonState();
}

// The body IK calls these when its hands arrive, also for a character that has no weapon of its own.

void playerWeaponsManager::leaveThirdPersonAim() {
    // Undoes the aim on the manager's side only; callers still report it to the weapon system with
    // setWeaponAimState. The flag must be cleared before the jump check, which reads it: if
    // jumping is barred while aiming, the check then passes true and jumping comes back.
    activateOrDeactivateAimMode(false);
    aimingInThirdPerson = false;
    checkPlayerCanJumpWhenAimingState();
    enableOrDisableGrabObjectsManager(false);
}

// The direction is the flag's value at the time of the call, not at the time the hands set out. If
// a keep has replaced a draw in between, the weapon is told false.
void playerWeaponsManager::weaponReadyToMove() {
    if (currentIKWeapon) currentIKWeapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand() {
    if (currentIKWeapon) currentIKWeapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

// The two sides arrive separately and each moves its own weapon; a side without a weapon is
// ignored.
void playerWeaponsManager::dualWeaponReadyToMove(bool isRightWeapon) {
    Ref<IKWeaponSystem> weapon = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (weapon) weapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon) {
    Ref<IKWeaponSystem> weapon = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (weapon) weapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::grabWeaponWithNoDrawHand() {
    if (currentIKWeapon)
        IKManager->setIKWeaponState(carryingWeaponInThirdPerson, currentIKWeapon->thirdPersonWeaponInfo, false);
}

void playerWeaponsManager::quickDrawWeaponThirdPersonAction() {
    // quickDrawAndAim calls this without going through drawOrKeepWeaponThirdPerson, so the crouch
    // test is needed here too. When the caller has already stood the character up, it passes
    // straight away.
    if (!standUpFromCrouch()) return;
    playerCameraManager->setOriginalRotationSpeed();
    carryingWeaponInThirdPerson = true;
    getCurrentWeapon();
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    updateAmmo();
    if (usingDualWeapon) IKManager->setUsingDualWeaponState(true);
    currentIKWeapon->quickDrawWeaponThirdPersonAction();
    // Raised before the carry state changes, so that the weapon system already sees it while
    // handling that change.
    currentWeaponSystem->pauseDrawKeepWeaponSounds = true;
    currentWeaponSystem->setWeaponCarryState(true, false);
    IKManager->quickDrawWeaponState(currentIKWeapon->thirdPersonWeaponInfo);
    // With the carry flag set, this hides the reticle; a drawn weapon gets it back when
    // third-person aiming starts.
    enableOrDisableWeaponCursor(false);
    if (!usingDualWeapon) currentIKWeapon->checkHandsPosition();
}

// The counterpart of the quick draw: weapon, IK and carry state change in this one call, with no
// hand callback to wait for. Here the aim is undone after the weapon is put away, not before as in
// the ordinary keep.
void playerWeaponsManager::quickKeepWeaponThirdPersonAction() {
    carryingWeaponInThirdPerson = false;
    enableOrDisableWeaponsHUD(false);
    currentWeaponSystem->enableHUD(false);
    IKManager->setIKWeaponState(false, currentIKWeapon->thirdPersonWeaponInfo, false);
    currentIKWeapon->quickKeepWeaponThirdPersonAction();
    IKManager->stopIKWeaponsActions();
    currentWeaponSystem->pauseDrawKeepWeaponSounds = true;
    currentWeaponSystem->setWeaponCarryState(false, false);
    enableOrDisableWeaponCursor(false);
    playerCameraManager->setOriginalRotationSpeed();
    // The aiming flag must be cleared before the aim assist call at the end, or the assist would
    // be set up as if the character still aimed.
    if (aimingInThirdPerson) {
        leaveThirdPersonAim();
        currentWeaponSystem->setWeaponAimState(false, false);
        if (currentIKWeapon->useLowerRotationSpeedAimedThirdPerson) playerCameraManager->setOriginalRotationSpeed();
    }
    setAimAssistInThirdPersonState();
}

void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool state) {
    if (state && !canUseWeapons()) return;
    // Off and on again, so that it draws the weapon's new layer at once.
    weaponsCamera->setEnabled(false);
    weaponsCamera->setEnabled(true);
    if (!cursorLocked) lockOrUnlockCursor(true);
    // The weapon, HUD and reticle calls below depend on this. If it were still true on a keep,
    // enableOrDisableWeaponCursor(false) would take the branch for a carried weapon and show the
    // regular reticle.
    carryingWeaponInFirstPerson = state;
    enableOrDisableWeaponsHUD(state);
    if (!usingDualWeapon) getCurrentWeapon();
    if (state) {
        updateWeaponHUDInfo();
        updateAmmo();
        // A weapon drawn while the camera is zoomed would otherwise be rendered with a different
        // field of view from the scene, so the weapons camera moves to the main camera's current
        // value.
        if (playerCameraManager->isUsingZoom())
            changeWeaponsCameraFov(true, mainCamera->fieldOfView, currentIKWeapon->aimFovSpeed);
    } else {
        // Putting the weapon away also ends its aim: changeCameraFov(false) switches off the zoom
        // and sends the main camera back to originalFov.
        if (aimingInFirstPerson) {
            aimingInFirstPerson = false;
            currentWeaponSystem->setWeaponAimState(false, false);
            changeCameraFov(false);
        }
        IKManager->setUsingWeaponsState(false);
    }
    currentIKWeapon->drawOrKeepWeaponFirstPerson(carryingWeaponInFirstPerson);
    enableOrDisableWeaponCursor(state);
    currentWeaponSystem->enableHUD(carryingWeaponInFirstPerson);
}

// Aim.

void playerWeaponsManager::aimCurrentWeapon(bool state) {
    if (isThirdPersonView)
        aimOrDrawWeaponThirdPerson(state);
    else
        aimOrDrawWeaponFirstPerson(state);
    // Aiming counts as using the weapon, but unlike drawOrKeepWeapon it leaves lastTimeDrawWeapon
    // alone.
    lastTimeFired = lastTimeWeaponUsed = Clock::now();
}

// Separates an aim held up by shooting from one the player asked for. The aim code uses it to
// decide whether an aim request during shooting should take over instead of being ignored as a
// repeat.
bool playerWeaponsManager::freeFireOnOrEnding() const {
    return checkToKeepWeaponAfterAimingWeaponFromShooting || usingFreeFireMode;
}

// A pair is ready only when both hands are in place. The caller drops the request if they are not;
// it is not kept for later, and this applies to leaving an aim as well as entering one.
bool playerWeaponsManager::handsReadyToAim() const {
    if (usingDualWeapon)
        return currentRightIKWeapon->isRightWeaponHandOnPositionToAim() &&
               currentLeftIkWeapon->isLeftWeaponHandOnPositionToAim();
    return currentIKWeapon->isWeaponHandsOnPositionToAim();
}

void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool state) {
    // A request for the state already held is normally ignored; this is the exception. If free
    // fire has set aimingInThirdPerson and the player presses aim, state, aimModeInputPressed and
    // freeFireOnOrEnding() are all true, so the method goes on, ends free fire and sets the aim up
    // again.
    const bool aimTurnsFreeFireIntoAim = state && aimModeInputPressed && freeFireOnOrEnding();
    if (state == aimingInThirdPerson && !aimTurnsFreeFireIntoAim) return;
    if (state && !canUseWeapons()) return;
    if (!standUpFromCrouch()) return;
    if (aimModeInputPressed && freeFireOnOrEnding()) disableFreeFireModeState();
    if (!handsReadyToAim()) return;

    enableOrDisableWeaponCursor(state);
    // Set only after the tests that can refuse the request, and before the jump, aim assist and
    // running helpers, which read it.
    aimingInThirdPerson = state;
    checkPlayerCanJumpWhenAimingState();
    enableOrDisableGrabObjectsManager(aimingInThirdPerson);
    for (Ref<IKWeaponSystem> weapon : weaponsInHand()) {
        weapon->aimOrDrawWeaponThirdPerson(aimingInThirdPerson);
        weapon->getWeaponSystemManager()->setWeaponAimState(aimingInThirdPerson, false);
        weapon->getWeaponSystemManager()->enableHUD(aimingInThirdPerson);
    }
    activateOrDeactivateAimMode(aimingInThirdPerson);
    setAimAssistInThirdPersonState();
    // The slower camera rotation applies to a single weapon; a pair keeps the normal speed.
    if (!usingDualWeapon && currentIKWeapon->useLowerRotationSpeedAimedThirdPerson) {
        if (aimingInThirdPerson)
            playerCameraManager->changeRotationSpeedValue(currentIKWeapon->verticalRotationSpeedAimedInThirdPerson,
                                                          currentIKWeapon->horizontalRotationSpeedAimedInThirdPerson);
        else
            playerCameraManager->setOriginalRotationSpeed();
    }
    // An aim that comes from shooting does not make the character run.
    if (runWhenAimingWeaponInThirdPerson && !aimingWeaponFromShooting) runWithAim();
}

// Remembers at the start of an aim whether the character was running, so that leaving it can
// restore that. A walking character stores false and may start to run; on leaving, the run stops
// if stopRunIfPreviouslyNotRunning is set. One who was already running stores true and runs on.
void playerWeaponsManager::runWithAim() {
    if (aimingInThirdPerson) {
        runningPreviouslyAiming = running;
        if (!running) powersManager->checkIfCanRun();
    } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
        powersManager->stopRun();
    }
}

void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool state) {
    // canUseWeapons bars only entering. A pair, or a weapon that cannot aim in first person,
    // ignores requests in both directions.
    if ((state && !canUseWeapons()) || usingDualWeapon || !currentIKWeapon->canAimInFirstPerson) return;
    aimingInFirstPerson = state;
    if (state && weaponCursor && !weaponCursor->isActive()) enableOrDisableGeneralWeaponCursor(true);
    // The reticle is chosen by the flag just set. Entering shows the aim reticle and hides the
    // regular one; on leaving, the weapon is still carried, so the regular reticle comes back
    // although false is passed.
    enableOrDisableWeaponCursor(aimingInFirstPerson);
    currentIKWeapon->aimOrDrawWeaponFirstPerson(aimingInFirstPerson);
    // The HUD goes the opposite way to the aim: hidden on entering, shown on leaving.
    if (currentWeaponSystem->weaponSettings.disableHUDInFirstPersonAim)
        currentWeaponSystem->enableHUD(!aimingInFirstPerson);
    changeCameraFov(aimingInFirstPerson);
    if (currentIKWeapon->useLowerRotationSpeedAimed) {
        if (aimingInFirstPerson)
            playerCameraManager->changeRotationSpeedValue(currentIKWeapon->verticalRotationSpeedAimedInFirstPerson,
                                                          currentIKWeapon->horizontalRotationSpeedAimedInFirstPerson);
        else
            playerCameraManager->setOriginalRotationSpeed();
    }
    currentWeaponSystem->setWeaponAimState(false, aimingInFirstPerson);
    playerManager->enableOrDisableAiminig(aimingInFirstPerson);
    if (useAimAssistInFirstPerson) {
        // This also runs when an aim ends, so setLookAtTargetState has to come last, to leave the
        // assist in the state of the aiming flag.
        if (playerCameraManager->isCameraTypeFree()) startTimedAimAssist();
        playerCameraManager->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                                          maxDistanceToCameraCenterAimAssist);
        playerCameraManager->setLookAtTargetState(aimingInFirstPerson, {});
    }
}

void playerWeaponsManager::startTimedAimAssist() {
    playerCameraManager->setLookAtTargetSpeedValue(aimAssistLookAtTargetSpeed);
    playerCameraManager->setLookAtTargetEnabledStateDuration(true, playerCameraManager->timeToStopAimAssist, true);
}

// Switches the camera and the upper body between aiming and normal. It takes the state as an
// argument and does not set the aiming flags, which callers must do themselves.
void playerWeaponsManager::activateOrDeactivateAimMode(bool state) {
    if (state) {
        // For example, with canFireWeaponsWithoutAiming and aimingWeaponFromShooting true and
        // useAimCameraOnFreeFireMode false, the camera stays as it is, while the upper body still
        // turns with the weapon.
        const bool freeFireWithoutAimCamera =
            canFireWeaponsWithoutAiming && aimingWeaponFromShooting && !useAimCameraOnFreeFireMode;
        // A character without powers, such as a computer's gunman, aims over the right shoulder.
        const otherPowers::sideToAim side =
            powersManager ? powersManager->aimsettings.aimSide : otherPowers::sideToAim::Right;
        if (!freeFireWithoutAimCamera) playerCameraManager->activateAiming(side);
    } else {
        // Called whether or not the aim camera was entered, so free fire without that camera comes
        // through here too.
        playerCameraManager->deactivateAiming();
    }
    playerManager->enableOrDisableAiminig(state);
    // The points are handed over before the upper body IK is switched, so that it does not start
    // with those of a previous weapon.
    if (isThirdPersonView) giveRotationPointsToUpperBody();
    checkSetExtraRotationRoutine(state);
    upperBodyRotationManager->enableOrDisableIKUpperBody(state);
    // Read after checkSetExtraRotationRoutine, so this passes on the value as that call leaves it.
    upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
}

// Each weapon of a pair hands over its point only if it uses one; a single weapon does so
// unconditionally. Both branches set the dual state, so that changing between a pair and a single
// weapon leaves no old value behind.
void playerWeaponsManager::giveRotationPointsToUpperBody() {
    if (usingDualWeapon) {
        const IKWeaponInfo& right = *currentRightIKWeapon->thirdPersonWeaponInfo;
        const IKWeaponInfo& left = *currentLeftIkWeapon->thirdPersonWeaponInfo;
        if (right.useWeaponRotationPoint)
            upperBodyRotationManager->setCurrentRightWeaponRotationPoint(right.weaponRotationPoint,
                                                                         right.rotationPointInfo, 1);
        if (left.useWeaponRotationPoint)
            upperBodyRotationManager->setCurrentLeftWeaponRotationPoint(left.weaponRotationPoint,
                                                                        left.rotationPointInfo, 1);
        upperBodyRotationManager->setUsingDualWeaponState(true);
    } else {
        const IKWeaponInfo& single = *currentIKWeapon->thirdPersonWeaponInfo;
        upperBodyRotationManager->setCurrentWeaponRotationPoint(single.weaponRotationPoint, single.rotationPointInfo,
                                                                1);
        upperBodyRotationManager->setUsingDualWeaponState(false);
    }
    upperBodyRotationManager->setUsingWeaponRotationPointState(true);
}

void playerWeaponsManager::checkPlayerCanJumpWhenAimingState() {
    // When jumping while aiming is allowed, the jump state is not touched at all, so this cannot
    // undo a block set elsewhere.
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(!aimingInThirdPerson);
}

void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool state) {
    if (!canGrabObjectsCarryingWeapons || !grabObjectsManager) return;
    grabObjectsManager->setAimingState(state);
    // Leaving an aim drops the held object; entering one does not.
    if (!state) grabObjectsManager->dropObject();
}

bool playerWeaponsManager::playerCanAIm() const {
    // A reload blocks the aim input in both directions, so an aim cannot be left through it
    // either. A missing weapon is no obstacle here.
    if (currentIKWeapon && currentIKWeapon->isReloadingWeapon()) return false;
    if (canAimOnAirThirdPerson || !isThirdPersonView || playerOnGround) return true;
    // In the air, an aim can be left but not entered.
    return aimingInThirdPerson;
}

// Fields of view.

Ref<IKWeaponSystem> playerWeaponsManager::fieldOfViewWeapon() const {
    // Both weapons of a pair share one camera, so the right one supplies the values.
    return usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
}

void playerWeaponsManager::changeCameraFov(bool increaseFov) {
    // Ending a run sends the main camera to its original field of view, so it has to happen before
    // the new target is set below, or it would replace that target.
    disablePlayerRunningState();
    playerCameraManager->disableZoom();
    Ref<IKWeaponSystem> weapon = fieldOfViewWeapon();
    playerCameraManager->setMainCameraFov(increaseFov ? weapon->aimFovValue : originalFov, weapon->aimFovSpeed);
    // The weapons camera needs a routine only if something, such as a draw during zoom, has moved
    // it from its first value.
    if (weaponsCamera->fieldOfView != originalWeaponsCameraFov)
        changeWeaponsCameraFov(false, originalWeaponsCameraFov, weapon->aimFovSpeed);
}

void playerWeaponsManager::changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed) {
    // The camera's zoom calls this for every character; one without weapons has no weapons camera.
    if (!weaponsCamera) return;
    // Without `increaseFov` the target is ignored: the goal is always the weapons camera's first field of view.
    restart(cameraFovRoutine, changeWeaponsCameraFovRoutine(increaseFov ? targetFov : originalWeaponsCameraFov, speed));
}

Sequence playerWeaponsManager::changeWeaponsCameraFovRoutine(float goal, float speed) {
    // The exact comparison relies on moveToward stopping on the goal instead of passing it. At 50
    // frames a second and a speed of 100 the step is 2 degrees, so going from 60 to 45 takes eight
    // frames, the last one moving 1 degree. With a speed of zero the loop would not end.
    while (weaponsCamera->fieldOfView != goal) {
        weaponsCamera->fieldOfView = moveToward(weaponsCamera->fieldOfView, goal, Clock::frameTime() * speed);
        co_await nextFrame();
    }
}

// Running with a weapon.

void playerWeaponsManager::setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse) {
    IKWeaponToUse->setPlayerRunningState(state);
    playerRunningWithNewFov = state;
    // The weapon passed in is told about the run, but with a pair the right weapon's values set
    // the field of view, whichever one was passed.
    Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : IKWeaponToUse;
    const IKWeaponInfo& firstPerson = *weapon->firstPersonWeaponInfo;
    if (state) {
        playerCameraManager->setMainCameraFov(firstPerson.newFovOnRun, firstPerson.changeFovSpeed);
        // Zoom and running both want the main camera's field of view, so a run ends the zoom and
        // returns the weapons camera to its first value.
        if (playerCameraManager->isUsingZoom()) {
            changeWeaponsCameraFov(false, originalWeaponsCameraFov, weapon->aimFovSpeed);
            playerCameraManager->disableZoom();
        }
    } else {
        playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), firstPerson.changeFovSpeed);
    }
}

void playerWeaponsManager::disablePlayerRunningState() {
    Ref<IKWeaponSystem> weapon = fieldOfViewWeapon();
    // Does nothing unless the weapon is marked as running, so callers such as changeCameraFov can
    // use it freely without moving the camera for no reason.
    if (weapon && weapon->isPlayerRunning()) setPlayerRunningState(false, weapon);
}

void playerWeaponsManager::resetPlayerRunningState() {
    // Needs no weapon: it clears only the manager's flag and goes back at the camera's zoom speed.
    // A weapon marked as running is not told.
    playerRunningWithNewFov = false;
    playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), playerCameraManager->zoomSpeed);
}

// Reticles.

void playerWeaponsManager::enableOrDisableWeaponCursor(bool value) {
    // The value is a request that the carrying and aiming flags can override, so callers must
    // update those first. Without a regular reticle nothing is done, not even for the other
    // reticles.
    if (!weaponCursorRegular) return;
    // Tested first, so third person wins if both carry flags are set; the first-person aim reticle
    // is then hidden whatever the value.
    if (carryingWeaponInThirdPerson) {
        weaponCursorRegular->setActive(value);
        if (weaponCursorAimingInFirstPerson) weaponCursorAimingInFirstPerson->setActive(false);
        checkRegularCustomWeaponReticle(weaponCursorRegular, value);
    } else if (!carryingWeaponInFirstPerson) {
        weaponCursorRegular->setActive(value);
        if (weaponCursorAimingInFirstPerson) weaponCursorAimingInFirstPerson->setActive(value);
        checkRegularCustomWeaponReticle(weaponCursorRegular, value);
    } else if (aimingInFirstPerson) {
        showFirstPersonAimReticle(value);
        weaponCursorRegular->setActive(false);
    } else {
        // A weapon carried in first person without aiming shows the regular reticle whatever the
        // value.
        if (weaponCursorAimingInFirstPerson) weaponCursorAimingInFirstPerson->setActive(false);
        weaponCursorRegular->setActive(true);
        checkRegularCustomWeaponReticle(weaponCursorRegular, true);
    }
    // The unable-to-shoot mark is only hidden here, never shown: it must not stay on screen once
    // both reticles are gone.
    const bool aimReticleShown = weaponCursorAimingInFirstPerson && weaponCursorAimingInFirstPerson->isActive();
    if (!weaponCursorRegular->isActive() && !aimReticleShown && weaponCursorUnableToShoot)
        weaponCursorUnableToShoot->setActive(false);
}

// A sight replaces the reticle, so using one hides it even when true is passed. A weapon that
// hides the cursor on aiming only has its custom reticle turned off, and the widget's active state
// is left as it was.
void playerWeaponsManager::showFirstPersonAimReticle(bool value) {
    if (!weaponCursorAimingInFirstPerson) return;
    if (usingSight) {
        weaponCursorAimingInFirstPerson->setActive(false);
    } else if (currentIKWeapon->isHideCursorOnAimingEnabled()) {
        checkRegularCustomWeaponReticle(weaponCursorAimingInFirstPerson, false);
    } else {
        weaponCursorAimingInFirstPerson->setActive(value);
        checkRegularCustomWeaponReticle(weaponCursorAimingInFirstPerson, value);
    }
}

void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool state) {
    if (weaponCursor) weaponCursor->setActive(state);
}

void playerWeaponsManager::lockCursorAgain() {
    if (!cursorLocked) lockOrUnlockCursor(true);
}

void playerWeaponsManager::setAimAssistInThirdPersonState() {
    if (!useAimAssistInThirdPerson) return;
    if (playerCameraManager->isCameraTypeFree()) startTimedAimAssist();
    // The locked camera gets a cursor only during an aim; the empty reference takes it away again
    // afterwards.
    playerCameraManager->setCurrentLockedCameraCursor(aimingInThirdPerson ? cursorRectTransform : Ref<Widget>{});
    playerCameraManager->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                                      maxDistanceToCameraCenterAimAssist);
    if (!playerCameraManager->isCameraTypeFree() && useAimAssistInLockedCamera)
        playerCameraManager->setLookAtTargetOnLockedCameraState();
    playerCameraManager->setLookAtTargetState(aimingInThirdPerson, {});
}

// Input.

void playerWeaponsManager::inputAimWeapon() {
    if (!playerCanAIm() || !canUseWeaponsInput()) return;
    // The button's state is kept apart from the aiming flag, because shooting can raise the aim
    // without the button.
    aimModeInputPressed = !aimModeInputPressed;
    if (isUsingWeapons()) {
        // A plain toggle here would lower a weapon that free fire holds up. Asking for true
        // instead turns free fire into an aim when the button state has just become true; when it
        // has become false, the request repeats the current state and is ignored.
        if (aimingInThirdPerson && freeFireOnOrEnding())
            aimCurrentWeapon(true);
        else
            aimCurrentWeaponInput();
    } else {
        quickDrawAndAim();
    }
}

void playerWeaponsManager::quickDrawAndAim() {
    // Lets the aim input draw an unused weapon as well, in third person and only with this option.
    // The quick draw is used because the aim follows in the same call and cannot wait for a hand
    // callback.
    if (!isThirdPersonView || !drawAndAimWeaponIfFireButtonPressed) return;
    quickDrawWeaponThirdPersonAction();
    aimCurrentWeaponInput();
}

// The hold version of the aim input: the argument states what is wanted instead of toggling it. It
// does not serve pairs.
void playerWeaponsManager::inputStartOrStopAimWeapon(bool aimingWeapon) {
    if (usingDualWeapon || !playerCanAIm() || !canUseWeaponsInput()) return;
    aimModeInputPressed = aimingWeapon;
    if (isUsingWeapons())
        aimCurrentWeapon(usingFreeFireMode || aimingWeapon);
    else
        quickDrawAndAim();
}

void playerWeaponsManager::inputDrawWeapon() {
    // The null test must come before the calls on the weapon. A weapon still on the move refuses
    // the input, so a second press cannot reverse it halfway.
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable || !currentIKWeapon ||
        !currentIKWeapon->isCurrentWeapon() || usingDualWeapon || currentIKWeapon->isWeaponMoving())
        return;
    if (currentIKWeapon->isWeaponConfiguredAsDualWepaon()) {
        const std::string name = currentIKWeapon->getWeaponSystemName();
        const std::string linked = currentIKWeapon->getLinkedDualWeaponName();
        // Taken from the current weapon before the change to a pair, which may replace it.
        chooseDualWeaponIndex = currentIKWeapon->getWeaponSystemKeyNumber();
        logChange("weapon to draw {}configured as dual weapon with {}", name, linked);
        // The right-hand weapon's name goes first. If the current weapon is the left one of its
        // pair, the names are therefore swapped.
        if (currentIKWeapon->usingRightHandDualWeapon)
            changeDualWeapons(name, linked);
        else
            changeDualWeapons(linked, name);
    } else {
        drawOrKeepWeaponInput();
    }
    // Free fire ends whichever way the weapon was changed.
    disableFreeFireModeState();
}

void playerWeaponsManager::inputLockOrUnLockCursor() {
    if (!carryingWeaponInFirstPerson || !canMove || !weaponsModeActive || !anyWeaponAvailable || !hasCurrentWeapon())
        return;
    // For a pair it is enough that one of the two weapons allows the cursor to be unlocked.
    const bool allowed = usingDualWeapon ? currentRightIKWeapon->canUnlockCursor || currentLeftIkWeapon->canUnlockCursor
                                         : currentIKWeapon->canUnlockCursor;
    const bool menuInTheWay = pauseManager && pauseManager->usingSubMenu;
    if (!allowed || playerManager->isUsingDevice() || menuInTheWay || editingWeaponAttachments) return;
    lockOrUnlockCursor(!cursorLocked);
}

void playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield() {
    if (!canUseCarriedWeaponsInput() || usingDualWeapon || !isThirdPersonView || currentIKWeapon->isReloadingWeapon() ||
        currentIKWeapon->isWeaponMoving() || isAimingWeapons())
        return;
    // Only the change to one hand needs the pair's pose, so going back to two hands is not tested.
    const bool oneHanded = currentIKWeapon->getUsingWeaponAsOneHandWieldState();
    // One hand holds the weapon at its pair's pose, which a weapon made only for two hands lacks.
    if (!oneHanded && !currentIKWeapon->thirdPersonWeaponInfo->canBeUsedAsDualWeapon) return;
    logChange("change hand");
    if (oneHanded)
        setCurrentWeaponAsTwoHandsWield();
    else
        setCurrentWeaponAsOneHandWield();
}

void playerWeaponsManager::setCurrentWeaponAsOneHandWield() {
    // The dual state is set on the weapon alone. The manager's usingDualWeapon stays false, so
    // drawing and aiming still treat it as a single weapon.
    currentIKWeapon->setUsingDualWeaponState(true);
    currentIKWeapon->setCurrentWeaponAsOneHandWield();
    getCurrentWeaponRotation(currentIKWeapon);
}

void playerWeaponsManager::setCurrentWeaponAsTwoHandsWield() {
    currentIKWeapon->setUsingDualWeaponState(false);
    currentIKWeapon->setCurrentWeaponAsTwoHandsWield();
    getCurrentWeaponRotation(currentIKWeapon);
}

void playerWeaponsManager::inputEditWeaponAttachments() {
    // The same input also closes the menu. canMove may be false while attachments are being
    // edited, and the second term lets the closing request through.
    if (!openWeaponAttachmentsMenuEnabled || !(canMove || editingWeaponAttachments)) return;
    if (!weaponsModeActive || !anyWeaponAvailable || !isPlayerCarringWeapon() || isAimingWeapons() ||
        weaponsAreMoving() || currentWeaponIsMoving() || !hasCurrentWeapon())
        return;
    editWeaponAttachments();
}

// What the AI asks for.

void playerWeaponsManager::drawWeaponAIInput() {
    // A repeated request does nothing, because the toggle is reached only when no weapon is
    // carried in the active view. The player's input checks in inputDrawWeapon do not apply here.
    if (!(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson)) drawOrKeepWeaponInput();
}

void playerWeaponsManager::keepWeaponAIInput() {
    // The mirror case: without this test, a second request to put the weapon away would draw it
    // again.
    if (isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson) drawOrKeepWeaponInput();
}

} // namespace game
