#pragma once

#include "weapons/firing/projectile_system.h"

namespace game {

/// Stops in the air, pulls the objects around it in and hurts them, and throws them out when it closes. There is one
/// at a time.
class blackHoleProjectile : public projectileSystem {
public:
    // Settings, in seconds and metres; the `timeTo...` values are read against the `blackHoleTimer` still left.

    float stopBulletTimer = 1; ///< Flight after opening before it stops in the air.
    float blackHoleTimer = 10; ///< Left to live.
    float getObjectsRadius = 40;
    float blackHoleAttractionForce = 150; ///< Pull for each kilogram.
    /// Effects made at the black hole; each field then holds what was made.
    Ref<SceneObject> openingBlackHoleParticles;
    Ref<SceneObject> closingBlackHoleParticles;
    List<std::string> tagToLocate;              ///< Tags of what it pulls.
    float minDistanceToStopAttraction = 4;      ///< Closer than this, a pulled object is held still.
    float timeToOpenBlackHoleAfterShoot = 0.5f; ///< It pulls while more than this is left.
    float timeToActivateParticles = 4;          ///< The closing effect is made.
    float timeToActivateOpenParticles = 3.5f;   ///< The opening effect is hidden.
    float timeToCloseBlackHole = 0.5f;          ///< What it pulled is thrown out.
    float timeToDestroyParticles = 6;           ///< Each effect's life.
    float damageRate = 0.5f;                    ///< Between two damage passes.

    // What it keeps.

    List<Ref<SceneObject>> elementsToAbsorve;
    bool abilityActivated = false;
    bool stopBullet = false;
    bool openingBlackHoleParticlesCreated = false;
    bool closingBlackHoleParticlesCreated = false;
    Vec3 blackHoleDirection;
    Vec3 blackHoleScale;
    float lastTimeDamage = 0;
    bool canDamage = false; ///< A damage pass is due this frame.
    Vec3 currentPosition;
    List<Ref<Collider>> colliders;
    Ref<RigidBody> currentRigidbody;

    /// Opens it; its start message.
    void activateProjectileAbility();
    /// It stops one `stopBulletTimer` later.
    void stopBlackHole() { stopBullet = true; }
    /// Lets go of all that it pulled.
    void dropBlackHoleObjects();

protected:
    /// The pull, the effects, the close and the countdown.
    void kindFrame() override;
    /// Its own trigger entries: once open, it stops on what does not move.
    void touched(Ref<Collider> collider) override;

private:
    LISTS_PRIVATE(blackHoleProjectile);

    bool isStopped() const;
    void pull();
    void gatherObjects();
    void pullObject(Ref<SceneObject> pulled);
    void pacePasses();
    void showEffects();
    void close();
    void throwOut(Ref<SceneObject> pulled);
    void countDown();
    Ref<SceneObject> makeEffect(Ref<SceneObject> effect);
};

} // namespace game
