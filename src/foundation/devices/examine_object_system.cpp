/*
 * Lets a player turn, zoom and press places on an object brought before the camera. examineDevice
 * toggles the use: it refreshes the user's components through getPlayerComponents, then flips
 * usingDevice. During a use onFrame turns the object by drags, while the input methods pass zoom
 * and resets to moveDeviceToCamera. A pressed place goes through checkExaminePlaceInfo, which
 * tests it and its order, to pressPlace, which carries out its effects. To end the use from here,
 * stopExamineDevice asks the player's usingDevicesSystem and leaves the flag alone.
 */
#include "foundation/devices/examine_object_system.h"

#include "foundation/devices/electronic_device.h"
#include "foundation/devices/examine_object_system_player_management.h"
#include "foundation/devices/move_device_to_camera.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(examineObjectSystem,
          FIELDS(objectTransform, objectCanBeRotated, rotationEnabled, (rotationSpeed, "degrees"),
                 horizontalRotationEnabled, verticalRotationEnabled, zoomCanBeUsed, activateActionScreen,
                 actionScreenName, useSecundaryCancelExamineFunction, secundaryCancelExamineFunction, useExamineMessage,
                 examineMessage, examinePlaceList, pressPlacesInOrder, useIncorrectPlacePressedMessage,
                 incorrectPlacePressedMessage, (incorrectPlacePressedMessageDuration, "s", 0), objectUsesCanvas,
                 mainCanvas, useTriggerOnTopOfCanvas, triggerOnTopOfCanvas),
          STATE(usingDevice, currentPlacePressedIndex, touching, showingMessage),
          METHODS(examineDevice, setExamineDeviceState, stopExamineDevice, disableAndRemoveExamineDevice, cancelExamine,
                  pauseOrResumePlayerInteractionButton, setRotationState, showExamineMessage, checkExaminePlaceInfo,
                  setExaminePlaceEnabledState, inputSetZoomValue, inputResetRotation, inputResetRotationAndPosition,
                  inputCancelExamine, inputCheckIfMessage));
RECORD(examineObjectSystem::examinePlaceInfo,
       FIELDS(Name, examinePlaceTransform, showMessageOnPress, messageOnPress, (messageDuration, "s", 0),
              useEventOnPress, eventOnPress, sendPlayerOnEvent, eventToSendPlayer, stopUseObjectOnPress,
              disableObjectInteractionOnPress, removeObjectFromDevicesList, resumePlayerInteractionButtonOnPress,
              pausePlayerInteractionButtonOnPress, disableElementPlaceAfterPress, useSoundOnPress, soundOnPress),
       STATE(elementPlaceDisabled));

namespace {

// How far the ray towards the canvas trigger reaches. A trigger farther away than this is not hit,
// and a press on it would start a turn.
constexpr float canvasRayLength = 20;

} // namespace

void examineObjectSystem::onStart() {
    moveDeviceToCameraManager = object->get<moveDeviceToCamera>();
    electronicDeviceManager = object->get<electronicDevice>();
    mainCollider = object->get<Collider>();
    mainAudioSource = object->get<SoundSource>();
    // Without a transform of its own to turn, the whole object turns.
    if (!objectTransform) objectTransform = object;
}

void examineObjectSystem::getPlayerComponents() {
    // A device forgets a player who walks out of its trigger before it ends the use.
    if (const auto user = electronicDeviceManager->getCurrentPlayer()) currentPlayer = user;
    usingDevicesManager = currentPlayer->get<usingDevicesSystem>();
    playerInput = currentPlayer->get<playerInputManager>();
    examineObjectSystemPlayerManager = currentPlayer->getInChildren<examineObjectSystemPlayerManagement>();
    // This component is optional on the player, so each use of it is tested. It learns which
    // object is being examined before setExamineDeviceState reports the state.
    if (examineObjectSystemPlayerManager) examineObjectSystemPlayerManager->setcurrentExanimeObject(this);

    // deviceCamera is set only for objects with a canvas. isOnCanvas tests the same switch before
    // it casts a ray from that camera.
    if (!objectUsesCanvas) return;
    deviceCamera = usingDevicesManager->getExaminateDevicesCamera();
    mainCanvas->camera = deviceCamera;
}

