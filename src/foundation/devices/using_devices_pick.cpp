/*
 * Chooses one device from the list, optionally a part of it, and moves the outline to the chosen
 * device. getclosestDevice measures each device with pickDistance and does the setup work only
 * when the winner changes. For devices that ask for it, searchDeviceParts then casts a ray along
 * the view and can put a part's label and icon in place of the device's. The part lives in its own
 * record outside deviceList, and pickedPartOrDevice prefers it for as long as that record exists.
 */
#include "foundation/devices/using_devices_system.h"

#include "foundation/devices/device_string_action.h"
#include "hud/outline_object_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "powers/grab/grab_objects.h"

namespace game {

// devices::PickSettings, and the pick.
CONCERN(usingDevicesSystem,
        FIELDS(getClosestDeviceToCameraCenter, useMaxDistanceToCameraCenter, maxDistanceToCameraCenter, layer,
               (raycastDistance, "m", 0), useDeviceFoundShader, deviceFoundShader, (shaderOutlineWidth, "", 0),
               shaderOutlineColor),
        STATE(objectToUse));

int usingDevicesSystem::getclosestDevice() {
    // Null entries must go first, because the loop asks every object for its position.
    removeDevicesWhere([](Ref<SceneObject> device) { return !device; });

    int closest = -1;
    float closestDistance = infinity;
    for (int i = 0; i < deviceList.size(); ++i) {
        const float away = pickDistance(deviceSceneObjectList[i]->position());
        // On a tie the earlier entry wins: distances 3, 2, 2 give index 1. An infinite distance
        // cannot win, so the result is -1 when every device is too far.
        if (away >= closestDistance) continue;
        closest = i;
        closestDistance = away;
    }

    const auto winner = closest < 0 ? nullptr : deviceSceneObjectList[closest];
    const bool canLosePick = getClosestDeviceToCameraCenter && useMaxDistanceToCameraCenter;
    // Having no winner clears the pick only when the limit around the screen's centre is in use.
    // Without that limit, an empty list leaves objectToUse alone.
    if (winner == objectToUse || (!winner && !canLosePick)) return closest;

    // This has to run before objectToUse changes, while the old device is still known.
    if (objectToUse) checkIfSetOriginalShaderToPreviousDeviceFound(objectToUse);
    objectToUse = winner;
    if (winner) {
        setCurrentDeviceStringManagerInfo(deviceList[closest]);
        // A part of the former device would otherwise still be preferred by pickedPartOrDevice.
        removeSecondaryDeviceInfo();
        checkIfSetNewShaderToDeviceFound(winner);
    }
    return closest;
}

float usingDevicesSystem::pickDistance(Vec3 devicePosition) const {
    if (!getClosestDeviceToCameraCenter) return distance(devicePosition, object->position());

    const Vec3 centerScreen{static_cast<float>(appSettings().screenWidth / 2),
                            static_cast<float>(appSettings().screenHeight / 2), 0};
    // The centre has depth 0, so the device's depth adds to the distance. On a 1920 by 1080
    // screen, a device at (963, 544) and depth 12 is 13 away, from 3, 4 and 12, and passes a limit
    // of 20. A distance equal to the limit is already too far.
    const float away = distance(mainCamera->worldToScreen(devicePosition), centerScreen);
    return useMaxDistanceToCameraCenter && away >= maxDistanceToCameraCenter ? infinity : away;
}

// Relies on onFrame having just set currentDeviceInfo to the picked device, which this replaces
// when a part is found. An object hit again on the next frame is not read twice while it is
// remembered.
void usingDevicesSystem::searchDeviceParts() {
    const RayHit hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), raycastDistance, layer);
    if (!hit)
        removeSecondaryDeviceInfo();
    else if (hit.object != currentRaycastFoundObject)
        pickPart(hit.object);

    if (secondaryDeviceFound) {
        iconButtonCanBeShown = true;
        currentDeviceInfo = secundaryDeviceInfo;
    } else {
        // The ray search forces iconButtonCanBeShown on, so a device whose own label shows no icon
        // is held back here by leaving onFrame no record to place.
        if (deviceStringManager && !deviceStringManager->showIcon) currentDeviceInfo = nullptr;
        removeSecondaryDeviceInfo();
    }
}

// When the ray moves on to an object without a label, the texts return to those of the device.
// objectToUse is set by then, as the search runs only after a successful pick.
void usingDevicesSystem::pickPart(Ref<SceneObject> part) {
    currentRaycastFoundObject = part;
    secondaryDeviceStringManager = part->get<deviceStringAction>();
    secondaryDeviceFound = static_cast<bool>(secondaryDeviceStringManager);

    if (secondaryDeviceFound) {
        secundaryDeviceInfo = Shared<deviceInfo>::make();
        secundaryDeviceInfo->deviceSceneObject = part;
        readIconPlace(*secundaryDeviceInfo, *secondaryDeviceStringManager);
        writeLabel(*secondaryDeviceStringManager);
    } else if (const auto deviceLabel = objectToUse->get<deviceStringAction>()) {
        writeLabel(*deviceLabel);
    }
}

void usingDevicesSystem::removeSecondaryDeviceInfo() {
    currentRaycastFoundObject = nullptr;
    secundaryDeviceInfo = nullptr;
    secondaryDeviceStringManager = nullptr;
}

bool usingDevicesSystem::isCurrentDeviceToUseFound(Ref<SceneObject> objectToCheck) const {
    return objectToCheck && objectToCheck == currentDeviceToUseFound;
}

void usingDevicesSystem::checkIfSetNewShaderToDeviceFound(Ref<SceneObject> objectToCheck) {
    if (!useDeviceFoundShader) return;
    // Remembered even if the object has no outline component, so isCurrentDeviceToUseFound answers
    // for it too.
    currentDeviceToUseFound = objectToCheck;
    if (const auto outline = objectToCheck ? objectToCheck->get<outlineObjectSystem>() : nullptr)
        outline->setOutlineState(true, deviceFoundShader, shaderOutlineWidth, shaderOutlineColor,
                                 playerControllerManager);
}

void usingDevicesSystem::checkIfSetOriginalShaderToPreviousDeviceFound(Ref<SceneObject> objectToCheck) {
    if (!useDeviceFoundShader) return;
    // Leaving one device must not disown the outline of another.
    if (objectToCheck == currentDeviceToUseFound) currentDeviceToUseFound = nullptr;

    const auto outline = objectToCheck ? objectToCheck->get<outlineObjectSystem>() : nullptr;
    if (!outline) return;
    // An object that the grabbing side is highlighting at the moment keeps its outline, even
    // though it is no longer the picked device.
    const bool outlinedForGrabbing = grabObjectsManager && grabObjectsManager->useObjectToGrabFoundShader &&
                                     grabObjectsManager->isCurrentObjectToGrabFound(outline->getMeshParent());
    if (!outlinedForGrabbing) outline->setOutlineState(false, Shader::none, 0, Color::white, playerControllerManager);
}

} // namespace game
