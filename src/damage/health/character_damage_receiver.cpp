/*
 * Forwards what happens to one body part to the `health` of the whole character, so that whoever
 * hits a collider need not know where the hit points are kept. It holds no hit points itself; its
 * only own contribution is the multiplier on single hits. `setCharacter` has to come first,
 * because most of the calls use `healthManager` without testing it. `health::claimBodyParts` makes
 * that call for the receivers it finds at the start.
 */
#include "damage/health/character_damage_receiver.h"

#include "damage/health/health.h"
#include "platform/physics/contact.h"

namespace game {

COMPONENT(characterDamageReceiver, FIELDS(damageMultiplier, character, healthManager),
          METHODS(setCharacter, setHeal, addAuxHealthAmount, removeDamagetTargetOverTimeState));

// Looks the `health` up once and keeps it, so call this again if the character gets another one.
void characterDamageReceiver::setCharacter(Ref<SceneObject> characterSceneObject) {
    character = characterSceneObject;
    healthManager = character->get<health>();
}

// Scales before `health` sees the amount: at 0.5, a hit of 40 arrives as 20, and a weak spot may
// scale that again. A multiplier of 0 makes the part immune, as `health::setDamage` ignores
// amounts that are not positive.
void characterDamageReceiver::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                                        Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot) {
    healthManager->setDamage(damageMultiplier * amount, fromDirection, damagePos, bulletOwner, projectile,
                             damageConstant, searchClosestWeakSpot);
}

// The projectile comes first here but fourth in `health::killCharacter`, so keep the order in mind
// when changing either.
void characterDamageReceiver::killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                            Ref<SceneObject> attacker, bool damageConstant) {
    healthManager->killCharacter(direction, position, attacker, projectile, damageConstant);
}

void characterDamageReceiver::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                                           float damageOverTimeAmount, float damageOverTimeRate,
                                                           bool damageOverTimeToDeath) {
    healthManager->setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                                damageOverTimeRate, damageOverTimeToDeath);
}

void characterDamageReceiver::removeDamagetTargetOverTimeState() { healthManager->stopDamageOverTime(); }

void characterDamageReceiver::sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                                              bool sedateUntilReceiveDamage, float sedateDuration) {
    healthManager->sedateCharacter(position, sedateDelay, useWeakSpotToReduceDelay, sedateUntilReceiveDamage,
                                   sedateDuration);
}

// Despite its name, `getHealth` adds hit points.
void characterDamageReceiver::setHeal(float amount) { healthManager->getHealth(amount); }
void characterDamageReceiver::addAuxHealthAmount(float amount) { healthManager->addAuxHealthAmount(amount); }
float characterDamageReceiver::getCurrentHealthAmount() const { return healthManager->getCurrentHealthAmount(); }
float characterDamageReceiver::getMaxHealthAmount() const { return healthManager->getMaxHealthAmount(); }
float characterDamageReceiver::getAuxHealthAmount() const { return healthManager->getAuxHealthAmount(); }
float characterDamageReceiver::getHealthAmountToLimit() const { return healthManager->getHealthAmountToLimit(); }
int characterDamageReceiver::getDecalImpactIndex() const { return healthManager->getDecalImpactIndex(); }
// Also false when there is no `healthManager`, so false alone does not prove that a living
// character is there.
bool characterDamageReceiver::isCharacterDead() const { return healthManager && healthManager->isDead(); }

void characterDamageReceiver::onContactEnter(const Contact& contact) {
    // `healthManager` needs its own test, since `isCharacterDead` is false without one. The
    // contact takes no hit points here; it is only reported to the ragdoll.
    if (healthManager && !isCharacterDead() && healthManager->canRagdollReceiveDamageOnImpact())
        healthManager->setImpactReceivedInfo(contact.relativeVelocity, contact.collider);
}

} // namespace game
