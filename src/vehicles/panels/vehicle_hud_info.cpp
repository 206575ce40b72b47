/*
 * Gives a vehicle's HUD its widgets, builds the list of its controls, and passes menu commands on
 * to the vehicle being driven. onStart copies the panel's fields into hudElements, from which
 * getHudElements and getVehicleCursor answer, so it has to run before a vehicle asks for them.
 * setCurrentVehicleHUD keeps the vehicle and its manager, and the commands then go through
 * drivenVehicle, which yields that manager or null. Closing the menu takes a longer way, through
 * the driving system, which calls back into this panel.
 */
#include "vehicles/panels/vehicle_hud_info.h"

#include "foundation/input/input_action_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

RECORD(vehicleHUDInfo::vehicleHUDElements,
       FIELDS(vehicleHealth, vehicleBoost, vehicleFuel, vehicleAmmo, weaponName, ammoInfo, healthContent, energyContent,
              ammoContent, fuelContent, vehicleCursor, currentSpeed, speedContent, defaultVehicleCursor,
              defaultVehicleCursorColor, defaultVehicleCursorSize));

COMPONENT(vehicleHUDInfo,
          FIELDS(playerHUD, vehicleHUD, vehicleHealth, vehicleBoost, vehicleFuel, vehicleAmmo, weaponName, ammoInfo,
                 healthContent, energyContent, ammoContent, fuelContent, vehicleCursor, defaultVehicleCursor,
                 defaultVehicleCursorColor, defaultVehicleCursorSize, speedContent, currentSpeed, vehicleControlsMenu,
                 vehicleControlsMenuElement, vehicleWeaponsSwipePosition, freeInteractionDeviceCursor, useBlurUIPanel),
          STATE(hudElements, currentVehicle, actionList, currentVehicleHUDManager),
          METHODS(openOrCloseControlsMenu, closeControlsMenu, setCurrentVehicleHUD,
                  setFreeInteractionDeviceCursorActiveState, destroyCurrentVehicle, damageCurrentVehicle,
                  takeEnergyCurrentVehicle, takeFuelCurrentVehicle, giveHealthCurrentVehicle, giveEnergyCurrentVehicle,
                  giveFuelCurrentVehicle, setInfiniteHealthCurrentVehicleState, setInfiniteEnergyCurrentVehicleState,
                  setInfiniteFuelCurrentVehicleState, setInfiniteStatCurrentVehicleState));

void vehicleHUDInfo::onStart() {
    // Once on and off, so that the menu's own components are made before the first time it opens.
    vehicleControlsMenu->setActive(true);
    vehicleControlsMenu->setActive(false);
    // The references are copied once, here. A panel field assigned later does not reach
    // hudElements, so it would have to be set in both places.
    hudElements = {.vehicleHealth = vehicleHealth,
                   .vehicleBoost = vehicleBoost,
                   .vehicleFuel = vehicleFuel,
                   .vehicleAmmo = vehicleAmmo,
                   .weaponName = weaponName,
                   .ammoInfo = ammoInfo,
                   .healthContent = healthContent,
                   .energyContent = energyContent,
                   .ammoContent = ammoContent,
                   .fuelContent = fuelContent,
                   .vehicleCursor = vehicleCursor,
                   .currentSpeed = currentSpeed,
                   .speedContent = speedContent,
                   .defaultVehicleCursor = defaultVehicleCursor,
                   .defaultVehicleCursorColor = defaultVehicleCursorColor,
                   .defaultVehicleCursorSize = defaultVehicleCursorSize};
}

// The controls menu.

void vehicleHUDInfo::setControlList(Ref<inputActionManager> manager) {
    // The rows of the list built before go first; otherwise a second call would add its rows below
    // the old ones.
    for (const Ref<SceneObject>& row : actionList)
        destroy(row);
    // destroy does not touch the list itself, so the references to the destroyed rows are dropped
    // here.
    actionList.clear();
    // Template and menu are both active while the rows are cloned and the scroll bar is looked up,
    // and both are switched off again at the end. The menu therefore ends up closed even if it was
    // open when the call came.
    vehicleControlsMenuElement->setActive(true);
    vehicleControlsMenu->setActive(true);
    // Rows follow the order of the groups and of the actions within each group. An action without
    // showInControlsMenu gets no row.
    for (const ActionList::multiAxes& group : manager->multiAxesList)
        for (const ActionList::Axes& action : group.axes)
            if (action.showInControlsMenu) addControlRow(action.Name, action.keyButton);
    // Set after the rows exist, so that the position applies to the finished list. A menu without
    // a scroll bar is left as it is.
    if (const Ref<ScrollBar> bar = vehicleControlsMenu->getInChildren<ScrollBar>()) bar->setValue(1);
    vehicleControlsMenu->setActive(false);
    // The template sits under the same parent as its clones, so it is hidden to keep it from
    // showing as a row of its own.
    vehicleControlsMenuElement->setActive(false);
}

