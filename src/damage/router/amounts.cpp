/*
 * Reads and changes the health, energy, fuel and ammunition of whatever object it is handed, by
 * passing the call on to the component that keeps the amount. The types listed after callFirst,
 * askFirst and holdsForAny name the receivers concerned, and the lists differ from function to
 * function, so a new receiver has to be added to each one that should know it. The functions
 * ending in ToPick cut a pickup's offer down with grant, add the result to an auxiliary amount and
 * return it.
 */
#include "damage/router/apply_damage.h"
#include "damage/router/receivers.h"
#include "powers/controller/other_powers.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/placement/ik_weapon_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

using namespace receivers;

namespace {

// What grant writes to the log; it has no effect on the amount.
enum class Report { nothing, room, roomAndGrant };

/// How much of a pickup's offer fits into `room`.
template <class Amount>
Amount grant(Amount room, Amount offer, Report report = Report::roomAndGrant) {
    // A full receiver takes nothing and logs nothing, whatever the report asks for.
    if (room <= 0) return 0;
    // With room for 30, an offer of 50 grants 30 and an offer of 10 grants 10. A negative offer
    // would come back unchanged, so offers should be zero or more.
    const Amount granted = std::min(room, offer);
    if (report != Report::nothing) logInfo(fmt::format("amount to refill {}", room));
    if (report == Report::roomAndGrant) logInfo(fmt::format("{}", granted));
    return granted;
}

// Finds the last entry that passes the test, so of several matches the one added latest to the end
// of the list wins. The list is taken by value, and the reversal is done on that parameter.
template <class T>
T lastWhere(List<T> list, auto&& test) {
    list.reverse();
    return list.find(test);
}

} // namespace

// On health and Vehicle, getHealth takes the amount to give and is no query; the two kinds of part
// have setHeal for the same purpose.
void applyDamage::setHeal(float healAmount, Ref<SceneObject> objectToHeal) {
    callFirst<BodyPart, health, VehiclePart, Vehicle>(objectToHeal,
                                                      ByType{[&](health& owner) { owner.getHealth(healAmount); },
                                                             [&](Vehicle& owner) { owner.getHealth(healAmount); },
                                                             [&](auto& part) { part.setHeal(healAmount); }});
}

bool applyDamage::checkIfDead(Ref<SceneObject> objectToCheck) {
    // A vehicle part is judged by its auxiliary amount, the others by their current one. Exactly 0
    // already counts as dead.
    return holdsForAny<health, BodyPart, VehiclePart, Vehicle>(
        objectToCheck, ByType{[](VehiclePart& part) { return part.getAuxHealthAmount() <= 0; },
                              [](auto& receiver) { return receiver.getCurrentHealthAmount() <= 0; }});
}

bool applyDamage::checkIfMaxHealth(Ref<SceneObject> objectToCheck) {
    return holdsForAny<Vehicle, VehiclePart, BodyPart, health>(objectToCheck, [](auto& receiver) {
        // At or above the maximum counts as full, so an amount that overshoots it does too.
        return receiver.getCurrentHealthAmount() >= receiver.getMaxHealthAmount();
    });
}

float applyDamage::getCurrentHealthAmount(Ref<SceneObject> character) {
    return askFirst<float, BodyPart, health, Vehicle, VehiclePart>(
        character, [](auto& receiver) { return receiver.getCurrentHealthAmount(); });
}

// Asks fewer types than checkIfMaxHealth, which reads the maximum from health and VehiclePart as
// well. Comparing this with getCurrentHealthAmount is therefore no substitute for that check.
float applyDamage::getMaxHealthAmount(Ref<SceneObject> character) {
    return askFirst<float, BodyPart, Vehicle>(character, [](auto& receiver) { return receiver.getMaxHealthAmount(); });
}

float applyDamage::getAuxHealthAmount(Ref<SceneObject> character) {
    return askFirst<float, BodyPart, Vehicle>(character, [](auto& receiver) { return receiver.getAuxHealthAmount(); });
}

