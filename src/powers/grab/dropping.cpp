#include "camera/rig/player_camera.h"
#include "damage/props/explosive_barrel.h"
#include "devices/grab_mechanisms.h"
#include "hud/outline_object_system.h"
#include "inventory/crate.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grab_physical_object_system.h"
#include "powers/grab/grabbed_object_state.h"
#include "vehicles/vehicle_gravity_control.h"

namespace game {

// The drop, which every way out of a hold goes through.
CONCERN(grabObjects, METHODS(dropObject, checkIfDropObject, checkIfDropObjectIfNotPhysical));

void grabObjects::dropObject() {
    if (carryingPhysicalObject && !grabbed) return;
    if (useThrowObjectsLayer) {
        throwObjectDirection = {};
        if (objectHeld)
            if (const RayHit aimed =
                    Physics::castRay(mainCameraTransform->position(), cameraForward(), infinity, throwObjectsLayerToCheck))
                throwObjectDirection = (aimed.point - objectHeld->position()).normalized();
    }
    if (grabbedObjectCursor) grabbedObjectCursor->setActive(false);
    setGrabObjectCursorScale(1);
    if (aiming) enableOrDisableGrabObjectCursor(true);
    if (onlyEnableCursorIfLocatedObject) enableOrDisableGeneralCursor(false);
    if (playerCameraManager) playerCameraManager->changeCameraRotationState(true);
    rotatingObject = usingDoor = false;

    if (objectHeld) {
        restoreHeldObject();
        releaseHeldObjectState();
    }

    grabbed = false;
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    currentgrabPhysicalObjectSystem = nullptr;
    gear = rail = regularObject = false;
    for (int i = 0; i < 2 && i < particles.size(); ++i)
        if (particles[i]) particles[i]->setActive(false);
    objectFocus = false;
    destroy(smoke);
    smoke = nullptr;
}

/// Tag, layer, gravity, breakability, body, transparency and the AI's pause, as they were before the grab.
void grabObjects::restoreHeldObject() {
    if (grabbedObjectTagLayerStored) {
        objectHeld->setTag(originalGrabbedObjectTag);
        objectHeld->setLayer(originalGrabbedObjectLayer);
        grabbedObjectTagLayerStored = false;
    }
    if (const auto gravity = objectHeld->get<artificialObjectGravity>()) gravity->active = true;
    if (!grabbedObjectCanBeBroken) {
        if (const auto barrel = objectHeld->get<explosiveBarrel>()) barrel->canExplodeState(true);
        if (const auto box = objectHeld->get<crate>()) box->crateCanBeBrokenState(true);
    }
    currentVehicleGravityControl = objectHeld->get<vehicleGravityControl>();
    if (const Ref<RigidBody> body = objectHeld->get<RigidBody>()) {
        if (!currentVehicleGravityControl) body->setUseGravity(true);
        if (!objectHeld->get<TurnJoint>()) {
            body->setRotationFrozen(false);
            if (objectHeldRigidbodyConstraints != FrozenAxes::none) {
                body->setFrozen(objectHeldRigidbodyConstraints);
                objectHeldRigidbodyConstraints = FrozenAxes::none;
            }
        }
    }
    if (currentVehicleGravityControl) currentVehicleGravityControl->pauseDownForce(false);
    if (enableTransparency)
        if (const auto outline = objectHeld->getInChildren<outlineObjectSystem>())
            outline->setTransparencyState(false, Shader::none, 0);
    if (objectHeld->tag() == "friend") objectHeld->send("dropCharacter", true);
    objectHeld->send("pauseAI", false);
}

/// The held-object state, which stays only on an object left floating in a zero-gravity room, and the mechanisms
/// that were told of the grab.
void grabObjects::releaseHeldObjectState() {
    const Ref<grabPhysicalObjectSystem> carried = objectHeld->get<grabPhysicalObjectSystem>();
    if (const auto state = objectHeld->get<grabbedObjectState>()) {
        if (carried && gravityManager && gravityManager->isPlayerInsiderGravityRoom()) {
            state->setInsideZeroGravityRoomState(true);
            state->setCurrentZeroGravityRoom(gravityManager->getCurrentZeroGravityRoom());
        }
        currentObjectWasInsideGravityRoom = state->isInsideZeroGravityRoom();
        state->checkGravityRoomState();
        state->setGrabbedState(false);
        if (!state->isInsideZeroGravityRoom()) destroy(state);
    }
    if (const auto placeable = objectHeld->get<objectToPlaceSystem>()) placeable->setObjectInGrabbedState(false);
    if (const auto railOfObject = objectHeld->get<railMechanism>()) railOfObject->setUsingRailState(false);
    if (const auto events = objectHeld->get<grabObjectEventSystem>()) events->callEventOnDrop();
    if (carried && carried->grabObjectPhysically) carried->dropObject();
}

void grabObjects::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld) dropObject();
}

void grabObjects::checkIfDropObjectIfNotPhysical(bool disableAimState) {
    if (disableAimState) setAimingState(false);
    if (!carryingPhysicalObject) dropObject();
}

} // namespace game
