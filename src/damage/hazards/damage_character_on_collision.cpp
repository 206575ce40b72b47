/*
 * Responds to a solid contact in two independent steps: a shove for loose bodies, then harm for
 * characters. Killing takes precedence over pushing, so the push settings count only when
 * killCharacterOnCollision is off.
 */
#include "damage/hazards/damage_character_on_collision.h"

#include "damage/router/apply_damage.h"
#include "platform/physics/contact.h"

namespace game {

COMPONENT(damageCharacterOnCollision,
          FIELDS(addForceToRigidbodies, forceAmountToRigidbodies, killCharacterOnCollision, pushCharacterOnCollision,
                 applyDamageWhenPushCharacter, extraForceOnCollision, damageEnabled),
          METHODS(setDamageEnabledState, disableDamage, enableDamage));

void damageCharacterOnCollision::onContactEnter(const Contact& contact) {
    if (!damageEnabled) return;
    constexpr float blastRadius = 100;
    const Ref<SceneObject> other = contact.object;
    if (addForceToRigidbodies && applyDamage::canApplyForce(other))
        other->get<RigidBody>()->addExplosionForce(forceAmountToRigidbodies, other->position(), blastRadius);

    const Vec3 point = contact.points[0].point;
    const auto hurt = [&](float amount) {
        applyDamage::checkHealth(object, other, amount, object->forward(), point, object, false, true);
    };
    if (killCharacterOnCollision) {
        // Damage equal to the health left, whatever the character's maximum is.
        hurt(applyDamage::getCurrentHealthAmount(other));
    } else if (pushCharacterOnCollision) {
        const float strength = extraForceOnCollision > 0 ? extraForceOnCollision : 1;
        // Pushes away from the trap's centre through the point touched. Normalizing keeps the
        // distance between them out of the strength.
        applyDamage::pushCharacter(other, (point - object->position()).normalized() * strength);
        // A contact at 6 units per second costs 6 health.
        if (applyDamageWhenPushCharacter) hurt(contact.relativeVelocity.length());
    }
}

} // namespace game
