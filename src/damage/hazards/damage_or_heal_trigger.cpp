/*
 * Gives or takes health, fuel and energy in timed steps for one visitor at a time. Entering stores
 * the visitor and starts the timer; onFrame then runs add, remove or both, and each resource asks
 * isDue before acting. Every change of visitor goes through changeTriggerState, which keeps the
 * visitor, the inside flag and the timer consistent. Once release has run, isDue is false until
 * someone enters again.
 */
#include "damage/hazards/damage_or_heal_trigger.h"

#include "ai/navigation/ai_nav_mesh.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

COMPONENT(damageOrHealTrigger,
          FIELDS(useWithPlayer, useWithVehicles, useWithCharacters, tagToAffectList, addAmountEnabled,
                 removeAmountEnabled, applyValueAtOnce, canHeal, healRate, healtAmount, canRefillFuel, fuelRate,
                 fuelAmount, canRefillEnergy, energyRate, energyAmount),
          STATE(player, objectWithHealth, objectInside, lastTime));

void damageOrHealTrigger::changeTriggerState(bool inside, Ref<SceneObject> obj, float time) {
    objectInside = inside;
    objectWithHealth = obj;
    lastTime = time;
}

bool damageOrHealTrigger::isInTagToAffectList(Ref<SceneObject> objectToCheck) const {
    return tagToAffectList.contains(objectToCheck->tag());
}

// The player needs no listed tag. Others need both a listed tag and the component of a kind that
// is switched on.
bool damageOrHealTrigger::serves(Ref<SceneObject> visitor) const {
    if (servesPlayer(visitor)) return true;
    return isInTagToAffectList(visitor) &&
           ((useWithVehicles && visitor->get<vehicleHUDManager>()) || (useWithCharacters && visitor->get<AINavMesh>()));
}

void damageOrHealTrigger::onTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> visitor = other->object;
    if (servesPlayer(visitor)) {
        player = visitor;
        const auto motor = player->get<playerController>();
        // A driving player is remembered in player but not served, so the zone does not take them
        // as its visitor.
        if (motor && motor->driving) return;
    }
    if (serves(visitor)) changeTriggerState(true, visitor, Clock::now());
}

void damageOrHealTrigger::onTriggerExit(Ref<Collider> other) {
    if (serves(other->object)) release();
}

void damageOrHealTrigger::onFrame() {
    if (addAmountEnabled) add(objectWithHealth);
    if (removeAmountEnabled) remove(objectWithHealth);
}

// Entry sets lastTime, so the first step also waits: with a rate of 2 and an entry at 10, it comes
// once the clock has passed 12.
bool damageOrHealTrigger::isDue(bool affected, float rate) const {
    return affected && objectInside && objectWithHealth && Clock::now() > lastTime + rate;
}

// The caller works out finished before the step, so the step that fills the visitor does not
// release them; the next one due does. Applying at once passes the full maximum, not just the part
// lacking.
void damageOrHealTrigger::transfer(bool finished, void (*deliver)(float, Ref<SceneObject>), float amount,
                                   float maximum) {
    if (finished) {
        release();
        return;
    }
    const float valueToAdd = applyValueAtOnce ? maximum : amount;
    deliver(valueToAdd, objectWithHealth);
    lastTime = Clock::now();
}

// The target is held separately from objectWithHealth, so it stays valid here after a release
// clears that field.
void damageOrHealTrigger::add(Ref<SceneObject> target) {
    if (isDue(canHeal, healRate)) {
        transfer(applyDamage::checkIfMaxHealth(target), applyDamage::setHeal, healtAmount,
                 applyDamage::getMaxHealthAmount(target));
    }
    if (isDue(canRefillFuel, fuelRate)) {
        transfer(applyDamage::checkIfMaxFuel(target), applyDamage::setFuel, fuelAmount,
                 applyDamage::getMaxFuelAmount(target));
    }
    if (isDue(canRefillEnergy, energyRate)) {
        transfer(applyDamage::checkIfMaxEnergy(target), applyDamage::setEnergy, energyAmount,
                 applyDamage::getMaxEnergyAmount(target));
    }
}

// Health does not go through transfer, because checkHealth also needs a source, a direction and a
// hit point, here one unit above the target's origin. Release depends on death, tested straight
// after the blow.
void damageOrHealTrigger::remove(Ref<SceneObject> target) {
    if (isDue(canHeal, healRate)) {
        const float damage = applyValueAtOnce ? applyDamage::getCurrentHealthAmount(target) : healtAmount;
        applyDamage::checkHealth(object, target, damage, Vec3::zero, target->position() + target->up(), object, true,
                                 true);
        lastTime = Clock::now();
        if (applyDamage::checkIfDead(target)) release();
    }
    if (isDue(canRefillFuel, fuelRate)) {
        transfer(applyDamage::getCurrentFuelAmount(target) <= 0, applyDamage::removeFuel, fuelAmount,
                 applyDamage::getMaxFuelAmount(target));
    }
    if (isDue(canRefillEnergy, energyRate)) {
        transfer(applyDamage::getCurrentEnergyAmount(target) <= 0, applyDamage::removeEnergy, energyAmount,
                 applyDamage::getMaxEnergyAmount(target));
    }
}

} // namespace game