void examineObjectSystem::examineDevice() {
    // Both branches refresh the player's components, since showExamineMessage does so itself. The
    // screen and the flag below can therefore count on playerInput.
    if (usingDevice)
        showExamineMessage(false);
    else
        getPlayerComponents();
    // usingDevice still holds the old state here. On the first call it is false, so the screen is
    // switched on and the use begins; on the second both are undone.
    if (activateActionScreen) playerInput->enableOrDisableActionScreen(actionScreenName, !usingDevice);
    setExamineDeviceState(!usingDevice);
}

void examineObjectSystem::setExamineDeviceState(bool state) {
    usingDevice = state;
    // A use can end in the middle of a drag. If the drag were kept, the next use could begin with
    // the object already turning.
    if (!usingDevice) touching = false;
    if (examineObjectSystemPlayerManager) examineObjectSystemPlayerManager->setExaminingObjectState(usingDevice);
}

void examineObjectSystem::onFrame() {
    if (!takesInput()) return;
    const bool touchPlatform = touchJoystick::checkTouchPlatform();
    // The mouse is wrapped as a single finger, so both kinds of input follow the same path.
    for (const Touch touch : touchPlatform ? Input::touches() : List<Touch>{touchJoystick::convertMouseIntoFinger()}) {
        if (touch.phase == TouchPhase::began)
            touching = touching || !isOnCanvas(touch.position);
        else if (touch.isOver())
            touching = false;
        else if (touching)
            turnByDrag();
    }
}

bool examineObjectSystem::isOnCanvas(Vec2 screenPoint) const {
    if (!objectUsesCanvas || !useTriggerOnTopOfCanvas) return false;
    // The first thing hit has to be the trigger itself. With something else in front of it, the
    // press counts as off the canvas.
    const RayHit hit = Physics::castRay(deviceCamera->screenToRay(screenPoint), canvasRayLength);
    return hit && hit.object == triggerOnTopOfCanvas;
}

// With a rotationSpeed of 10 and an axis of (0.5, -0.2), degrees is (5, -2): the first turn is (0,
// -5, 0) and the second (-2, 0, 0). They are kept apart so that each direction can be switched off
// alone.
void examineObjectSystem::turnByDrag() {
    const Vec2 degrees = playerInput->getPlayerMovementAxis("mouse") * rotationSpeed;
    if (horizontalRotationEnabled) objectTransform->turnLocally({0, -degrees.x, 0});
    if (verticalRotationEnabled) objectTransform->turnLocally({degrees.y, 0, 0});
}

void examineObjectSystem::inputSetZoomValue(bool zoomIn) {
    // Zoom and both resets belong to the mover, which placed the object before the camera; this
    // class only decides whether the input counts.
    if (takesZoomInput()) moveDeviceToCameraManager->changeDeviceZoom(zoomIn);
}

void examineObjectSystem::inputResetRotation() {
    if (takesZoomInput()) moveDeviceToCameraManager->resetRotation();
}

void examineObjectSystem::inputResetRotationAndPosition() {
    if (takesZoomInput()) moveDeviceToCameraManager->resetRotationAndPosition();
}

void examineObjectSystem::inputCancelExamine() {
    if (takesInput() && useSecundaryCancelExamineFunction) cancelExamine();
}

void examineObjectSystem::inputCheckIfMessage() {
    if (takesInput() && useExamineMessage) showExamineMessage(!showingMessage);
}

void examineObjectSystem::showExamineMessage(bool state) {
    showingMessage = state;
    // This can be called before any use has begun, when usingDevicesManager is not yet set. A
    // player must be known by then, from the device or from an earlier use.
    getPlayerComponents();
    if (showingMessage)
        usingDevicesManager->checkShowObjectMessage(examineMessage, 0);
    else
        usingDevicesManager->stopShowObjectMessage();
}

