#pragma once

#include "weapons/firing/projectile_system.h"

namespace game {

class ragdollActivator;

/// Sticks like a blade; one that kills a character with a ragdoll carries the body on and pins it to the next wall.
class spearProjectile : public projectileSystem {
public:
    // Settings.

    LayerMask layer;                         ///< The surfaces on which a body is pinned.
    Ref<Transform> raycastPositionTransform; ///< Not read.
    float rayDistance = 1;                   ///< Metres from the hips at which the wall counts as reached.
    /// Of the carry's speed. Set to 1 once the wall is within `extraDistanceRaycast`; at 0 it waits for that.
    float carryinRagdollSpeedMultiplier = 0;
    float capsuleCastRadius = 2;      ///< Not read.
    float extraDistanceRaycast = 5;   ///< Metres ahead of the hips that it looks for the wall.
    List<Ref<Collider>> hitColliders; ///< Not read.

    // What it keeps.

    bool carryingRagdoll = false;
    bool surfaceFound = false; ///< The wall is reached, and the carry ends.
    Ref<ragdollActivator> currentRagdoll;
    Vec3 previousVelocity;                   ///< At the hit; the carry goes on as fast.
    Ref<Transform> currentRagdollRootMotion; ///< The carried body's hips.
    bool firstSurfaceDetected = false;
    Vec3 surfacePoint;

    /// The ability message of its contacts.
    void checkObjectDetected(Ref<Collider> collider);

protected:
    /// The carry of a killed body to the wall.
    void kindStep() override;

private:
    LISTS_PRIVATE(spearProjectile);

    /// The hit killed a character that falls as a ragdoll.
    bool killedIntoRagdoll() const;
    void pickUpBody();
    void lookForWall();
    bool wallWithin(float length) const;
};

} // namespace game
