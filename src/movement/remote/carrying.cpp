// A prop gives up its body while a rolling controller carries it, and gets a new one afterwards.

#include "movement/remote/override_controller.h"
#include "movement/remote/override_element_control_system.h"

namespace game {

// The prop's own controller is preferred and the shared one is the fallback. controllerFoundOnMesh
// remembers which, because releaseProp() puts them away differently.
void overrideElementControlSystem::carryProp(Ref<SceneObject> prop) {
    controllerMesh = prop;
    const Ref<overrideController> own = prop->getInChildren<overrideController>();
    controllerFoundOnMesh = bool(own);
    currentCharacter = own ? own->object : sharedControllerAt(prop);
    currentCharacter->setParent(nullptr);
    currentCharacter->setRotation(prop->rotation());
    currentOverrideController = currentCharacter->get<overrideController>();
    currentOverrideController->setControllerMesh(prop);

    // Has to run after controllerMesh is set and before the body is destroyed: it reads the prop's
    // velocity from that body.
    setControllerRigidbodyVelocity(true);
    const Ref<RigidBody> old = prop->get<RigidBody>();
    // rebuildPropBody() writes these values into the new body.
    propBody = {old->mass(),        old->drag,          old->angularDrag, old->maxAngularVelocity,
                old->usesGravity(), old->isKinematic(), old->frozen()};
    destroyNow(old);

    if (const Ref<RigidBody> body = currentCharacter->get<RigidBody>()) {
        // Made dynamic first, since a kinematic body is not driven by a velocity.
        body->setKinematic(false);
        body->setVelocity(currentOverrideControllerVelocity);
    }
    isDefaultController = true;
}

// Cloned for the first prop only, then moved to each later one. Switching it on undoes what
// releaseProp() did. The caller sets its rotation.
Ref<SceneObject> overrideElementControlSystem::sharedControllerAt(Ref<Transform> prop) {
    Ref<SceneObject>& controller = currentOverrideControllerSceneObject;
    if (!controller) controller = clone(defaultOverrideController, prop->position(), prop->rotation());
    controller->setPosition(prop->position());
    controller->setActive(true);
    return controller;
}

// Stores a velocity and sets none on a body: from the prop when it is picked up (true), from the
// controller when it is let go (false). Without a body the last value stays.
void overrideElementControlSystem::setControllerRigidbodyVelocity(bool state) {
    const Ref<SceneObject> source = state ? controllerMesh : currentCharacter;
    if (source && source->get<RigidBody>()) currentOverrideControllerVelocity = source->get<RigidBody>()->velocity();
}

void overrideElementControlSystem::rebuildPropBody() {
    if (!controllerMesh) return;
    const Ref<RigidBody> body = controllerMesh->add<RigidBody>();
    body->setMass(propBody.mass);
    body->drag = propBody.drag;
    body->angularDrag = propBody.angularDrag;
    body->maxAngularVelocity = propBody.maxAngularVelocity;
    body->setUseGravity(propBody.useGravity);
    body->setFrozen(propBody.frozen);
    body->setVelocity(currentOverrideControllerVelocity);
    // Last, so that the velocity is given while the body is still dynamic.
    body->setKinematic(propBody.kinematic);
}

void overrideElementControlSystem::releaseProp() {
    if (!currentOverrideController) return;
    currentOverrideController->removeControllerMesh();
    if (controllerFoundOnMesh) {
        // The controller goes back inside the prop it came from, kinematic so that it does not
        // roll off by itself. The shared one is only switched off and waits for the next prop.
        currentCharacter->setParent(controllerMesh);
        currentCharacter->get<RigidBody>()->setKinematic(true);
    } else {
        currentCharacter->setActive(false);
    }
}

} // namespace game
