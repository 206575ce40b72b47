/*
 * Carries out what happens when a projectile meets something. checkSurface() is the centre: it
 * filters the contact, lets armour catch the projectile, counts the impact, then deals damage,
 * pushes, explodes or marks the surface. A ray shot enters the same path through rayCastShoot(),
 * at once or after a delay, and may go on through pierceOn() to the next body. `objectToDamage` is
 * the current target that the later steps share, while `projectileUsed` and `projectilePaused`
 * shut out further contacts. Caught projectiles wait on the armour until returnBullet() sends them
 * off under a new owner.
 */
#include "weapons/firing/projectile_system.h"

#include "damage/health/armor_surface_system.h"
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "devices/effects/audio_clip_bip.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "powers/abilities/check_collision_type.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "weapons/firing/shells_and_trails.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

namespace {

/// Impact events stop after this many passes of one projectile, so that two objects that keep handing it to each
/// other cannot loop for ever.
constexpr int maxImpactPasses = 100;
/// The surface ray starts this far behind the projectile, which has usually just passed the surface.
constexpr float rayStartBehind = 0.7f;
/// What armour throws a projectile back at, in m/s.
constexpr float returnSpeed = 15;

} // namespace

// The owner is spared only until armour has caught the projectile; `projectileCaptured` stays set
// after the return, so from then on this exemption is gone.
bool projectileSystem::canActivateEffect(Ref<Collider> collider) const {
    if (projectileUsed || projectilePaused) return false;
    const Ref<SceneObject> touched = collider->object;
    if (!currentProjectileInfo.targetToDamageLayer.contains(touched->layer())) return false;
    return touched != currentProjectileInfo.owner || projectileCaptured;
}

void projectileSystem::checkSurface(Ref<Collider> collider) {
    const projectileInfo& shot = currentProjectileInfo;
    // An ability projectile hands the contact to its ability and skips all filters, damage and
    // marks here.
    if (shot.projectileWithAbility) {
        if (!abilityFunctionName.empty()) object->send(abilityFunctionName, collider);
        return;
    }
    if (!canActivateEffect(collider)) return;
    objectToDamage = collider->object;
    // Armour never counts as an impact. A projectile that was caught once ignores it from then on,
    // so it cannot be caught twice.
    if (objectToDamage->layer() == layerNamed(armorSurfaceLayer)) {
        if (!projectileCaptured) captureByArmour(objectToDamage);
        return;
    }

    // Has to come before the rest, because it decides whether this contact does damage and whether
    // the projectile is used up.
    const bool counts = countImpact(collider);
    if (projectileUsed) {
        const bool falls = shot.useGravityOnLaunch || shot.useGraivtyOnImpact || shot.useExplosionDelay;
        // Stops a spent projectile at a fixed surface. It is not frozen on a target with a body,
        // nor when it is meant to fall or to wait for its explosion.
        if (!objectToDamage->get<RigidBody>() && !falls) mainRigidbody->setKinematic(true);
        if (falls && secondaryBulletMesh) {
            secondaryBulletMesh->setActive(true);
            if (secondaryBulletMeshCollider) secondaryBulletMeshCollider->setEnabled(true);
        }
    }
    // Held by value: what follows may hand the projectile another target.
    const Ref<SceneObject> target = objectToDamage;
    // Told of repeated contacts as well, even those that do no damage.
    if (const auto relay = target->get<checkCollisionType>()) relay->checkTriggerWithSceneObject(object, true);
    if (counts) {
        hurt(target);
        pushBody(target);
    }
    if (isBlastProjectile()) checkExplodeProjectile();
    // Must precede the sticking, which casts its ray along the projectile's forward axis.
    if (shot.launchProjectile && velocityDirection != Vec3::zero) object->setRotation(Quat::look(velocityDirection));
    if (shot.adhereToSurface)
        attachProjectileToSurface();
    else if (shot.useGraivtyOnImpact)
        mainRigidbody->setUseGravity(true);
    // Blast projectiles are left out because explode() makes their mark and disables them.
    if (counts && !isBlastProjectile()) {
        setProjectileScorch();
        disableBullet(shot.impactDisableTimer);
        checkMapIcon();
    }
    // Without a shot delay this runs the whole impact on the next body before returning, so the
    // bodies further on raise their events first.
    if (counts && shot.breakThroughObjects && shot.useRayCastShoot && !projectileUsed) pierceOn();
    raiseImpactEvent();
}

