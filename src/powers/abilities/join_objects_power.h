#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class ParticleEmitter;
} // namespace platform

namespace game {

class checkCollisionType;
class otherPowers;

/// A power module on the player. Fired twice, it marks two aimed objects and pulls them together every physics step
/// until they touch, until neither can move, or until `timeToRemoveJoin` has passed. An object that cannot move is an
/// anchor at its aimed point.
class joinObjectsPower : public Component {
public:
    // Settings.

    bool powerEnabled = true;
    Ref<otherPowers> powersManager;     ///< Plays its shot effect at each firing.
    float joinObjectsForce = 40;        ///< m/s² of the pull, whatever the mass.
    LayerMask layer;                    ///< What the aiming ray sees.
    Ref<Transform> mainCameraTransform; ///< Where the aiming ray starts.
    Ref<SceneObject> impactParticles;   ///< Template of the mark on each chosen object.
    Ref<SceneObject> playerSceneObject; ///< Credited as the thrower of what is pulled.
    float timeToRemoveJoin = 5;         ///< s after which a join ends by itself.
    float extraForceOnVehicles = 1;     ///< Multiplies the pull on a vehicle.
    bool useForceMode = false;          ///< Pull in the modes below rather than as a continuous force.
    ForceMode forceModeObject1 = ForceMode::force;
    ForceMode forceModeObject2 = ForceMode::force;

    // The two objects: a character's or vehicle's root when a part of one was aimed at.

    Ref<Transform> joinObject1;
    Ref<Transform> joinObject2;
    Ref<SceneObject> joinParticles1; ///< The marks, children of the objects.
    Ref<SceneObject> joinParticles2;
    Vec3 joinDirection1; ///< From each anchor toward the other object, unit.
    Vec3 joinDirection2;
    Vec3 joinPosition1; ///< The aimed points, anchors of what cannot move.
    Vec3 joinPosition2;
    bool joinKinematic1 = false; ///< It cannot move: its aimed point is its anchor.
    bool joinKinematic2 = false;
    bool joinObjects = false; ///< A join runs.
    RayHit hit;
    Ref<checkCollisionType> currentCheckCollisionType1; ///< The relays this power put on them.
    Ref<checkCollisionType> currentCheckCollisionType2;
    Ref<RigidBody> currentRigidbody1;
    Ref<RigidBody> currentRigidbody2;
    Vec3 heading1;
    Vec3 heading2;
    Ref<ParticleEmitter> particles1;
    Ref<ParticleEmitter> particles2;
    bool currentRigidbody1IsVehicle = false;
    bool currentRigidbody2IsVehicle = false;
    float lastTimeJoined = 0; ///< s.

    // Operations.

    void activatePower();
    void removeObjectsjoin();
    void addForce(Vec3 direction, Ref<RigidBody> rigidbodyAffected, ForceMode forceModeToUsse, bool isVehicle);

    void onStep() override;

private:
    /// Takes the aimed object as the first or the second; false when the shot chose nothing new.
    bool chooseAimedObject();
    void choose(Ref<Transform>& joined, bool& isVehicle, bool& kinematic, Vec3& position, Ref<SceneObject>& mark) const;
    void startJoin();
    bool objectGone() const;
    void aimMarks(Vec3 anchor1, Vec3 anchor2);
};

} // namespace game
