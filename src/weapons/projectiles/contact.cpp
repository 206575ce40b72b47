/*
 * Holds the steps that sticking projectiles share when they touch something, working on the
 * projectile's own fields. beginContact comes first: it accepts or refuses the touch and sets
 * projectileUsed and objectToDamage. The caller then stops the body, chooses what to hang on to
 * with touchedRagdoll, nearestBone or stickToOwnerOf, and ends with hurtAndPush. flyOn is the way
 * back out, for a touch that turns out not to count.
 */
#include "weapons/projectiles/contact.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/router/apply_damage.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "vehicles/core/vehicle_damage_receiver.h"

namespace game {

bool beginContact(projectileSystem& projectile, Ref<Collider> collider) {
    // Tested before anything changes, so a refused touch leaves the sound, projectileUsed and
    // objectToDamage alone.
    if (!projectile.canActivateEffect(collider)) return false;
    const Asset<SoundClip>& sound = projectile.currentProjectileInfo.impactSoundEffect;
    if (sound) {
        if (const Ref<SoundSource> source = projectile.object->get<SoundSource>()) source->playOnce(sound);
    }
    projectile.projectileUsed = true;
    projectile.objectToDamage = collider->object;
    return true;
}

Ref<ragdollActivator> touchedRagdoll(Ref<SceneObject> touched) {
    // Needs a RigidBody on the touched object itself; a part without one gives none, and callers
    // then go on to stickToOwnerOf.
    return touched->get<RigidBody>() ? touched->get<ragdollActivator>() : Ref<ragdollActivator>{};
}

Ref<Transform> nearestBone(const ragdollActivator& ragdoll, Vec3 point) {
    Ref<Transform> nearest;
    // Infinity lets the first part with a transform win. Distances of 0.4, 0.2 and 0.2 give the
    // second part; a list without transforms gives an empty result.
    float nearestDistance = infinity;
    for (const ragdollActivator::bodyPart& part : ragdoll.getBodyPartsList()) {
        if (!part.transform) continue;
        const float away = distance(part.transform->position(), point);
        if (away < nearestDistance) {
            nearest = part.transform;
            nearestDistance = away;
        }
    }
    return nearest;
}

void flyOn(projectileSystem& projectile, Vec3 velocity) {
    // Callers have already made the body kinematic, so that is undone before the velocity they
    // saved beforehand is put back.
    projectile.mainRigidbody->setKinematic(false);
    projectile.mainRigidbody->setVelocity(velocity);
    projectile.projectileUsed = false;
}

void stickToOwnerOf(projectileSystem& projectile, Ref<SceneObject> touched) {
    const Ref<characterDamageReceiver> part = touched->get<characterDamageReceiver>();
    Ref<SceneObject> holder;
    if (touched->get<RigidBody>()) {
        // A loose crate with a body holds the projectile itself; a limb passes it on to its
        // character.
        holder = part && part->character ? part->character : touched;
    } else if (part) {
        holder = touched;
    } else if (const Ref<vehicleDamageReceiver> vehiclePart = touched->get<vehicleDamageReceiver>()) {
        holder = vehiclePart->vehicle;
    }
    // A plain wall leaves the holder empty, and the parent stays as it was.
    if (holder) projectile.object->setParent(holder);
}

void hurtAndPush(projectileSystem& projectile, Ref<SceneObject> touched) {
    const projectileInfo& shot = projectile.currentProjectileInfo;
    const Ref<SceneObject> self = projectile.object;
    const Vec3 back = -self->forward();
    if (shot.killInOneShot)
        applyDamage::killCharacter(self, touched, back, self->position(), shot.owner, false);
    else
        applyDamage::checkHealth(self, touched, shot.projectileDamage, back, self->position(), shot.owner, false,
                                 true);

    Ref<RigidBody> body;
    if (shot.applyImpactForceToVehicles)
        body = applyDamage::applyForce(touched);
    else if (applyDamage::canApplyForce(touched))
        body = touched->get<RigidBody>();
    // Scaled by mass, so in a mode that divides by mass again, light and heavy bodies gain the
    // same speed: 10 x 5 / 5 equals 10 x 50 / 50.
    if (body) body->addForce(self->forward() * shot.impactForceApplied * body->mass(), shot.forceMode);
}

} // namespace game
