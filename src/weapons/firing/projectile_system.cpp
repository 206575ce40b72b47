/*
 * Carries a projectile from its start to its destruction, driven by the shot record it holds. The
 * start caches the body, meshes and trail and sets the first velocity, so the record has to be
 * filled before then. After that each frame steers and counts the lifetime down, while each
 * physics step sweeps a ray over the way flown and passes a hit to the surface handling. An impact
 * reuses the lifetime counter for the time left afterwards, so one countdown ends both missed and
 * spent shots. The flags for used and paused hold back the sweep, and paused also stops the
 * countdown.
 */
#include "weapons/firing/projectile_system.h"

#include "hud/markers/screen_objectives_system.h"
#include "map/map_object_information.h"
#include "platform/audio/sound_clip.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "weapons/firing/shells_and_trails.h"

namespace game {

// currentProjectileInfo is listed as a setting, yet it changes in play: the countdown runs in its
// noImpactDisableTimer and missileWaiting writes its target.
COMPONENT(projectileSystem,
          FIELDS(abilityFunctionNameAtStart, abilityFunctionName, useCustomValues, currentProjectileInfo,
                 fakeProjectileTrail, armorSurfaceLayer, rotationSpeed, (targetPositionOffset, "m"), useEventOnImpact,
                 eventOnImpact, useLayerMaskImpact, layerMaskImpact, sendObjectDetectedOnImpactEvent,
                 objectDetectedOnImpactEvent, useEventOnExplosion, evenOnExplosion),
          STATE(objectToDamage, projectileUsed, projectilePaused, projectileCaptured, explosionActivatedd,
                impactParticlesCreated, projectileAttachedToSurface, (orbitingTargetTime, "s"), currentNumberOfImpacts,
                listOfSceneObjectImpacts, bucle),
          CODE_ONLY(projectileSceneObject, mainRigidbody, mainCollider, mainTrailRenderer, bulletMesh,
                    secondaryBulletMesh, secondaryBulletMeshCollider, currentRotationSpeed, currentTargetPosition,
                    currentTargetDirection, currentProjectilePosition, velocityDirection, listOfColliderImpacts,
                    vehicleManagerParent, vehicleDamageReceiverParent, healthParent, characterDamageReceiverParent,
                    isVehicle, isVehicleDamageReceiver, isCharacterHealth, isCharacterDamageReceiver, previousPosition,
                    minimumExtent, sqrMinimumExtent, originalProjectilePosition),
          METHODS(setProjectileOnwer, setEnemy, creatFakeProjectileTrail, setDestroyTrailAfterTimeState,
                  setFakeProjectileTrailSpeedMultiplier, destroyProjectile, attachProjectileToSurface, disableBullet,
                  checkProjectilesParent, checkSurface, checkMapIcon));

void projectileSystem::startBullet() {
    // A ray hit starts it at once; the platform's start then finds it started.
    if (bulletStarted) return;
    // Set before any other work, so a second call returns without adding speed, particles or the
    // ability message again.
    bulletStarted = true;
    const ShotSettings& shot = currentProjectileInfo;
    projectileSceneObject = object;
    mainRigidbody = object->get<RigidBody>();
    const auto& children = object->children();
    // Child order matters: the first is the body seen in flight, the second the one seen after it
    // sticks or drops. They are read before the particles are cloned below, so those cannot take
    // either place.
    if (!children.empty()) bulletMesh = children[0];
    if (children.size() >= 2) {
        secondaryBulletMesh = children[1];
        secondaryBulletMeshCollider = secondaryBulletMesh->getInChildren<MeshCollider>(Search::includeHidden);
        if (secondaryBulletMeshCollider) secondaryBulletMeshCollider->setEnabled(false);
    }
    mainTrailRenderer = object->get<TrailRenderer>();
    if (mainTrailRenderer) mainTrailRenderer->setEnabled(true);

    // A lobbed shot gets gravity but keeps the velocity its shooter gave. A ray shot gets neither
    // here, because its hit is resolved without flight.
    if (shot.launchProjectile) {
        mainRigidbody->setUseGravity(true);
    } else if (!shot.useRayCastShoot) {
        mainRigidbody->setUseGravity(shot.useGravityOnLaunch);
        mainRigidbody->setVelocity(object->forward() * shot.projectileSpeed);
    }
    if (shot.projectileParticles) clone(shot.projectileParticles, object->position(), object->rotation(), object);
    if (shot.projectileWithAbility && !abilityFunctionNameAtStart.empty()) object->send(abilityFunctionNameAtStart);
    if (shot.useRaycastCheckingOnRigidbody) {
        mainCollider = object->get<Collider>();
        previousPosition = object->position();
        const Vec3 extents = mainCollider->bounds().extents();
        // The thinnest half-extent decides when a step is long enough to need a ray. Its square is
        // kept so that sweep can compare without a square root.
        minimumExtent = std::min({extents.x, extents.y, extents.z});
        sqrMinimumExtent = minimumExtent * minimumExtent;
    }
}

void projectileSystem::setProjectileInfo(const projectileInfo& shotInfo) {
    // The whole record is replaced, owner and target included, so values given through the single
    // setters must come after this call.
    if (!useCustomValues) currentProjectileInfo = shotInfo;
}

// A new enemy restarts the wait, so the latest call decides the target.
void projectileSystem::setEnemy(Ref<SceneObject> enemy) { restart(missileRoutine, missileWaiting(enemy)); }

Sequence projectileSystem::missileWaiting(Ref<SceneObject> enemy) {
    co_await seconds(currentProjectileInfo.waitTimeToSearchTarget);
    currentProjectileInfo.target = enemy;
}

void projectileSystem::creatFakeProjectileTrail(Vec3 targetPosition) {
    if (!fakeProjectileTrail) return;
    // The trail object is switched on before it is told where to go.
    fakeProjectileTrail->object->setActive(true);
    fakeProjectileTrail->instantiateFakeProjectileTrail(targetPosition);
}

void projectileSystem::setDestroyTrailAfterTimeState(bool state) {
    if (fakeProjectileTrail) fakeProjectileTrail->setDestroyTrailAfterTimeState(state);
}

void projectileSystem::setFakeProjectileTrailSpeedMultiplier(float seconds) {
    if (fakeProjectileTrail) fakeProjectileTrail->setSpeedMultiplier(seconds);
}

void projectileSystem::destroyProjectile() {
    // The marker list is given the object to remove, so this comes before the destruction.
    checkMapIcon();
    destroy(object);
}

void projectileSystem::checkMapIcon() {
    if (!object->get<mapObjectInformation>()) return;
    if (const auto markers = findComponent<screenObjectivesSystem>()) markers->removeSceneObjectFromList(object);
}

void projectileSystem::onFrame() {
    // Steering comes before the countdown, which may end the projectile, and a kind's own work
    // comes last.
    steer();
    countDownLifetime();
    if (projectileUsed && projectileAttachedToSurface) checkStuckParent();
    kindFrame();
}

void projectileSystem::onStep() {
    sweep();
    kindStep();
}

void projectileSystem::sweep() {
    if (!currentProjectileInfo.useRaycastCheckingOnRigidbody || projectilePaused || projectileUsed) return;
    const Vec3 position = object->position();
    const Vec3 movement = position - previousPosition;
    // With a smallest half-extent of 0.05 m the limit is 0.0025. A step of 0.04 m gives 0.0016 and
    // casts no ray; a step of 2 m gives 4 and casts one of 2.1 m.
    if (movement.squaredLength() > sqrMinimumExtent) {
        // A little longer than the way flown, so that a surface it has just reached is not missed.
        const float length = movement.length() + 0.1f;
        const LayerMask mask = currentProjectileInfo.targetToDamageLayer;
        RayHit hit = Physics::castRay(previousPosition, movement, length, mask);
        // A mask that holds the projectile's own layer finds its own collider at the end of the way.
        if (hit && hit.object->isInside(object))
            hit = Physics::castRayAll(previousPosition, movement, length, mask).find([&](const RayHit& each) {
                return !each.object->isInside(object);
            });
        if (hit) checkSurface(hit.collider);
    }
    // Moves on even when no ray was cast, so each step measures its own way and not a growing sum.
    previousPosition = object->position();
}

void projectileSystem::countDownLifetime() {
    ShotSettings& shot = currentProjectileInfo;
    if (shot.launchProjectile && mainRigidbody) {
        // Zero is skipped so that a body at rest keeps the direction it last flew in.
        if (const Vec3 velocity = mainRigidbody->velocity(); velocity != Vec3::zero) velocityDirection = velocity;
    }
    if (!shot.useDisableTimer || projectilePaused || shot.noImpactDisableTimer <= 0) return;
    // With 0.5 s left and frames of 0.2 s it goes 0.3, 0.1, -0.1 and ends in the third frame.
    shot.noImpactDisableTimer -= Clock::frameTime();
    // Landing on exactly 0 ends it too; a lifetime that starts at 0 never counts.
    if (shot.noImpactDisableTimer <= 0) endLifetime();
}

void projectileSystem::endLifetime() {
    // An unused explosive or implosive shot goes off at the end of its time. It is marked used
    // first, so a later expiry takes the other branch and destroys it.
    if (isBlastProjectile() && !projectileUsed) {
        projectileUsed = true;
        checkExplodeProjectile();
    } else {
        destroyProjectile();
    }
}

bool projectileSystem::isBlastProjectile() const {
    return currentProjectileInfo.isExplosive || currentProjectileInfo.isImplosive;
}

void projectileSystem::disableBullet(float seconds) {
    const Asset<SoundClip>& sound = currentProjectileInfo.impactSoundEffect;
    // With 0.2 s asked for and a clip of 1.5 s, it stays 1.5 s so the sound is not cut off.
    const float lifetime = sound ? std::max(seconds, sound->length()) : seconds;
    // A lifetime of 0 would never be counted down, leaving a hidden projectile for ever. One that still pierces flies
    // on with the lifetime it had.
    if (lifetime <= 0) {
        if (!currentProjectileInfo.breakThroughObjects || projectileUsed) destroyProjectile();
        return;
    }
    // The counter that limited the flight now holds the time left after the impact, and
    // countDownLifetime ends it as before.
    currentProjectileInfo.noImpactDisableTimer = lifetime;
    // A piercing projectile takes the new lifetime but stays visible and moving.
    if (currentProjectileInfo.breakThroughObjects) return;
    mainRigidbody->setKinematic(true);
    if (bulletMesh) bulletMesh->setActive(false);
}

} // namespace game
