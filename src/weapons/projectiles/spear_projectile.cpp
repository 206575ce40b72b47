#include "weapons/projectiles/spear_projectile.h"

#include "damage/ragdoll/ragdoll_activator.h"

namespace game {

COMPONENT(spearProjectile, BASE(projectileSystem),
          FIELDS(layer, raycastPositionTransform, (rayDistance, "m", 0), (carryinRagdollSpeedMultiplier, "", 0),
                 (capsuleCastRadius, "m", 0), (extraDistanceRaycast, "m", 0), hitColliders),
          STATE(carryingRagdoll, surfaceFound, currentRagdoll, previousVelocity, currentRagdollRootMotion,
                firstSurfaceDetected, surfacePoint),
          METHODS(checkObjectDetected));

void spearProjectile::checkObjectDetected(Ref<Collider>) { notBuilt("spearProjectile::checkObjectDetected"); }

void spearProjectile::kindStep() {}

} // namespace game
