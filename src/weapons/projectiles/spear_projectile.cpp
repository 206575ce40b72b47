/*
 * Sticks the spear into what it hits, or carries off a character that it kills in one shot. After
 * such a kill pickUpBody turns the parenting round, so that the body's hips hang on the spear, and
 * kindStep then moves the spear itself. Each step looks for a wall first and moves only if none is
 * reached. carryingRagdoll starts this phase and surfaceFound ends it.
 */
#include "weapons/projectiles/spear_projectile.h"

#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "weapons/projectiles/contact.h"

namespace game {

COMPONENT(spearProjectile, BASE(projectileSystem),
          FIELDS(layer, raycastPositionTransform, (rayDistance, "m", 0), (carryinRagdollSpeedMultiplier, "", 0),
                 (capsuleCastRadius, "m", 0), (extraDistanceRaycast, "m", 0), hitColliders),
          STATE(carryingRagdoll, surfaceFound, currentRagdoll, previousVelocity, currentRagdollRootMotion,
                firstSurfaceDetected, surfacePoint),
          METHODS(checkObjectDetected));

void spearProjectile::checkObjectDetected(Ref<Collider> collider) {
    if (!beginContact(*this, collider)) return;
    // Must be read before the body is stopped below, as both flyOn and the carry need the speed of
    // flight.
    previousVelocity = mainRigidbody->velocity();
    if (carryingRagdoll) return;
    mainRigidbody->setKinematic(true);
    const Ref<SceneObject> touched = objectToDamage;
    if (const Ref<ragdollActivator> ragdoll = touchedRagdoll(touched)) {
        currentRagdoll = ragdoll;
        if (applyDamage::checkIfDead(touched)) return flyOn(*this, previousVelocity);
    } else {
        stickToOwnerOf(*this, touched);
    }
    checkProjectilesParent();
    hurtAndPush(*this, touched);
    // Comes after hurtAndPush, since it is the kill that turns the character into a ragdoll.
    if (killedIntoRagdoll()) pickUpBody();
}

bool spearProjectile::killedIntoRagdoll() const { return currentProjectileInfo.killInOneShot && currentRagdoll; }

void spearProjectile::pickUpBody() {
    // The kill has thrown the character into its ragdoll: the spear takes the hips along, and the limbs hang.
    projectilePaused = true;
    // Detached first, so that the spear cannot hang below the body that is about to become its
    // child.
    object->setParent(nullptr);
    currentRagdollRootMotion = currentRagdoll->getRootMotion();
    currentRagdollRootMotion->setParent(object);
    // Kinematic hips follow the spear instead of being pulled away by gravity and the limbs.
    if (const Ref<RigidBody> hips = currentRagdollRootMotion->get<RigidBody>()) hips->setKinematic(true);
    projectileUsed = false;
    carryingRagdoll = true;
}

void spearProjectile::kindStep() {
    if (!carryingRagdoll || surfaceFound) return;
    lookForWall();
    // Tested again because lookForWall may just have set it; moving on would push the body into
    // the wall.
    if (surfaceFound) return;
    // A hit at 30 m/s with a multiplier of 0.5 carries on at 15 m/s, or 0.3 m in a step of 0.02 s.
    const float speed = previousVelocity.length() * carryinRagdollSpeedMultiplier;
    object->moveBy(object->forward() * speed * Clock::frameTime());
}

void spearProjectile::lookForWall() {
    const Vec3 hips = currentRagdollRootMotion->position();
    // The first wall point found is kept, and later steps measure from the moving hips to it.
    if (!firstSurfaceDetected) {
        const RayHit ahead = Physics::castLine(hips, hips + object->forward() * extraDistanceRaycast, layer);
        if (ahead && !ahead.body) {
            firstSurfaceDetected = true;
            surfacePoint = ahead.point;
        }
    }
    if (firstSurfaceDetected) {
        // With the default distances, hips 4 m away set the multiplier to 1, and at 0.9 m the wall
        // is reached.
        const float away = distance(hips, surfacePoint);
        if (away < rayDistance) surfaceFound = true;
        if (away < extraDistanceRaycast) carryinRagdollSpeedMultiplier = 1;
    }
    // Catches a wall other than the remembered one, or one that is met far from the remembered
    // point.
    if (wallWithin(rayDistance)) surfaceFound = true;
}

bool spearProjectile::wallWithin(float length) const {
    const Vec3 hips = currentRagdollRootMotion->position();
    const RayHit close = Physics::castLine(hips, hips + object->forward() * length, layer);
    // The carried limbs have bodies of their own; a wall has none.
    return close && !close.body;
}

} // namespace game