// Relies on the template's layout: child 0 carries the Text for the name itself, while the Text
// for the key is searched for from child 1 downwards. Changing the order of the children breaks
// both lookups.
void vehicleHUDInfo::addControlRow(const std::string& name, const std::string& key) {
    const Ref<SceneObject> row = clone(vehicleControlsMenuElement, vehicleControlsMenuElement->position(),
                                       Quat::identity, vehicleControlsMenuElement->parent());
    row->setLocalScale(Vec3::one);
    row->setName(name);
    // The visible label is translated, while the object keeps the untranslated name and the key
    // text is shown as it was given.
    row->children()[0]->get<Text>()->setText(Translation::of(name));
    row->children()[1]->getInChildren<Text>()->setText(key);
    actionList.add(row);
}

void vehicleHUDInfo::openOrCloseControlsMenu(bool state) { vehicleControlsMenu->setActive(state); }

// Hiding the menu object alone would leave the game in its menu state. The driving system also
// closes the player menu, hides the cursor and resumes the camera and weapons before it calls
// openOrCloseControlsMenu(false) here.
void vehicleHUDInfo::closeControlsMenu() {
    if (currentVehicleHUDManager) currentVehicleHUDManager->getIKDrivingSystem()->openOrCloseControlsMenu(false);
}

// Null clears both references. A vehicle without a vehicleHUDManager is still remembered, but its
// manager is null, so the commands do nothing.
void vehicleHUDInfo::setCurrentVehicleHUD(Ref<SceneObject> vehicle) {
    currentVehicle = vehicle;
    currentVehicleHUDManager = vehicle ? vehicle->get<vehicleHUDManager>() : nullptr;
}

// Commands on the driven vehicle.

Ref<vehicleHUDManager> vehicleHUDInfo::drivenVehicle() const {
    // Asked afresh by every command, so a vehicle that was destroyed or left since the last call
    // is no longer reached, even if setCurrentVehicleHUD has not been called again.
    const Ref<vehicleHUDManager> vehicle = currentVehicleHUDManager;
    return vehicle && !vehicle->vehicleIsDestroyed() && vehicle->isVehicleBeingDriven() ? vehicle : nullptr;
}

void vehicleHUDInfo::destroyCurrentVehicle() {
    if (const auto vehicle = drivenVehicle()) vehicle->destroyVehicle();
}

void vehicleHUDInfo::damageCurrentVehicle(float damageAmount) {
    if (const auto vehicle = drivenVehicle()) vehicle->damageVehicle(damageAmount);
}

void vehicleHUDInfo::takeEnergyCurrentVehicle(float energyAmount) {
    if (const auto vehicle = drivenVehicle()) vehicle->removeEnergy(energyAmount);
}

void vehicleHUDInfo::takeFuelCurrentVehicle(float fuelAmount) {
    if (const auto vehicle = drivenVehicle()) vehicle->removeFuel(fuelAmount);
}

void vehicleHUDInfo::giveHealthCurrentVehicle(float healthAmount) {
    if (const auto vehicle = drivenVehicle()) vehicle->getHealth(healthAmount);
}

void vehicleHUDInfo::giveEnergyCurrentVehicle(float energyAmount) {
    if (const auto vehicle = drivenVehicle()) vehicle->getEnergy(energyAmount);
}

void vehicleHUDInfo::giveFuelCurrentVehicle(float fuelAmount) {
    if (const auto vehicle = drivenVehicle()) vehicle->getFuel(fuelAmount);
}

void vehicleHUDInfo::setInfiniteHealthCurrentVehicleState(bool state) {
    // The flag lives on the vehicle, not on this panel. Nothing here clears it when the current
    // vehicle changes, and switching it off works only while that same vehicle is driven.
    if (const auto vehicle = drivenVehicle()) vehicle->invincible = state;
}

void vehicleHUDInfo::setInfiniteEnergyCurrentVehicleState(bool state) {
    // Energy and boost are one stat here: the energy commands act on what the boost bar shows.
    if (const auto vehicle = drivenVehicle()) vehicle->infiniteBoost = state;
}

void vehicleHUDInfo::setInfiniteFuelCurrentVehicleState(bool state) {
    if (const auto vehicle = drivenVehicle()) vehicle->infiniteFuel = state;
}

// Each of the three calls looks up the driven vehicle for itself, so without one this does
// nothing.
void vehicleHUDInfo::setInfiniteStatCurrentVehicleState(bool state) {
    setInfiniteHealthCurrentVehicleState(state);
    setInfiniteEnergyCurrentVehicleState(state);
    setInfiniteFuelCurrentVehicleState(state);
}

void vehicleHUDInfo::setFreeInteractionDeviceCursorActiveState(bool state) {
    // The cursor object is optional; a panel without one ignores the call.
    if (freeInteractionDeviceCursor) freeInteractionDeviceCursor->setActive(state);
}

} // namespace game
