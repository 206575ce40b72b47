/*
 * Carries out what events ask of scene objects: pushing or freezing bodies, changing parents,
 * switching objects on and off. The calls that work on rigidbodyList share forEachBody and differ
 * only in the action they pass. The active-state prop remembers the state it last set, so that it
 * can toggle.
 */
#include "devices/props/event_props.h"

namespace game {

COMPONENT(setRigidbodyStateSystem,
          FIELDS(rigidbodyList, forceMode, forceAmount, (explosionRadius, "m", 0), explosioUpwardAmount),
          METHODS(setKinematicState, addForce, addExplosiveForce, addForceToThis));

COMPONENT(setObjectParentSystem, FIELDS(parentTransform, childList), METHODS(setObjectsParent));

COMPONENT(setSceneObjectActiveState, FIELDS(objectToActive, setInitialState, initialState), STATE(objectActive),
          METHODS(setActiveState, changeActiveState));

namespace {

/// Each listed object's body; those without one are skipped.
template <class Act>
void forEachBody(const List<Ref<SceneObject>>& objects, Act act) {
    for (const Ref<SceneObject>& listed : objects)
        if (const Ref<RigidBody> body = listed->get<RigidBody>()) act(*body);
}

} // namespace

void setRigidbodyStateSystem::setKinematicState(bool state) {
    forEachBody(rigidbodyList, [&](RigidBody& body) { body.setKinematic(state); });
}

void setRigidbodyStateSystem::addForce(Ref<Transform> forceDirection) {
    // Worked out once, so the whole list gets the same vector: an up of (0, 1, 0) and an amount of
    // 10 give (0, 10, 0).
    const Vec3 force = forceDirection->up() * forceAmount;
    forEachBody(rigidbodyList, [&](RigidBody& body) { body.addForce(force, forceMode); });
}

void setRigidbodyStateSystem::addExplosiveForce(Ref<Transform> explosionCenter) {
    const Vec3 center = explosionCenter->position();
    forEachBody(rigidbodyList, [&](RigidBody& body) {
        body.addExplosionForce(forceAmount, center, explosionRadius, explosioUpwardAmount, forceMode);
    });
}

void setRigidbodyStateSystem::addForceToThis(Ref<Transform> forceDirection) {
    // Acts on the component's own object; rigidbodyList plays no part.
    if (const Ref<RigidBody> body = object->get<RigidBody>())
        body->addForce(forceDirection->up() * forceAmount, forceMode);
}

void setObjectParentSystem::setObjectsParent() {
    for (const Ref<Transform>& child : childList)
        child->setParent(parentTransform);
}

void setSceneObjectActiveState::onStart() {
    if (!objectToActive) objectToActive = object;
    // Read from the object, so that the first changeActiveState flips its real state even without
    // an initial one.
    objectActive = objectToActive->isActive();
    if (setInitialState) setActiveState(initialState);
}

void setSceneObjectActiveState::setActiveState(bool state) {
    // changeActiveState flips this stored value, not the object's own state.
    objectActive = state;
    objectToActive->setActive(state);
}

} // namespace game
