/*
 * Sends a projectile off along x when it starts, and strikes the player when its trigger touches
 * him. The direction must be set before onStart, which derives both speed and rotation from it.
 */
#include "level/units/projectile.h"

#include "level/enemies/enemy_ai.h"
#include "level/units/effects.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(Projectile, FIELDS((speed, "m/s"), direction, destroyOnHit, EffectOnSpawn, damage), METHODS(SetDamage));
COMPONENT(ProjectileSpawnPos);

void Projectile::onStart() {
    object->get<RigidBody>()->setVelocity({speed * signOf(direction), 0, 0});
    object->get<Collider>()->setTrigger(true);
    object->setEulerAngles({0, direction == DIRECTION::Right ? 180.f : 0.f, 0});
    showEffect(EffectOnSpawn, object->position());
}

void Projectile::onTriggerEnter(Ref<Collider> other) {
    // The blow is struck inside this condition, so a projectile with destroyOnHit off still hurts
    // and flies on.
    if (!other->object->hasTag("Player") || !strike(other->object, damage) || !destroyOnHit) return;
    EnemyAI::switchAll(true);
    destroy(object);
}

} // namespace game
