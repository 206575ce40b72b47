#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "weapons/firing/projectile_info.h"

namespace platform {
class Collider;
class MeshCollider;
class RigidBody;
class TrailRenderer;
} // namespace platform

namespace game {

class characterDamageReceiver;
class fakeProjectileTrailSystem;
class health;
class vehicleDamageReceiver;
class vehicleHUDManager;

/// Every projectile of the game: bullets, rockets, grenades, arrows, homing missiles and, through the kinds that derive
/// from it, the special ones. It flies, steers and finds its hits by trigger contact or a swept ray, or is resolved at
/// once as a ray hit; it hands damage, pushes and explosions to the damage router, sticks, pierces, lets armour
/// capture it, marks the surface through the impact table and goes when its lifetime ends.
///
/// A template carries a body, a trigger collider and a trail; optionally a first child (the body seen in flight), a
/// second (seen when it sticks or drops, with a mesh collider), a hitscan trail child and a map marker.
class projectileSystem : public Component {
public:
    // Settings.

    std::string abilityFunctionNameAtStart; ///< Sent to its own object at the start, for a projectile with ability.
    std::string abilityFunctionName;        ///< Sent with the touched collider instead of the impact handling.
    bool useCustomValues = false;           ///< Keeps the template's record whatever the shooter hands it.
    projectileInfo currentProjectileInfo;
    Ref<fakeProjectileTrailSystem> fakeProjectileTrail;
    std::string armorSurfaceLayer = "Armor Surface";
    float rotationSpeed = 10;          ///< Base turn rate of the steering.
    float targetPositionOffset = 0.1f; ///< Metres above the target's origin, along its up, that it steers at.
    bool useEventOnImpact = false;
    EventList eventOnImpact;
    bool useLayerMaskImpact = false; ///< The impact event runs only for `layerMaskImpact`.
    LayerMask layerMaskImpact;
    bool sendObjectDetectedOnImpactEvent = false;
    Event<Ref<SceneObject>> objectDetectedOnImpactEvent;
    bool useEventOnExplosion = false;
    EventList evenOnExplosion;

    // What shooters call.

    /// Takes the shooter's record, unless the template keeps its own.
    void setProjectileInfo(const projectileInfo& shotInfo);
    void setProjectileOnwer(Ref<SceneObject> owner) { currentProjectileInfo.owner = owner; }
    void setTargetToDamageLayer(LayerMask layer) { currentProjectileInfo.targetToDamageLayer = layer; }
    /// The target takes effect `waitTimeToSearchTarget` seconds later.
    void setEnemy(Ref<SceneObject> enemy);
    /// Resolves the shot as a ray hit on `collider` at `position`, at once or after the record's delay.
    void rayCastShoot(Ref<Collider> collider, Vec3 position, Vec3 direction);
    /// Starts the hitscan trail toward the point; nothing without a trail.
    void creatFakeProjectileTrail(Vec3 targetPosition);
    void setDestroyTrailAfterTimeState(bool state);
    /// Seconds of the trail's travel.
    void setFakeProjectileTrailSpeedMultiplier(float seconds);
    /// Throws a projectile that armour captured back, at 15 m/s, toward the old owner or else toward `direction`.
    void returnBullet(Vec3 direction, Ref<SceneObject> newOwner);
    /// Takes its screen marker away and destroys it.
    void destroyProjectile();

    // What the special kinds use.

    /// Whether a touch counts: not used or paused, on a layer it damages, and not its owner unless armour threw it.
    bool canActivateEffect(Ref<Collider> collider) const;
    /// The ray from 0.7 behind; on a hit it is embedded through the impact table, or else it drops.
    void attachProjectileToSurface();
    /// It ends `seconds` later, or when its impact sound has played if that is longer; at 0 with no sound, at once.
    void disableBullet(float seconds);
    /// Notes what it stuck in, so that it lets go when that dies or is destroyed.
    void checkProjectilesParent();
    /// The surface handling of a touched collider.
    void checkSurface(Ref<Collider> collider);
    /// Removes a screen marker of its own, if it carries one.
    void checkMapIcon();
    Ref<SceneObject> getObjectToDamage() const { return objectToDamage; }
    bool isProjectileUsed() const { return projectileUsed; }

