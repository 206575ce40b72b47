/*
 * Runs the weapons of a character from creation through its frames, always in terms of one current
 * weapon or, with usingDualWeapon set, a right and a left one. Creation resolves the references
 * that later steps dereference, and the start turns the marks kept on the weapons into the cached
 * current weapon. The frame pass refreshes canMove first, then the busy state and the view, and
 * after that lets timers, aiming, number keys and touch act on the weapon in hand. Sway has a step
 * of its own, and the queries and reports further down work from the same cached references and
 * flags.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "movement/ik/head_track.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// After the weapons' own first-frame steps, so that their records are set up when the start reads them.
COMPONENT(playerWeaponsManager,
          FIELDS(weaponsList, weaponsModeActive, usedByAI, (weaponsSlotsAmount, "", 0), pivotPointRotationActive,
                 (pivotPointRotationSpeed, "/s", 0), playerManager, playerCameraManager, headBobManager, input,
                 gameSystemManager, IKManager, upperBodyRotationManager, headTrackManager, powersManager,
                 grabObjectsManager, playerInventoryManager, usingDevicesManager, pauseManager, mainCameraTransform,
                 mainCamera, playerScreenObjectivesManager),
          STATE(isThirdPersonView, anyWeaponAvailable, canMove, playerCurrentlyBusy, playerOnGround, playerIsDead,
                running, usingDevice, carryingPhysicalObject, gamePaused, startInitialized, initialWeaponChecked,
                choosedWeapon, currentIKWeapon, currentWeaponSystem, currentWeaponName, usingDualWeapon,
                currentRightIKWeapon, currentLeftIkWeapon, currentRightWeaponSystem, currentLeftWeaponSystem,
                currentRighWeaponName, currentLeftWeaponName, currentIKWeaponToCheck, currentWeaponSceneObject,
                carryingWeaponInThirdPerson, carryingWeaponInFirstPerson, aimingInThirdPerson, aimingInFirstPerson,
                (originalFov, "degrees"), (originalWeaponsCameraFov, "degrees"), touchPlatform, movementHorizontalInput,
                movementVerticalInput, cameraHorizontalInput, cameraVerticalInput),
          METHODS(setWeaponToStartGame), ORDER(1));

namespace {

/// Number keys at or above this are not slots.
constexpr int highestNumberKey = 10000;

} // namespace

// The references come first: updateCanMoveValue asks playerManager, and the test for a save asks
// gameSystemManager. Loading comes last, so that clearing the enabled marks cannot undo anything
// that loading sets.
void playerWeaponsManager::onCreate() {
    getComponents();
    fillFromScene(input, gameSystemManager);
    findCollaborators();
    updateCanMoveValue();
    // With an inventory that stores the weapons, the character starts out owning none of them,
    // whatever the scene had enabled.
    if (storePickedWeaponsOnInventory) {
        for (Ref<IKWeaponSystem> weapon : weaponsList)
            weapon->setWeaponEnabledState(false);
    }
    // Both the setting and the game's own loadEnabled must hold. checkAndSetWeaponsAvailable
    // repeats this condition, so the two have to change together.
    if (loadCurrentPlayerWeaponsFromSaveFile && gameSystemManager && gameSystemManager->loadEnabled) loadSavedWeapons();
}

/// Those that the scene left empty, from the character and its motor.
void playerWeaponsManager::findCollaborators() {
    fillFrom(object, upperBodyRotationManager, headTrackManager, grabObjectsManager, usingDevicesManager,
             ragdollManager);
    // A reference set in the scene wins, and the motor's one is taken just for an empty field.
    // playerManager itself is not looked up here but is dereferenced at once, so it must be set
    // before creation.
    if (!playerCameraManager) playerCameraManager = playerManager->getPlayerCameraManager();
    if (!headBobManager) headBobManager = playerManager->headBobManager;
    if (!powersManager) powersManager = playerManager->powersManager;
    if (!IKManager) IKManager = playerManager->IKSystemManager;
    // The two camera fields below can be read through the camera manager alone. Without one they
    // keep what the scene gave them, possibly nothing, which is why cacheViewValues tests
    // mainCamera.
    if (!playerCameraManager) return;
    if (!mainCamera) mainCamera = playerCameraManager->mainCamera;
    if (!mainCameraTransform) mainCameraTransform = playerCameraManager->mainCameraTransform;
}

// An owned weapon with the lowest key is preferred. When no weapon is enabled,
// checkAndSetWeaponsAvailable can still find one that a save marked as current. Either way a mark
// is set on the weapon itself, and getCurrentWeapon then turns it into references.
void playerWeaponsManager::onStart() {
    applySavedAmmunition();
    if (checkIfWeaponsAvailable()) {
        anyWeaponAvailable = true;
        setFirstWeaponWithLowerKeyNumber();
    } else {
        anyWeaponAvailable = checkAndSetWeaponsAvailable();
    }
    if (anyWeaponAvailable) {
        // The rotation is read from currentIKWeapon, so the look-up has to fill that reference
        // first.
        getCurrentWeapon();
        getCurrentWeaponRotation(currentIKWeapon);
    }
    cacheViewValues();
    // A scene's 9 means the keys 1 to 9 and 0.
    if (weaponsSlotsAmount <= 9) ++weaponsSlotsAmount;
    registerOwnedWeaponsWithInventory();
}

// Keeps the resting pose of both weapon holders. The poses are local, so they stay valid however
// the character moves or turns afterwards; a holder that is not set is skipped.
void playerWeaponsManager::getComponents() {
    if (weaponsTransformInThirdPerson) {
        originalWeaponsPositionThirdPerson = weaponsTransformInThirdPerson->localPosition();
        originalWeaponsRotationThirdPerson = weaponsTransformInThirdPerson->localRotation();
    }
    if (weaponsTransformInFirstPerson) {
        originalWeaponsPositionFirstPerson = weaponsTransformInFirstPerson->localPosition();
        originalWeaponsRotationFirstPerson = weaponsTransformInFirstPerson->localRotation();
    }
}

// A character without weapons, such as the levels' player, may lack both cameras.
void playerWeaponsManager::cacheViewValues() {
    if (mainCamera) originalFov = mainCamera->fieldOfView;
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The marker is the middle of the zone, while the rectangle starts at a corner, so half the
    // size comes off on both axes: a centre of (500, 300) with a size of 200 by 100 gives a corner
    // at (400, 250).
    if (swipeCenterPosition) {
        const Vec3 centre = swipeCenterPosition->position();
        touchZoneRect = {centre.x - touchZoneSize.x / 2, centre.y - touchZoneSize.y / 2, touchZoneSize.x,
                         touchZoneSize.y};
    }
    if (weaponsCamera) originalWeaponsCameraFov = weaponsCamera->fieldOfView;
}

// canMove and playerOnGround are refreshed before the checks that read them. A change of weapon
// already under way goes on stepping even while canMove is false or the weapons mode is off, since
// those two gate the checks and not checkChangeStep.
void playerWeaponsManager::onFrame() {
    startInitialized = true;
    updateCanMoveValue();
    playerOnGround = playerManager->isPlayerOnGround();
    // True means that a number key has acted in this frame, so the change step waits until the
    // next one.
    if (canMove && weaponsModeActive && checkWeaponsEachFrame()) return;
    if (changingWeapon) checkChangeStep();
}

// Returns true only when pollNumberKeys reports a key. The view is refreshed before the weapon
// checks because they choose their branch by isThirdPersonView.
bool playerWeaponsManager::checkWeaponsEachFrame() {
    // Kept as a field because canUseWeaponsInput reads it when input arrives outside this pass.
    playerCurrentlyBusy = playerIsBusy();
    if (!playerCurrentlyBusy) {
        checkTypeView();
        if (anyWeaponAvailable) {
            if (hasCurrentWeapon()) checkCurrentWeaponEachFrame();
            // A character run by AI never polls the number keys; its pending aim request is served
            // instead.
            if (usedByAI) {
                checkAimWhenItIsReady();
            } else if (changeWeaponsWithNumberKeysActive && !currentWeaponIsMoving() &&
                       !gameSystemManager->isGamePaused() && pollNumberKeys()) {
                return true;
            }
            // Runs after the key poll, so a key that has acted returns before a starting weapon is
            // chosen.
            if (!initialWeaponChecked) chooseStartingWeapon();
        }
    }
    // Only the first frame in which the character can act chooses the starting weapon.
    initialWeaponChecked = true;
    return false;
}

void playerWeaponsManager::checkCurrentWeaponEachFrame() {
    // These checks can put the weapon away or end an aim. That is why the aim flags and
    // isUsingWeapons are asked afresh below instead of being kept from here.
    if (isUsingWeapons()) {
        checkIfCanMarkTargets();
        checkKeepWeaponAfterDelay();
        checkStopAimingOnAir();
        if (isThirdPersonView) {
            checkPendingFreeFireShot();
            checkForDisableFreeFireModeAfterStopFiring();
        }
        if (!usingDualWeapon) rotatePivotPoint();
    }
    // In third person a weapon must be aimed before it fires at a tagged target by itself; in
    // first person carrying it is enough.
    if (aimingInThirdPerson || carryingWeaponInFirstPerson) checkAutoShootOnTag();
    if (!usedByAI && isUsingWeapons() && input->isUsingTouchControls()) checkSwipes();
}

// Each view has its own switch for this. With the last use at second 10 and a delay of 5, the
// weapon goes in the first frame after second 15, unless it is being aimed or, as a single weapon,
// fired. The caller has checked that a weapon is in use, so the input below puts away and does not
// draw.
void playerWeaponsManager::checkKeepWeaponAfterDelay() {
    const bool keepInThisView = isThirdPersonView ? keepWeaponAfterDelayThirdPerson : keepWeaponAfterDelayFirstPerson;
    if (keepInThisView && !isAimingWeapons() && !shootingSingleWeapon &&
        Clock::now() > lastTimeWeaponUsed + keepWeaponDelay)
        drawOrKeepWeaponInput();
}

// The same input call starts an aim in checkAimWhenItIsReady. The test of aimingInThirdPerson is
// what makes it end one here.
void playerWeaponsManager::checkStopAimingOnAir() {
    if (stopAimingOnAirThirdPerson && aimingInThirdPerson && !canAimOnAirThirdPerson && !playerOnGround)
        aimCurrentWeaponInput();
}

// A request that stays pending: the aim input is repeated frame by frame, and the flag falls only
// once isAimingWeapons confirms it. An attempt that has no effect yet is therefore not lost.
void playerWeaponsManager::checkAimWhenItIsReady() {
    if (!aimWhenItIsReady) return;
    aimCurrentWeaponInput();
    if (isAimingWeapons()) aimWhenItIsReady = false;
}

// Turns the pivot of a single third-person weapon toward its goal. It reads currentIKWeapon
// unchecked, so it relies on the caller having found a current weapon and no pair.
void playerWeaponsManager::rotatePivotPoint() {
    const IKWeaponInfo& thirdPerson = *currentIKWeapon->thirdPersonWeaponInfo;
    if (!playerCameraManager->isCameraTypeFree() || !pivotPointRotationActive || !carryingWeaponInThirdPerson ||
        checkToKeepWeaponAfterAimingWeaponFromShooting || !thirdPerson.weaponPivotPoint)
        return;
    Ref<Transform> pivot = thirdPerson.weaponPivotPoint;
    float angle = 0;
    if (usingFreeFireMode) angle = signedAngle(-pivot->forward(), object->forward(), object->up());
    // At rest the angle is 0 and the goal a local yaw of -180, so the pivot faces backwards in its
    // parent. In free fire mode a measured angle of 30 gives -150.
    const Quat goal = Quat::euler(0, angle - 180, 0);
    // Covers a share of the remaining turn, not a fixed angle: a frame of 0.02 s at a speed of 10
    // closes a fifth of the gap.
    pivot->setLocalRotation(slerp(pivot->localRotation(), goal, Clock::frameTime() * pivotPointRotationSpeed));
}

// Sway stops while the cursor is free, while attachments are edited and during a third-person aim.
// A first-person aim does not stop it; the weapon gets isThirdPersonView and can tell the views
// apart.
void playerWeaponsManager::onStep() {
    if (!weaponsModeActive || !anyWeaponAvailable || !hasCurrentWeapon() || !isPlayerCarringWeapon() ||
        editingWeaponAttachments || !cursorLocked || (isThirdPersonView && aimingInThirdPerson))
        return;
    currentWeaponSway();
}

// The inputs are read once into fields, so both weapons of a pair sway from the same values and
// differ just in their own shooting flag.
void playerWeaponsManager::currentWeaponSway() {
    movementHorizontalInput = playerManager->getHorizontalInput();
    movementVerticalInput = playerManager->getVerticalInput();
    cameraHorizontalInput = playerCameraManager->getHorizontalInput();
    cameraVerticalInput = playerCameraManager->getVerticalInput();
    const auto sway = [&](Ref<IKWeaponSystem> weapon, bool shooting) {
        // The movement inputs go in with the vertical one first, the camera inputs with the
        // horizontal one first.
        weapon->currentWeaponSway(cameraHorizontalInput, cameraVerticalInput, movementVerticalInput,
                                  movementHorizontalInput, running, shooting, playerOnGround,
                                  headBobManager->externalShakingActive, playerManager->isUsingDevice(),
                                  isThirdPersonView);
    };
    if (usingDualWeapon) {
        sway(currentRightIKWeapon, shootingRightWeapon);
        sway(currentLeftIkWeapon, shootingLeftWeapon);
    } else {
        sway(currentIKWeapon, shootingSingleWeapon);
    }
}

// Gates.

bool playerWeaponsManager::playerIsBusy() const {
    // Asks afresh at every call, while playerCurrentlyBusy holds the answer of the last weapon
    // check. A character without a pause manager is not held up by menus.
    return playerManager->isUsingDevice() || carryingPhysicalObject || editingWeaponAttachments ||
           (pauseManager && (pauseManager->usingSubMenu || pauseManager->playerMenuActive));
}

bool playerWeaponsManager::canUseWeapons() const { return !playerManager->isGravityPowerActive() && weaponsModeActive; }

// For a pair, one half marked as current is enough. isPlayerCarringWeapon is stricter and wants
// both halves in hand.
bool playerWeaponsManager::hasCurrentWeapon() const {
    if (usingDualWeapon)
        return (currentRightIKWeapon && currentRightIKWeapon->isCurrentWeapon()) ||
               (currentLeftIkWeapon && currentLeftIkWeapon->isCurrentWeapon());
    return currentIKWeapon && currentIKWeapon->isCurrentWeapon();
}

// The gate for player input. It relies on the cached playerCurrentlyBusy, and a pair passes
// without a look at the marks of its halves.
bool playerWeaponsManager::canUseWeaponsInput() const {
    return canMove && weaponsModeActive && !playerCurrentlyBusy && anyWeaponAvailable &&
           ((currentIKWeapon && currentIKWeapon->isCurrentWeapon()) || usingDualWeapon);
}

bool playerWeaponsManager::canUseCarriedWeaponsInput() const { return canUseWeaponsInput() && isUsingWeapons(); }

// Queries.

List<Ref<IKWeaponSystem>> playerWeaponsManager::weaponsInHand() const {
    // These are the current weapons, drawn or not: nothing here asks whether they are carried. The
    // list is empty when there is no current weapon, so callers can loop without a case for it.
    if (usingDualWeapon) return {currentRightIKWeapon, currentLeftIkWeapon};
    if (currentIKWeapon) return {currentIKWeapon};
    return {};
}

bool playerWeaponsManager::isPlayerCarringWeapon() const {
    if (usingDualWeapon)
        return currentRightIKWeapon->isPlayerCarringWeapon() && currentLeftIkWeapon->isPlayerCarringWeapon();
    return currentIKWeapon && currentIKWeapon->isPlayerCarringWeapon();
}

// One moving half is enough to hold back number keys and selections for the whole pair.
bool playerWeaponsManager::currentWeaponIsMoving() const {
    if (usingDualWeapon) return currentRightIKWeapon->isWeaponMoving() || currentLeftIkWeapon->isWeaponMoving();
    return currentIKWeapon && currentIKWeapon->isWeaponMoving();
}

bool playerWeaponsManager::currentWeaponWithHandsInPosition() const {
    return currentIKWeapon && currentIKWeapon->thirdPersonWeaponInfo->handsInPosition;
}

// The body IK marks a weapon of a pair in the layout of its hand, not in the weapon's own record.
bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool isRightWeapon) const {
    Ref<IKWeaponSystem> weapon = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (!weapon) return false;
    const IKWeaponInfo& thirdPerson = *weapon->thirdPersonWeaponInfo;
    return (isRightWeapon ? thirdPerson.rightHandDualWeaopnInfo : thirdPerson.leftHandDualWeaponInfo).handsInPosition;
}

// Ownership is the enabled mark on the weapon, so this is the source from which anyWeaponAvailable
// is refreshed. Empty entries of the list are passed over.
bool playerWeaponsManager::checkIfWeaponsAvailable() const {
    return weaponsList.any([](Ref<IKWeaponSystem> weapon) { return weapon && weapon->isWeaponEnabled(); });
}

bool playerWeaponsManager::isFirstPersonActive() const { return playerCameraManager->isFirstPersonActive(); }

bool playerWeaponsManager::isPlayerCrouching() const { return playerManager->isCrouching(); }

bool playerWeaponsManager::isPlayerMoving() const { return playerManager->isPlayerMoving(0); }

// For a pair, the right weapon speaks for both, so the head follows one target.
Ref<IKWeaponSystem> playerWeaponsManager::headLookWeapon() const {
    return usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
}

bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() const {
    Ref<IKWeaponSystem> weapon = headLookWeapon();
    return weapon && weapon->headLookWhenAiming;
}

float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() const {
    Ref<IKWeaponSystem> weapon = headLookWeapon();
    return weapon ? weapon->headLookSpeed : 0;
}

// Without a weapon or a target the result is the zero vector, which a caller cannot tell from a
// target at the world origin.
Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() const {
    Ref<IKWeaponSystem> weapon = headLookWeapon();
    return weapon && weapon->currentHeadLookTarget ? weapon->currentHeadLookTarget->position() : Vec3::zero;
}

// What other systems report.

void playerWeaponsManager::setGamePausedState(bool state) {
    // Both timers restart on entering the pause and again on leaving it, so whatever is measured
    // from them begins anew when play goes on. setUsingDeviceState does the same for devices.
    gamePaused = state;
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setUsingDeviceState(bool state) {
    usingDevice = state;
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setLastTimeMoved() {
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        weapon->setLastTimeMoved();
}

void playerWeaponsManager::setLastTimeFired() { lastTimeFired = Clock::now(); }

// checkKeepWeaponAfterDelay counts from this time and not from lastTimeFired.
void playerWeaponsManager::setLastTimeUsed() { lastTimeWeaponUsed = Clock::now(); }

// A pair takes the state for both hands together and leaves the flag of the single weapon as it
// was.
void playerWeaponsManager::setShootingState(bool state) {
    if (usingDualWeapon)
        shootingRightWeapon = shootingLeftWeapon = state;
    else
        shootingSingleWeapon = state;
}

void playerWeaponsManager::setWeaponsJumpStartPositionState(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        if (weapon && weapon->weaponUseJumpPositions()) weapon->setPlayerOnJumpStartState(state);
}

void playerWeaponsManager::setWeaponsJumpEndPositionState(bool state) {
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        if (weapon && weapon->weaponUseJumpPositions()) weapon->setPlayerOnJumpEndState(state);
}

// Clears both phases without asking weaponUseJumpPositions, since false is also right for a weapon
// that never entered them.
void playerWeaponsManager::disableWeaponJumpState() {
    for (Ref<IKWeaponSystem> weapon : weaponsInHand()) {
        weapon->setPlayerOnJumpStartState(false);
        weapon->setPlayerOnJumpEndState(false);
    }
}

void playerWeaponsManager::setVisibleToAIState(bool state) { playerManager->setVisibleToAIState(state); }

void playerWeaponsManager::externalForce(Vec3 direction) { playerManager->externalForce(direction); }

void playerWeaponsManager::checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue) {
    upperBodyRotationManager->checkShakeUpperBodyRotationRoutine(extraAngleValue, speedValue);
}

void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue,
                                                                        bool isRightWeapon) {
    // The hand alone decides the sign: an extra angle of 5 or -5 becomes 5 for the right weapon
    // and -5 for the left.
    const float angle = isRightWeapon ? std::abs(extraAngleValue) : -std::abs(extraAngleValue);
    upperBodyRotationManager->checkShakeUpperBodyRotationRoutine(angle, speedValue);
}

// The flag has to be set before the pair is put away, so that the fact of a pair in hand outlasts
// it.
void playerWeaponsManager::checkIfDisableCurrentWeapon() {
    if (!isUsingWeapons()) return;
    if (usingDualWeapon) {
        usingDualWeaponsPreviously = true;
        disableCurrentDualWeapon();
    } else {
        disableCurrentWeapon();
    }
}

void playerWeaponsManager::updateCanMoveValue() { canMove = !playerIsDead && playerManager->canPlayerMove(); }

// The current weapon from the marks.

void playerWeaponsManager::getCurrentWeapon() {
    // A change toward a pair counts as a pair already. The halves are then found by name, as a
    // current mark does not say which hand a weapon belongs to.
    const bool dual = usingDualWeapon || changingDualWeapon;
    for (Ref<IKWeaponSystem> weapon : weaponsList) {
        const std::string name = weapon->getWeaponSystemName();
        if (dual) {
            if (name == currentRighWeaponName) {
                currentRightIKWeapon = weapon;
                currentRightWeaponSystem = weapon->getWeaponSystemManager();
                if (!weapon->checkAttachmentsHUD()) setRightWeaponAttachmentPanelState(false);
            }
            if (name == currentLeftWeaponName) {
                currentLeftIkWeapon = weapon;
                currentLeftWeaponSystem = weapon->getWeaponSystemManager();
                if (!weapon->checkAttachmentsHUD()) setLeftWeaponAttachmentPanelState(false);
            }
        } else if (weapon->isCurrentWeapon()) {
            // The loop does not stop at the first mark, so the last marked weapon wins. With none
            // marked, the earlier references stay in place.
            currentIKWeapon = weapon;
            currentWeaponSystem = weapon->getWeaponSystemManager();
            currentWeaponName = name;
            if (!weapon->checkAttachmentsHUD()) setAttachmentPanelState(false);
        }
    }
}

// Needs a weapon that exists. A weapon of a pair or one held in one hand turns the body by 0,
// others by their own extraRotation.
void playerWeaponsManager::getCurrentWeaponRotation(Ref<IKWeaponSystem> weapon) {
    currentWeaponSceneObject = weapon->object;
    const bool noTwist = usingDualWeapon || changingDualWeapon || weapon->getUsingWeaponAsOneHandWieldState();
    targetRotation = noTwist ? 0 : weapon->extraRotation;
}

void playerWeaponsManager::checkTypeView() { isThirdPersonView = !playerCameraManager->isFirstPersonActive(); }

// Two passes: the first finds the lowest key among owned weapons, the second marks its holder and
// clears the other marks. With owned keys 3 and 2 and an unowned 1, the weapon on 2 is taken. If
// two owned weapons share that key, both are marked, and choosedWeapon and getCurrentWeapon both
// settle on the later one.
void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber() {
    int lowestKey = highestNumberKey;
    for (Ref<IKWeaponSystem> weapon : weaponsList)
        if (weapon->isWeaponEnabled()) lowestKey = std::min(lowestKey, weapon->getWeaponSystemKeyNumber());
    for (int index = 0; index < weaponsList.size(); ++index) {
        Ref<IKWeaponSystem> weapon = weaponsList[index];
        const bool lowest = weapon->isWeaponEnabled() && weapon->getWeaponSystemKeyNumber() == lowestKey;
        weapon->setCurrentWeaponState(lowest);
        if (lowest) choosedWeapon = index;
    }
}

bool playerWeaponsManager::checkAndSetWeaponsAvailable() {
    const bool loadingSavedWeapons =
        loadCurrentPlayerWeaponsFromSaveFile && gameSystemManager && gameSystemManager->loadEnabled;
    for (int index = 0; index < weaponsList.size(); ++index) {
        currentIKWeaponToCheck = weaponsList[index];
        if (!currentIKWeaponToCheck) continue;
        // While a save is being loaded, ownership alone does not count, and the weapon the save
        // marked as current decides.
        const bool owned = currentIKWeaponToCheck->isWeaponEnabled() && !loadingSavedWeapons;
        const bool markedBySave = loadCurrentPlayerWeaponsFromSaveFile && currentIKWeaponToCheck->isCurrentWeapon();
        if (owned || markedBySave) {
            currentIKWeaponToCheck->setCurrentWeaponState(true);
            choosedWeapon = index;
            return true;
        }
    }
    return false;
}

} // namespace game
