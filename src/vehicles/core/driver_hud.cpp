// The driving player's HUD: bars, weapon, ammunition and speed.

#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

// Binds the widgets of the panel that is handed in. The stat and weapon methods write to these
// references afterwards; they may be null until this has run, which is why those methods test
// before writing.
void vehicleHUDManager::getHUDBars(Ref<vehicleHUDInfo> newVehicleHUDInfo,
                                   vehicleHUDInfo::vehicleHUDElements hudElements, bool drivingState) {
    currentVehicleHUDInfo = newVehicleHUDInfo;
    currentHUDElements = hudElements;
    vehicleHealth = hudElements.vehicleHealth;
    vehicleBoost = hudElements.vehicleBoost;
    vehicleFuel = hudElements.vehicleFuel;
    vehicleAmmo = hudElements.vehicleAmmo;
    ammoAmountText = hudElements.ammoInfo;
    weaponNameText = hudElements.weaponName;
    currentSpeed = hudElements.currentSpeed;
    setSliderValue(vehicleHealth, healthAmount);
    setSliderValue(vehicleBoost, boostAmount);

    // The ammunition panel and the cursor follow whether the vehicle has enabled weapons, while
    // drivingState is only passed on to the weapon system.
    const bool weaponsShown = weaponsManager && weaponsManager->weaponsEnabled;
    if (weaponsShown) weaponsManager->changeWeaponState(drivingState);
    hudElements.ammoContent->setActive(weaponsShown);
    hudElements.vehicleCursor->setActive(weaponsShown);
    // invincible and infiniteBoost hide their bars; infiniteFuel does not hide the fuel bar, which
    // depends on vehicleUseFuel alone.
    hudElements.healthContent->setActive(!invincible);
    hudElements.energyContent->setActive(!infiniteBoost);
    hudElements.fuelContent->setActive(vehicleUseFuel);
    if (vehicleUseFuel) {
        vehicleFuel->maxValue = maxFuelAmount;
        vehicleFuel->setValue(fuelAmount);
    }
    if (showVehicleSpeed) hudElements.speedContent->setActive(drivingState);
}

void vehicleHUDManager::setWeaponState(bool state) {
    // Comes first because the weapons have to follow the state even when no HUD is bound and the
    // next line returns.
    if (weaponsManager && weaponsManager->weaponsEnabled) weaponsManager->changeWeaponState(state);
    if (!currentVehicleHUDInfo || !currentHUDElements.ammoContent) return;
    currentHUDElements.ammoContent->setActive(state);
    currentHUDElements.vehicleCursor->setActive(state);
}

void vehicleHUDManager::setWeaponName(std::string name, int ammoPerClip, int clipSize) {
    if (!weaponNameText) return;
    weaponNameText->setText(Translation::of(name));
    // ammoPerClip is the full bar and clipSize the rounds now in it: 30 and 12 show a bar at 12 of
    // 30.
    vehicleAmmo->maxValue = float(ammoPerClip);
    vehicleAmmo->setValue(float(clipSize));
}

void vehicleHUDManager::useAmmo(int clipSize, std::string remainAmmo) {
    if (!ammoAmountText) return;
    ammoAmountText->setText(fmt::format("{}/{}", clipSize, remainAmmo));
    vehicleAmmo->setValue(float(clipSize));
}

void vehicleHUDManager::getSpeed(float speed, float maxSpeed) {
    // Only the current speed is rounded: 87.6 and 120.5 read "88 / 120.5".
    if (currentSpeed) currentSpeed->setText(fmt::format("{:.0f} / {}", speed, maxSpeed));
}

void vehicleHUDManager::getAmmo(std::string ammoName, int amount) {
    if (weaponsManager && weaponsManager->weaponsEnabled) weaponsManager->getAmmo(ammoName, amount);
}

} // namespace game
