/*
 * Runs the character's powers from start to frame: it gathers the collaborators, readies the
 * energy, HUD and current power, then calls the steps of the other concerns in a fixed order. Each
 * frame first refreshes canMove, which regeneration depends on, and then whether a device or menu
 * has the character, which decides if the shield, shot, teleport and carry steps run at all. Mode
 * switches and death are handled here too. Energy changes made here end in setEnergy, which keeps
 * the stored amount, its auxiliary copy and the bar equal.
 */
#include "powers/controller/other_powers.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/render/line_renderer.h"
#include "foundation/input/input_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/collider.h"
#include "platform/ui/slider.h"
#include "powers/wheel/powers_list_manager.h"
#include "weapons/time_bullet.h"

namespace game {

// The mode, the collaborators and the energy; each other concern lists its members beside its code.
COMPONENT(otherPowers,
          FIELDS(settings, aimsettings, shootsettings, usedByAI, pauseManager, playerControllerManager,
                 playerCameraManager, gravityManager, IKSystemManager, upperBodyRotationManager, weaponsManager,
                 grabObjectsManager, scannerSystemManager, headBobManager, headTrackManager, powersManager,
                 playerScreenObjectivesManager, armorSurfaceManager, timeBulletManager, input, parable,
                 playerCollider, shootZoneAudioSource, carryObjectsTransformAnimation, mainCameraTransform,
                 pivotCameraTransform, playerRenderer, powersModeActive, useEventsOnStateChange, evenOnStateEnabled,
                 eventOnStateDisabled, infinitePower, regeneratePower, constantRegenerate, (regenerateSpeed, "1/s", 0),
                 (regenerateTime, "s", 0), (regenerateAmount, "", 0)),
          STATE(usingPowers, playerIsDead, canMove, playerCurrentlyBusy, firstPersonActive, (lastTimeFired, "s"),
                maxPowerAmount, auxPowerAmount, mainCamera),
          METHODS(setPowersModeState, isPowersModeActive, checkEventsOnStateChange, changePlayerMode,
                  checkIfChangePlayerMode, checkIfChangePlayerModeAccordingToViewType, death, setHudZone,
                  updateComponent, setShootEnabledState, setShieldEnabledState, setGrabObjectsEnabledState, getEnergy,
                  usePowerBar, removeEnergy, updateSlider));
RECORD(otherPowers::powersSettings,
       FIELDS(runOnCrouchEnabled, aimModeEnabled, shieldEnabled, grabObjectsEnabled, shootEnabled, changePowersEnabled,
              cursor, runMat, layer, trailsActive, slider, powerBar, (grabRadius, "m", 0), ableToGrabTags,
              highFrictionMaterial, shield));
RECORD(otherPowers::aimSettings, FIELDS(aimSide, leftHand, rightHand, aimSideLeft, handActive));
RECORD(otherPowers::shootSettings,
       FIELDS(powersList, autoShootOnTag, layerToAutoShoot, autoShootTagList, (maxDistanceToRaycast, "m", 0),
              shootAtLayerToo, targetToDamageLayer, (powerAmount, "", 0), (powersSlotsAmount, "", 0),
              (powerUsedByShield, "1/s", 0), (homingProjectilesMaxAmount, "", 0), selectedPowerIcon,
              selectedPowerHud, shootZone, firstPersonShootPosition, (touchZoneSize, "px", 0),
              (minSwipeDist, "px", 0), hudZone, showGizmo, gizmoColor),
       STATE(touching));
ENUM(otherPowers::sideToAim, Left, Right);

/// Collaborators that the scene leaves out are taken from the character and its siblings.
void otherPowers::onCreate() {
    // A character without a parent is searched on its own, so siblings are covered only when there
    // is a common parent.
    const Ref<SceneObject> player = object->parent() ? object->parent() : object;
    fillFromTree(player, pauseManager, playerControllerManager, playerCameraManager, gravityManager, IKSystemManager,
                 upperBodyRotationManager, weaponsManager, grabObjectsManager, scannerSystemManager, headBobManager,
                 headTrackManager, playerScreenObjectivesManager, armorSurfaceManager);
}

void otherPowers::onStart() {
    if (!input) input = findComponent<inputManager>();
    if (!timeBulletManager) timeBulletManager = findComponent<timeBullet>();
    if (!playerCollider) playerCollider = playerControllerManager->getMainCollider();
    trails = object->getAllInChildren<TrailRenderer>();
    canMove = !playerIsDead && playerControllerManager->canPlayerMove();
    if (playerRenderer) auxMats = playerRenderer->ownMaterials();
    if (settings.slider) settings.slider->object->setActive(false);
    const List<Shared<Powers>>& list = shootsettings.powersList;
    // An index outside the list leaves currentPower as it was. An AI keeps this choice, while for
    // a player setFirstPowerAvailable runs further down.
    if (choosedPower >= 0 && choosedPower < list.size()) currentPower = list[choosedPower];
    showCurrentPowerOnHud();
    setHudZone();
    firstPersonActive = isFirstPerson();
    updateAmountPowersEnabled();
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The amount set in the scene becomes the maximum, so this must come before any spending;
    // setEnergy then starts the character full.
    maxPowerAmount = shootsettings.powerAmount;
    if (settings.powerBar) settings.powerBar->maxValue = maxPowerAmount;
    setEnergy(maxPowerAmount);
    mainCamera = playerCameraManager->getMainCamera();
    if (!usedByAI) {
        setFirstPowerAvailable();
        setSelectedPowerIconState(false);
    }
    usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    // An unset side is 0, neither -1 nor 1, so the comparison gives false just as it does for
    // left.
    if (IKSystemManager) IKSystemManager->changeArmSide(aimsettings.aimSide == sideToAim::Right);
}

void otherPowers::onFrame() {
    // Until the first frame has run, setPowersModeState(false) skips the free fire reset.
    startInitialized = true;
    canMove = !playerIsDead && playerControllerManager->canPlayerMove();
    if (!usedByAI) regenerate();
    firstPersonActive = isFirstPerson();
    playerCurrentlyBusy = playerIsBusy();
    // A busy character skips the free steps but still fades its trails and lets a kept aim time
    // out. When frameWhileFree returns false, those two are skipped as well.
    if (!playerCurrentlyBusy && !frameWhileFree()) return;
    fadeTrails();
    checkFreeFireTimeout();
}

// The steps of a frame in which no device or menu has the character; false when the wheel's editor ends them early.
bool otherPowers::frameWhileFree() {
    shieldStep();
    if (!usedByAI && powersModeActive) {
        checkNumberKeys();
        if (isAimingPower()) checkAutoShootOnTag();
        burstStep();
    }
    flashSelectedPowerIcon();
    if (input && input->isUsingTouchControls()) {
        checkSwipes();
    } else if (powersManager && powersManager->editingPowers) {
        // Ends a swipe under way, so it is not resumed after editing. The early return also holds
        // back homing, teleport, wall walk and carry for this frame.
        shootsettings.touching = false;
        return false;
    }
    locateHomingTargets();
    teleportStep();
    if (wallWalk) walkOnWalls();
    // Reached only while the character is free, so carried objects are not pulled back to their
    // points during a menu or device.
    carryStep();
    if (running && playerControllerManager->getMoveInputDirection() == Vec3::zero) stopRun();
    return true;
}

void otherPowers::checkFreeFireTimeout() {
    if (isFirstPerson() || !aimingInThirdPerson) return;
    if (!checkToKeepPowersAfterAimingPowerFromShooting && !checkToKeepPowersAfterAimingPowerFromShooting2_5d) return;
    // With a timeout of 2 s and a last shot at 10 s, the aim drops on the first frame after 12 s.
    // It is known to be on here, so the toggle turns it off.
    if (Clock::now() > lastTimeFired + timeToStopAimAfterStopFiring) disableFreeFireModeAfterStopFiring();
}

bool otherPowers::playerIsBusy() const {
    return playerControllerManager->usingDevice ||
           (pauseManager && (pauseManager->usingSubMenu || pauseManager->playerMenuActive));
}

bool otherPowers::isFirstPerson() const { return playerCameraManager->isFirstPersonActive(); }

void otherPowers::setPowersModeState(bool state) {
    powersModeActive = state;
    if (!state && startInitialized) disableFreeFireModeState();
    checkEventsOnStateChange(state);
}

void otherPowers::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

void otherPowers::changePlayerMode(bool state) {
    enableOrDisablePowerCursor(state);
    checkParableTrayectory(state);
}

void otherPowers::checkIfChangePlayerMode() {
    // Only ever switches on; when no power is in use, the cursor and arc are left as they are.
    if (usingPowers) changePlayerMode(true);
}

void otherPowers::checkIfChangePlayerModeAccordingToViewType() { changePlayerMode(isFirstPerson()); }

void otherPowers::death(bool state) {
    // canMove follows at the next onFrame, not here. Getting up only clears this flag; the aim,
    // crouch and run ended below are not restored.
    playerIsDead = state;
    if (!state) return;
    if (playerCameraManager->moveAwayActive)
        playerCameraManager->moveAwayCamera();
    else if (!isFirstPerson())
        deactivateAimMode();
    if (playerControllerManager->crouching) playerControllerManager->crouch();
    deactivateLaserForceField();
    stopRun();
}

// Does not clamp, so limits are the caller's task. It also overwrites auxPowerAmount, so anything
// added by addAuxEnergyAmount stops counting.
void otherPowers::setEnergy(float amount) {
    shootsettings.powerAmount = auxPowerAmount = amount;
    updateSlider(amount);
}

void otherPowers::getEnergy(float amount) {
    // With a maximum of 100, 90 plus 20 gives 100. A character that cannot move gains nothing, but
    // the amount is still written back, which brings auxPowerAmount level with it.
    setEnergy(canMove ? std::min(getCurrentEnergyAmount() + amount, maxPowerAmount) : getCurrentEnergyAmount());
}

void otherPowers::usePowerBar(float amount) {
    if (infinitePower) return;
    // Has no floor: 5 less 8 leaves -3, which regeneration must first make up.
    setEnergy(getCurrentEnergyAmount() - amount);
    lastTimeUsed = Clock::now();
}

// Unlike usePowerBar, takes energy even with infinitePower set and does not restart the wait for
// regeneration.
void otherPowers::removeEnergy(float amount) { setEnergy(std::max(getCurrentEnergyAmount() - amount, 0.0f)); }

void otherPowers::updateSlider(float value) {
    if (settings.powerBar) settings.powerBar->setValue(value);
}

void otherPowers::regenerate() {
    if (!regeneratePower || !canMove || infinitePower) return;
    // Waits regenerateTime seconds after the last spending, and stops at the maximum.
    if (getCurrentEnergyAmount() >= maxPowerAmount || Clock::now() <= lastTimeUsed + regenerateTime) return;
    if (!constantRegenerate) {
        getEnergy(regenerateAmount);
        // Restarts the wait, so energy comes in portions: with a time of 3 s and a spending at 20
        // s, the first comes just after 23 s and the next about 3 s later.
        lastTimeUsed = Clock::now();
    } else if (regenerateSpeed > 0) {
        // Leaves lastTimeUsed alone, so after one wait the energy flows every frame: a speed of 5
        // over a 0.02 s frame adds 0.1.
        getEnergy(regenerateSpeed * Clock::frameTime());
    }
}

} // namespace game
