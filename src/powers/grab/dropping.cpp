/*
 * Ends a hold and returns both the object and the character's grab state to rest. The drop first
 * resets cursors, camera and flags, then restores the object while objectHeld still points to it,
 * and only then clears the references. The two checks at the end are conditional ways into the
 * same drop. An object carried in the hands is also told to end its own carry.
 */
#include "camera/rig/player_camera.h"
#include "devices/mechanisms/rail_mechanism.h"
#include "devices/sockets/object_to_place_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/joint.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grab_physical_object_system.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/held_object_steps.h"

namespace game {

// The drop, which every way out of a hold goes through.
CONCERN(grabObjects, METHODS(dropObject, checkIfDropObject, checkIfDropObjectIfNotPhysical));

void grabObjects::dropObject() {
    // A carry in the hands whose hold is not yet established ignores the drop entirely, so not
    // even the cursors are reset.
    if (carryingPhysicalObject && !grabbed) return;
    // Worked out while objectHeld is still set: the direction starts at the object, and the
    // reference is cleared below.
    if (useThrowObjectsLayer)
        throwObjectDirection = grab::throwDirection(mainCameraTransform, objectHeld, throwObjectsLayerToCheck);
    if (grabbedObjectCursor) grabbedObjectCursor->setActive(false);
    setGrabObjectCursorScale(1);
    if (aiming) enableOrDisableGrabObjectCursor(true);
    if (onlyEnableCursorIfLocatedObject) enableOrDisableGeneralCursor(false);
    if (playerCameraManager) playerCameraManager->changeCameraRotationState(true);
    rotatingObject = usingDoor = false;

    if (objectHeld) {
        currentVehicleGravityControl = grab::restoreHeldObject(
            objectHeld, {grabbedObjectTagLayerStored, originalGrabbedObjectTag, originalGrabbedObjectLayer,
                         objectHeldRigidbodyConstraints},
            grabbedObjectCanBeBroken, bool(objectHeld->get<TurnJoint>()), enableTransparency);
        // Has to run before objectHeld is cleared, because it looks up every component through it.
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

/// The held-object state, which stays only on an object left floating in a zero-gravity room, and the mechanisms
/// that were told of the grab.
void grabObjects::releaseHeldObjectState() {
    const Ref<grabPhysicalObjectSystem> carried = objectHeld->get<grabPhysicalObjectSystem>();
    if (const auto state = objectHeld->get<grabbedObjectState>()) {
        // The room is stored first because the test further down destroys a state that is not
        // inside one.
        if (carried && gravityManager && gravityManager->isPlayerInsiderGravityRoom()) {
            state->setInsideZeroGravityRoomState(true);
            state->setCurrentZeroGravityRoom(gravityManager->getCurrentZeroGravityRoom());
        }
        // Copied to the character now, since the state may be destroyed a few lines on.
        currentObjectWasInsideGravityRoom = state->isInsideZeroGravityRoom();
        state->checkGravityRoomState();
        state->setGrabbedState(false);
        if (!state->isInsideZeroGravityRoom()) destroy(state);
    }
    if (const auto placeable = objectHeld->get<objectToPlaceSystem>()) placeable->setObjectInGrabbedState(false);
    if (const auto railOfObject = objectHeld->get<railMechanism>()) railOfObject->setUsingRailState(false);
    if (const auto events = objectHeld->get<grabObjectEventSystem>()) events->callEventOnDrop();
    // Calls back into this character through dropPhysicalObject.
    if (carried && carried->grabObjectPhysically) carried->dropObject();
}

void grabObjects::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld) dropObject();
}

void grabObjects::checkIfDropObjectIfNotPhysical(bool disableAimState) {
    // Aiming ends even when the object is carried in the hands and so is kept.
    if (disableAimState) setAimingState(false);
    if (!carryingPhysicalObject) dropObject();
}

} // namespace game