    // State.

    Ref<SceneObject> objectToDamage; ///< What it hit last.
    Ref<SceneObject> projectileSceneObject;
    Ref<RigidBody> mainRigidbody;
    Ref<Collider> mainCollider;
    Ref<TrailRenderer> mainTrailRenderer;
    Ref<SceneObject> bulletMesh;          ///< The first child: what is seen in flight.
    Ref<SceneObject> secondaryBulletMesh; ///< The second: seen once it sticks or drops.
    Ref<MeshCollider> secondaryBulletMeshCollider;
    bool projectileUsed = false;     ///< It takes no more hits.
    bool projectilePaused = false;   ///< Captured or waiting: no hits, no sweeps, no countdown.
    bool projectileCaptured = false; ///< By an armour surface.
    bool explosionActivatedd = false;
    bool impactParticlesCreated = false;
    bool projectileAttachedToSurface = false;
    // Steering.
    float currentRotationSpeed = 0;
    Vec3 currentTargetPosition;
    Vec3 currentTargetDirection;
    float orbitingTargetTime = 0; ///< Seconds spent circling the target.
    Vec3 currentProjectilePosition;
    Vec3 velocityDirection; ///< The last velocity of a lobbed projectile that was not zero.
    // Piercing.
    int currentNumberOfImpacts = 0;
    List<Ref<SceneObject>> listOfSceneObjectImpacts; ///< Characters, vehicles or objects already hit.
    List<Ref<Collider>> listOfColliderImpacts;
    // What it stuck in.
    Ref<vehicleHUDManager> vehicleManagerParent;
    Ref<vehicleDamageReceiver> vehicleDamageReceiverParent;
    Ref<health> healthParent;
    Ref<characterDamageReceiver> characterDamageReceiverParent;
    bool isVehicle = false;
    bool isVehicleDamageReceiver = false;
    bool isCharacterHealth = false;
    bool isCharacterDamageReceiver = false;
    // The sweep.
    Vec3 previousPosition;
    float minimumExtent = 0; ///< The collider's smallest half-extent, metres.
    float sqrMinimumExtent = 0;
    Vec3 originalProjectilePosition; ///< Where a ray shot started.
    int bucle = 0;                   ///< Impact passes; the impact event stops after 100.

    void onStart() override { startBullet(); }
    void onFrame() override;
    void onStep() override;
    void onTriggerEnter(Ref<Collider> other) override { touched(other); }

protected:
    /// A kind that takes its trigger entries itself replaces this; the plain projectile handles the surface.
    virtual void touched(Ref<Collider> collider) { checkSurface(collider); }
    /// A kind's own work, after the plain projectile's of the same frame or step.
    virtual void kindFrame() {}
    virtual void kindStep() {}

    /// The start; it runs once, before the first frame or at once for a ray hit.
    void startBullet();
    /// Impact sound, decal and particles, from the table or else its own.
    void setProjectileScorch();
    /// After the delay when it has one; only for an explosive or implosive projectile.
    void checkExplodeProjectile();
    void createImpactParticles();
    void createImpactSound();

private:
    void steer();
    void pickTargetWhileCaptured();
    void countDownLifetime();
    void checkStuckParent();
    void sweep();

    bool countImpact(Ref<Collider> collider);
    void hurt(Ref<SceneObject> target);
    void pushBody(Ref<SceneObject> target);
    void explode();
    void pierceOn();
    void raiseImpactEvent();
    void becomeFallingBody();
    void captureByArmour(Ref<SceneObject> armour);
    void endLifetime();
    bool isBlastProjectile() const;

    Sequence missileWaiting(Ref<SceneObject> enemy);
    Sequence checkSurfaceWithDeayRoutine(Ref<Collider> collider);
    Sequence explodeProjectileRoutine();

    SequenceHandle missileRoutine;
    SequenceHandle surfaceRoutine;
    SequenceHandle explosionRoutine;
    bool bulletStarted = false;
};

} // namespace game
