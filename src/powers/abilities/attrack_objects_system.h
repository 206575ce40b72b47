#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class Slider;
} // namespace platform

namespace game {

/// An ability on the player: a press gathers every tagged body near the attraction point and holds it there; holding
/// the input charges a throw, and the release throws them all at the aimed point, or lets them go on a low charge.
class attrackObjectsSystem : public Component {
public:
    /// One gathered object, with what it was before.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;
        std::string objectTag;
        int objectLayer = 0;
        Ref<RigidBody> mainRigidbody;
        List<Ref<Collider>> colliders; ///< Its gathered colliders, which no longer meet the player's.
    };

    // Settings.

    bool attractionEnabled = false;
    bool attractionApplyForce = true; ///< Hold by force toward the point, else by setting the velocity.
    float attractionRadius = 20;      ///< m around the point.
    Ref<Collider> playerCollider;
    Ref<SceneObject> playerSceneObject; ///< Credited as the thrower.
    LayerMask layerToSearch;
    Ref<Transform> attractionPosition; ///< The point; the velocity hold aims 1 m ahead of it.
    float attractionVelocity = 10;     ///< 1/s: the velocity hold's speed for each metre off.
    float attractionForce = 1000;      ///< m/s² of the force hold, for a whole second.
    ForceMode forceMode = ForceMode::force;
    float maxThrowForce = 3500;           ///< Top of the charge, and of the slider.
    float increaseThrowForceSpeed = 1500; ///< Charge a second of holding.
    List<std::string> tagToLocate;
    Ref<Slider> powerSlider;
    Ref<Transform> mainCameraTransform;
    LayerMask layerToDamage; ///< What the aiming ray of the throw sees.
    EventList eventsOnActivateAttraction;
    EventList eventOnDeactivateAttraction;

    // State.

    bool attractionActive = false;
    bool carryingObjects = false;
    float currentForceToLaunchObjects = 0; ///< The charge.
    Ref<RigidBody> currentRigidbody;
    Vec3 attractDirection;
    Vec3 currentPosition;
    float holdTimer = 0;
    RayHit hit;
    List<Shared<grabbedObject>> grabbedObjectList;
    float lastTimeActivateAttraction = 0; ///< s.
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;

    // Input.

    void inputGrabObjects();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void setAttractionEnabledState(bool state) { attractionEnabled = state; }

    // Steps.

    void grabCloseObjects();
    void addForceToLaunchObjects();
    void dropObjects();
    void dropObject(Shared<grabbedObject> record, Vec3 launchDirection);

    void onStep() override;

private:
    bool pastTheTap() const;
    void gather(Ref<RigidBody> body, const List<Ref<Collider>>& colliders);
    Vec3 aimPoint();
    void throwObject(const grabbedObject& record, Vec3 aim);
    void restorePlayerCollisions(const grabbedObject& record) const;
};

} // namespace game
