#include "foundation/devices/using_devices_system.h"
#include "hud/outline_object_system.h"
#include "platform/ui/widget.h"
#include "powers/grab/grab_objects.h"

namespace game {

// grab::CursorSettings, the cursors and the outline of what the ray finds.
CONCERN(grabObjects,
        FIELDS(useCursor, onlyEnableCursorIfLocatedObject, cursor, cursorRectTransform, grabObjectCursor,
               grabbedObjectCursor, playerCameraTransform, (grabCursorScale, "", 0), useObjectToGrabFoundShader,
               objectToGrabFoundShader, (shaderOutlineWidth, "", 0), shaderOutlineColor,
               pauseCameraMouseWheelWhileObjectGrabbed),
        STATE(currentOutlineObjectSystem),
        METHODS(enableOrDisableGeneralCursor, enableOrDisableGrabObjectCursor, grabObjectCursorState,
                setGrabObjectCursorScale, isPauseCameraMouseWheelWhileObjectGrabbedActive,
                checkIfSetNewShaderToObjectToGrabFound, checkIfSetOriginalShaderToPreviousObjectToGrabFound));

void grabObjects::enableOrDisableGeneralCursor(bool state) {
    if (useCursor && cursor) cursor->setActive(state);
}

/// Hiding the grab cursor also brings it back to the middle, where a locked camera may have moved it.
void grabObjects::enableOrDisableGrabObjectCursor(bool state) {
    if (grabObjectCursor) grabObjectCursor->setActive(state);
    if (!state && cursorRectTransform) cursorRectTransform->object->setLocalPosition({});
}

bool grabObjects::grabObjectCursorState() const { return grabObjectCursor && grabObjectCursor->isActiveSelf(); }

void grabObjects::setGrabObjectCursorScale(float scale) {
    if (grabObjectCursor) grabObjectCursor->setLocalScale(Vec3(scale, scale, scale));
}

void grabObjects::checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject> objectToCheck) {
    if (!useObjectToGrabFoundShader || !objectToCheck) return;
    currentOutlineObjectSystem = objectToCheck->getInChildren<outlineObjectSystem>();
    if (currentOutlineObjectSystem)
        currentOutlineObjectSystem->setOutlineState(true, objectToGrabFoundShader, shaderOutlineWidth,
                                                    shaderOutlineColor, playerControllerManager);
}

/// The device pick keeps the outline of the device it has found, which may be the same object.
void grabObjects::checkIfSetOriginalShaderToPreviousObjectToGrabFound() {
    if (!useObjectToGrabFoundShader || !currentOutlineObjectSystem) return;
    const Ref<SceneObject> meshParent = currentOutlineObjectSystem->getMeshParent();
    if (!(usingDevicesManager && usingDevicesManager->isCurrentDeviceToUseFound(meshParent)))
        currentOutlineObjectSystem->setOutlineState(false, Shader::none, 0, Color::white, playerControllerManager);
    currentOutlineObjectSystem = nullptr;
}

} // namespace game
