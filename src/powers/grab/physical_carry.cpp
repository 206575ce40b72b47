#include "powers/grab/grab_objects.h"
#include "powers/grab/grab_physical_object_system.h"

namespace game {

// grab::CarrySettings, and the carry in the hands.
CONCERN(grabObjects,
        FIELDS(grabObjectsPhysicallyEnabled, placeToCarryPhysicalObjectsThirdPerson,
               placeToCarryPhysicalObjectsFirstPerson, (translatePhysicalObjectSpeed, "1/s", 0), keyText,
               showGrabObjectIconEnabled, grabObjectIcon, iconRectTransform, getClosestDeviceToCameraCenter,
               useMaxDistanceToCameraCenter, (maxDistanceToCameraCenter, "px", 0), grabObjectActionName,
               grabbedObjectClonnedColliderTransform, grabbedObjectClonnedCollider, handInfoList),
        STATE(carryingPhysicalObject, currentPhysicalObjectGrabbed, currentPhysicalObjectToGrabFound,
              currentPhysicsObjectElement, physicalObjectToGrabFoundList, grabeObjectColliderList,
              currentReferencePosition, currentIconPosition, currentPhysicalObjectIndex, minDistanceToTarget,
              currentPosition, objectPosition, currentDistanceToTarget, screenPoint, deviceCloseEnoughToScreenCenter,
              iconPosition2d, targetOnScreen),
        CODE_ONLY(droppingRoutine, translateGrabbedPhysicalObject, grabbingRoutine),
        METHODS(isCarryingPhysicalObject, physicalObjectToGrabFound, getClosesPhysicalObjectToGrab,
                enableOrDisableIconButton, objectInphysicalObjectToGrabFoundList, addCurrentPhysicalObjectToGrabFound,
                removeCurrentPhysicalObjectToGrabFound, setKeyText, dropPhysicalObject, stopTranslatePhysicalObject,
                checkPhysicalObjectGrabbedPosition));

void grabObjects::onStep() {
    if (!usedByAI) updateCandidateIcon();
}

void grabObjects::updateCandidateIcon() {
    if (!physicalObjectToGrabFoundList.empty()) notBuilt("grabObjects::updateCandidateIcon");
}

void grabObjects::updatePhysicalCarry() {
    if (carryingPhysicalObject) notBuilt("grabObjects::updatePhysicalCarry");
}

int grabObjects::getClosesPhysicalObjectToGrab() {
    notBuilt("grabObjects::getClosesPhysicalObjectToGrab");
    return -1;
}

void grabObjects::enableOrDisableIconButton(bool state) {
    if (grabObjectIcon && grabObjectIcon->isActiveSelf() != state) grabObjectIcon->setActive(state);
}

bool grabObjects::objectInphysicalObjectToGrabFoundList(Ref<SceneObject> objectToCheck) const {
    return physicalObjectToGrabFoundList.contains(objectToCheck);
}

void grabObjects::addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab) {
    if (!objectInphysicalObjectToGrabFoundList(objectToGrab)) physicalObjectToGrabFoundList.add(objectToGrab);
}

void grabObjects::removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject>) {
    notBuilt("grabObjects::removeCurrentPhysicalObjectToGrabFound");
}

void grabObjects::setKeyText(bool) { notBuilt("grabObjects::setKeyText"); }

void grabObjects::grabPhysicalObject(bool, Ref<SceneObject>, Ref<Transform>, Ref<Transform>, Ref<Transform>, bool, bool,
                                     float, bool, bool, Ref<Transform>, Ref<Transform>) {
    notBuilt("grabObjects::grabPhysicalObject");
}

void grabObjects::dropPhysicalObject() { notBuilt("grabObjects::dropPhysicalObject"); }

void grabObjects::translatePhysicalObject(Vec3) { notBuilt("grabObjects::translatePhysicalObject"); }

void grabObjects::stopTranslatePhysicalObject() { translateGrabbedPhysicalObject.stop(); }

void grabObjects::checkPhysicalObjectGrabbedPosition(bool) {
    if (carryingPhysicalObject) notBuilt("grabObjects::checkPhysicalObjectGrabbedPosition");
}

} // namespace game
