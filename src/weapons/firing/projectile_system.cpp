#include "weapons/firing/projectile_system.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "vehicles/vehicle_damage_receiver.h"
#include "weapons/firing/shells_and_trails.h"

namespace game {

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

void projectileSystem::startBullet() { notBuilt("projectileSystem::startBullet"); }
void projectileSystem::onFrame() { notBuilt("projectileSystem::onFrame"); }
void projectileSystem::onStep() { notBuilt("projectileSystem::onStep"); }
void projectileSystem::setProjectileInfo(const projectileInfo&) { notBuilt("projectileSystem::setProjectileInfo"); }
void projectileSystem::setEnemy(Ref<SceneObject>) { notBuilt("projectileSystem::setEnemy"); }
void projectileSystem::rayCastShoot(Ref<Collider>, Vec3, Vec3) { notBuilt("projectileSystem::rayCastShoot"); }
void projectileSystem::creatFakeProjectileTrail(Vec3) { notBuilt("projectileSystem::creatFakeProjectileTrail"); }
void projectileSystem::setDestroyTrailAfterTimeState(bool) {
    notBuilt("projectileSystem::setDestroyTrailAfterTimeState");
}
void projectileSystem::setFakeProjectileTrailSpeedMultiplier(float) {
    notBuilt("projectileSystem::setFakeProjectileTrailSpeedMultiplier");
}
void projectileSystem::returnBullet(Vec3, Ref<SceneObject>) { notBuilt("projectileSystem::returnBullet"); }
void projectileSystem::destroyProjectile() { notBuilt("projectileSystem::destroyProjectile"); }
bool projectileSystem::canActivateEffect(Ref<Collider>) const {
    notBuilt("projectileSystem::canActivateEffect");
    return false;
}
void projectileSystem::attachProjectileToSurface() { notBuilt("projectileSystem::attachProjectileToSurface"); }
void projectileSystem::disableBullet(float) { notBuilt("projectileSystem::disableBullet"); }
void projectileSystem::checkProjectilesParent() { notBuilt("projectileSystem::checkProjectilesParent"); }
void projectileSystem::checkSurface(Ref<Collider>) { notBuilt("projectileSystem::checkSurface"); }
void projectileSystem::checkMapIcon() { notBuilt("projectileSystem::checkMapIcon"); }

} // namespace game
