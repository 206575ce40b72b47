#include "weapons/projectiles/black_hole_projectile.h"

namespace game {

COMPONENT(blackHoleProjectile, BASE(projectileSystem),
          FIELDS((stopBulletTimer, "s"), (blackHoleTimer, "s"), (getObjectsRadius, "m", 0),
                 (blackHoleAttractionForce, "N/kg"), openingBlackHoleParticles, closingBlackHoleParticles, tagToLocate,
                 (minDistanceToStopAttraction, "m", 0), (timeToOpenBlackHoleAfterShoot, "s"),
                 (timeToActivateParticles, "s"), (timeToActivateOpenParticles, "s"), (timeToCloseBlackHole, "s"),
                 (timeToDestroyParticles, "s", 0), (damageRate, "s", 0)),
          STATE(elementsToAbsorve, abilityActivated, stopBullet, openingBlackHoleParticlesCreated,
                closingBlackHoleParticlesCreated, (lastTimeDamage, "s"), canDamage),
          CODE_ONLY(blackHoleDirection, blackHoleScale, currentPosition, colliders, currentRigidbody),
          METHODS(activateProjectileAbility, stopBlackHole, dropBlackHoleObjects));

void blackHoleProjectile::activateProjectileAbility() { notBuilt("blackHoleProjectile::activateProjectileAbility"); }

void blackHoleProjectile::dropBlackHoleObjects() { notBuilt("blackHoleProjectile::dropBlackHoleObjects"); }

void blackHoleProjectile::kindFrame() {}

void blackHoleProjectile::touched(Ref<Collider>) { notBuilt("blackHoleProjectile::touched"); }

} // namespace game
