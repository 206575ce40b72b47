/*
 * Turns blasts, shoves and noises into damage, physics forces and AI alerts. `canApplyForce` and
 * `applyForce` decide which body, if any, a plain force may move, and the pushing functions act on
 * their answer. `setExplosion` leads each collider in its sphere through `isSpared`, `hurt` and
 * then the force step, so damage lands before any body is chosen. Characters can also be thrown
 * through their `ragdollActivator`, which takes no plain force. Nothing is kept between calls.
 */
#include "ai/brain/find_objectives_system.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/router/apply_damage.h"
#include "damage/router/receivers.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {

using namespace receivers;

namespace {

/// Metres by which a blast seems to come from below, so that it throws things up.
constexpr float explosionLift = 3;

/// Such characters move by their own motor, and no plain force may shove them.
bool movesByItself(Ref<SceneObject> character) {
    return character && (character->hasTag("Player") || character->hasTag("enemy") || character->hasTag("friend"));
}

// A kinematic body ignores forces, so it counts as no body at all.
Ref<RigidBody> looseBodyOn(Ref<SceneObject> target) {
    const auto body = on<RigidBody>(target);
    return body && !body->isKinematic() ? body : nullptr;
}

// Only the collider found on the owner's very object is matched here. Colliders on its children
// are spared by the second test, which needs both the flag and a transform.
bool isSpared(const Explosion& explosion, Ref<Collider> collider) {
    if (!explosion.canDamageProjectileOwner && collider == on<Collider>(explosion.explosionOwner)) return true;
    return explosion.checkObjectsInsideExplosionOwner && explosion.explosionOwnerTransform &&
           collider->object->isInside(explosion.explosionOwnerTransform);
}

// The direction runs from the centre to the target's own position, not to a contact point. With
// the blast at (0, 0, 0) and the target at (4, 0, 0), an explosion gives (1, 0, 0) and an
// implosion (-1, 0, 0).
void hurt(const Explosion& explosion, Ref<SceneObject> target) {
    const Vec3 position = target->position();
    const Vec3 outward = (position - explosion.explosionPosition).normalized();
    const Vec3 direction = explosion.isImplosive ? -outward : outward;
    if (explosion.killObjectsInRadius) {
        applyDamage::killCharacter(explosion.projectileSceneObject, target, direction, position,
                                   explosion.explosionOwner, false);
        // A kill replaces both the damage and the ragdoll push; `setExplosion` still goes on to
        // the force step.
        return;
    }
    applyDamage::checkHealth(explosion.projectileSceneObject, target, explosion.explosionDamage, direction, position,
                             explosion.explosionOwner, false, false);
    // The test wants a `health` on the collider's own object, so a bare body part is not thrown
    // from here.
    if (explosion.pushCharacters && applyDamage::checkIfCharacterCanBePushedOnExplosions(target))
        applyDamage::pushRagdoll(target, direction);
}

void blow(const Explosion& explosion, Ref<SceneObject> target, Ref<RigidBody> body, float forceMultiplier = 1) {
    // Multiplying by mass makes the setting a force per kilogram: 10 on a 5 kg body gives 50, and
    // with a multiplier of 2 gives 100.
    const float strength = explosion.explosionForce * forceMultiplier * body->mass();
    if (explosion.isExplosive) {
        body->addExplosionForce(strength, explosion.explosionPosition, explosion.explosionRadius, explosionLift,
                                explosion.forceMode);
    }
    // Both flags may be set, and then both forces act. The pull does not weaken with distance, and
    // it needs a projectile, whose scale stretches it by axis: inward (-1, 0, 0) with scale (2, 1,
    // 1) and strength 100 gives (-200, 0, 0).
    if (explosion.isImplosive) {
        const Vec3 inward = (explosion.explosionPosition - target->position()).normalized();
        body->addForce(scaled(inward, explosion.projectileSceneObject->localScale()) * strength, explosion.forceMode);
    }
}

} // namespace

bool applyDamage::canApplyForce(Ref<SceneObject> objectToCheck) {
    const auto part = on<BodyPart>(objectToCheck);
    // For a body part the character's tag decides, whether or not it is dead; `applyForce` looks
    // at death first.
    return looseBodyOn(objectToCheck) && !(part && movesByItself(part->character));
}

