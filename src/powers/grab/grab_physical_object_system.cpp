#include "powers/grab/grab_physical_object_system.h"

#include "powers/grab/grab_objects.h"

namespace game {

COMPONENT(grabPhysicalObjectSystem,
          FIELDS(grabObjectPhysically, objectIsCharacter, character, characterBody, IKSystemEnabled,
                 (animationSpeed, "", 0), useRightHand, useLeftHand, rightHandPosition, lefHandPosition, useRightElbow,
                 useLeftElbow, rightElbowPosition, lefElbowPosition, layerForUsers, objectToGrabParent,
                 grabObjectTrigger, referencePosition, useReferencePositionForEveryView, referencePositionThirdPerson,
                 referencePositionFirstPerson, (colliderScale, "m", 0), (colliderOffset, "m"), setRigidbodyMassValue,
                 (rigidbodyMassValue, "kg", 0), setExtraListKinematic, extraListKinematic, showGizmo, gizmoColor),
          STATE(objectGrabed, rigidbodyList, rigidbodyMassList, layerMaskList, grabObjectsManager, grabObjectsList,
                currentUser, currentGrabObjectDetected),
          METHODS(grabObject, dropObject, disableGrabPhysicalObject, isGrabObjectPhysicallyEnabled,
                  isUseReferencePositionForEveryViewActive, setRigidbodyList));

void grabPhysicalObjectSystem::onStart() {
    if (!objectToGrabParent) objectToGrabParent = object;
}

void grabPhysicalObjectSystem::onTriggerEnter(Ref<Collider> other) { checkTriggerInfo(other, true); }
void grabPhysicalObjectSystem::onTriggerExit(Ref<Collider> other) { checkTriggerInfo(other, false); }

void grabPhysicalObjectSystem::checkTriggerInfo(Ref<Collider>, bool) {
    notBuilt("grabPhysicalObjectSystem::checkTriggerInfo");
}
void grabPhysicalObjectSystem::grabObject(Ref<SceneObject>) { notBuilt("grabPhysicalObjectSystem::grabObject"); }
void grabPhysicalObjectSystem::dropObject() { notBuilt("grabPhysicalObjectSystem::dropObject"); }
void grabPhysicalObjectSystem::disableGrabPhysicalObject() {
    notBuilt("grabPhysicalObjectSystem::disableGrabPhysicalObject");
}
void grabPhysicalObjectSystem::setRigidbodyList() { notBuilt("grabPhysicalObjectSystem::setRigidbodyList"); }

} // namespace game