void applyDamage::addAuxHealthAmount(Ref<SceneObject> character, float amount) {
    callFirst<BodyPart, Vehicle>(character, [&](auto& receiver) { receiver.addAuxHealthAmount(amount); });
}

// Heals nothing by itself: it only adds to the auxiliary amount. With 30 to the limit and 50
// offered, 30 is added and returned, and the caller can leave 20 in the pickup.
float applyDamage::getHealthAmountToPick(Ref<SceneObject> character, float amount) {
    const float granted = askFirst<float, BodyPart, Vehicle>(
        character, [&](auto& receiver) { return grant(receiver.getHealthAmountToLimit(), amount); });
    // Uses the same types in the same order as the question above, so that the amount is added
    // where the room was measured. Change the two lists together.
    addAuxHealthAmount(character, granted);
    return granted;
}

// As with health, getEnergy here takes an amount to add.
void applyDamage::setEnergy(float energyAmount, Ref<SceneObject> objectToRecharge) {
    callFirst<otherPowers, Vehicle, VehiclePart>(objectToRecharge,
                                                 [&](auto& receiver) { receiver.getEnergy(energyAmount); });
}

void applyDamage::removeEnergy(float energyAmount, Ref<SceneObject> objectToRecharge) {
    callFirst<otherPowers, Vehicle, VehiclePart>(objectToRecharge,
                                                 [&](auto& receiver) { receiver.removeEnergy(energyAmount); });
}

// Compares within one receiver, so a vehicle part is measured against its own maximum, although
// getMaxEnergyAmount does not ask vehicle parts.
bool applyDamage::checkIfMaxEnergy(Ref<SceneObject> character) {
    return holdsForAny<otherPowers, Vehicle, VehiclePart>(
        character, [](auto& receiver) { return receiver.getCurrentEnergyAmount() >= receiver.getMaxEnergyAmount(); });
}

float applyDamage::getCurrentEnergyAmount(Ref<SceneObject> character) {
    return askFirst<float, otherPowers, Vehicle, VehiclePart>(
        character, [](auto& receiver) { return receiver.getCurrentEnergyAmount(); });
}

float applyDamage::getMaxEnergyAmount(Ref<SceneObject> character) {
    return askFirst<float, otherPowers, Vehicle>(character, [](auto& owner) { return owner.getMaxEnergyAmount(); });
}

float applyDamage::getAuxEnergyAmount(Ref<SceneObject> character) {
    return askFirst<float, otherPowers, Vehicle>(character, [](auto& owner) { return owner.getAuxEnergyAmount(); });
}

void applyDamage::addAuxEnergyAmount(Ref<SceneObject> character, float amount) {
    callFirst<otherPowers, Vehicle>(character, [&](auto& owner) { owner.addAuxEnergyAmount(amount); });
}

float applyDamage::getEnergyAmountToPick(Ref<SceneObject> character, float amount) {
    // Only the log differs: for otherPowers the room is written, for a vehicle nothing.
    const Report report = on<otherPowers>(character) ? Report::room : Report::nothing;
    const float granted = askFirst<float, otherPowers, Vehicle>(
        character, [&](auto& owner) { return grant(owner.getEnergyAmountToLimit(), amount, report); });
    // A grant of 0 is passed on too, which adds nothing; the ammunition functions below skip that
    // call.
    addAuxEnergyAmount(character, granted);
    return granted;
}

// Two separate calls, where energy has one list of types: the vehicle part is addressed whether or
// not a Vehicle took the fuel.
void applyDamage::setFuel(float fuelAmount, Ref<SceneObject> vehicle) {
    const auto refuel = [&](auto& receiver) { receiver.getFuel(fuelAmount); };
    callFirst<Vehicle>(vehicle, refuel);
    callFirst<VehiclePart>(vehicle, refuel);
}

