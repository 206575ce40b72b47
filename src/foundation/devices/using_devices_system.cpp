/*
 * Runs the component each frame and carries out the use action. onFrame refreshes the view state,
 * picks a device, looks for parts and places the icon, in that order, since each step reads what
 * the one before has set. A press goes to useDevice at once, unless the pick is a pickup that can
 * also be held for; then the release decides between using that one and taking all those listed.
 * Using sends two messages to the device and afterwards brings outline, label, list and icon into
 * line with what they changed.
 */
#include "foundation/devices/using_devices_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "inventory/pickups/pick_up_object.h"
#include "inventory/use/use_inventory_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "powers/grab/grab_objects.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

// devices::UseSettings, the references, and the state of using.
COMPONENT(usingDevicesSystem,
          FIELDS(canUseDevices, usedByAI, tagsForDevices, useDeviceFunctionName, setCurrentUserOnDeviceFunctionName,
                 useDeviceButtonEnabled, holdButtonToTakePickupsAround, (holdButtonTime, "s", 0),
                 playerControllerManager, grabObjectsManager, pauseManager, ragdollManager, playerInput,
                 playerCameraManager, mainCamera, mainCameraTransform, examinateDevicesCamera, driving,
                 iconButtonCanBeShown),
          STATE(currentVehicle, examiningObject, currentDeviceIsPickup, holdingButton),
          METHODS(useDevice, useCurrentDevice, inputActivateDevice, inputHoldToPickObjectsAround,
                  inputReleaseToPickObjectsAround, checkIfPickObjectsAround, takePickupsAround,
                  setUseDeviceButtonEnabledState, addDeviceToList, removeDeviceFromList,
                  removeDeviceFromListExternalCall, stopRemoveDeviceFromListExternalCallRoutine,
                  removeDeviceFromListUsingParent, clearDeviceList, clearDeviceListButOne, removeVehicleFromList,
                  setObjectToRemoveAferStopUse, checkIfRemoveDeviceFromList, getclosestDevice,
                  removeSecondaryDeviceInfo, checkDeviceName, setInteractionButtonName, setKeyText, disableIcon,
                  setIconButtonCanBeShownState, enableOrDisableIconButton, setIconButtonState,
                  enableOrDisableTouchButton, stopShowObjectMessage, setDrivingState, setCurrentVehicle,
                  removeCurrentVehicle, setExamineteDevicesCameraState));

