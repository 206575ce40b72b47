/*
 * Holds a vehicle's health, energy and fuel together with the references other systems ask it for,
 * and hands them out through plain accessors. Each of the three amounts has a maximum and a
 * reserve, and the reserve decides how much more may be picked up: a caller can read the room
 * left, then add what it takes to the reserve, while the current amount stays as it was. Energy is
 * stored under the boost and power names. The operations that would act on a vehicle, from damage
 * to refuelling, only call notBuilt with their names.
 */
#pragma once

#include "devices/effects/audio_source_info.h"
#include "game.h"

namespace game {

// Forward declarations are enough for the references here; getCurrentDriver, which calls into
// IKDrivingSystem, is defined in the source file, where the full type is included.
class IKDrivingSystem;
class playerCamera;
class vehicleCameraController;

/// The central component of a vehicle. Vehicles do not drive yet: this holds what other systems read of one.
class vehicleHUDManager : public Component {
public:
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<Transform> placeToShoot;
    List<audioSourceInfo> audioSourceList;
    float vehicleRadius = 0;  ///< What the computer's characters measure their distance by.
    int impactDecalIndex = 0; ///< The kind of surface that a hit finds, in the scene's table of surfaces.
    bool destroyed = false;
    bool isBeingDriven = false;
    Ref<SceneObject> currentPassenger;

    // Each amount with its maximum and its reserved value, which includes pickups that are on their way.
    float healthAmount = 0; ///< Its value before the first frame is also the maximum.
    float maxHealthAmount = 0;
    float auxHealthAmount = 0;
    float boostAmount = 0; ///< The vehicle's energy, to other systems.
    float maxBoostAmount = 0;
    float auxPowerAmount = 0;
    float fuelAmount = 0;
    float maxFuelAmount = 0;
    float auxFuelAmount = 0;

    Ref<IKDrivingSystem> getIKDrivingSystem() const { return IKDrivingManager; }
    Ref<vehicleCameraController> getVehicleCameraController() const { return vehicleCameraManager; }
    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }
    // Matches the whole name, case included, and hands back the source of the entry that find
    // returns.
    Ref<SoundSource> getAudioSourceElement(const std::string& name) const {
        return audioSourceList.find([&](const auto& entry) { return entry.audioSourceName == name; }).audioSource;
    }
    float getVehicleRadius() const { return vehicleRadius; }
    int getDecalImpactIndex() const { return impactDecalIndex; }
    bool vehicleIsDestroyed() const { return destroyed; }
    bool isVehicleBeingDriven() const { return isBeingDriven; }
    void setCurrentPassenger(Ref<SceneObject> passenger) { currentPassenger = passenger; }
    Ref<SceneObject> getCurrentDriver() const;

    float getCurrentHealthAmount() const { return healthAmount; }
    float getMaxHealthAmount() const { return maxHealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    // Measured from the reserve, not from the current health: with a maximum of 100 and a reserve
    // of 80 the room is 20, even if health is still 50. Nothing holds it at zero, so a reserve of
    // 110 gives -10.
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    // Moves the reserve only, so that a second pickup sees the room already taken by the first;
    // healthAmount is unchanged.
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    float getCurrentEnergyAmount() const { return boostAmount; }
    float getMaxEnergyAmount() const { return maxBoostAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    float getCurrentFuelAmount() const { return fuelAmount; }
    float getMaxFuelAmount() const { return maxFuelAmount; }
    float getAuxFuelAmount() const { return auxFuelAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }

    void activateDevice() { notBuilt("vehicleHUDManager::activateDevice"); }
    void onTriggerEnter(Ref<Collider>) override { notBuilt("vehicleHUDManager::onTriggerEnter"); }
    void setPlayerCameraParentAndPosition(Ref<Transform>, Ref<playerCamera>) {
        notBuilt("vehicleHUDManager::setPlayerCameraParentAndPosition");
    }
    void setDamage(float, Vec3, Vec3, Ref<SceneObject>, Ref<SceneObject>, bool, bool) {
        notBuilt("vehicleHUDManager::setDamage");
    }
    void setDamageTargetOverTimeState(float, float, float, float, bool) {
        notBuilt("vehicleHUDManager::setDamageTargetOverTimeState");
    }
    void stopDamageOverTime() { notBuilt("vehicleHUDManager::stopDamageOverTime"); }
    void destroyVehicle() { notBuilt("vehicleHUDManager::destroyVehicle"); }
    void destroyVehicleAtOnce() { notBuilt("vehicleHUDManager::destroyVehicleAtOnce"); }
    // Despite its name this takes an amount and returns nothing; the current value comes from
    // getCurrentHealthAmount.
    void getHealth(float) { notBuilt("vehicleHUDManager::getHealth"); }
    void getEnergy(float) { notBuilt("vehicleHUDManager::getEnergy"); }
    void removeEnergy(float) { notBuilt("vehicleHUDManager::removeEnergy"); }
    void getFuel(float) { notBuilt("vehicleHUDManager::getFuel"); }
    void removeFuel(float) { notBuilt("vehicleHUDManager::removeFuel"); }
};

} // namespace game