void examineObjectSystem::checkExaminePlaceInfo(Ref<Transform> examinePlaceToCheck) {
    // A pointer can also reach a place while the object lies in the world.
    if (!usingDevice) return;
    // Disabled places are passed over, so pressing one has no effect and does not upset the order
    // either.
    const int index = examinePlaceList.indexWhere([&](const Shared<examinePlaceInfo>& place) {
        return !place->elementPlaceDisabled && place->examinePlaceTransform == examinePlaceToCheck;
    });
    if (index < 0) return;

    // With places 0, 1 and 2, pressing 0 makes the counter 1. Pressing 2 next does not match, so
    // the counter returns to 0, none of the effects of place 2 run, and the player starts again
    // from place 0.
    if (pressPlacesInOrder && index != currentPlacePressedIndex) {
        currentPlacePressedIndex = 0;
        if (useIncorrectPlacePressedMessage)
            usingDevicesManager->checkShowObjectMessage(incorrectPlacePressedMessage,
                                                        incorrectPlacePressedMessageDuration);
        return;
    }
    if (pressPlacesInOrder) currentPlacePressedIndex = index + 1;
    pressPlace(examinePlaceList[index]);
}

// The effects run in a fixed order, and the later ones see what the earlier ones did: the request
// to end the use and the loss of the collider come before the events.
void examineObjectSystem::pressPlace(Shared<examinePlaceInfo> place) {
    if (place->showMessageOnPress)
        usingDevicesManager->checkShowObjectMessage(place->messageOnPress, place->messageDuration);
    if (place->stopUseObjectOnPress) stopExamineDevice();
    if (place->disableObjectInteractionOnPress) {
        makeUnusable();
        // Taking the object off the player's list depends on the outer switch as well; alone,
        // removeObjectFromDevicesList does nothing.
        if (place->removeObjectFromDevicesList) usingDevicesManager->removeDeviceFromListExternalCall(object);
    }
    if (place->useEventOnPress) {
        // The listeners that need the player are told first, so the plain list can rely on what
        // they have set up.
        if (place->sendPlayerOnEvent) place->eventToSendPlayer(currentPlayer);
        place->eventOnPress();
    }
    if (place->resumePlayerInteractionButtonOnPress) pauseOrResumePlayerInteractionButton(false);
    // Comes after the resume, so a place with both switches on leaves the button paused.
    if (place->pausePlayerInteractionButtonOnPress) pauseOrResumePlayerInteractionButton(true);
    // From now on checkExaminePlaceInfo passes over this place. The rest of this press still runs,
    // its sound included.
    if (place->disableElementPlaceAfterPress) place->elementPlaceDisabled = true;
    if (place->useSoundOnPress && mainAudioSource) mainAudioSource->playOnce(place->soundOnPress);
}

// Works in one direction: it disables the first place with this transform and enables none. An
// unknown transform changes nothing.
void examineObjectSystem::setExaminePlaceEnabledState(Ref<Transform> examinePlaceToCheck) {
    const auto place = examinePlaceList.find(
        [&](const Shared<examinePlaceInfo>& other) { return other->examinePlaceTransform == examinePlaceToCheck; });
    if (place) place->elementPlaceDisabled = true;
}

// Going through the player's usingDevicesSystem lets the player's side take part in the end of the
// use. Before the first use there is no manager, and nothing happens.
void examineObjectSystem::stopExamineDevice() {
    if (usingDevicesManager) usingDevicesManager->useDevice();
}

// The object needs both a moveDeviceToCamera and a collider. The mover is told to leave the device
// trigger alone as well as the collider being switched off here.
void examineObjectSystem::makeUnusable() {
    moveDeviceToCameraManager->setIgnoreDeviceTriggerEnabledState(true);
    mainCollider->setEnabled(false);
}

void examineObjectSystem::disableAndRemoveExamineDevice() {
    // Until a player has been fetched there is no list to remove the object from, and the collider
    // then stays on too.
    if (!usingDevicesManager) return;
    makeUnusable();
    usingDevicesManager->removeDeviceFromListExternalCall(object);
}

void examineObjectSystem::pauseOrResumePlayerInteractionButton(bool state) {
    // The sense is reversed: true pauses, so the button is enabled with false.
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(!state);
}

} // namespace game
