#pragma once

#include "game.h"
#include "platform/physics/friction_material.h"
#include "platform/physics/ray_hit.h"

namespace game {

/// Replaces the world's gravity for one loose body by a pull along a direction or toward a centre point.
class artificialObjectGravity : public Component {
public:
    bool onGround = false;
    LayerMask layer;
    float rayDistance = 0; ///< The ground ray's reach beyond half the body's size.
    Asset<FrictionMaterial> highFrictionMaterial;
    Vec3 normal; ///< The way the body falls.
    Vec3 hitPoint;
    bool active = true;
    bool normalAssigned = false; ///< Contacts no longer change the direction.
    float gravityForce = 9.8f;   ///< Per unit of mass.
    bool useCenterPointActive = false;
    Ref<Transform> currentCenterPoint;
    bool useInverseDirectionToCenterPoint = false;
    bool useCenterPointListForRigidbodies = false;
    List<Ref<Transform>> centerPointList;

    /// Falls along `direction` until the first surface that it touches becomes its floor.
    void enableGravity(LayerMask mask, Asset<FrictionMaterial> material, Vec3 direction);
    /// Falls along `direction` whatever it touches.
    void setCurrentGravity(Vec3 direction);
    void setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint);
    void setUseInverseDirectionToCenterPointState(bool state) { useInverseDirectionToCenterPoint = state; }
    void setUseCenterPointListForRigidbodiesState(bool state, List<Ref<Transform>> points);
    void setGravityForceValue(bool setOriginal, float value);
    void getComponents();

    /// Gives the world's gravity and the default layer back, and removes this.
    void removeGravity();
    /// The same, but leaves the body weightless.
    void removeGravityComponent();
    /// The same, but also keeps the layer.
    void removeJustGravityComponent();

    void onStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    Vec3 pullDirection();
    void checkGround();
    Sequence rotateToSurface();

    Ref<RigidBody> mainRigidbody;
    Ref<Collider> mainCollider;
    bool objectActivated = false;
    bool onGroundChecked = false;
    float groundAdherence = 10; ///< Metres a second.
    float originalGravityForce = 0;
    Vec3 currentNormalDirection;
};

/// Marks a loose body for the gravity zones that take only prepared ones.
class objectToUseArtificialGravitySystem : public Component {};

} // namespace game
