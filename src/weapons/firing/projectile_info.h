#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class SoundClip;
}

namespace game {

/// What a shooter passes from its own settings into each shot. A weapon's record derives from it with the same names,
/// so that filling a shot is one copy; powers, vehicles and turrets fill it from theirs.
struct ShotSettings {
    // Steering.
    bool isHommingProjectile = false;
    bool isSeeker = false;            ///< The shooter picks the target at the shot.
    float waitTimeToSearchTarget = 0; ///< Seconds between `setEnemy` and the target taking effect.

    // How hits are found.
    bool useRaycastCheckingOnRigidbody = false; ///< Each step a ray covers the way flown since the last.
    bool useRayCastShoot = false;               ///< An instant ray hit; the projectile is moved to the point.
    bool useRaycastShootDelay = false;
    float raycastShootDelay = 0; ///< Seconds; also the hitscan trail's travel time.
    bool getDelayWithDistance = false;
    float delayWithDistanceSpeed = 0; ///< Metres a second; 0 means no delay.
    float maxDelayWithDistance = 0;   ///< Seconds; 0 or less means no bound.
    bool useFakeProjectileTrails = false;

    // The hit.
    float projectileDamage = 0;             ///< Health points of a direct hit; 0 or less deals none.
    float projectileSpeed = 0;              ///< Metres a second along the projectile's facing.
    float impactForceApplied = 0;           ///< Push for each kilogram of the body hit.
    ForceMode forceMode = ForceMode::force; ///< Of the push and of the explosion.
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool projectileWithAbility = false; ///< A message to itself replaces the impact handling.
    Asset<SoundClip> impactSoundEffect; ///< Also keeps the projectile at least as long as the clip after impact.
    Ref<SceneObject> scorch;
    Ref<SceneObject> projectileParticles; ///< Made on the projectile when it starts.
    Ref<SceneObject> impactParticles;     ///< Made on it once, at impact or explosion.

    // The explosion.
    bool isExplosive = false; ///< At impact, or when the lifetime ends without one.
    bool isImplosive = false;
    float explosionForce = 0;
    float explosionRadius = 0; ///< Metres; also how far a captured projectile looks for a target.
    bool useExplosionDelay = false;
    float explosionDelay = 0;  ///< Seconds after the impact.
    float explosionDamage = 0; ///< Health points.
    bool pushCharacters = false;
    bool canDamageProjectileOwner = false;
    bool applyExplosionForceToVehicles = false;
    float explosionForceToVehiclesMultiplier = 0;
    bool killInOneShot = false; ///< A direct hit kills; so does the explosion, whatever it reaches.

    // Lifetime.
    bool useDisableTimer = false;
    float noImpactDisableTimer = 0; ///< Seconds left; 0 in a shooter's settings means no limit.
    float impactDisableTimer = 0;   ///< Seconds after an impact or explosion.

    // Surfaces, sticking and piercing.
    float scorchRayCastDistance = 0; ///< Metres of the ray that finds the surface; it starts 0.7 behind.
    bool launchProjectile = false;   ///< Lobbed: the shooter gives the velocity, gravity from the start.
    bool adhereToSurface = false;
    bool adhereToLimbs = false;
    bool useGravityOnLaunch = false;
    bool useGraivtyOnImpact = false;
    bool breakThroughObjects = false; ///< Flies on through `numberOfImpacts` objects.
    bool infiniteNumberOfImpacts = false;
    int numberOfImpacts = 0;
    bool canDamageSameObjectMultipleTimes = false; ///< Its hits then count as constant damage.

    // Damage over time, sedation and push.
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;    ///< Seconds before the first tick.
    float damageOverTimeDuration = 0; ///< Seconds.
    float damageOverTimeAmount = 0;   ///< Health points a tick.
    float damageOverTimeRate = 0;     ///< Seconds between ticks.
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    bool sedateCharacters = false;
    float sedateDelay = 0; ///< Seconds.
    bool useWeakSpotToReduceDelay = false;
    bool sedateUntilReceiveDamage = false;
    float sedateDuration = 0;   ///< Seconds.
    bool pushCharacter = false; ///< Along the projectile's facing.
    float pushCharacterForce = 0;
    float pushCharacterRagdollForce = 0;
};

/// One shot, handed by whoever fires to the projectile that carries it, which owns it from then on. A new record holds
/// nothing: every value comes from the shooter. Two projectiles never share one.
struct projectileInfo : ShotSettings {
    Ref<SceneObject> target; ///< Steered at by a homing or seeker projectile.
    Ref<SceneObject> owner;  ///< Never hit directly by its own projectile; the attacker and the explosion's owner.
    LayerMask targetToDamageLayer;  ///< What it reacts to and damages.
    LayerMask targetForScorchLayer; ///< What the surface ray meets, for decals and sticking.
    Vec3 forwardDirection;    ///< The shooter's aim; a flying piercing projectile turns back to it at its first hit.
    int impactDecalIndex = 0; ///< The shooter's surface; the projectile asks the hit object instead.
};

} // namespace game
