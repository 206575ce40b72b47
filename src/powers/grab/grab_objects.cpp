#include "powers/grab/grab_objects.h"

namespace game {

COMPONENT(grabObjects,
          FIELDS(useObjectToGrabFoundShader, pauseCameraMouseWheelWhileObjectGrabbed, canUseZoomWhileGrabbed, useCursor,
                 cursor, grabObjectCursor),
          STATE(aiming, grabbed, currentObjectToGrabFound, carryingPhysicalObject, currentPhysicalObjectToGrabFound));
RECORD(grabObjects::handInfo, FIELDS(IKGoal, IKHint, useHand, handTransform, useElbow, elbowTransform),
       STATE((currentHandWeight, "", 0, 1), handPosition, handRotation, elbowPosition));

void grabObjects::enableOrDisableGrabObjectCursor(bool state) {
    if (grabObjectCursor) grabObjectCursor->setActive(state);
}

void grabObjects::enableOrDisableGeneralCursor(bool state) {
    if (useCursor && cursor) cursor->setActive(state);
}

void grabObjects::checkGrabbedObjectAction() {
    if (grabbed) notBuilt("grabObjects::checkGrabbedObjectAction");
}

void grabObjects::dropObject() {
    if (grabbed) notBuilt("grabObjects::dropObject");
}

void grabObjects::checkIfDropObject(Ref<SceneObject>) {
    if (grabbed) notBuilt("grabObjects::checkIfDropObject");
}

void grabObjects::checkIfDropObjectIfNotPhysical(bool disableAimState) {
    if (disableAimState) setAimingState(false);
    dropObject();
}

void grabObjects::checkPhysicalObjectGrabbedPosition(bool) {
    if (grabbed) notBuilt("grabObjects::checkPhysicalObjectGrabbedPosition");
}

} // namespace game