// Returns whether the contact may do damage. Without `breakThroughObjects` the first one does, and
// uses the projectile up.
bool projectileSystem::countImpact(Ref<Collider> collider) {
    const projectileInfo& shot = currentProjectileInfo;
    if (!shot.breakThroughObjects) {
        projectileUsed = true;
        return true;
    }
    // Limbs and parts are traced to their character or vehicle, so one body counts once. With
    // `numberOfImpacts` at 2, an arm and then a leg of the same character make 1; the next
    // character makes 2 and ends the projectile. `canDamageSameObjectMultipleTimes` counts both
    // limbs.
    Ref<SceneObject> root = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (!root) root = objectToDamage;
    const bool counts = !listOfSceneObjectImpacts.contains(root) || shot.canDamageSameObjectMultipleTimes;
    if (counts) {
        listOfSceneObjectImpacts.addOnce(root);
        currentNumberOfImpacts++;
    }
    // Noted even when the contact does not count, as pierceOn() uses this list to pass over
    // colliders already met.
    listOfColliderImpacts.addOnce(collider);
    if (!shot.infiniteNumberOfImpacts && currentNumberOfImpacts >= shot.numberOfImpacts) projectileUsed = true;
    if (counts && currentNumberOfImpacts == 1 && !shot.useRayCastShoot) {
        // It may have been knocked aside by the first body: it goes on along the shooter's aim.
        object->setRotation(Quat::look(shot.forwardDirection));
        mainRigidbody->setVelocity(object->forward() * shot.projectileSpeed);
    }
    return counts;
}

void projectileSystem::hurt(Ref<SceneObject> target) {
    const projectileInfo& shot = currentProjectileInfo;
    const Vec3 direction = -object->forward();
    const Vec3 position = object->position();
    // A kill replaces all the other effects.
    if (shot.killInOneShot) {
        applyDamage::killCharacter(object, target, direction, position, shot.owner, false);
        return;
    }
    // Zero damage skips only the health change; the states below and the push still apply.
    if (shot.projectileDamage > 0) {
        const bool constant = shot.breakThroughObjects && shot.canDamageSameObjectMultipleTimes;
        applyDamage::checkHealth(object, target, shot.projectileDamage, direction, position, shot.owner, constant,
                                 true);
    }
    if (shot.damageTargetOverTime)
        applyDamage::setDamageTargetOverTimeState(target, shot.damageOverTimeDelay, shot.damageOverTimeDuration,
                                                  shot.damageOverTimeAmount, shot.damageOverTimeRate,
                                                  shot.damageOverTimeToDeath);
    if (shot.removeDamageOverTimeState) applyDamage::removeDamagetTargetOverTimeState(target);
    if (shot.sedateCharacters)
        applyDamage::sedateCharacter(target, position, shot.sedateDelay, shot.useWeakSpotToReduceDelay,
                                     shot.sedateUntilReceiveDamage, shot.sedateDuration);
    if (shot.pushCharacter)
        applyDamage::pushAnyCharacter(target, shot.pushCharacterForce, shot.pushCharacterRagdollForce,
                                      object->forward());
}

// The force is multiplied by the body's mass, so in a force mode that divides by mass, light and
// heavy bodies gain the same speed. A force of 10 on a mass of 4 gives 40; a vehicle multiplier of
// 0.5 makes that 20.
void projectileSystem::pushBody(Ref<SceneObject> target) {
    const projectileInfo& shot = currentProjectileInfo;
    Vec3 force = object->forward() * shot.impactForceApplied;
    Ref<RigidBody> body;
    if (shot.applyImpactForceToVehicles) {
        body = applyDamage::applyForce(target);
        if (body && applyDamage::isVehicle(target)) force = force * shot.impactForceToVehiclesMultiplier;
    } else if (applyDamage::canApplyForce(target)) {
        body = target->get<RigidBody>();
    }
    if (body) body->addForce(force * body->mass(), shot.forceMode);
}

// Parented to the armour's parent and kinematic, the projectile moves along with the wearer.
// `projectilePaused` makes canActivateEffect() refuse every contact until returnBullet() clears
// it.
void projectileSystem::captureByArmour(Ref<SceneObject> armour) {
    if (mainTrailRenderer) mainTrailRenderer->setEnabled(false);
    object->setParent(armour->parent());
    mainRigidbody->setKinematic(true);
    projectilePaused = true;
    projectileCaptured = true;
    if (const auto surface = armour->get<armorSurfaceSystem>()) surface->addProjectile(this);
}

