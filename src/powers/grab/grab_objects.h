#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"

namespace game {

/// Lets a character grab and carry objects. So far it never holds one; it only follows the aim.
class grabObjects : public Component {
public:
    /// One hand on a carried object, for the body IK.
    struct handInfo {
        platform::IKGoal IKGoal{};
        platform::IKHint IKHint{};
        float currentHandWeight = 0;
        bool useHand = false;
        Ref<Transform> handTransform;
        Vec3 handPosition;
        Quat handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vec3 elbowPosition;
    };

    bool useObjectToGrabFoundShader = false;
    bool pauseCameraMouseWheelWhileObjectGrabbed = false;
    bool canUseZoomWhileGrabbed = false; ///< The zoom input works on a held object; the powers read it too.

    bool useCursor = true;
    Ref<SceneObject> cursor;
    Ref<SceneObject> grabObjectCursor;

    bool aiming = false;
    bool grabbed = false;
    Ref<SceneObject> currentObjectToGrabFound;
    bool carryingPhysicalObject = false;
    Ref<SceneObject> currentPhysicalObjectToGrabFound; ///< The chosen candidate for a carry in the hands.

    bool isGrabbedObject() const { return grabbed; }
    bool isCurrentObjectToGrabFound(Ref<SceneObject> other) const { return other && other == currentObjectToGrabFound; }
    bool isPauseCameraMouseWheelWhileObjectGrabbedActive() const { return pauseCameraMouseWheelWhileObjectGrabbed; }
    void setAimingState(bool state) { aiming = state; }
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    bool physicalObjectToGrabFound() const { return bool(currentPhysicalObjectToGrabFound); }

    bool grabObjectCursorState() const { return grabObjectCursor && grabObjectCursor->isActiveSelf(); }
    void enableOrDisableGrabObjectCursor(bool state);
    void enableOrDisableGeneralCursor(bool state);

    /// The fire input while an object is held.
    void checkGrabbedObjectAction();
    void dropObject();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    void checkIfDropObjectIfNotPhysical(bool disableAimState);
    void checkPhysicalObjectGrabbedPosition(bool firstPersonActive);
};

} // namespace game
