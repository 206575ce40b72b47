/*
 * Keeps the devices in range in two parallel lists, where the same index in deviceList and
 * deviceSceneObjectList means the same device. Trigger events lead to enterDevice and leaveDevice,
 * while other code removes devices directly, after a short delay or once their use has ended.
 * Removing the last device through most of these paths also forgets the pick; otherwise
 * getclosestDevice chooses again from what is left.
 */
#include "foundation/devices/using_devices_system.h"

#include "foundation/devices/device_string_action.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"

namespace game {

RECORD(usingDevicesSystem::deviceInfo, FIELDS(deviceSceneObject, positionToIcon, useTransformForStringAction,
                                              useSeparatedTransformForEveryView, (actionOffset, "m"), useLocalOffset));
// The devices in range.
CONCERN(usingDevicesSystem, STATE(deviceList, deviceSceneObjectList));

namespace {

constexpr float removalDelay = 0.01f;

} // namespace

bool usingDevicesSystem::isInTagsForDevicesList(Ref<SceneObject> objectToCheck) const {
    return tagsForDevices.contains(objectToCheck->tag());
}

void usingDevicesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    // While driving, exits are ignored as well as entries, so the list stays as the triggers left
    // it.
    if (driving || !isInTagsForDevicesList(col->object)) return;
    if (isEnter)
        enterDevice(col->object);
    else
        leaveDevice(col->object);
}

void usingDevicesSystem::enterDevice(Ref<SceneObject> device) {
    const auto label = device->get<deviceStringAction>();
    // A device with several trigger colliders is listed once. addDeviceToList makes no such check
    // itself.
    if (!label || !canUseDevices || usedByAI || existInDeviceList(device)) return;

    addDeviceToList(device);
    // An existing pick keeps its label; getclosestDevice sets this again when it changes the pick.
    if (!objectToUse) deviceStringManager = label;
    if (label->useRaycastToDetectDeviceParts) searchingDevicesWithRaycast = true;
}

void usingDevicesSystem::leaveDevice(Ref<SceneObject> device) {
    if (existInDeviceList(device)) {
        const auto label = device->get<deviceStringAction>();
        if (label && label->useRaycastToDetectDeviceParts) {
            searchingDevicesWithRaycast = false;
            removeSecondaryDeviceInfo();
        }
        removeDeviceFromList(device);
        checkIfSetOriginalShaderToPreviousDeviceFound(device);
    }

    // objectToUse can still name the device just removed, so the list decides whether the touch
    // button may stay.
    const bool pickStays = objectToUse && existInDeviceList(objectToUse);
    enableOrDisableTouchButton(pickStays && deviceStringManager && deviceStringManager->showTouchIconButton);
    if (deviceList.empty()) {
        forgetPick();
        iconButtonCanBeShown = false;
    }
}

// getclosestDevice skips the setup when its winner equals objectToUse. Clearing it here lets a
// device that is left and entered again have its label read anew.
void usingDevicesSystem::forgetPick() {
    objectToUse = nullptr;
    currentDeviceInfo = nullptr;
}

void usingDevicesSystem::addDeviceToList(Ref<SceneObject> deviceToAdd) {
    deviceList.add(Shared<deviceInfo>::make());
    deviceList.last()->deviceSceneObject = deviceToAdd;
    deviceSceneObjectList.add(deviceToAdd);
}

// Both lists get the same test, which must answer alike both times to keep the indices matched:
// removing B from A, B, C leaves C at index 1 in each.
void usingDevicesSystem::removeDevicesWhere(const std::function<bool(Ref<SceneObject>)>& test) {
    deviceList.removeWhere([&](const Shared<deviceInfo>& info) { return test(info->deviceSceneObject); });
    deviceSceneObjectList.removeWhere(test);
}

void usingDevicesSystem::removeDeviceFromList(Ref<SceneObject> objectToRemove) {
    removeDevicesWhere([&](Ref<SceneObject> device) { return device == objectToRemove; });
    if (deviceList.empty()) forgetPick();
}

void usingDevicesSystem::removeDeviceFromListExternalCall(Ref<SceneObject> objectToRemove) {
    // A call for B within the delay of a call for A replaces it, so A stays listed.
    restart(delayedRemoval, removeSoon(objectToRemove));
}

Sequence usingDevicesSystem::removeSoon(Ref<SceneObject> device) {
    co_await seconds(removalDelay);
    removeDeviceFromList(device);
    checkIfSetOriginalShaderToPreviousDeviceFound(device);
}

void usingDevicesSystem::removeDeviceFromListUsingParent(Ref<SceneObject> objectToRemove) {
    // Null entries are passed over here and left for getclosestDevice to drop.
    removeDevicesWhere([&](Ref<SceneObject> device) { return device && device->isInside(objectToRemove); });
    if (deviceList.empty()) forgetPick();
}

// Empties the lists alone; objectToUse and currentDeviceInfo are kept.
void usingDevicesSystem::clearDeviceList() {
    deviceList.clear();
    deviceSceneObjectList.clear();
}

void usingDevicesSystem::clearDeviceListButOne(Ref<SceneObject> objectToKeep) {
    removeDevicesWhere([&](Ref<SceneObject> device) { return device != objectToKeep; });
}

void usingDevicesSystem::removeVehicleFromList() {
    if (currentVehicle) removeDeviceFromList(currentVehicle);
}

// useDevice calls this after its messages. If the character is then using the device, the mark
// waits for a later call.
void usingDevicesSystem::checkIfRemoveDeviceFromList() {
    if (playerControllerManager->isUsingDevice()) return;
    if (!objectToRemoveAferStopUse || objectToUse != objectToRemoveAferStopUse) return;
    // The exchange clears the mark, so one request removes one device.
    removeDeviceFromList(std::exchange(objectToRemoveAferStopUse, nullptr));
    getclosestDevice();
}

} // namespace game
