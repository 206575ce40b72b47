// Health, boost and fuel: gifts, use and the HUD bars.

#include "hud/damage_in_screen.h"
#include "inventory/use/use_inventory_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/slider.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

namespace {

constexpr float fireGrowthPerHitPoint = 0.05f; ///< Metres of flame size for each hit point taken or healed.

} // namespace

// Heals up to the maximum; the regeneration in onFrame and the part receivers' setHeal both come
// through here. A destroyed vehicle takes nothing, so healing cannot bring it back.
void vehicleHUDManager::getHealth(float amount) {
    if (destroyed) return;
    healthAmount = std::min(maxhealthAmount, healthAmount + amount);
    setSliderValue(vehicleHealth, healthAmount);
    updateFireEffects(amount, false);
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(amount, false, Vec3::zero, healthAmount);
    // The reserve is dropped: the aux value falls back to the real one, whatever
    // addAuxHealthAmount had added.
    auxHealthAmount = healthAmount;
}

void vehicleHUDManager::getEnergy(float amount) {
    if (destroyed) return;
    boostAmount = std::min(maxBoostAmount, boostAmount + amount);
    setSliderValue(vehicleBoost, boostAmount);
    auxPowerAmount = boostAmount;
}

void vehicleHUDManager::getFuel(float amount) {
    if (destroyed) return;
    fuelAmount += amount;
    if (fuelAmount > maxFuelAmount) {
        fuelAmount = maxFuelAmount;
        setGasTankTriggerState(false);
    }
    setSliderValue(vehicleFuel, fuelAmount);
    auxFuelAmount = fuelAmount;
}

// Leaves lastBoostTime alone, so energy taken this way does not restart the regeneration delay as
// useBoost does.
void vehicleHUDManager::removeEnergy(float amount) {
    boostAmount = std::max(0.0f, boostAmount - amount);
    setSliderValue(vehicleBoost, boostAmount);
    auxPowerAmount = boostAmount;
}

void vehicleHUDManager::removeFuel(float amount) {
    if (!vehicleUseFuel) return;
    if (infiniteFuel) {
        fuelAmount = maxFuelAmount;
    } else if (fuelAmount > 0) {
        fuelAmount = std::max(0.0f, fuelAmount - amount);
        auxFuelAmount = fuelAmount;
        if (fuelAmount < maxFuelAmount) setGasTankTriggerState(true);
    }
    setSliderValue(vehicleFuel, fuelAmount);
}

// Returns whether the boost goes on. The frame that drains the last of it still returns true; the
// next call finds 0 and returns false.
bool vehicleHUDManager::useBoost(bool moving) {
    if (!moving) return false;
    if (infiniteBoost) {
        boostAmount = maxBoostAmount;
    } else if (boostAmount > 0) {
        boostAmount = std::max(0.0f, boostAmount - Clock::frameTime() * boostUseRate);
        auxPowerAmount = boostAmount;
    } else {
        return false;
    }
    setSliderValue(vehicleBoost, boostAmount);
    lastBoostTime = Clock::now();
    return true;
}

bool vehicleHUDManager::useFuel() {
    // A vehicle without fuel use is never refused, so its controller needs no case of its own.
    if (!vehicleUseFuel) return true;
    if (infiniteFuel) {
        fuelAmount = maxFuelAmount;
    } else {
        if (fuelAmount <= 0) return false;
        fuelAmount = std::max(0.0f, fuelAmount - Clock::frameTime() * fuelUseRate);
        auxFuelAmount = fuelAmount;
        if (fuelAmount < maxFuelAmount) setGasTankTriggerState(true);
    }
    // The call that empties the tank still counts as used; the next one refuses.
    setSliderValue(vehicleFuel, fuelAmount);
    lastFuelTime = Clock::now();
    return true;
}

void vehicleHUDManager::refillFuelTank() { getFuel(float(gasTankManager->getCurrentAmountUsed())); }

void vehicleHUDManager::setSliderValue(Ref<Slider> slider, float value) {
    if (slider) slider->setValue(value);
}

void vehicleHUDManager::setGasTankTriggerState(bool state) {
    // The object is what is tested but the manager is what is called, so the two have to be set
    // together.
    if (gasTankSceneObject) gasTankManager->enableOrDisableTrigger(state);
}

// Needs healthAmount already updated, as getHealth does, because the tests below read the new
// value.
void vehicleHUDManager::updateFireEffects(float amount, bool damaging) {
    if (!damageParticles) return;
    if (healthAmount <= 0) {
        for (const Ref<ParticleEmitter>& fire : fireParticles)
            fire->object->setActive(false);
        return;
    }
    // A percentage of 0 gives a threshold of 0: no fire until the end.
    const float threshold = maxhealthAmount / (100 / healthPercentageDamageParticles);
    // Damage grows the flames and healing shrinks them: 20 points change the size by 20 * 0.05 = 1
    // metre.
    const float growth = (damaging ? 1 : -1) * amount * fireGrowthPerHitPoint;
    for (const Ref<ParticleEmitter>& fire : fireParticles) {
        // With a maximum of 200 and a percentage of 25 the threshold is 200 / 4 = 50. Above it the
        // fire only stops looping and keeps its size.
        if (healthAmount > threshold) {
            fire->loop = false;
            continue;
        }
        fire->object->setActive(true);
        // Started only when idle, so that a further hit does not restart a burning fire.
        if (!fire->isPlaying()) fire->play();
        fire->loop = true;
        fire->startSize += growth;
    }
}

} // namespace game
