#pragma once

// The two small companions of a shot: the casing that a weapon throws out, and the tracer that shows an instant ray
// hit flying.

#include "game.h"

namespace platform {
class Collider;
class RigidBody;
class SoundClip;
class SoundSource;
class TrailRenderer;
} // namespace platform

namespace game {

/// On a shell template: pushes and spins the casing as it leaves the weapon.
class weaponShellSystem : public Component {
public:
    Ref<RigidBody> mainRigidbody;
    Ref<Collider> mainCollider;
    Ref<SoundSource> mainAudioSource; ///< Plays the drop sound when the casing lands.
    bool addRandomRotationToShells = true;
    Vec2 randomRotationXRange{-20, 20}; ///< Least and most of each torque component, before the multiplier.
    Vec2 randomRotationYRange{-20, 20};
    Vec2 randomRotationZRange{-20, 20};
    float randomRotationMultiplier = 0;

    /// A plain force and a random torque; it never touches the shooter's collider.
    void setShellValues(Vec3 force, Ref<Collider> playerCollider, Asset<SoundClip> dropSound);
};

/// On a projectile template's trail child: once started it leaves the projectile and travels from the muzzle to the
/// hit point, so that an instant hit still shows a flying tracer.
class fakeProjectileTrailSystem : public Component {
public:
    bool trailActive = false;
    Vec3 targetPosition;
    Ref<TrailRenderer> mainTrail;
    float reduceTrailTimeSpeed = 4; ///< Trail seconds a second, once it has stopped.
    bool movementActive = true;
    float speedMultiplier = 0; ///< Seconds from start to target; 0 arrives at once.
    float timerSpeed = 0;      ///< Progress, 0 at the start, 1 at the target.
    Vec3 originalPosition;
    float maxSpawnTime = 5; ///< Seconds it lives with `destroyTrailAfterTime`.
    bool destroyTrailAfterTime = false;
    float lastTimeInstantiated = 0;

    void instantiateFakeProjectileTrail(Vec3 target);
    void setSpeedMultiplier(float seconds) { speedMultiplier = seconds; }
    void stopTrailMovement() { movementActive = false; }
    void setDestroyTrailAfterTimeState(bool state) { destroyTrailAfterTime = state; }

    void onFrame() override;
};

} // namespace game
