// The driver's controls menu and free cursor, which pause the vehicle camera and weapons meanwhile.

#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

// Needs a driver: the record is dereferenced without a test, unlike in setUnlockCursorState.
void IKDrivingSystem::openOrCloseControlsMenu(bool state) {
    const passengerComponents& driver = *currentPassengerDriverComponents;
    const Ref<menuPause> menu = driver.pauseManager;
    // A player menu that is open while controlsMenuOpened is false belongs to something else, so
    // the call leaves it alone. When this menu is the open one, the flag is true and the call to
    // close it gets through.
    if ((menu->playerMenuActive && !controlsMenuOpened) || !driver.playerControllerManager->isUsingDevice()) return;

    controlsMenuOpened = state;
    const Ref<vehicleHUDInfo> hud = driver.HUDInfoManager;
    menu->openOrClosePlayerMenu(state, hud->vehicleControlsMenu, hud->useBlurUIPanel);
    menu->showOrHideCursor(state);
    menu->checkTouchControls(!state);
    pauseOrPlayVehicleCamera(state);
    menu->usingSubMenuState(state);
    menu->enableOrDisableDynamicElementsOnScreen(!state);
    hud->openOrCloseControlsMenu(state);
    // Not every vehicle has weapons, so the weapon system may be null.
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->setWeaponsPausedState(state);
}

// Returns true when the state was applied and false when it was refused, so the caller can tell
// whether the cursor really changed.
bool IKDrivingSystem::setUnlockCursorState(bool state) {
    // A driver that vanished has no cursor to free; ejection locks it again all the same.
    const Shared<passengerComponents> record = currentPassengerDriverComponents;
    if (!record || !record->pauseManager || !record->playerControllerManager) return false;
    const passengerComponents& driver = *record;
    const Ref<menuPause> menu = driver.pauseManager;
    if ((menu->playerMenuActive && !cursorUnlocked) || !driver.playerControllerManager->isUsingDevice()) return false;

    cursorUnlocked = state;
    // A free cursor has no menu object of its own, hence the null and no blur.
    menu->openOrClosePlayerMenu(state, nullptr, false);
    menu->showOrHideCursor(state);
    pauseOrPlayVehicleCamera(state);
    menu->usingSubMenuState(state);
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->setWeaponsPausedState(state);
    return true;
}

// Pauses or resumes camera and weapons alone, without touching the menu, the cursor or the two
// flags that record them.
void IKDrivingSystem::setCameraAndWeaponsPauseState(bool state) {
    vehicleCameraManager->pauseOrPlayVehicleCamera(state);
    if (currentVehicleWeaponSystem) currentVehicleWeaponSystem->setWeaponsPausedState(state);
}

void IKDrivingSystem::pauseOrPlayVehicleCamera(bool state) { vehicleCameraManager->pauseOrPlayVehicleCamera(state); }

void IKDrivingSystem::checkActivateActionScreen(bool state, Ref<playerController> controller) {
    // The controller may be null or without input, and then no action screen is switched.
    if (activateActionScreen && controller && controller->getPlayerInput())
        controller->getPlayerInput()->enableOrDisableActionScreen(actionScreenName, state);
}

} // namespace game
