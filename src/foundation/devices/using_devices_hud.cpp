/*
 * Fills and places the prompt for the picked device, and runs a separate message panel with its
 * own timer. When the pick changes, setCurrentDeviceStringManagerInfo copies the icon's place from
 * the device's label into a deviceInfo record and writes the texts; placeIcon then works from that
 * record on each frame that may show the icon. The place can depend on firstPersonActive, so
 * followViewChange reads it again when the view switches. iconButtonCanBeShown, worked out here
 * from the label, decides whether onFrame gets as far as placing the icon.
 */
#include "foundation/devices/using_devices_system.h"

#include "foundation/devices/device_string_action.h"
#include "foundation/input/key_labels.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "inventory/pickups/pick_up_object.h"
#include "foundation/touch/touch_button_listener.h"
#include "hud/screen_placement.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

// devices::HudSettings, and what the HUD shows.
CONCERN(usingDevicesSystem,
        FIELDS(touchButton, iconButton, iconButtonRectTransform, actionText, keyText, keyIcon, keyCap, objectNameText,
               interactionMessageSceneObject, interactionMessageText, usePickUpAmountIfEqualToOne,
               showUseDeviceIconEnabled, useFixedDeviceIconPosition, deviceOnScreenIfUseFixedIconPosition),
        STATE(currentDeviceActionText, currenDeviceActionName, targetOnScreen));

void usingDevicesSystem::setCurrentDeviceStringManagerInfo(Shared<deviceInfo> info) {
    deviceStringManager = objectToUse->get<deviceStringAction>();
    if (!deviceStringManager) return;

    const deviceStringAction& label = *deviceStringManager;
    readIconPlace(*info, label);
    // While parts are searched by ray, the flag is on whatever the label says, because a part may
    // have an icon to show when the device itself has none.
    iconButtonCanBeShown =
        (label.showIcon && label.iconEnabled && !label.getDeviceAction().empty()) || searchingDevicesWithRaycast;
    enableOrDisableTouchButton(label.showTouchIconButton);
    writeLabel(label);
}

// Serves picked devices and parts found by the ray alike. It depends on firstPersonActive, which
// onFrame refreshes before it picks.
void usingDevicesSystem::readIconPlace(deviceInfo& info, const deviceStringAction& label) const {
    info.useSeparatedTransformForEveryView = label.useSeparatedTransformForEveryViewEnabled();
    if (info.useSeparatedTransformForEveryView)
        info.positionToIcon =
            firstPersonActive ? label.getTransformForIconFirstPerson() : label.getTransformForIconThirdPerson();
    else
        info.positionToIcon = label.getRegularTransformForIcon();
    info.useTransformForStringAction = label.useTransformForStringAction;
    info.actionOffset = label.actionOffset;
    info.useLocalOffset = label.useLocalOffset;
}

// The label keeps its texts as written, so that devices and their callers compare them; the prompt shows them in the
// chosen language.
void usingDevicesSystem::writeLabel(const deviceStringAction& label) {
    setKeyText(true);
    // Without an actionText, the stored action and name keep their old values too.
    if (!actionText) return;
    currentDeviceActionText = label.getDeviceAction();
    actionText->setText(Translation::of(currentDeviceActionText));
    currenDeviceActionName = label.getDeviceName();
    setInteractionButtonName();
}

// A picked part comes before its device, and its label then becomes deviceStringManager.
void usingDevicesSystem::checkDeviceName() {
    const auto device = pickedPartOrDevice();
    const auto label = device ? device->get<deviceStringAction>() : nullptr;
    if (!label) return;
    deviceStringManager = label;
    writeLabel(*label);
}

// Besides showing the name, this sets currentDeviceIsPickup, which takesPickupsByHolding reads to
// choose between using on press and on release.
void usingDevicesSystem::setInteractionButtonName() {
    if (!objectToUse || !objectNameText) return;
    const auto pickup = objectToUse->getInParents<pickUpObject>();
    currentDeviceIsPickup = static_cast<bool>(pickup);

    // With the setting off, an amount of 1 shows the bare name and 3 adds " x 3". With it on, 1
    // adds " x 1"; an amount of 0 adds nothing either way.
    const bool showsAmount = pickup && pickup->amount >= (usePickUpAmountIfEqualToOne ? 1 : 2);
    objectNameText->setText(Translation::of(currenDeviceActionName) +
                            (showsAmount ? " x " + std::to_string(pickup->amount) : ""));
}

namespace {

/// The picture on a touch button, such as the hand on the one that uses devices; none without one.
Asset<Texture> pictureOn(const Ref<touchButtonListener>& button) {
    if (!button) return {};
    // The first child whose Image has a picture wins; an Image on the button's own object is not
    // looked at.
    for (const Ref<SceneObject>& child : button->object->children())
        if (const Ref<Image> image = child->get<Image>(); image && image->picture) return image->picture;
    return {};
}

} // namespace

