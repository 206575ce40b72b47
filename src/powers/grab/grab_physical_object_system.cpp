/*
 * Offers an object to characters that enter its trigger, and switches its bodies between loose and
 * carried. Entering and leaving edit the candidate list of the character's grabObjects; a grab
 * then hands the hand targets and the carry pose to that component and withdraws the offer from
 * the others. The drop undoes this, using masses and layers saved at the first grab. The
 * objectGrabed flag joins the two halves: while it is set, trigger events and further grabs are
 * ignored.
 */
#include "powers/grab/grab_physical_object_system.h"

#include "damage/ragdoll/ragdoll_activator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/debug_draw.h"
#include "platform/scene/layers.h"
#include "powers/grab/grab_objects.h"

namespace game {

COMPONENT(grabPhysicalObjectSystem,
          FIELDS(grabObjectPhysically, objectIsCharacter, character, characterBody, IKSystemEnabled,
                 (animationSpeed, "", 0, 1), useRightHand, useLeftHand, rightHandPosition, lefHandPosition,
                 useRightElbow, useLeftElbow, rightElbowPosition, lefElbowPosition, layerForUsers, objectToGrabParent,
                 grabObjectTrigger, referencePosition, useReferencePositionForEveryView, referencePositionThirdPerson,
                 referencePositionFirstPerson, (colliderScale, "m", 0), (colliderOffset, "m"), setRigidbodyMassValue,
                 (rigidbodyMassValue, "kg", 0), setExtraListKinematic, extraListKinematic, showGizmo, gizmoColor),
          STATE(objectGrabed, rigidbodyList, rigidbodyMassList, layerMaskList, grabObjectsManager, grabObjectsList,
                currentUser, currentGrabObjectDetected),
          METHODS(grabObject, dropObject, disableGrabPhysicalObject, isGrabObjectPhysicallyEnabled,
                  isUseReferencePositionForEveryViewActive, setRigidbodyList));

void grabPhysicalObjectSystem::onStart() {
    // The offer, the grab and the body search all use objectToGrabParent, so it must not stay
    // empty.
    if (!objectToGrabParent) objectToGrabParent = object;
}

void grabPhysicalObjectSystem::onFrame() {
    if (!showGizmo) return;
    constexpr float handRadius = 0.2f; // m
    // The offset is added along world axes, without the object's rotation: an object at (0, 1, 0)
    // with offset (0, 0.5, 0) gets its box centred at (0, 1.5, 0).
    DebugDraw::box(Bounds::around(object->position() + colliderOffset, colliderScale), gizmoColor);
    for (const Ref<Transform>& hand : {rightHandPosition, lefHandPosition})
        if (hand) DebugDraw::sphere(hand->position(), handRadius, gizmoColor);
}

void grabPhysicalObjectSystem::onTriggerEnter(Ref<Collider> other) { checkTriggerInfo(other, true); }
void grabPhysicalObjectSystem::onTriggerExit(Ref<Collider> other) { checkTriggerInfo(other, false); }

/// A character that comes into the trigger is offered the object; one that leaves loses the offer.
void grabPhysicalObjectSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (objectGrabed || !col) return;
    const Ref<SceneObject> entering = col->object;
    if (!layerForUsers.contains(entering->layer())) return;
    currentGrabObjectDetected = entering->getInChildren<grabObjects>();
    if (!currentGrabObjectDetected) return;
    // Leaving is handled before the grabObjectPhysically test, so a character can still lose an
    // offer made before that was switched off.
    if (!isEnter) {
        currentGrabObjectDetected->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
        grabObjectsList.remove(currentGrabObjectDetected);
        return;
    }
    currentUser = entering;
    // A ragdoll's part is not offered to the character it belongs to.
    if (!grabObjectPhysically || (objectIsCharacter && entering == character)) return;
    // Added once, as a character may enter with more than one collider.
    grabObjectsList.addOnce(currentGrabObjectDetected);
    currentGrabObjectDetected->addCurrentPhysicalObjectToGrabFound(objectToGrabParent);
}

