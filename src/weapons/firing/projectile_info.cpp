/*
 * Registers the two shot records under the names that weapons and projectiles share. The general
 * settings form the base record, and the values that belong to a single shot are added on top of
 * it.
 */
#include "weapons/firing/projectile_info.h"

#include "platform/audio/sound_clip.h"

namespace game {

// Several entries carry a unit beside the name, and it settles how the value is read:
// damageOverTimeRate is in seconds, so it is the gap between ticks and a larger value hurts more
// slowly. noImpactDisableTimer is also the running countdown, which can pass below 0 in its last
// frame.
RECORD(ShotSettings,
       FIELDS(isHommingProjectile, isSeeker, (waitTimeToSearchTarget, "s", 0), useRaycastCheckingOnRigidbody,
              useRayCastShoot, useRaycastShootDelay, (raycastShootDelay, "s", 0), getDelayWithDistance,
              (delayWithDistanceSpeed, "m/s", 0), (maxDelayWithDistance, "s"), useFakeProjectileTrails,
              (projectileDamage, "hit points"), (projectileSpeed, "m/s"), (impactForceApplied, "N/kg"), forceMode,
              applyImpactForceToVehicles, impactForceToVehiclesMultiplier, projectileWithAbility, impactSoundEffect,
              scorch, projectileParticles, impactParticles, isExplosive, isImplosive, explosionForce,
              (explosionRadius, "m", 0), useExplosionDelay, (explosionDelay, "s", 0), (explosionDamage, "hit points"),
              pushCharacters, canDamageProjectileOwner, applyExplosionForceToVehicles,
              explosionForceToVehiclesMultiplier, killInOneShot, useDisableTimer, (noImpactDisableTimer, "s"),
              (impactDisableTimer, "s", 0), (scorchRayCastDistance, "m", 0), launchProjectile, adhereToSurface,
              adhereToLimbs, useGravityOnLaunch, useGraivtyOnImpact, breakThroughObjects, infiniteNumberOfImpacts,
              (numberOfImpacts, "", 0), canDamageSameObjectMultipleTimes, damageTargetOverTime,
              (damageOverTimeDelay, "s", 0), (damageOverTimeDuration, "s", 0), (damageOverTimeAmount, "hit points"),
              (damageOverTimeRate, "s", 0), damageOverTimeToDeath, removeDamageOverTimeState, sedateCharacters,
              (sedateDelay, "s", 0), useWeakSpotToReduceDelay, sedateUntilReceiveDamage, (sedateDuration, "s", 0),
              pushCharacter, pushCharacterForce, pushCharacterRagdollForce));

// Names just what one shot adds, with the rest coming through BASE. A setting that shooters also
// hold belongs in the list above, or filling a shot by one copy would miss it.
RECORD(projectileInfo, BASE(ShotSettings),
       FIELDS(target, owner, targetToDamageLayer, targetForScorchLayer, forwardDirection, (impactDecalIndex, "", -2)));

} // namespace game