// A touch player has no key to press: the prompt shows the picture of the button that he presses instead, and
// nothing where no button uses devices. An AI user has neither input nor prompt.
void usingDevicesSystem::setKeyText(bool state) {
    const bool byTouch = playerInput && playerInput->isUsingTouchControls();
    const Asset<Texture> picture = byTouch ? pictureOn(playerInput->getTouchButton("Activate Device")) : nullptr;
    if (keyText) keyText->setText(state ? promptCaption(playerInput->getShownKey("Activate Device")) : "");
    if (keyIcon) {
        keyIcon->setPicture(picture);
        // The picture is null away from touch controls, so this also hides the icon when the
        // player uses keys.
        keyIcon->object->setActive(state && picture);
    }
    if (keyCap) keyCap->setActive(!byTouch || picture);
}

// The result goes straight to enableOrDisableIconButton in onFrame, so false hides the icon for
// this frame. A fixed icon needs no icon point unless it must follow the device's visibility.
bool usingDevicesSystem::placeIcon() {
    if (useFixedDeviceIconPosition) {
        iconButtonRectTransform->setOffset(originalDeviceIconPosition);
        if (!deviceOnScreenIfUseFixedIconPosition) return true;
    } else {
        followViewChange();
    }

    const deviceInfo& info = *currentDeviceInfo;
    if (!info.positionToIcon) return false;
    Vec3 point = info.positionToIcon->position();
    if (!info.useTransformForStringAction)
        point += (info.useLocalOffset ? info.positionToIcon->up() : Vec3::up) * info.actionOffset;

    const Vec3 seen = mainCamera->worldToViewport(point);
    // Viewport x and y run from 0 to 1 across the screen. The test of z is needed as well, since a
    // point behind the camera can still project into that range.
    targetOnScreen = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    if (!targetOnScreen || useFixedDeviceIconPosition) return targetOnScreen;

    // On a canvas drawn by a camera, the offset is measured in canvas units: a point seen at
    // (0.75, 0.5) on a 1920 by 1080 canvas gives (480, 0). Otherwise the icon takes screen
    // coordinates directly.
    if (usingScreenSpaceCamera)
        iconButtonRectTransform->setOffset(scaled(seen.xy() - Vec2::one / 2, pauseManager->getMainCanvasSizeDelta()));
    else
        iconButton->setPosition(mainCamera->viewportToScreen(seen).withZ(0));
    // Centred on a device near the edge, it would run past it and cut its texts short.
    keepOnScreen(*iconButtonRectTransform);
    return true;
}

// Records with one place for both views need no second reading. For a part only the place is read
// again; for a device the whole label is, including iconButtonCanBeShown.
void usingDevicesSystem::followViewChange() {
    if (!currentDeviceInfo->useSeparatedTransformForEveryView || cameraViewChecked == firstPersonActive) return;
    cameraViewChecked = firstPersonActive;
    if (currentDeviceInfo == secundaryDeviceInfo)
        readIconPlace(*currentDeviceInfo, *secondaryDeviceStringManager);
    else
        setCurrentDeviceStringManagerInfo(currentDeviceInfo);
}

// Ending the driving state also sets iconButtonCanBeShown to true. With objectToUse cleared, the
// next device that getclosestDevice finds is set up as a new pick.
void usingDevicesSystem::disableIcon() {
    enableOrDisableTouchButton(false);
    setDrivingState(false);
    objectToUse = nullptr;
}

void usingDevicesSystem::enableOrDisableIconButton(bool state) {
    if (getCurrentIconButtonState() != state) setIconButtonState(state);
}

void usingDevicesSystem::enableOrDisableTouchButton(bool state) {
    if (touchButton) touchButton->setActive(state);
}

void usingDevicesSystem::checkShowObjectMessage(std::string message, float waitTime) {
    // A timer left from an earlier message would hide this one too soon: after a 5 second message,
    // one shown 3 seconds later would vanish after 2.
    messageTimer.stop();
    interactionMessageText->setText(Translation::of(message));
    interactionMessageSceneObject->setActive(true);
    if (waitTime > 0) messageTimer = startSequence(hideMessageAfter(waitTime));
}

Sequence usingDevicesSystem::hideMessageAfter(float waitTime) {
    co_await seconds(waitTime);
    stopShowObjectMessage();
}

void usingDevicesSystem::stopShowObjectMessage() {
    messageTimer.stop();
    interactionMessageSceneObject->setActive(false);
}

} // namespace game