// Addresses both kinds of receiver in the same way as setFuel, so that filling and draining reach
// the same ones.
void applyDamage::removeFuel(float fuelAmount, Ref<SceneObject> vehicle) {
    const auto drain = [&](auto& receiver) { receiver.removeFuel(fuelAmount); };
    callFirst<Vehicle>(vehicle, drain);
    callFirst<VehiclePart>(vehicle, drain);
}

bool applyDamage::checkIfMaxFuel(Ref<SceneObject> vehicle) {
    return holdsForAny<Vehicle, VehiclePart>(
        vehicle, [](auto& receiver) { return receiver.getCurrentFuelAmount() >= receiver.getMaxFuelAmount(); });
}

float applyDamage::getCurrentFuelAmount(Ref<SceneObject> vehicle) {
    return askFirst<float, Vehicle, VehiclePart>(vehicle,
                                                 [](auto& receiver) { return receiver.getCurrentFuelAmount(); });
}

float applyDamage::getMaxFuelAmount(Ref<SceneObject> vehicle) {
    return askFirst<float, Vehicle>(vehicle, [](Vehicle& owner) { return owner.getMaxFuelAmount(); });
}

float applyDamage::getAuxFuelAmount(Ref<SceneObject> vehicle) {
    return askFirst<float, Vehicle>(vehicle, [](Vehicle& owner) { return owner.getAuxFuelAmount(); });
}

void applyDamage::addAuxFuelAmount(Ref<SceneObject> vehicle, float amount) {
    callFirst<Vehicle>(vehicle, [&](Vehicle& owner) { owner.addAuxFuelAmount(amount); });
}

// Only a Vehicle has room for picked-up fuel here, although setFuel also reaches vehicle parts.
float applyDamage::getFuelAmountToPick(Ref<SceneObject> vehicle, float amount) {
    const float granted =
        askFirst<float, Vehicle>(vehicle, [&](Vehicle& owner) { return grant(owner.getFuelAmountToLimit(), amount); });
    addAuxFuelAmount(vehicle, granted);
    return granted;
}

// The manager must not be null, as its list is read at once. The result is 0 if the weapon is not
// there, is not enabled or can take no more ammunition.
int applyDamage::getPlayerWeaponAmmoAmountToPick(Ref<playerWeaponsManager> weaponsManager,
                                                 const std::string& weaponName, int ammoAmuntToAdd) {
    // The name alone is not enough: a disabled weapon of that name is passed over in favour of an
    // enabled one earlier in the list.
    const Ref<IKWeaponSystem> owned = lastWhere(weaponsManager->weaponsList, [&](Ref<IKWeaponSystem> entry) {
        return entry->getWeaponSystemName() == weaponName && entry->isWeaponEnabled();
    });
    if (!owned) return 0;
    const Ref<playerWeaponSystem> weapon = owned->getWeaponSystemManager();
    if (!weapon->canIncreaseRemainAmmo()) return 0;
    // Rounds are whole numbers, so grant works in int here: with room for 12 and 30 offered, 12
    // are added and 18 remain for the caller.
    const int granted = grant(weapon->ammoAmountToMaximumLimit(), ammoAmuntToAdd);
    if (granted > 0) weapon->addAuxRemainAmmo(granted);
    return granted;
}

// Follows the same steps as for a player's weapon, but the manager itself answers for the
// ammunition and is handed the weapon each time.
int applyDamage::getVehicleWeaponAmmoAmountToPick(Ref<vehicleWeaponSystem> weaponsManager,
                                                  const std::string& weaponName, int ammoAmuntToAdd) {
    const auto weapon =
        lastWhere(weaponsManager->weapons, [&](auto entry) { return entry->Name == weaponName && entry->enabled; });
    // The weapon is tested first, so that the manager is never asked about one that was not found.
    if (!weapon || !weaponsManager->canIncreaseRemainAmmo(weapon)) return 0;
    const int granted = grant(weaponsManager->ammoAmountToMaximumLimit(weapon), ammoAmuntToAdd);
    if (granted > 0) weaponsManager->addAuxRemainAmmo(weapon, granted);
    return granted;
}

} // namespace game
