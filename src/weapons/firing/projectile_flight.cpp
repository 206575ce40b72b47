/*
 * Flies homing and seeking projectiles towards their target and handles projectiles that stick to
 * what they hit. steer() sets the velocity anew and turns the body a little by frame time.
 * Sticking casts a ray for the surface, freezes the body and remembers what kind of parent holds
 * it; checkStuckParent() later uses that to let go of a wreck or a corpse. A projectile that
 * cannot stick, or is let go, becomes a falling body.
 */
#include "weapons/firing/projectile_system.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

namespace {

/// The steering counts as circling the target while its up axis is this close to square with the way to the target.
constexpr float orbitLeast = 80, orbitMost = 100; // degrees
/// Seconds of circling after which the turn rate doubles, so that it cannot circle for ever.
constexpr float orbitPatience = 0.5f;
// Metres. A projectile 0.2 past the surface still finds it, 0.5 along the ray. The ray's length
// counts from this start too, so a reach of 1 ends 0.3 beyond the projectile.
constexpr float rayStartBehind = 0.7f;

} // namespace

void projectileSystem::steer() {
    projectileInfo& shot = currentProjectileInfo;
    if (!(shot.isHommingProjectile || shot.isSeeker) || !mainRigidbody || mainRigidbody->isKinematic()) return;
    const float frameTime = Clock::frameTime();
    currentProjectilePosition = object->position();
    // Set before the turn below, so the body flies along the heading it had at the start of this
    // step.
    mainRigidbody->setVelocity(object->forward() * shot.projectileSpeed);
    if (!shot.target) {
        // Armour makes a caught projectile kinematic, which ends steer() earlier. This is reached
        // once returnBullet() has freed the body, as that leaves `projectileCaptured` set.
        if (projectileCaptured) pickTargetWhileCaptured();
        return;
    }
    const Vec3 targetPosition = shot.target->position();
    currentTargetPosition = targetPosition + shot.target->up() * targetPositionOffset;
    // `currentTargetDirection` still holds the value of the previous step here; it is renewed
    // further down.
    const float angle = angleBetween(object->up(), currentTargetDirection);
    if (angle > orbitLeast && angle < orbitMost) {
        // The time is not cleared when the angle leaves the band, so separate spells add up. A
        // `rotationSpeed` of 2 becomes 4 after the first half second and 8 after the next.
        orbitingTargetTime += frameTime;
        if (orbitingTargetTime > orbitPatience) {
            orbitingTargetTime = 0;
            rotationSpeed *= 2;
        }
    }
    // Nearer turns faster; on the target itself there is nothing to add.
    const float targetDistance = distance(targetPosition, currentProjectilePosition);
    // With a `rotationSpeed` of 2, a target 4 m away gives 2.25 and one at 0.5 m gives 4. At 2.25,
    // a frame of 0.02 s turns 0.045 of the remaining way.
    currentRotationSpeed = (targetDistance > 0 ? 1 / targetDistance : 0) + rotationSpeed;
    currentTargetDirection = currentTargetPosition - currentProjectilePosition;
    object->setRotation(
        slerp(object->rotation(), Quat::look(currentTargetDirection), frameTime * currentRotationSpeed));
}

void projectileSystem::pickTargetWhileCaptured() {
    projectileInfo& shot = currentProjectileInfo;
    const Vec3 position = object->position();
    float nearest = infinity;
    // Distances go to each object's origin, not to its surface. If nothing is in reach, the target
    // stays null and the next step searches again.
    for (const auto& collider : Physics::overlapSphere(position, shot.explosionRadius, shot.targetToDamageLayer)) {
        const float colliderDistance = distance(collider->object->position(), position);
        if (colliderDistance < nearest) {
            nearest = colliderDistance;
            shot.target = collider->object;
        }
    }
}

void projectileSystem::attachProjectileToSurface() {
    const projectileInfo& shot = currentProjectileInfo;
    const Vec3 forward = object->forward();
    const RayHit hit = Physics::castRay(object->position() - forward * rayStartBehind, forward,
                                        shot.scorchRayCastDistance, shot.targetForScorchLayer);
    if (!hit) return;
    if (secondaryBulletMesh) secondaryBulletMesh->setActive(true);
    // The placement can refuse the surface; the projectile then drops with its second mesh already
    // showing.
    if (!decalManager::placeProjectileInSurface(object->rotation(), object, hit, objectToDamage, shot.adhereToLimbs)) {
        becomeFallingBody();
        return;
    }
    // Reads the object's parent, so it has to follow the placement.
    checkProjectilesParent();
    mainRigidbody->setKinematic(true);
    mainRigidbody->setUseGravity(false);
    if (secondaryBulletMeshCollider) secondaryBulletMeshCollider->setEnabled(false);
}

void projectileSystem::checkProjectilesParent() {
    projectileAttachedToSurface = true;
    const Ref<SceneObject> parent = object->parent();
    if (!parent) return;
    // The first kind found wins and sets one flag. With no parent, or none of these components on
    // it, no flag is set and checkStuckParent() never lets go.
    if ((vehicleManagerParent = parent->get<vehicleHUDManager>()))
        isVehicle = true;
    else if ((vehicleDamageReceiverParent = parent->get<vehicleDamageReceiver>()))
        isVehicleDamageReceiver = true;
    else if ((healthParent = parent->get<health>()))
        isCharacterHealth = true;
    else if ((characterDamageReceiverParent = parent->get<characterDamageReceiver>()))
        isCharacterDamageReceiver = true;
}

void projectileSystem::checkStuckParent() {
    // Each reference is tested before use, so a holder that has vanished does not count as a
    // release.
    const bool released =
        (isVehicle && vehicleManagerParent && vehicleManagerParent->destroyed) ||
        (isVehicleDamageReceiver && vehicleDamageReceiverParent && vehicleDamageReceiverParent->isVehicleDestroyed()) ||
        (isCharacterHealth && healthParent && healthParent->dead) ||
        (isCharacterDamageReceiver && characterDamageReceiverParent &&
         characterDamageReceiverParent->isCharacterDead());
    if (!released) return;
    projectileAttachedToSurface = false;
    // Without a collider of its own it would fall through everything, so it is removed instead.
    if (!secondaryBulletMeshCollider) {
        destroyProjectile();
        return;
    }
    object->setParent(nullptr);
    becomeFallingBody();
}

// Undoes the freezing of attachProjectileToSurface(); the collider comes back so that the body can
// land.
void projectileSystem::becomeFallingBody() {
    mainRigidbody->setKinematic(false);
    mainRigidbody->setUseGravity(true);
    if (secondaryBulletMeshCollider) secondaryBulletMeshCollider->setEnabled(true);
}

} // namespace game
