/*
 * Passes damage, death, damage over time and sedation to the component on the hit object that
 * should take them. Each effect has its own ordered list of candidates, tried through `callFirst`,
 * so the same object may react to one effect and ignore another. No state is held here: timers and
 * health belong to the receivers.
 */
#include "damage/router/apply_damage.h"
#include "damage/router/receivers.h"

namespace game {

using namespace receivers;

void applyDamage::checkHealth(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                              Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                              bool searchClosestWeakSpot) {
    callFirst<BodyPart, VehiclePart, Vehicle, health>(objectToDamage, [&](auto& receiver) {
        // The owner goes before the projectile here, the reverse of this function's own
        // parameters. Both have the same type, so the compiler would not notice a swap.
        receiver.setDamage(damageAmount, direction, position, projectileOwner, projectile, damageConstant,
                           searchClosestWeakSpot);
    });
}

bool applyDamage::checkCanBeDamage(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                                   Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                                   bool searchClosestWeakSpot) {
    // `checkHealth` tries these same three kinds before `health`, so once this test passes the
    // damage cannot end at a bare `health`.
    if (!on<BodyPart>(objectToDamage) && !isVehicle(objectToDamage)) return false;
    checkHealth(projectile, objectToDamage, damageAmount, direction, position, projectileOwner, damageConstant,
                searchClosestWeakSpot);
    return true;
}

void applyDamage::killCharacter(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, Vec3 direction,
                                Vec3 position, Ref<SceneObject> attacker, bool damageConstant) {
    // `health` is not a candidate, so an object with nothing else is left alone. The `BodyPart`
    // lambda wins over the generic one by exact type; vehicles are destroyed without regard to
    // direction or attacker.
    callFirst<BodyPart, VehiclePart, Vehicle>(
        objectToDamage,
        ByType{[&](BodyPart& part) { part.killCharacter(projectile, direction, position, attacker, damageConstant); },
               [](auto& vehicle) { vehicle.destroyVehicle(); }});
}

void applyDamage::setDamageTargetOverTimeState(Ref<SceneObject> objectToDamage, float damageOverTimeDelay,
                                               float damageOverTimeDuration, float damageOverTimeAmount,
                                               float damageOverTimeRate, bool damageOverTimeToDeath) {
    // `health` comes before the vehicle kinds here, unlike in `checkHealth`.
    // `removeDamagetTargetOverTimeState` must keep the same order, or it could stop a different
    // component from the one started.
    callFirst<BodyPart, health, VehiclePart, Vehicle>(objectToDamage, [&](auto& receiver) {
        receiver.setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                              damageOverTimeRate, damageOverTimeToDeath);
    });
}

void applyDamage::removeDamagetTargetOverTimeState(Ref<SceneObject> objectToDamage) {
    callFirst<BodyPart, health, VehiclePart, Vehicle>(
        objectToDamage,
        ByType{[](health& owner) { owner.stopDamageOverTime(); }, [](Vehicle& owner) { owner.stopDamageOverTime(); },
               [](auto& part) { part.removeDamagetTargetOverTimeState(); }});
}

void applyDamage::sedateCharacter(Ref<SceneObject> objectToDamage, Vec3 position, float sedateDelay,
                                  bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage, float sedateDuration) {
    // No vehicle kind is listed, so sedating a vehicle does nothing.
    callFirst<BodyPart, health>(objectToDamage, [&](auto& receiver) {
        receiver.sedateCharacter(position, sedateDelay, useWeakSpotToReduceDelay, sedateUntilReceiveDamage,
                                 sedateDuration);
    });
}

} // namespace game