void usingDevicesSystem::onStart() {
    fillFrom(object, grabObjectsManager, ragdollManager);
    // Kept before placeIcon first moves the icon, and put back by it when the icon is fixed.
    if (iconButtonRectTransform) originalDeviceIconPosition = iconButtonRectTransform->offset();
    enableOrDisableTouchButton(false);
    // An AI user returns early from onFrame, so it needs no pauseManager here.
    if (!usedByAI) usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

void usingDevicesSystem::onFrame() {
    if (usedByAI) return;
    firstPersonActive = playerCameraManager->isFirstPersonActive();

    // Examining an object suspends the picking and hides the icon but keeps the list, so picking
    // resumes when it ends.
    const int picked = deviceList.empty() || examiningObject ? -1 : getclosestDevice();
    // iconButtonCanBeShown is read after the pick because a new pick works it out from the new
    // label.
    if (picked < 0 || !iconButtonCanBeShown) return enableOrDisableIconButton(false);

    currentDeviceInfo = deviceList[picked];
    if (searchingDevicesWithRaycast) searchDeviceParts();
    // searchDeviceParts may have left currentDeviceInfo null, which hides the icon.
    if (showUseDeviceIconEnabled) enableOrDisableIconButton(currentDeviceInfo && placeIcon());
}

// A character without a ragdollManager is limited by canUseDevices alone.
bool usingDevicesSystem::canAct() const { return canUseDevices && (!ragdollManager || ragdollManager->canMove); }

Ref<SceneObject> usingDevicesSystem::pickedPartOrDevice() const {
    return secundaryDeviceInfo ? secundaryDeviceInfo->deviceSceneObject : objectToUse;
}

// A picked part receives the messages in place of its device. The outline, label and list are
// handled after the messages, because the device's answer can start a use, end one or take the
// device off the list.
void usingDevicesSystem::useDevice() {
    const auto device = pickedPartOrDevice();
    if (!device || !canAct()) return;

    // The vehicle and its passenger are recorded first, so whatever handles the messages can
    // already read them.
    if (const auto vehicle = device->get<vehicleHUDManager>()) {
        currentVehicle = device;
        vehicle->setCurrentPassenger(object);
    }
    device->send(setCurrentUserOnDeviceFunctionName, object);
    // Tested again, as the first message may have destroyed the device.
    if (device) device->send(useDeviceFunctionName);

    if (playerControllerManager->isUsingDevice() || !existInDeviceList(device))
        checkIfSetOriginalShaderToPreviousDeviceFound(device);
    else
        checkIfSetNewShaderToDeviceFound(device);
    if (deviceStringManager) followLabelUsingState();
    checkIfRemoveDeviceFromList();
    if (device && !device->get<useInventoryObject>()) applyPressOptions(device);
}

// The two options act on opposite states, so one call changes the flag at most once. With
// hideIconOnUseDevice alone, ending the use does not bring the icon back here.
void usingDevicesSystem::followLabelUsingState() {
    deviceStringAction& label = *deviceStringManager;
    label.checkSetUsingDeviceState();
    if (label.usingDevice && label.hideIconOnUseDevice) iconButtonCanBeShown = false;
    if (!label.usingDevice && label.showIconOnStopUseDevice) iconButtonCanBeShown = true;
}

void usingDevicesSystem::applyPressOptions(Ref<SceneObject> device) {
    // With a part picked, the label already in place is kept.
    if (!secundaryDeviceInfo) deviceStringManager = device->get<deviceStringAction>();
    if (const auto label = deviceStringManager) {
        // The device leaves the list as if its trigger had been left, so there are no texts to
        // refresh.
        if (label->disableIconOnPress) return leaveDevice(device);
        if (label->hideIconOnPress) iconButtonCanBeShown = false;
        if (label->reloadDeviceActionOnPress) checkDeviceName();
    }
    // Refreshes the amount shown, which using a pickup may have changed.
    setInteractionButtonName();
}

// The object need not be in the list; if it is not, useDevice takes its outline off afterwards.
void usingDevicesSystem::useCurrentDevice(Ref<SceneObject> currentObjectToUse) {
    objectToUse = currentObjectToUse;
    useDevice();
}

void usingDevicesSystem::inputActivateDevice() {
    // A pickup that can be held for is left to the release, otherwise the press would use it
    // before the hold could count.
    if (useDeviceButtonEnabled && !takesPickupsByHolding()) useDevice();
}

void usingDevicesSystem::inputHoldToPickObjectsAround() {
    if (!useDeviceButtonEnabled || !takesPickupsByHolding()) return;
    holdingButton = true;
    lastTimePressedButton = Clock::now();
}

void usingDevicesSystem::inputReleaseToPickObjectsAround() {
    if (useDeviceButtonEnabled && takesPickupsByHolding()) checkIfPickObjectsAround();
}

void usingDevicesSystem::checkIfPickObjectsAround() {
    // A release counts once, and only after a hold that was registered. With holdButtonTime at
    // 0.5, a press at 10.0 released at 10.3 uses the pick, and one released at 10.6 takes the
    // pickups around.
    if (!std::exchange(holdingButton, false)) return;
    if (Clock::now() > lastTimePressedButton + holdButtonTime)
        takePickupsAround();
    else
        useDevice();
}

void usingDevicesSystem::takePickupsAround() {
    if (!canAct()) return;
    // A copy: a pickup that is taken leaves the list.
    for (const auto device : List<Ref<SceneObject>>(deviceSceneObjectList))
        if (device && device->getInParents<pickUpObject>()) device->send(useDeviceFunctionName);
    // The pickups taken may have left the list, so the pick is renewed at once.
    getclosestDevice();
}

void usingDevicesSystem::setUseDeviceButtonEnabledState(bool state) {
    useDeviceButtonEnabled = state;
    // Drops a hold in progress, so its release does nothing even if the button is enabled again by
    // then.
    holdingButton = false;
}

void usingDevicesSystem::setDrivingState(bool state) {
    driving = state;
    iconButtonCanBeShown = !state;
}

void usingDevicesSystem::removeCurrentVehicle(Ref<SceneObject> vehicle) {
    // A call about a different vehicle, or one made while still driving, leaves currentVehicle
    // alone.
    if (!driving && currentVehicle == vehicle) currentVehicle = nullptr;
}

void usingDevicesSystem::setExamineteDevicesCameraState(bool state) {
    examinateDevicesCamera->setEnabled(state);
    examiningObject = state;
}

} // namespace game
