/*
 * Takes control away from a player while a device has the view, and gives it back afterwards.
 * setCurrentPlayer caches the components that the other methods work on, so it must come first.
 * freezePlayer and hidePrompts record the state they are about to change, such as the view, the
 * weapons carried, the icon and the cursor. freePlayer and restorePrompts read those records back,
 * so each belongs after its counterpart.
 */
#include "foundation/devices/device_mover.h"

#include "camera/rig/player_camera.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(DeviceMover,
          FIELDS(smoothCameraMovement, (cameraMovementSpeed, "1/s", 0), disablePlayerMeshSceneObject,
                 keepWeaponsIfCarrying, drawWeaponsIfPreviouslyCarrying, keepOnlyIfPlayerIsOnFirstPerson),
          STATE(currentPlayer, deviceEnabled, carryingWeaponsPreviously, firstPersonActive),
          METHODS(setCurrentPlayer, moveCamera));

// The player must exist and carry a playerController and a playerInputManager, because the camera,
// the head bob and the pause menu are reached through them. Weapons, powers and the grab component
// may be missing; the methods below test for them before use.
void DeviceMover::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    currentPlayerControllerManager = player->get<playerController>();
    playerCameraManager = currentPlayerControllerManager->getPlayerCameraManager();
    mainCamera = playerCameraManager->getMainCamera();
    headBobManager = mainCamera->object->get<headBob>();
    pauseManager = player->get<playerInputManager>()->getPauseManager();
    usingDevicesManager = player->get<usingDevicesSystem>();
    weaponsManager = player->get<playerWeaponsManager>();
    otherPowersManager = player->get<otherPowers>();
    gravitySystemManager = player->get<gravitySystem>();
    grabObjectsManager = player->get<grabObjects>();
    stepManager = player->get<footStepManager>();
}

void DeviceMover::stopBobAndRun() {
    headBobManager->stopAllHeadbobMovements();
    headBobManager->playOrPauseHeadBob(false);
    if (otherPowersManager && otherPowersManager->running) otherPowersManager->stopRun();
}

void DeviceMover::freezePlayer(bool showCursor) {
    currentPlayerControllerManager->setUsingDeviceState(true);
    if (weaponsManager) putWeaponsAway();
    pauseManager->usingDevice = true;
    currentPlayerControllerManager->changeScriptState(false);
    showBody(false);
    stepManager->enableOrDisableFootStepsComponents(false);
    if (showCursor) pauseManager->showOrHideCursor(true);
    pauseManager->changeCameraState(false);
}

void DeviceMover::freePlayer(bool hideCursor, float footStepDelay) {
    currentPlayerControllerManager->setUsingDeviceState(false);
    pauseManager->usingDevice = false;
    currentPlayerControllerManager->changeScriptState(true);
    if (weaponsManager) {
        weaponsManager->setUsingDeviceState(false);
        // The view that counts here is the one saved when the use began, so a player whose weapons
        // were put away gets the same answer on the way out.
        if (handlesWeaponsInThisView() && drawWeaponsIfPreviouslyCarrying && carryingWeaponsPreviously)
            weaponsManager->checkIfDrawSingleOrDualWeapon();
    }
    showBody(true);
    stepManager->enableOrDisableFootStepsWithDelay(true, footStepDelay);
    if (hideCursor) pauseManager->showOrHideCursor(false);
    pauseManager->changeCameraState(true);
}

void DeviceMover::putWeaponsAway() {
    weaponsManager->setUsingDeviceState(true);
    // Saved before the next test, which reads it.
    firstPersonActive = currentPlayerControllerManager->isPlayerOnFirstPerson();
    // carryingWeaponsPreviously keeps its old value on this path. freePlayer repeats the same test
    // before it reads the flag, so the old value draws nothing.
    if (!handlesWeaponsInThisView()) return;
    carryingWeaponsPreviously = weaponsManager->isUsingWeapons();
    if (carryingWeaponsPreviously) weaponsManager->checkIfKeepSingleOrDualWeapon();
}

// With both switches on and the player in third person this gives true && (false || false), so the
// weapons stay as they are. In first person it gives true.
bool DeviceMover::handlesWeaponsInThisView() const {
    return keepWeaponsIfCarrying && (firstPersonActive || !keepOnlyIfPlayerIsOnFirstPerson);
}

// The body is shown and hidden through the object of the gravity centre. With the switch off,
// neither end of a use touches it.
void DeviceMover::showBody(bool shown) {
    if (disablePlayerMeshSceneObject) gravitySystemManager->getGravityCenter()->setActive(shown);
}

void DeviceMover::hidePrompts() {
    previouslyActivated = true;
    // The icon state must be read before the next line turns the icon off, or restorePrompts would
    // have nothing true to go back to. The grab cursor below follows the same order.
    previouslyIconButtonActive = usingDevicesManager->getCurrentIconButtonState();
    usingDevicesManager->setIconButtonCanBeShownState(false);
    if (!grabObjectsManager) return;
    previouslyUsingGrabObjectsCursor = grabObjectsManager->grabObjectCursorState();
    grabObjectsManager->enableOrDisableGrabObjectCursor(false);
}

void DeviceMover::restorePrompts() {
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGrabObjectCursor(previouslyUsingGrabObjectsCursor);
    // Until hidePrompts has run once, previouslyIconButtonActive only holds its default of false,
    // and writing that back would switch off an icon that nobody had saved.
    if (previouslyActivated) usingDevicesManager->setIconButtonCanBeShownState(previouslyIconButtonActive);
    usingDevicesManager->checkIfRemoveDeviceFromList();
}

} // namespace game
