// Damage: the projectile list, weak spots and damage over time.

#include "damage/health/damage_over_time.h"
#include "hud/damage_in_screen.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

namespace {

constexpr float hitHeight = 1.5f; ///< Metres above the body's origin where damage it deals itself lands.

} // namespace

void vehicleHUDManager::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> /*bulletOwner*/,
                                  Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot) {
    if (!damageConstant && !projectilesReceived.addOnce(projectile)) return;
    projectilesReceived.removeWhere([](Ref<SceneObject> known) { return !known; });
    if (invincible || amount <= 0 || destroyed) return;

    if (vehicleCameraManager->shakeSettings.useDamageShake && isBeingDriven)
        vehicleCameraManager->setDamageCameraShake();

    const bool bySpot = useWeakSpots && searchClosestWeakSpot;
    if (bySpot) lastWeakSpotIndex = closestWeakSpot(damagePos);
    if (bySpot && lastWeakSpotIndex >= 0 && amount < healthAmount) amount = applyWeakSpot(amount, lastWeakSpotIndex);

    const float applied = std::min(amount, healthAmount);
    healthAmount -= applied;
    auxHealthAmount = healthAmount;
    if (isBeingDriven) setSliderValue(vehicleHealth, healthAmount);
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(applied, true, fromDirection, healthAmount);
    updateFireEffects(applied, true);
    lastDamageTime = Clock::now();

    if (healthAmount <= 0) {
        healthAmount = 0;
        destroyed = true;
        destroyAt(damagePos);
    }

    if (!bySpot || lastWeakSpotIndex < 0) return;
    const Shared<damageReceiverInfo> spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
    lastWeakSpotIndex = -1;
    const bool tells = spot->sendFunctionWhenDamage || (spot->sendFunctionWhenDie && destroyed);
    if (tells && spot->damageFunction.wiredCount() > 0) spot->damageFunction();
}

int vehicleHUDManager::closestWeakSpot(Vec3 position) const {
    const auto& spots = advancedSettings.damageReceiverList;
    int closest = -1;
    float closestDistance = infinity;
    for (int i = 0; i < spots.size(); ++i) {
        const float away = distance(spots[i]->spotTransform->position(), position);
        if (away < closestDistance) {
            closestDistance = away;
            closest = i;
        }
    }
    return closest;
}

float vehicleHUDManager::applyWeakSpot(float amount, int spotIndex) {
    damageReceiverInfo& spot = *advancedSettings.damageReceiverList[spotIndex];
    if (spot.killedWithOneShoot && (!spot.needMinValueToBeKilled || amount > spot.minValueToBeKilled))
        amount = healthAmount;
    if (!spot.useHealthAmountOnSpot || spot.healthAmountOnSpotEmtpy) return amount;
    spot.healhtAmountOnSpot -= amount;
    if (spot.healhtAmountOnSpot > 0) return amount;
    spot.eventOnEmtpyHealthAmountOnSpot();
    spot.healthAmountOnSpotEmtpy = true;
    return spot.killCharacterOnEmtpyHealthAmountOnSpot ? healthAmount : amount;
}

void vehicleHUDManager::damageVehicle(float amount) { hurtSelf(amount, false); }

// As constant damage: a kill must not be held back because the body already hurt itself in a crash.
void vehicleHUDManager::destroyVehicle() { hurtSelf(healthAmount, true); }

void vehicleHUDManager::hurtSelf(float amount, bool damageConstant) {
    const Vec3 place = object->position() + object->up() * hitHeight;
    setDamage(amount, object->forward(), place, object, object, damageConstant, false);
}

void vehicleHUDManager::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                                     float damageOverTimeAmount, float damageOverTimeRate,
                                                     bool damageOverTimeToDeath) {
    restart(damageOverTimeRoutine,
            hurtOverTime(
                damageOverTimeDelay, damageOverTimeDuration, damageOverTimeRate, damageOverTimeToDeath,
                [this] { return !destroyed; }, [this, damageOverTimeAmount] { hurtSelf(damageOverTimeAmount, true); }));
}

} // namespace game