Ref<RigidBody> applyDamage::applyForce(Ref<SceneObject> objectToCheck) {
    const auto ownBody = on<RigidBody>(objectToCheck);
    // This comes before the other cases, so a kinematic limb yields nothing even when its
    // character is dead.
    if (ownBody && ownBody->isKinematic()) return nullptr;
    if (const auto part = on<BodyPart>(objectToCheck); part && ownBody) {
        if (part->isCharacterDead()) return ownBody;
        // A living, untagged character is pushed as a whole, through the body on its root object
        // instead of the limb's.
        return movesByItself(part->character) ? nullptr : on<RigidBody>(part->character);
    }
    if (const auto part = on<VehiclePart>(objectToCheck)) return looseBodyOn(part->vehicle);
    return ownBody;
}

void applyDamage::pushCharacter(Ref<SceneObject> character, Vec3 direction) {
    const auto owner = on<health>(character);
    if (owner && owner->advancedSettings.haveRagdoll) pushRagdoll(character, direction);
}

bool applyDamage::checkIfCharacterCanBePushedOnExplosions(Ref<SceneObject> character) {
    const auto owner = on<health>(character);
    return owner && owner->advancedSettings.haveRagdoll && owner->advancedSettings.allowPushCharacterOnExplosions;
}

void applyDamage::pushRagdoll(Ref<SceneObject> character, Vec3 direction) {
    if (const auto ragdoll = on<ragdollActivator>(character)) ragdoll->pushCharacter(direction);
}

void applyDamage::pushAnyCharacter(Ref<SceneObject> character, float pushCharacterForce,
                                   float pushCharacterRagdollForce, Vec3 direction) {
    const auto part = on<BodyPart>(character);
    // A living character's loose limb stays in this branch even without a ragdoll, so it never
    // falls through to the plain force below.
    if (part && looseBodyOn(character) && !part->isCharacterDead()) {
        if (part->healthManager && part->healthManager->advancedSettings.haveRagdoll)
            pushRagdoll(character, direction * pushCharacterRagdollForce);
    } else if (const auto body = applyForce(character)) {
        // An impulse is divided by mass, so scaling by mass gives light and heavy bodies the same
        // change of speed: force 4 on 10 kg is an impulse of 40, or 4 m/s.
        body->addForce(direction * pushCharacterForce * body->mass(), ForceMode::impulse);
    }
}

void applyDamage::setExplosion(const Explosion& explosion) {
    const LayerMask layers = explosion.userLayerMask ? explosion.layerToSearch : LayerMask::all;
    List<Ref<RigidBody>> pushedVehicles;
    for (const auto collider : Physics::overlapSphere(explosion.explosionPosition, explosion.explosionRadius, layers)) {
        // The death of one target may have removed another.
        if (!collider || isSpared(explosion, collider)) continue;
        const Ref<SceneObject> target = collider->object;
        hurt(explosion, target);
        // Without the vehicle option, only the loose body on the hit object itself is pushed. With
        // it, `applyForce` may redirect the push to the body of the vehicle or character that owns
        // the part.
        if (!explosion.applyExplosionForceToVehicles) {
            if (canApplyForce(target)) blow(explosion, target, target->get<RigidBody>());
        } else if (const auto body = applyForce(target); body && !pushedVehicles.contains(body)) {
            blow(explosion, target, body, isVehicle(target) ? explosion.explosionForceToVehiclesMultiplier : 1);
            // Several parts of one vehicle lead to the same body. Remembering it keeps a car with
            // five colliders in the sphere from being pushed five times.
            if (isVehicle(target)) pushedVehicles.add(body);
        }
    }
}

void applyDamage::sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask noiseLyaer,
                                  bool showNoiseDetectionGizmo) {
    if (showNoiseDetectionGizmo) {
        for (const Vec3 side : {Vec3::right, Vec3::left, Vec3::forward, Vec3::back})
            DebugDraw::ray(noisePosition + Vec3::up, side * noiseRadius, Color::yellow, 2);
    }
    // The signal reaches only a brain on the collider's very object, once for each of that
    // object's colliders found.
    for (const auto collider : Physics::overlapSphere(noisePosition, noiseRadius, noiseLyaer)) {
        if (!collider) continue;
        if (const auto brain = on<findObjectivesSystem>(collider->object)) brain->checkNoisePosition(noisePosition);
    }
}

} // namespace game
