/*
 * Lets code that hits or services one collider of a vehicle treat that part as if it were the
 * whole vehicle. Damage, gifts and readings are forwarded to the stored hudManager, and the
 * receiver keeps no health, energy or fuel of its own, so the parts of one vehicle share the same
 * stats. What it adds is a multiplier on direct damage. The forwarding calls use hudManager
 * unchecked, so setVehicle must have run, or the reference been set, before the first of them.
 */
#pragma once

#include "game.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

/// Sits on a part collider of a vehicle and passes on to the vehicle whatever is done to that part.
class vehicleDamageReceiver : public Component {
public:
    // Scales setDamage alone: a hit of 10 on a part with 2.5 reaches the vehicle as 25.
    float damageMultiplier = 1;
    Ref<SceneObject> vehicle;
    Ref<vehicleHUDManager> hudManager;

    /// Authoring: run for every receiver below a vehicle before play.
    void setVehicle(Ref<SceneObject> vehicleSceneObject);
    Ref<vehicleHUDManager> getHUDManager() const { return hudManager; }
    void updateComponent() {}
    bool isVehicleDestroyed() const { return hudManager->destroyed; }
    int getDecalImpactIndex() const { return hudManager->getDecalImpactIndex(); }

    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot) {
        hudManager->setDamage(amount * damageMultiplier, fromDirection, damagePos, bulletOwner, projectile,
                              damageConstant, searchClosestWeakSpot);
    }
    // Passed on unscaled, so the amount is the same whichever part it started from.
    void setDamageTargetOverTimeState(float delay, float duration, float amount, float rate, bool toDeath) {
        hudManager->setDamageTargetOverTimeState(delay, duration, amount, rate, toDeath);
    }
    void removeDamagetTargetOverTimeState() { hudManager->stopDamageOverTime(); }
    void destroyVehicle() { hudManager->destroyVehicle(); }
    // Has no effect once the vehicle is destroyed, as getHealth then returns at once.
    void setHeal(float amount) { hudManager->getHealth(amount); }
    void getEnergy(float amount) { hudManager->getEnergy(amount); }
    void removeEnergy(float amount) { hudManager->removeEnergy(amount); }
    void getFuel(float amount) { hudManager->getFuel(amount); }
    void removeFuel(float amount) { hudManager->removeFuel(amount); }

    float getCurrentHealthAmount() const { return hudManager->getCurrentHealthAmount(); }
    float getMaxHealthAmount() const { return hudManager->getMaxHealthAmount(); }
    float getAuxHealthAmount() const { return hudManager->getAuxHealthAmount(); }
    void addAuxHealthAmount(float amount) { hudManager->addAuxHealthAmount(amount); }
    float getCurrentEnergyAmount() const { return hudManager->getCurrentEnergyAmount(); }
    float getMaxEnergyAmount() const { return hudManager->getMaxEnergyAmount(); }
    float getAuxEnergyAmount() const { return hudManager->getAuxEnergyAmount(); }
    void addAuxEnergyAmount(float amount) { hudManager->addAuxEnergyAmount(amount); }
    float getCurrentFuelAmount() const { return hudManager->getCurrentFuelAmount(); }
    float getMaxFuelAmount() const { return hudManager->getMaxFuelAmount(); }
};

} // namespace game
