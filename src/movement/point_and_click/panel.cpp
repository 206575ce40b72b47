// The panel that describes a pressed device, and its two buttons.

#include "foundation/devices/device_string_action.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "movement/point_and_click/point_and_click_element.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {
namespace {

/// In the chosen language, as the device prompt names it.
std::string nameOf(const pointAndClickElement& element) {
    // A device that carries a name wins; the element's custom name is the fallback, and then only
    // if its flag is on.
    const Ref<SceneObject> device = element.getElementToUse();
    if (device && device->get<deviceStringAction>())
        return Translation::of(device->get<deviceStringAction>()->getDeviceName());
    return Translation::of(element.useCustomElementName ? element.customElementName : "");
}

std::string actionOf(const usingDevicesSystem& devices) { return Translation::of(devices.getCurrentDeviceActionText()); }

} // namespace

void playerNavMeshSystem::showPanel(bool state) {
    if (usePointAndClickPanel) pointAndClickPanel->setActive(state);
}

void playerNavMeshSystem::showButtons(bool start, bool stop) {
    if (startUseDeviceButton) startUseDeviceButton->setActive(start);
    if (stopToUseDeviceButton) stopToUseDeviceButton->setActive(stop);
}

void playerNavMeshSystem::disablePanelInfo() {
    showPanel(false);
    showButtons(false, false);
}

void playerNavMeshSystem::describeElement(const pointAndClickElement& element) {
    // The text is written even for an element without one, so the description of the last press
    // does not stay. Such an element does not open the panel here, but offerDevice can still do
    // so.
    if (useElementInfoText)
        elementInfoText->setText(element.useElementTextInfo ? Translation::of(element.getPointAndClickElementTextInfo())
                                                            : "");
    if (!element.useElementTextInfo) return;
    showPanel(true);
    if (useElementNameText) elementNameText->setText(nameOf(element));
}

bool playerNavMeshSystem::offerDevice() {
    if (!useDeviceButtons || !currentElementToUse || !devicesManager->existInDeviceList(currentElementToUse))
        return false;
    startUseDeviceButtonText->setText(actionOf(*devicesManager));
    // Stored now for startToUseDevice, which picks the buttons by it. With no current element it
    // is false.
    currentElementUseOnOffDeviceState = currentPointAndClickElement && currentPointAndClickElement->useOnOffDeviceState;
    showButtons(true, false);
    showPanel(true);
    return true;
}

// Acts only when use has started or stopped since the last call. The exchange stores the new state
// before the early return, so a change without a current element is used up and not acted on
// later.
void playerNavMeshSystem::watchDeviceUse() {
    const bool wasUsing = std::exchange(playerIsUsingDevice, playerControllerManager->isUsingDevice());
    const Ref<pointAndClickElement> element = currentPointAndClickElement;
    if (wasUsing == playerIsUsingDevice || !element) return;
    if (playerIsUsingDevice ? element->disablePanelAfterUse : element->activePanelAfterStopUse)
        showPanel(!playerIsUsingDevice);
}

void playerNavMeshSystem::startToUseDevice() {
    // The device is used before the labels are read, so they can show the action it offers
    // afterwards. An on/off device swaps the start button for the stop button; another keeps its
    // buttons and gets fresh labels.
    if (currentElementToUse) devicesManager->useCurrentDevice(currentElementToUse);
    if (currentElementUseOnOffDeviceState) {
        showButtons(false, true);
        stopToUseDeviceButtonText->setText(Translation::of("Cancel"));
    } else {
        devicesManager->checkDeviceName();
        // The start button is the one that stays in view.
        for (const Ref<Text> label : {startUseDeviceButtonText, stopToUseDeviceButtonText})
            label->setText(actionOf(*devicesManager));
    }

    const Ref<pointAndClickElement> element = currentPointAndClickElement;
    if (!element) return;
    if (element->disablePanelAfterUse) showPanel(false);
    if (element->checkIfRemove()) {
        // Closes the panel and both buttons first, so they do not go on describing an element that
        // is gone.
        disablePanelInfo();
        element->removeElement();
    }
}

// Reverses the button swap made for an on/off device by offering the start button again. With no
// device to use, the buttons stay as they are.
void playerNavMeshSystem::stopToUseDevice() {
    if (!devicesManager->hasDeviceToUse()) return;
    devicesManager->useDevice();
    showButtons(true, false);
}

} // namespace game
