/*
 * Deals one limb's damage and push when its trigger enters another collider. closeCombatSystem
 * opens and closes the time for this through setCurrentState, and getOwner must have set
 * currentPlayer before a hit, since the push takes its direction from the owner.
 */
#include "damage/combat/hit_combat.h"

#include "damage/props/explosive_barrel.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(hitCombat,
          FIELDS(hitDamage, addForceMultiplier, forceMode, applyImpactForceToVehicles, impactForceToVehiclesMultiplier,
                 layerMask),
          STATE(currentlyEnabled, currentPlayer), METHODS(getOwner, setCurrentState));

void hitCombat::getOwner(Ref<SceneObject> ownerObject) {
    currentPlayer = ownerObject;
    const auto own = object->get<Collider>();
    const auto owners = ownerObject->get<Collider>();
    if (own && owners) own->ignore(owners);
}

void hitCombat::onStart() {
    // A copy of a template has the owner, but not the ignored pair of colliders.
    if (currentPlayer) getOwner(currentPlayer);
}

// Other triggers are passed over, as is the owner's own object, so a blow lands only on solid
// colliders in layerMask.
void hitCombat::onTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> target = other->object;
    if (!currentlyEnabled || !layerMask.contains(target->layer()) || target == currentPlayer || other->isTrigger())
        return;
    // First, because the blow itself may set the barrel off.
    if (const auto barrel = target->get<explosiveBarrel>()) barrel->setExplosiveBarrelOwner(currentPlayer);
    applyDamage::checkCanBeDamage(object, target, hitDamage, -object->forward(), object->position(), currentPlayer,
                                  false, true);
    push(target);
}

// Scaling by mass gives light and heavy bodies the same change of speed under an impulse. With a
// multiplier of 3 and a mass of 2, the impulse is 2 up and 6 forward.
void hitCombat::push(Ref<SceneObject> target) const {
    Vec3 direction = currentPlayer->up() + currentPlayer->forward() * addForceMultiplier;
    Ref<RigidBody> objectToDamageRigidbody;
    if (applyImpactForceToVehicles) {
        objectToDamageRigidbody = applyDamage::applyForce(target);
        // Weakens the whole push, upward part included: at 0.2 a vehicle gets a fifth of it.
        if (applyDamage::isVehicle(target)) direction *= impactForceToVehiclesMultiplier;
    } else if (applyDamage::canApplyForce(target)) {
        objectToDamageRigidbody = target->get<RigidBody>();
    }
    if (objectToDamageRigidbody)
        objectToDamageRigidbody->addForce(direction * objectToDamageRigidbody->mass(), forceMode);
}

} // namespace game
