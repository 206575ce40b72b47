/*
 * Takes hold of an object for the character, either one found within physical reach or one hit by
 * a ray from the camera. While aiming, castGrabRay keeps objectFocus up to date, and a grab by ray
 * needs that focus. Both routes end in grabCurrenObject, which works out what is really held,
 * stores what a drop must put back, readies the body and sets the flags for a rail, a gear, a door
 * or a free body. Its steps depend on each other: objectHeld comes first, and its tag, layer and
 * body before setUpHoldKind.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "devices/mechanisms/rail_mechanism.h"
#include "foundation/motor/player_controller.h"
#include "hud/outline_object_system.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/ui/slider.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grab_physical_object_system.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/held_object_steps.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

// grab::GrabSettings, the ray's finds and the grab.
CONCERN(grabObjects,
        FIELDS((maxDistanceGrab, "m", 0), layer, currentGrabMode, grabObjectsEnabled, ableToGrabTags, grabbedObjectTag,
               grabbedObjectLayer, grabbedObjectCanBeBroken, enableTransparency, (alphaTransparency, "", 0, 1),
               pickableShader, dropShader),
        STATE(aiming, grabbed, objectHeld, objectHeldRigidbody, regularObject, gear, rail, usingDoor,
              currentObjectToGrabFound, objectFocus, grabbedObjectTagLayerStored, originalGrabbedObjectTag,
              originalGrabbedObjectLayer, currentRailMechanism, currentArtificialObjectGravity,
              currentVehicleGravityControl, currentgrabPhysicalObjectSystem, objectHeldRigidbodyConstraints,
              currentObjectWasInsideGravityRoom),
        CODE_ONLY(hit),
        METHODS(inputGrabObject, grabObject, grabCurrenObject, checkTypeObject, isGrabbedObject, getGrabbedObject,
                isCurrentObjectToGrabFound, setAimingState));
ENUM(grab::GrabSettings::grabMode, powers, realistic);

namespace {

constexpr const char* gearName = "rotatoryGear";

bool hasDoorHinge(Ref<SceneObject> candidate) { return bool(candidate->get<TurnJoint>()); }

} // namespace

void grabObjects::inputGrabObject() {
    if (playerControllerManager && playerControllerManager->usingDevice) return;
    // An object within physical reach can be taken without aiming; the ray needs the aim.
    if (!aiming && !currentPhysicalObjectToGrabFound) return;
    if (objectHeld || !grabObjectsEnabled) return;
    grabObject();
}

bool grabObjects::checkTypeObject(Ref<SceneObject> objectToCheck) const {
    return grab::isGrabbable(objectToCheck, ableToGrabTags);
}

bool grabObjects::isCurrentObjectToGrabFound(Ref<SceneObject> other) const {
    return other && (other == currentObjectToGrabFound || other == currentPhysicalObjectToGrabFound);
}

void grabObjects::grabObject() {
    // The physical object wins over the ray: even if grabCurrenObject refuses it, no ray is cast.
    if (currentPhysicalObjectToGrabFound) {
        grabCurrenObject(currentPhysicalObjectToGrabFound);
        return;
    }
    // The ray is cast anew, while objectFocus dates from the last castGrabRay, so the object hit
    // may differ from the one focused. That is why grabCurrenObject checks the type again.
    hit = Physics::castRay(mainCameraTransform->position(), cameraForward(), maxDistanceGrab, layer);
    if (hit && objectFocus) grabCurrenObject(hit.collider->object);
}

/// The character that a body part belongs to, the object that a part stands for, or the object itself.
Ref<SceneObject> grabObjects::findTargetOf(Ref<SceneObject> hitObject) const {
    // The owner is asked for first, so a character's part that also carries a grabObjectParent
    // still stands for the character. The result can be null when objectToGrab is not set.
    if (const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(hitObject)) return owner;
    if (const auto parent = hitObject->get<grabObjectParent>()) return parent->getObjectToGrab();
    return hitObject;
}

void grabObjects::grabCurrenObject(Ref<SceneObject> objectToGrab) {
    if (!checkTypeObject(objectToGrab)) return;
    // An object destroyed while still pulled leaves its kind of hold behind; the new one starts clean.
    gear = rail = regularObject = usingDoor = false;
    timer = 0;
    // Reset before resolveObjectHeld, which passes holdDistance on to grab::takeVehicle, so no
    // distance from an earlier hold carries over.
    holdDistance = orignalHoldDistance;
    // Everything below uses objectHeld without a check, so a vehicle that could not be held has to
    // stop the grab here.
    if (!resolveObjectHeld(objectToGrab)) return;

    currentgrabPhysicalObjectSystem = objectHeld->getInChildren<grabPhysicalObjectSystem>();
    const bool isVehicle = bool(objectHeld->get<vehicleHUDManager>());
    if (!isVehicle) replaceTagAndLayer();

    objectHeldRigidbody = objectHeld->get<RigidBody>();
    if (objectHeldRigidbody) {
        objectHeldRigidbody->setKinematic(false);
        objectHeldRigidbody->setUseGravity(false);
        objectHeldRigidbody->setVelocity({});
    }
    grab::tellOfGrab(objectHeld, object, grabbedObjectCanBeBroken);
    setUpHoldKind(isVehicle);

    objectHeld->send("pauseAI", true);
    // setUpHoldKind does not count a hinged object as a free body, so its constraints have not
    // been saved yet. They must be saved once only, before the freeze: a second save would store
    // the frozen state as the original one.
    if (hasDoorHinge(objectHeld)) {
        usingDoor = true;
        if (objectHeldRigidbody) {
            objectHeldRigidbodyConstraints = objectHeldRigidbody->frozen();
            objectHeldRigidbody->setRotationFrozen(true);
        }
        if (playerCameraManager) playerCameraManager->changeCameraRotationState(false);
    }
    if (objectHeld->get<pickUpObject>()) objectHeld->setParent(nullptr);
    // An object carried in the hands stays opaque and, if physical grabbing is enabled, is passed
    // to its own grabPhysicalObjectSystem at the end.
    const bool carriedInHands =
        currentgrabPhysicalObjectSystem && currentgrabPhysicalObjectSystem->grabObjectPhysically;
    if (!carriedInHands && enableTransparency)
        if (const auto outline = objectHeld->getInChildren<outlineObjectSystem>())
            outline->setTransparencyState(true, pickableShader, alphaTransparency);

    showHoldFeedback();
    if (regularObject)
        currentMaxDistanceHeld = grab::placeHoldPoint(fixedGrabedTransform, grabInFixedPosition, mainCameraTransform,
                                                      objectHeld, holdDistance, maxDistanceHeld);
    currentObjectWasInsideGravityRoom = false;
    if (grabObjectsPhysicallyEnabled && carriedInHands) currentgrabPhysicalObjectSystem->grabObject(object);
}

/// The vehicle, the living character or the stand-in's object that a grab of `objectToGrab` holds. A vehicle with
/// a kinematic body cannot be held.
bool grabObjects::resolveObjectHeld(Ref<SceneObject> objectToGrab) {
    // A true result means that the vehicle case was dealt with, not that it succeeded; an empty
    // objectHeld then reports the refusal.
    if (grab::takeVehicle(objectToGrab, objectHeld, currentVehicleGravityControl, holdDistance))
        return bool(objectHeld);
    const Ref<SceneObject> character = grab::livingCharacterOf(objectToGrab);
    objectHeld = character ? character : grab::standInTarget(objectToGrab);
    return true;
}

void grabObjects::replaceTagAndLayer() {
    // Both originals are read before either is replaced. An empty grabbedObjectTag leaves the tag
    // as it was.
    originalGrabbedObjectTag = objectHeld->tag();
    originalGrabbedObjectLayer = objectHeld->layer();
    grabbedObjectTagLayerStored = true;
    if (!grabbedObjectTag.empty()) objectHeld->setTag(grabbedObjectTag);
    grab::setLayerNamed(objectHeld, grabbedObjectLayer, "grabbedObjectLayer");
}

/// Rail, gear or free body in powers mode, with the held-object state; a free body only in realistic mode.
void grabObjects::setUpHoldKind(bool isVehicle) {
    const bool freeBody = !hasDoorHinge(objectHeld) && objectHeldRigidbody;
    if (currentGrabMode == grabMode::realistic) {
        // In realistic mode a hinged object or one without a body gets no hold kind here. A
        // vehicle counts as a regular object but keeps its rotation free, and no
        // grabbedObjectState is added.
        if (!freeBody) return;
        regularObject = true;
        if (isVehicle) return;
        objectHeldRigidbodyConstraints = objectHeldRigidbody->frozen();
        objectHeldRigidbody->setRotationFrozen(true);
        return;
    }
    // The first match wins: an object with a railMechanism and a rigid body is held as a rail
    // only, so its constraints are neither saved nor changed here.
    if (const auto railOfObject = objectHeld->get<railMechanism>()) {
        currentRailMechanism = railOfObject;
        railAngle = angleBetween(objectHeld->forward(), cameraForward());
        rail = true;
        currentRailMechanism->setUsingRailState(true);
        // replaceTagAndLayer has already moved the object to the grabbed layer; a rail object goes
        // back to its own layer but keeps the grabbed tag.
        objectHeld->setLayer(originalGrabbedObjectLayer);
    } else if (objectHeld->name() == gearName) {
        gear = true;
    } else if (freeBody) {
        regularObject = true;
        objectHeldRigidbodyConstraints = objectHeldRigidbody->frozen();
        objectHeldRigidbody->setRotationFrozen(true);
    }
    // An object floating in a gravity room may already have this state. Reusing it keeps the room
    // it refers to, which the drop needs.
    const Ref<grabbedObjectState> state = objectHeld->getOrAdd<grabbedObjectState>();
    state->setCurrentHolder(object);
    state->setGrabbedState(true);
}

/// The charge bar, the cursors and, in powers mode, the smoke on the object and the hold effect.
void grabObjects::showHoldFeedback() {
    if (powerSlider) powerSlider->setValue(0);
    holdTimer = 0;
    enableOrDisableGrabObjectCursor(false);
    if (grabbedObjectCursor) grabbedObjectCursor->setActive(true);
    // The size test covers both indexes used below, 3 and 0; with three particles or fewer no
    // effect is shown.
    if (currentGrabMode != grabMode::powers || !useGrabbedParticles || particles.size() < 4) return;
    if (particles[3]) {
        smoke = clone(particles[3], objectHeld->position(), objectHeld->rotation(), objectHeld);
        smoke->setActive(true);
    }
    if (particles[0]) particles[0]->setActive(true);
}

void grabObjects::setAimingState(bool state) {
    aiming = state;
    enableOrDisableGrabObjectCursor(state);
    if (!state) {
        if (carryingPhysicalObject && grabbedObjectCursor) grabbedObjectCursor->setActive(false);
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    } else if (carryingPhysicalObject) {
        enableOrDisableGrabObjectCursor(false);
    }
}

/// The grab ray while aiming: what it finds is outlined, and the cursors say whether it can be grabbed.
void grabObjects::castGrabRay() {
    hit = Physics::castRay(mainCameraTransform->position(), cameraForward(), maxDistanceGrab, layer);
    const Ref<SceneObject> found = hit ? hit.collider->object : nullptr;
    const bool grabbable = found && checkTypeObject(found);
    // The outline changes only when the ray meets another object, not on each frame. It goes on
    // the target rather than on the part hit, so aiming at an arm outlines the whole character. A
    // target already in the physical list is left alone.
    if (found && found != currentObjectToGrabFound) {
        currentObjectToGrabFound = found;
        if (grabbable) {
            const Ref<SceneObject> target = findTargetOf(found);
            if (target && !objectInphysicalObjectToGrabFoundList(target)) {
                checkIfSetOriginalShaderToPreviousObjectToGrabFound();
                checkIfSetNewShaderToObjectToGrabFound(target);
            }
        }
    }
    // Cursor and focus change only on the step between grabbable and not. Ten frames on the same
    // crate enlarge the cursor once, and the first frame off it sets the scale back to 1.
    if (grabbable && !objectFocus) {
        if (onlyEnableCursorIfLocatedObject) enableOrDisableGeneralCursor(true);
        setGrabObjectCursorScale(grabCursorScale);
        objectFocus = true;
    } else if (!grabbable && objectFocus) {
        if (onlyEnableCursorIfLocatedObject) enableOrDisableGeneralCursor(false);
        setGrabObjectCursorScale(1);
        objectFocus = false;
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    }
}

} // namespace game
