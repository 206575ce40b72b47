/*
 * Prepares the grab component at its start: it finds the collaborators, then derives the screen,
 * canvas and throw bar values from them. Two small view helpers follow for the other concerns.
 */
#include "powers/grab/grab_objects.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"

namespace game {

// The collaborators and the start; each other concern lists its members beside its code.
COMPONENT(grabObjects,
          FIELDS(playerControllerManager, powersManager, playerInput, playerCameraManager, usingDevicesManager,
                 weaponsManager, gravityManager, IKManager, mainCollider, pauseManager, mainCameraTransform,
                 mainCamera),
          STATE(centerScreen, mainCanvasSizeDelta, halfMainCanvasSizeDelta, usingScreenSpaceCamera));
RECORD(grabObjects::handInfo,
       FIELDS(Name, IKGoal, IKHint, (weightLerpSpeed, "1/s", 0), useHand, handTransform, useElbow, elbowTransform),
       STATE((currentHandWeight, "", 0, 1), handPosition, handRotation, elbowPosition));

void grabObjects::onStart() {
    // The search starts at the parent when there is one, so collaborators beside this object are
    // found too.
    const Ref<SceneObject> player = object->parent() ? object->parent() : object;
    fillFromTree(player, playerControllerManager, powersManager, playerInput, playerCameraManager,
                 usingDevicesManager, weaponsManager, gravityManager, IKManager, pauseManager);
    if (!mainCollider) mainCollider = object->get<Collider>();
    // The order matters: the camera manager gives the transform, and the transform gives the
    // camera.
    if (!mainCameraTransform && playerCameraManager) mainCameraTransform = playerCameraManager->mainCameraTransform;
    if (!mainCamera && mainCameraTransform) mainCamera = mainCameraTransform->get<Camera>();

    // Kept before zoom can change holdDistance.
    orignalHoldDistance = holdDistance;
    if (powerSlider) {
        powerSlider->maxValue = maxThrowForce;
        powerSlider->setValue(maxThrowForce);
    }
    // Whole-number division drops half pixels: 1366 by 768 gives (683, 384), and a width of 1365
    // gives 682.
    centerScreen = Vec3(float(appSettings().screenWidth / 2), float(appSettings().screenHeight / 2), 0);
    if (!useCursor && cursor) cursor->setActive(false);
    // An AI user leaves the canvas sizes at zero.
    if (!usedByAI && pauseManager) {
        mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = bool(pauseManager->getMainCanvasCamera());
    }
    // Keeps the proxy box from pushing its own carrier; it needs mainCollider, filled in above.
    if (grabbedObjectClonnedCollider && mainCollider) grabbedObjectClonnedCollider->ignore(mainCollider);
}

// Without a camera manager the view counts as third person.
bool grabObjects::firstPersonActive() const {
    return playerCameraManager && playerCameraManager->isFirstPersonActive();
}

// Needs mainCameraTransform to be set.
Vec3 grabObjects::cameraForward() const { return mainCameraTransform->forward(); }

} // namespace game