void projectileSystem::returnBullet(Vec3 direction, Ref<SceneObject> newOwner) {
    projectileInfo& shot = currentProjectileInfo;
    // The old owner is the target, so this must run before `owner` is overwritten below.
    if (shot.owner) {
        // An owner without a place to shoot is aimed at as a whole.
        shot.target = applyDamage::getPlaceToShoot(shot.owner);
        if (!shot.target) shot.target = shot.owner;
        object->lookAt(shot.target->position());
    } else {
        object->lookAt(direction);
    }
    shot.owner = newOwner;
    shot.projectileSpeed = returnSpeed;
    // From here it travels as a body, so it must no longer be treated as a ray shot, and it needs
    // the collider that rayCastShoot() may have switched off.
    shot.useRayCastShoot = false;
    if (mainTrailRenderer) mainTrailRenderer->setEnabled(true);
    if (const auto collider = object->get<Collider>()) collider->setEnabled(true);
    projectilePaused = false;
    object->setParent(nullptr);
    // Comes before the velocity, which a kinematic body would not take up.
    mainRigidbody->setKinematic(false);
    mainRigidbody->setVelocity(object->forward() * returnSpeed);
}

// Each pass starts at the last hit point. The chain ends when no new collider lies ahead, or when
// countImpact() marks the projectile as used up.
void projectileSystem::pierceOn() {
    const Vec3 forward = object->forward();
    const List<RayHit> hits =
        Physics::castRayAll(object->position(), forward, infinity, currentProjectileInfo.targetToDamageLayer);
    // Nearest first; ragdoll limbs are passed over, the body they belong to counts.
    const RayHit next = hits.find(
        [&](const RayHit& hit) { return !listOfColliderImpacts.contains(hit.collider) && !hit.object->get<Joint>(); });
    if (next) rayCastShoot(next.collider, next.point, forward);
}

void projectileSystem::raiseImpactEvent() {
    // Counts each pass, with or without an event. The 101st and later ones only write to the log.
    bucle++;
    if (bucle > maxImpactPasses) {
        logInfo(fmt::format("bucle {}", bucle));
        return;
    }
    if (!useEventOnImpact) return;
    // With the layer filter on, an impact without a known object raises nothing.
    if (useLayerMaskImpact && !(objectToDamage && layerMaskImpact.contains(objectToDamage->layer()))) return;
    if (sendObjectDetectedOnImpactEvent && objectToDamage) objectDetectedOnImpactEvent(objectToDamage);
    eventOnImpact();
}

// Puts the projectile straight at the hit point instead of flying it there. Its own collider goes
// off so that physics does not report the same contact again.
void projectileSystem::rayCastShoot(Ref<Collider> collider, Vec3 position, Vec3 direction) {
    // Kept before the move, because the delay is worked out from the distance between the two
    // places.
    originalProjectilePosition = object->position();
    object->setPosition(position);
    if (const auto ownCollider = object->get<Collider>()) ownCollider->setEnabled(false);
    currentProjectileInfo.useRayCastShoot = true;
    startBullet();
    object->setRotation(Quat::look(direction));
    if (!currentProjectileInfo.useRaycastShootDelay) {
        checkSurface(collider);
        return;
    }
    if (bulletMesh) bulletMesh->setActive(false);
    restart(surfaceRoutine, checkSurfaceWithDeayRoutine(collider));
}

Sequence projectileSystem::checkSurfaceWithDeayRoutine(Ref<Collider> collider) {
    const projectileInfo& shot = currentProjectileInfo;
    float delay = shot.raycastShootDelay;
    if (shot.getDelayWithDistance) {
        // At a speed of 0 the distance would give an endless delay: there is none.
        const float travelled = distance(originalProjectilePosition, object->position());
        // At a speed of 100, a distance of 50 gives 0.5 s; a maximum of 0.3 cuts that to 0.3. A
        // maximum of 0 means no limit.
        delay = shot.delayWithDistanceSpeed > 0 ? travelled / shot.delayWithDistanceSpeed : 0;
        if (shot.maxDelayWithDistance > 0) delay = std::clamp(delay, 0.0f, shot.maxDelayWithDistance);
    }
    const bool trail = shot.useFakeProjectileTrails && fakeProjectileTrail;
    if (trail) fakeProjectileTrail->setSpeedMultiplier(delay);
    co_await seconds(delay);
    // The collider can be destroyed during the wait; the shot then has no impact.
    if (collider) checkSurface(collider);
    if (trail && fakeProjectileTrail) fakeProjectileTrail->stopTrailMovement();
}

