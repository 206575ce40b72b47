// What the driver does from the vehicle's action list: eject, self-destruct, horn, controls menu and free cursor;
// and what jump pads and moving platforms ask of the vehicle.

#include "ai/allies/friend_list_manager.h"
#include "camera/rig/player_camera.h"
#include "devices/effects/audio_clip_bip.h"
#include "foundation/devices/using_devices_system.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

void vehicleHUDManager::inputShowControlsMenu() {
    if (isBeingDriven) IKDrivingManager->openOrCloseControlsMenu(!IKDrivingManager->controlsMenuOpened);
}

void vehicleHUDManager::inputSelfDestruct() {
    if (isBeingDriven && canUseSelfDestruct) activateSelfDestruction();
}

void vehicleHUDManager::inputEject() {
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicle();
}

void vehicleHUDManager::inputEjectWithFreeFloatingMode() {
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicleWithFreeFloatingMode();
}

void vehicleHUDManager::inputUnLockCursor() {
    if (isBeingDriven && canUnlockCursor) setUnlockCursorState(!cursorUnlocked);
}

void vehicleHUDManager::inputHoldOrReleaseSecondaryButton(bool holdingButton) {
    // With a free cursor the view turns only while the button is held.
    if (isBeingDriven && canUnlockCursor && cursorUnlocked)
        vehicleCameraManager->pauseOrPlayVehicleCamera(!holdingButton);
}

// Self-destruction.

void vehicleHUDManager::activateSelfDestruction() {
    if (!selfDestructionActivated) {
        restart(selfDestructionRoutine, selfDestructCountdown());
        return;
    }
    selfDestructionRoutine.stop();
    selfDestructionActivated = false;
    if (selfDestructAudioClipBipManager) selfDestructAudioClipBipManager->disableBip();
}

Sequence vehicleHUDManager::selfDestructCountdown() {
    selfDestructionActivated = true;
    if (selfDestructDelay > 0) {
        selfDestructAudioClipBipManager = object->getInChildren<audioClipBip>(Search::includeHidden);
        if (selfDestructAudioClipBipManager) selfDestructAudioClipBipManager->increasePlayTime(selfDestructDelay);
    }
    if (ejectPassengerOnSelfDestruct) {
        ejectFromVehicle();
    } else if (getOffPassengersOnSelfDestruct) {
        for (const Ref<SceneObject>& passenger : passengers())
            if (const Ref<usingDevicesSystem> devices = passenger ? passenger->get<usingDevicesSystem>() : nullptr)
                devices->useDevice();
    }
    co_await seconds(selfDestructDelay);
    destroyVehicle();
}

// The horn.

void vehicleHUDManager::activateHorn() {
    if (useHornEvent) hornEvent();
    callToFriends();
}

void vehicleHUDManager::callToFriends() {
    if (!useHornToCallFriends) return;
    const Ref<SceneObject> driver = getCurrentDriver();
    const Ref<friendListManager> friends = driver ? driver->get<friendListManager>() : nullptr;
    if (!friends) return;
    if (callOnlyFoundFriends)
        friends->callToFriends();
    else
        friends->findFriendsInRadius(radiusToCallFriends);
}

// The free cursor.

void vehicleHUDManager::setUnlockCursorState(bool state) {
    if (!vehicleCameraManager->currentState.canUnlockCursor) return;
    cursorUnlocked = state;
    if (!IKDrivingManager->setUnlockCursorState(state)) cursorUnlocked = false;
}

void vehicleHUDManager::disableUnlockedCursor() {
    if (!canUnlockCursor) return;
    cursorUnlocked = false;
    if (IKDrivingManager) IKDrivingManager->setUnlockCursorState(false);
}

// Jump pads.

void vehicleHUDManager::useJumpPlatform(Vec3 direction) {
    if (useJumpPlatformEvents) jumpPlatformEvent(direction);
}

void vehicleHUDManager::useJumpPlatformParable(Vec3 direction) {
    if (useJumpPlatformEvents) jumpPlatformParableEvent(direction);
}

void vehicleHUDManager::useJumpPlatformWithKeyButton(bool state, float newJumpPower) {
    if (!useJumpPlatformEvents) return;
    if (state)
        setNewJumpPowerEvent(newJumpPower);
    else
        setOriginalJumpPowerEvent();
}

// Camera zones and moving platforms.

void vehicleHUDManager::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                         Ref<playerCamera> playerCameraManager) {
    IKDrivingManager->setPlayerCameraParentAndPosition(mainCameraTransform, playerCameraManager);
    if (weaponsManager && weaponsManager->weaponsEnabled)
        weaponsManager->getCameraInfo(vehicleCameraManager->getCurrentCameraTransform(),
                                      vehicleCameraManager->currentState.useRotationInput);
}

void vehicleHUDManager::setVehicleAndCameraParent(Ref<Transform> newParent) {
    vehicleCameraManager->setVehicleAndCameraParent(newParent);
    vehicleSetAsChildOfParent = bool(newParent);
}

} // namespace game
