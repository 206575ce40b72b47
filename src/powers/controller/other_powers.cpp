#include "powers/controller/other_powers.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/slider.h"

namespace game {

// The mode, the collaborators and the energy; aiming and running list their settings beside their code.
COMPONENT(otherPowers,
          FIELDS(settings, aimsettings, shootsettings, usedByAI, pauseManager, playerControllerManager,
                 playerCameraManager, gravityManager, IKSystemManager, upperBodyRotationManager, weaponsManager,
                 grabObjectsManager, scannerSystemManager, mainCameraTransform, playerRenderer, powersModeActive,
                 useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled, infinitePower, regeneratePower,
                 constantRegenerate, (regenerateSpeed, "1/s", 0), (regenerateTime, "s", 0), (regenerateAmount, "", 0)),
          STATE(usingPowers, playerIsDead, canMove, playerCurrentlyBusy, (lastTimeFired, "s"), maxPowerAmount,
                auxPowerAmount, carryingObjects, activatedShield, laserActive, teleportCanBeExecuted,
                searchingForTeleport),
          METHODS(setPowersModeState, changePlayerMode, checkIfChangePlayerMode,
                  checkIfChangePlayerModeAccordingToViewType, death, getEnergy, removeEnergy));
RECORD(otherPowers::powersSettings,
       FIELDS(runOnCrouchEnabled, aimModeEnabled, cursor, runMat, layer, trailsActive, powerBar, shield));
RECORD(otherPowers::aimSettings, FIELDS(aimSide, leftHand, rightHand, handActive));
RECORD(otherPowers::shootSettings, FIELDS((powerAmount, "", 0), shootZone, firstPersonShootPosition));
ENUM(otherPowers::sideToAim, Left, Right);

/// Collaborators that the scene leaves out are taken from the character and its siblings.
void otherPowers::onCreate() {
    const Ref<SceneObject> player = object->parent() ? object->parent() : object;
    fillFromTree(player, pauseManager, playerControllerManager, playerCameraManager, gravityManager, IKSystemManager,
                 upperBodyRotationManager, weaponsManager, grabObjectsManager, scannerSystemManager);
}

void otherPowers::onStart() {
    trails = object->getAllInChildren<TrailRenderer>();
    canMove = !playerIsDead && playerControllerManager->canPlayerMove();
    if (playerRenderer) auxMats = playerRenderer->ownMaterials();
    maxPowerAmount = shootsettings.powerAmount;
    if (settings.powerBar) settings.powerBar->maxValue = maxPowerAmount;
    setEnergy(maxPowerAmount);
    if (IKSystemManager) IKSystemManager->changeArmSide(aimsettings.aimSide == sideToAim::Right);
}

void otherPowers::onFrame() {
    startInitialized = true;
    canMove = !playerIsDead && playerControllerManager->canPlayerMove();
    if (!usedByAI) regenerate();
    playerCurrentlyBusy = playerIsBusy();
    if (!playerCurrentlyBusy) {
        if (wallWalk) walkOnWalls();
        if (running && playerControllerManager->getMoveInputDirection() == Vec3::zero) stopRun();
    }
    fadeTrails();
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

void otherPowers::checkIfChangePlayerMode() {
    if (usingPowers) changePlayerMode(true);
}

void otherPowers::checkIfChangePlayerModeAccordingToViewType() { changePlayerMode(isFirstPerson()); }

void otherPowers::death(bool state) {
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

void otherPowers::setEnergy(float amount) {
    shootsettings.powerAmount = auxPowerAmount = amount;
    if (settings.powerBar) settings.powerBar->setValue(amount);
}

void otherPowers::getEnergy(float amount) {
    setEnergy(canMove ? std::min(getCurrentEnergyAmount() + amount, maxPowerAmount) : getCurrentEnergyAmount());
}

void otherPowers::removeEnergy(float amount) { setEnergy(std::max(getCurrentEnergyAmount() - amount, 0.0f)); }

void otherPowers::regenerate() {
    if (!regeneratePower || !canMove || infinitePower) return;
    if (getCurrentEnergyAmount() >= maxPowerAmount || Clock::now() <= lastTimeUsed + regenerateTime) return;
    if (!constantRegenerate) {
        getEnergy(regenerateAmount);
        lastTimeUsed = Clock::now();
    } else if (regenerateSpeed > 0) {
        getEnergy(regenerateSpeed * Clock::frameTime());
    }
}

void otherPowers::deactivateLaserForceField() {
    laserActive = false;
    if (settings.shield) settings.shield->setActive(false);
}

void otherPowers::dropObjects() {
    if (carryingObjects) notBuilt("otherPowers::dropObjects");
}

void otherPowers::checkIfDropObject(Ref<SceneObject>) {
    if (carryingObjects) notBuilt("otherPowers::checkIfDropObject");
}

void otherPowers::activateShield() { notBuilt("otherPowers::activateShield"); }

void otherPowers::createShootParticles() { notBuilt("otherPowers::createShootParticles"); }

} // namespace game