void projectileSystem::checkExplodeProjectile() {
    if (!isBlastProjectile()) return;
    if (currentProjectileInfo.useExplosionDelay)
        restart(explosionRoutine, explodeProjectileRoutine());
    else
        explode();
}

Sequence projectileSystem::explodeProjectileRoutine() {
    const float delay = currentProjectileInfo.explosionDelay;
    // It lives a little longer than the delay, so that the blast comes before it goes.
    currentProjectileInfo.noImpactDisableTimer = delay + 0.1f;
    if (const auto beeper = object->getInChildren<audioClipBip>(Search::includeHidden)) beeper->increasePlayTime(delay);
    co_await seconds(delay);
    explode();
}

void projectileSystem::explode() {
    // Guards the blast, its particles and its event, so that they come once; the steps after this
    // block run on every call.
    if (!explosionActivatedd) {
        explosionActivatedd = true;
        const projectileInfo& shot = currentProjectileInfo;
        createImpactParticles();
        Explosion blast;
        blast.explosionPosition = object->position();
        blast.explosionRadius = shot.explosionRadius;
        // The search is limited to the layers that the projectile may damage.
        blast.userLayerMask = true;
        blast.layerToSearch = shot.targetToDamageLayer;
        blast.explosionOwner = shot.owner;
        blast.canDamageProjectileOwner = shot.canDamageProjectileOwner;
        blast.projectileSceneObject = object;
        blast.killObjectsInRadius = shot.killInOneShot;
        blast.isExplosive = shot.isExplosive;
        blast.isImplosive = shot.isImplosive;
        blast.explosionDamage = shot.explosionDamage;
        blast.pushCharacters = shot.pushCharacters;
        blast.applyExplosionForceToVehicles = shot.applyExplosionForceToVehicles;
        blast.explosionForceToVehiclesMultiplier = shot.explosionForceToVehiclesMultiplier;
        blast.explosionForce = shot.explosionForce;
        blast.forceMode = shot.forceMode;
        blast.checkObjectsInsideExplosionOwner = false;
        blast.explosionOwnerTransform = shot.owner;
        applyDamage::setExplosion(blast);
        if (useEventOnExplosion) evenOnExplosion();
    }
    setProjectileScorch();
    checkMapIcon();
    disableBullet(currentProjectileInfo.impactDisableTimer);
}

void projectileSystem::setProjectileScorch() {
    // A blast that goes off without having touched anything has no surface, so it leaves no mark
    // and makes no sound here.
    if (!objectToDamage) return;
    const projectileInfo& shot = currentProjectileInfo;
    // The target's own decal comes first. If one is placed, the projectile's scorch and particles
    // are skipped and only a blast adds its impact sound; otherwise all three of the projectile's
    // own effects are tried.
    const int surface = decalManager::checkIfHasDecalImpact(objectToDamage);
    const bool placed = decalManager::setImpactDecal(surface, object, objectToDamage, shot.scorchRayCastDistance,
                                                     shot.targetForScorchLayer);
    if (placed) {
        if (isBlastProjectile()) createImpactSound();
        return;
    }
    createImpactSound();
    if (shot.scorch) {
        const Vec3 forward = object->forward();
        if (const RayHit hit = Physics::castRay(object->position() - forward * rayStartBehind, forward,
                                                shot.scorchRayCastDistance, shot.targetForScorchLayer))
            decalManager::setScorch(object->rotation(), shot.scorch, hit, objectToDamage);
    }
    createImpactParticles();
}

void projectileSystem::createImpactParticles() {
    // Both explode() and setProjectileScorch() ask for particles; the flag keeps a blast from
    // showing them twice.
    if (impactParticlesCreated || !currentProjectileInfo.impactParticles) return;
    impactParticlesCreated = true;
    clone(currentProjectileInfo.impactParticles, object->position(), object->rotation(), object);
}

void projectileSystem::createImpactSound() {
    decalManager::playImpactSound(object->position(), currentProjectileInfo.impactSoundEffect, nullptr);
}

} // namespace game
