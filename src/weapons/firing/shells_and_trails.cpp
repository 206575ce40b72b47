/*
 * Gives a casing its push, spin and sound, and moves a tracer from the muzzle to its target. A
 * tracer idles until it is started, then travels until its movement is stopped, and finally
 * shrinks until it destroys itself.
 */
#include "weapons/firing/shells_and_trails.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace game {

COMPONENT(weaponShellSystem,
          FIELDS(mainRigidbody, mainCollider, mainAudioSource, addRandomRotationToShells, randomRotationXRange,
                 randomRotationYRange, randomRotationZRange, randomRotationMultiplier));
COMPONENT(fakeProjectileTrailSystem,
          FIELDS(mainTrail, (reduceTrailTimeSpeed, "1", 0), (speedMultiplier, "s", 0), (maxSpawnTime, "s", 0),
                 destroyTrailAfterTime),
          STATE(trailActive, targetPosition, movementActive, timerSpeed, originalPosition, (lastTimeInstantiated, "s")),
          METHODS(instantiateFakeProjectileTrail, setSpeedMultiplier, stopTrailMovement,
                  setDestroyTrailAfterTimeState));

namespace {

float drawn(Vec2 range) { return Random().range(range.x, range.y); }

} // namespace

void weaponShellSystem::setShellValues(Vec3 force, Ref<Collider> playerCollider, Asset<SoundClip> dropSound) {
    mainRigidbody->addForce(force);
    if (addRandomRotationToShells) {
        const Vec3 spin{drawn(randomRotationXRange), drawn(randomRotationYRange), drawn(randomRotationZRange)};
        mainRigidbody->addTorque(spin * randomRotationMultiplier);
    }
    // Without this the casing, which appears close to the shooter, could bump into them.
    if (playerCollider) mainCollider->ignore(playerCollider);
    if (dropSound) mainAudioSource->clip = dropSound;
}

void fakeProjectileTrailSystem::instantiateFakeProjectileTrail(Vec3 target) {
    // It rides on the projectile, which was made at the muzzle.
    originalPosition = object->position();
    // Leaves the projectile so that destroying the projectile does not take the tracer with it.
    object->setParent(nullptr);
    trailActive = true;
    object->lookAt(target);
    targetPosition = target;
    lastTimeInstantiated = Clock::now();
}

void fakeProjectileTrailSystem::onFrame() {
    if (!trailActive) return;
    if (movementActive) {
        // A travel time of 0 would divide by 0: such a trail arrives at once.
        timerSpeed = speedMultiplier > 0 ? timerSpeed + Clock::frameTime() / speedMultiplier : 1;
        object->setPosition(lerp(originalPosition, targetPosition, timerSpeed));
    } else {
        // The trail shortens faster than real time: 1 second of trail at a rate of 4 is gone after
        // 0.25 seconds.
        mainTrail->time -= Clock::frameTime() * reduceTrailTimeSpeed;
        if (mainTrail->time <= 0) destroy(object);
    }
    // Counts from the start and applies in both phases, so a tracer whose movement is not stopped
    // also ends.
    if (destroyTrailAfterTime && Clock::now() > lastTimeInstantiated + maxSpawnTime) destroy(object);
}

} // namespace game