void grabPhysicalObjectSystem::grabObject(Ref<SceneObject> currentPlayer) {
    if (objectGrabed || !currentPlayer) return;
    objectGrabed = true;
    grabObjectsManager = currentPlayer->getInChildren<grabObjects>();
    // The flag is taken back when the player has no grab component; otherwise the object would
    // refuse every later grab.
    if (!grabObjectsManager) {
        objectGrabed = false;
        return;
    }
    if (grabObjectTrigger) grabObjectTrigger->setEnabled(false);
    grabObjectsManager->grabPhysicalObject(IKSystemEnabled, objectToGrabParent, rightHandPosition, lefHandPosition,
                                           referencePosition, useRightHand, useLeftHand, animationSpeed,
                                           useRightElbow, useLeftElbow, rightElbowPosition, lefElbowPosition);
    // Only one character can carry the object, so the others inside the trigger lose it as a
    // candidate.
    for (const Ref<grabObjects>& other : grabObjectsList)
        if (other && other != grabObjectsManager) other->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
    if (setRigidbodyMassValue) {
        // Must come before the loop, which overwrites the masses and layers that the drop needs.
        setRigidbodyList();
        for (const Ref<RigidBody>& body : rigidbodyList) {
            if (!body) continue;
            body->setMass(rigidbodyMassValue);
            body->object->setLayer(ignoreRaycastLayer);
        }
    }
    if (setExtraListKinematic)
        for (const Ref<RigidBody>& body : extraListKinematic)
            if (body) body->setKinematic(true);
    // The ragdoll's check for getting up is paused until the drop, while its part is being
    // carried.
    if (objectIsCharacter && character)
        if (const auto ragdoll = character->getInChildren<ragdollActivator>()) ragdoll->setCheckGetUpPausedState(true);
}

void grabPhysicalObjectSystem::dropObject() {
    objectGrabed = false;
    // The carrier lets go before its reference is cleared and before the bodies get their own
    // physics back.
    if (grabObjectsManager) grabObjectsManager->dropPhysicalObject();
    grabObjectsManager = nullptr;
    if (grabObjectTrigger) grabObjectTrigger->setEnabled(true);
    // These bodies become non-kinematic at the drop whatever they were before the grab, as that
    // state is not stored.
    if (setExtraListKinematic)
        for (const Ref<RigidBody>& body : extraListKinematic)
            if (body) body->setKinematic(false);
    // The three lists share an index. With saved masses 2 and 5 and a carried mass of 1, both
    // bodies weigh 1 in the hands, then entry 0 returns to 2 and entry 1 to 5.
    if (setRigidbodyMassValue)
        for (int i = 0; i < rigidbodyList.size(); ++i) {
            const Ref<RigidBody>& body = rigidbodyList[i];
            if (!body) continue;
            body->setMass(rigidbodyMassList[i]);
            body->object->setLayer(layerMaskList[i]);
        }
    if (!objectIsCharacter) return;
    if (character)
        if (const auto ragdoll = character->getInChildren<ragdollActivator>()) ragdoll->setCheckGetUpPausedState(false);
    if (characterBody && objectToGrabParent) {
        // The body moves first and takes the part as a child afterwards; the other way round,
        // moving the body would drag the part along with it.
        characterBody->setPosition(objectToGrabParent->position());
        objectToGrabParent->setParent(characterBody);
    }
}

/// A socket took the object: no character is offered it again.
void grabPhysicalObjectSystem::disableGrabPhysicalObject() {
    // Cleared first, so a later trigger entry makes no new offer.
    grabObjectPhysically = false;
    if (currentUser)
        if (const auto userGrab = currentUser->getInChildren<grabObjects>())
            userGrab->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent);
}

void grabPhysicalObjectSystem::setRigidbodyList() {
    // Filled only once, so later grabs keep the masses and layers read at the first one.
    if (!rigidbodyList.empty()) return;
    for (const Ref<RigidBody>& body : objectToGrabParent->getAllInChildren<RigidBody>()) {
        rigidbodyList.add(body);
        rigidbodyMassList.add(body->mass());
        layerMaskList.add(body->object->layer());
    }
}

} // namespace game
