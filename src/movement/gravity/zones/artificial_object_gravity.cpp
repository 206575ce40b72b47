/*
 * Pulls one body along a direction of its own while the world's gravity is off for it. Each step
 * works out the direction, adds the pull while the body is in the air and then casts a ray that
 * decides whether it is on the ground in the next step. The direction is either fixed by a caller,
 * taken from the first fixed surface touched, or measured toward a centre point. The remove
 * methods destroy the component at once, so nothing may use its members after them.
 */
#include "movement/gravity/zones/artificial_object_gravity.h"

#include "movement/gravity/surfaces.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(artificialObjectGravity,
          FIELDS(layer, rayDistance, highFrictionMaterial, normal, active, normalAssigned, gravityForce,
                 useCenterPointActive, currentCenterPoint, useInverseDirectionToCenterPoint,
                 useCenterPointListForRigidbodies, centerPointList),
          STATE(onGround, hitPoint),
          METHODS(setCurrentGravity, setUseInverseDirectionToCenterPointState, getComponents, removeGravity,
                  removeGravityComponent, removeJustGravityComponent));

COMPONENT(objectToUseArtificialGravitySystem);

// Runs its body once; later calls return at the exchange. The setters call it before they write,
// so originalGravityForce holds the force from before the first override.
void artificialObjectGravity::getComponents() {
    if (std::exchange(objectActivated, true)) return;
    mainRigidbody = object->get<RigidBody>();
    mainCollider = object->get<Collider>();
    originalGravityForce = gravityForce;
}

void artificialObjectGravity::enableGravity(LayerMask mask, Asset<FrictionMaterial> material, Vec3 direction) {
    setCurrentGravity(direction);
    layer = mask;
    highFrictionMaterial = material;
    // setCurrentGravity has just set this to true; clearing it afterwards lets onContactEnter
    // choose the floor.
    normalAssigned = false;
}

// Needs a RigidBody on the object. The room and the trigger zone turn away objects without one
// before they call this.
void artificialObjectGravity::setCurrentGravity(Vec3 direction) {
    getComponents();
    mainRigidbody->setUseGravity(false);
    normal = direction;
    normalAssigned = true;
}

void artificialObjectGravity::setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint) {
    useCenterPointActive = state;
    currentCenterPoint = centerPoint;
}

// The list has an effect only while useCenterPointActive is set too.
void artificialObjectGravity::setUseCenterPointListForRigidbodiesState(bool state, List<Ref<Transform>> points) {
    useCenterPointListForRigidbodies = state;
    centerPointList = std::move(points);
}

void artificialObjectGravity::setGravityForceValue(bool setOriginal, float value) {
    getComponents();
    gravityForce = setOriginal ? originalGravityForce : value;
}

void artificialObjectGravity::removeGravity() {
    getComponents();
    if (mainRigidbody) mainRigidbody->setUseGravity(true);
    removeGravityComponent();
}

void artificialObjectGravity::removeGravityComponent() {
    object->setLayer(defaultLayer);
    removeJustGravityComponent();
}

// At once: one that lingered to the end of the frame would take the world's gravity away again in the next step, or be
// picked up by the zone that its body enters next.
void artificialObjectGravity::removeJustGravityComponent() { destroyNow(Ref<Component>(this)); }

void artificialObjectGravity::onStep() {
    if (!active) return;
    getComponents();
    if (!mainRigidbody) return removeGravityComponent();
    if (mainRigidbody->isKinematic()) return;

    currentNormalDirection = pullDirection();
    // Compares with the last step, so the material is changed only on landing or leaving the
    // ground.
    if (std::exchange(onGroundChecked, onGround) != onGround && mainCollider)
        mainCollider->setMaterial(onGround ? highFrictionMaterial : nullptr);
    if (!onGround) {
        // As an acceleration the pull is the same for light and heavy bodies.
        mainRigidbody->addForce(currentNormalDirection * gravityForce, ForceMode::acceleration);
        mainRigidbody->setUseGravity(false);
    }
    checkGround();
}

// The nearest listed point is chosen again in each step. For a body at (0, 5, 0) and a centre at
// the origin the result is (0, -1, 0), or (0, 1, 0) when inverted.
Vec3 artificialObjectGravity::pullDirection() {
    if (!useCenterPointActive) return normal;
    if (useCenterPointListForRigidbodies && !centerPointList.empty())
        currentCenterPoint = nearestPoint(centerPointList, object->position());
    const Vec3 inward = (currentCenterPoint->position() - object->position()).normalized();
    return useInverseDirectionToCenterPoint ? -inward : inward;
}

void artificialObjectGravity::checkGround() {
    // With a rayDistance of 0.2 and an x scale of 2 the ray reaches 1.2 from the object's
    // position.
    const float reach = rayDistance + object->localScale().x / 2;
    const RayHit hit = Physics::castRay(object->position(), currentNormalDirection, reach, layer);
    if (!hit) onGround = false;
    // A hit on a trigger or another body leaves onGround as it was; only a complete miss clears
    // it.
    if (!isFixedSurface(hit)) return;
    onGround = true;
    // Measured along the object's own up. Above 0.5 the object is drawn to the hit point, by at
    // most 0.2 in a frame of 0.02 seconds; below 0.01, falling included, it stops; in between it
    // moves on.
    const float rise = object->directionToLocal(mainRigidbody->velocity()).y;
    if (rise > 0.5f)
        object->setPosition(moveToward(object->position(), hit.point, Clock::frameTime() * groundAdherence));
    if (rise < 0.01f) mainRigidbody->setVelocity(Vec3::zero);
}

void artificialObjectGravity::onContactEnter(const Contact& contact) {
    getComponents();
    if (!active || normalAssigned || contact.object->layer() == ignoreRaycastLayer) return;
    if (!mainRigidbody || mainRigidbody->isKinematic()) return;
    const RayHit hit = Physics::castRay(object->position(), -contact.points[0].normal, 3, layer);
    if (!isFixedSurface(hit)) return;
    // A floor with normal (0, 1, 0) gives down, so the world's gravity takes over again. A wall
    // with normal (1, 0, 0) gives (-1, 0, 0), which is kept.
    normal = -hit.normal;
    hitPoint = hit.point;
    if (object->name() == "turret")
        startSequence(rotateToSurface());
    else if (normal == Vec3::down)
        removeGravity();
    else
        normalAssigned = true;
}

Sequence artificialObjectGravity::rotateToSurface() {
    mainRigidbody->setUseGravity(true);
    // While kinematic, the body is left alone by onStep and onContactEnter, so the easing alone
    // moves it.
    mainRigidbody->setKinematic(true);
    const Quat from = object->rotation();
    const Quat to = standingOn(from, -normal);
    co_await ease(3, [&](float t) {
        object->setRotation(slerp(from, to, t));
        object->setPosition(moveToward(object->position(), hitPoint + object->up() * 0.5f, t));
    });
    object->setLayer(defaultLayer);
    // On any other surface the body stays kinematic and so remains where it was set down.
    if (normal != Vec3::down) co_return;
    mainRigidbody->setKinematic(false);
    object->send("enabledKinematic", false);
    removeGravity();
}

} // namespace game
