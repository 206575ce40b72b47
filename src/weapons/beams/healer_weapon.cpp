/*
 * Once a frame the code picks a target and moves one of its stocks to or from the weapon's
 * ammunition. While the fire input is held, search() turns the camera's ray into an accepted, kept
 * or dropped target; heal() or drain() then acts on it through applyDamage and settles the rounds
 * with weaponManager. A transfer needs both targetFound and currentHealthElement, which a trigger
 * can also set without the input. Accepting a target and each transfer restart lastTime, the timer
 * that due() reads.
 */
#include "weapons/beams/healer_weapon.h"

#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "weapons/firing/player_weapon_system.h"

namespace game {

COMPONENT(healerWeapon,
          FIELDS(layer, canHeal, (healRate, "s", 0), healtAmount, canDamage, (damageRate, "s", 0), damageAmount,
                 canRefillEnergy, (energyRate, "s", 0), energyAmount, canRefillFuel, (fuelRate, "s", 0), fuelAmount,
                 canGatherHealth, canGatherEnergy, canGatherFuel, useWithVehicles, useWithCharacters),
          STATE(searchinTargets, healModeActive, (lastTime, "s"), currentObjectToCheck, currentHealthElement,
                targetFound, hit),
          CODE_ONLY(mainCameraTransform, weaponManager),
          METHODS(downButtonAction, upButtonAction, changeMode, checkTarget));

namespace {

/// Rounds the weapon's ammunition follows for an amount moved: to the nearest, halves to even (2.5 gives 2).
int roundsFor(float amount) { return static_cast<int>(std::nearbyint(amount)); }

} // namespace

// The weapon system must sit on the same object: the frame code uses weaponManager without a
// check.
void healerWeapon::onStart() { weaponManager = object->get<playerWeaponSystem>(); }

void healerWeapon::upButtonAction() {
    searchinTargets = false;
    dropTarget();
}

void healerWeapon::dropTarget() {
    targetFound = false;
    currentHealthElement = {};
    lastTime = 0;
}

// With both use flags off nothing is accepted. Accepting starts the timer, so the first transfer
// comes one interval later and not at once.
void healerWeapon::checkTarget(Ref<SceneObject> candidate) {
    const bool accepted = (useWithVehicles && applyDamage::isVehicle(candidate)) ||
                          (useWithCharacters && applyDamage::isCharacter(candidate));
    if (!accepted) return;
    currentHealthElement = candidate;
    targetFound = true;
    lastTime = Clock::now();
}

// The target is taken as handed over, without the check for its kind, and `time` becomes the start
// of the interval.
void healerWeapon::changeTriggerState(bool inside, Ref<SceneObject> target, float time) {
    targetFound = inside;
    currentHealthElement = target;
    lastTime = time;
}

void healerWeapon::onFrame() {
    if (!mainCameraTransform) {
        mainCameraTransform = weaponManager->getMainCameraTransform();
        return;
    }
    if (searchinTargets && !search()) return;
    if (!targetFound || !currentHealthElement) return;
    if (healModeActive)
        heal();
    else
        drain();
}

bool healerWeapon::search() {
    hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    if (!hit) {
        // A miss pauses the transfer; the target is kept for when the aim comes back.
        targetFound = false;
        return false;
    }
    currentObjectToCheck = hit.object;
    // After a miss the target found again passes through checkTarget once more, so its interval
    // starts anew.
    if (!targetFound) {
        checkTarget(currentObjectToCheck);
    } else if (currentHealthElement != currentObjectToCheck) {
        // Another object under the aim costs this frame: the old target goes now, and the new one
        // can be accepted from the next frame on.
        dropTarget();
        return false;
    }
    return true;
}

// The comparison is strict: with lastTime 10 and a rate of 0.5, a transfer is due just after 10.5,
// not at it.
bool healerWeapon::due(float rate) const { return Clock::now() > lastTime + rate; }

void healerWeapon::spend(float amount, bool gathers) {
    lastTime = Clock::now();
    // The clip stops at zero, so an amount of 10 with 4 rounds left still heals 10 and empties the
    // clip. An amount of 0.5 rounds to 0 and costs nothing.
    if (gathers) weaponManager->useAmmo(roundsFor(amount));
}

void healerWeapon::gather(float amount, bool gathers) {
    lastTime = Clock::now();
    if (gathers) weaponManager->getAndUpdateAmmo(roundsFor(amount));
}

// Each step reads the one timer that the step before may just have reset, so a kind of transfer with a longer
// interval than an earlier one never comes.

void healerWeapon::heal() {
    const Ref<SceneObject> target = currentHealthElement;
    if (canHeal && due(healRate)) {
        // Letting go here also ends the later steps. If the aim stays, the next frame accepts the
        // target again and the check repeats one interval later.
        if (applyDamage::checkIfMaxHealth(target) || !weaponManager->remainAmmoInClip()) return dropTarget();
        applyDamage::setHeal(healtAmount, target);
        spend(healtAmount, canGatherHealth);
    }
    if (canRefillFuel && due(fuelRate)) {
        if (applyDamage::checkIfMaxFuel(target) || !weaponManager->remainAmmoInClip()) return dropTarget();
        applyDamage::setFuel(fuelAmount, target);
        spend(fuelAmount, canGatherFuel);
    }
    if (canRefillEnergy && due(energyRate)) {
        if (applyDamage::checkIfMaxEnergy(target) || !weaponManager->remainAmmoInClip()) return dropTarget();
        applyDamage::setEnergy(energyAmount, target);
        spend(energyAmount, canGatherEnergy);
    }
}

void healerWeapon::drain() {
    const Ref<SceneObject> target = currentHealthElement;
    if (due(damageRate) && canDamage) {
        applyDamage::checkHealth(object, target, damageAmount, Vec3{}, target->position() + target->up(), object, true,
                                 true);
        // Rounds are gathered before the check for death, so the hit that kills pays as well.
        gather(damageAmount, canGatherHealth);
        if (applyDamage::checkIfDead(target)) return dropTarget();
    }
    if (canRefillFuel && due(fuelRate)) {
        if (applyDamage::getCurrentFuelAmount(target) <= 0) return dropTarget();
        applyDamage::removeFuel(fuelAmount, target);
        gather(fuelAmount, canGatherFuel);
    }
    if (canRefillEnergy && due(energyRate)) {
        if (applyDamage::getCurrentEnergyAmount(target) <= 0) return dropTarget();
        applyDamage::removeEnergy(energyAmount, target);
        gather(energyAmount, canGatherEnergy);
    }
}

} // namespace game
