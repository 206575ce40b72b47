/*
 * Finds what an attack's hit box touches and delivers the blow. The two steps are separate, so a
 * caller can sort the objects found before it strikes them.
 */
#include "level/units/damage_object.h"

#include "platform/physics/physics.h"

namespace game {

RECORD(DamageObject,
       FIELDS(animTrigger, damage, (duration, "s", 0), (comboResetTime, "s", 0), (forwardForce, "m/s"),
              (knockBackForce, "m/s"), hitSFX, knockDown, slowMotionEffect, DefenceOverride, isGroundAttack,
              (CollSize, "m", 0), (collDistance, "m"), (collHeight, "m"), Zoom, animationClip, animationSpeed, hitTime),
       STATE(inflictor));

List<Ref<SceneObject>> DamageObject::objectsInBox(Vec3 feet, DIRECTION facing, float depth, LayerMask layers) const {
    const Vec3 center = feet + Vec3{collDistance * signOf(facing), collHeight, 0};
    List<Ref<SceneObject>> found;
    // The box is given by half its size: a CollSize of 2 reaches 1 to each side of the centre. An
    // object with two colliders inside is listed twice.
    for (const Ref<Collider> collider : Physics::overlapBox(center, Vec3{CollSize, CollSize, depth} / 2, {}, layers))
        found.add(collider->object);
    return found;
}

bool strike(Ref<SceneObject> target, Shared<DamageObject> attack) {
    auto* const damagable = target->getInterface<IDamagable<DamageObject>>();
    if (damagable) damagable->Hit(attack);
    return damagable != nullptr;
}

} // namespace game
