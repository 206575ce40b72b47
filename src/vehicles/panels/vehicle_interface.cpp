/*
 * Runs a panel of widgets inside a vehicle: a press is matched to its element, read as an amount
 * or a bool, stored, shown as text and sent out as an event. onStart works the other way, writing
 * stored values into the widgets, and then hides the panel. Hiding also puts chosen bools back to
 * their start values. Separately, pressing a listed panel hangs it on a carrier transform, which
 * onFrame moves or turns with the driver's look until a second press releases it. One set of flags
 * covers the held panel, whichever it is.
 */
#include "vehicles/panels/vehicle_interface.h"

#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

RECORD(vehicleInterface::interfaceElement,
       FIELDS(Name, uiElement, eventToCall, eventSendValues, containsAmount, containsRange, range, currentAmountValue,
              containsBool, disableWhenVehicleOff, currentBoolValue, setValueOnText, valuetText, useCustomValueOnText,
              boolActiveCustomText, boolNoActiveCustomText, eventToCallAmount, eventToCallBool),
       STATE(originalBoolValue));
RECORD(vehicleInterface::interfacePanelInfo, FIELDS(Name, uiRectTransform, panelParent),
       STATE(originalPosition, originalRotation));

COMPONENT(vehicleInterface,
          FIELDS(interfaceCanBeEnabled, vehicle, interfaceCanvas, interfaceElementList, useInterfacePanelInfoList,
                 HUDManager, interfacePanelParent, movePanelSpeed, (rotatePanelSpeed, "degrees"),
                 interfacePanelInfoList),
          STATE(interfaceEnabled, startInitialized, playerInput, axisValues, currentInterfacePanelSelected,
                interfacePanelSelected, movingPanel, rotatingPanel),
          METHODS(enableOrDisableInterface, setInterfaceCanvasState, checkPressedUIElememt,
                  setMoveInterfacePanelPressed, setRotateInterfacePanelPressed, checkInterfacePanelInfoPressed,
                  resetInterfacePanelInfoPressed, addInterfaceElement, updateComponent));

namespace {

// Gives the untranslated text; showBool passes it through Translation, so custom texts are looked
// up there as well as "True" and "False".
std::string boolText(const vehicleInterface::interfaceElement& element, bool value) {
    if (element.useCustomValueOnText) return value ? element.boolActiveCustomText : element.boolNoActiveCustomText;
    return value ? "True" : "False";
}

} // namespace

void vehicleInterface::onStart() {
    for (const Shared<interfaceElement>& element : interfaceElementList) {
        const Ref<SceneObject> widget = element->uiElement;
        // The reverse of the scaling in pressAmount: with range.y 200, a stored amount of 50 puts
        // the widget at 0.25. range.y must not be zero for an element with a range. Without one,
        // the stored amount goes to the widget unchanged.
        const float amount =
            element->containsRange ? element->currentAmountValue / element->range.y : element->currentAmountValue;
        // The first widget type found wins. A button or an image has no position to set, so it is
        // passed over.
        if (const Ref<Toggle> toggle = widget->get<Toggle>())
            toggle->setOn(element->currentBoolValue);
        else if (const Ref<ScrollBar> bar = widget->get<ScrollBar>())
            bar->setValue(amount);
        else if (const Ref<Slider> slider = widget->get<Slider>())
            slider->setValue(amount);
        // Has to come before the panel is hidden below, because hiding restores bools from
        // originalBoolValue, which would otherwise still be false.
        if (element->containsBool) element->originalBoolValue = element->currentBoolValue;
    }
    // The panel starts hidden. This also sends the start value of each bool marked
    // disableWhenVehicleOff to its event, so the wired objects begin in step with the panel.
    enableOrDisableInterface(false);
    if (!useInterfacePanelInfoList) return;
    for (interfacePanelInfo& entry : interfacePanelInfoList) {
        // Kept relative to the parent the panel has at start, which is how
        // resetInterfacePanelInfoPressed applies it again.
        entry.originalPosition = entry.uiRectTransform->localPosition();
        entry.originalRotation = entry.uiRectTransform->localRotation();
    }
}

void vehicleInterface::onFrame() {
    // playerInput is null when no driver with a controller was seated at the moment the panel was
    // taken, and then the held panel stays still.
    if (interfaceEnabled && useInterfacePanelInfoList && interfacePanelSelected && playerInput) {
        axisValues = playerInput->getPlayerMovementAxis("mouse");
        const Ref<Transform> carrier = interfacePanelParent;
        // The step is per frame and not scaled by time: a look input of 0.5 with movePanelSpeed 2
        // shifts the carrier by 1 along its right. Moving and turning are separate flags, so both
        // can act in one frame.
        if (movingPanel)
            carrier->setLocalPosition(carrier->localPosition() +
                                      (carrier->right() * axisValues.x + carrier->up() * axisValues.y) *
                                          movePanelSpeed);
        // Looking up or down tilts about x and looking sideways turns about y with the sign
        // reversed: input (1, 0) at speed 2 changes the y angle by -2 degrees.
        if (rotatingPanel)
            carrier->setLocalEulerAngles(carrier->localEulerAngles() +
                                         Vec3{axisValues.y, -axisValues.x, 0} * rotatePanelSpeed);
    }
    // Outside the condition above, so presses begin to count after the first frame even if the
    // panel is hidden.
    startInitialized = true;
}

void vehicleInterface::enableOrDisableInterface(bool state) {
    // With the interface ruled out, the canvas keeps its present state and no bool is restored.
    if (!interfaceCanBeEnabled) return;
    interfaceEnabled = state;
    setInterfaceCanvasState(state);
    if (state) return;
    // There is no test for whether the panel was already hidden, so a second call with false sends
    // the restored values again.
    for (const Shared<interfaceElement>& element : interfaceElementList)
        if (element->disableWhenVehicleOff && element->containsBool) restoreBool(*element);
}

// Like pressBool in reverse: the value goes to the widget first, and is then stored, shown and
// sent. Bars and sliders get 1 or 0, which pressBool reads back as true or false. For a button or
// image there is only the stored value to change.
void vehicleInterface::restoreBool(interfaceElement& element) {
    const bool value = element.originalBoolValue;
    const Ref<SceneObject> widget = element.uiElement;
    if (const Ref<Toggle> toggle = widget->get<Toggle>())
        toggle->setOn(value);
    else if (const Ref<ScrollBar> bar = widget->get<ScrollBar>())
        bar->setValue(value ? 1 : 0);
    else if (const Ref<Slider> slider = widget->get<Slider>())
        slider->setValue(value ? 1 : 0);
    element.currentBoolValue = value;
    showBool(element);
    if (element.eventToCallBool.wiredCount() > 0) element.eventToCallBool(value);
}

void vehicleInterface::setInterfaceCanvasState(bool state) { interfaceCanvas->setActive(state); }

// Goes on after a match, so several elements may share one widget and each responds. uiElement
// must not be null, since its name is logged.
void vehicleInterface::checkPressedUIElememt(Ref<SceneObject> uiElement) {
    if (!startInitialized || !interfaceCanBeEnabled) return;
    logInfo(uiElement->name());
    for (const Shared<interfaceElement>& element : interfaceElementList) {
        if (element->uiElement != uiElement) continue;
        // Such an element fires its plain event alone; its amount and bool are neither read nor
        // changed.
        if (!element->eventSendValues) {
            if (element->eventToCall.wiredCount() > 0) element->eventToCall();
            continue;
        }
        // An element can hold both kinds of value, and then one press sends two events, the amount
        // first.
        if (element->containsAmount) pressAmount(*element, uiElement);
        if (element->containsBool) pressBool(*element, uiElement);
    }
}

void vehicleInterface::pressAmount(interfaceElement& element, Ref<SceneObject> widget) {
    float amount = 0;
    if (const Ref<ScrollBar> bar = widget->get<ScrollBar>())
        amount = bar->value();
    else if (const Ref<Slider> slider = widget->get<Slider>())
        amount = slider->value();
    // A slider at 0.25 with range.y 200 gives 50. A widget with neither bar nor slider gives 0.
    if (element.containsRange) amount *= element.range.y;
    element.currentAmountValue = amount;
    // Rounding touches the text alone: 49.6 is shown as "50" but stored and sent as 49.6.
    if (element.setValueOnText) element.valuetText->setText(fmt::format("{:.0f}", amount));
    if (element.eventToCallAmount.wiredCount() > 0) element.eventToCallAmount(amount);
}

void vehicleInterface::pressBool(interfaceElement& element, Ref<SceneObject> widget) {
    bool value = false;
    // A toggle, bar or slider reports its own state, while a button or image has none, so the
    // stored bool is flipped. Images are tested last, so that a slider with an image on the same
    // object is still read as a slider. If nothing matches, the value is false.
    if (const Ref<Toggle> toggle = widget->get<Toggle>())
        value = toggle->isOn();
    else if (widget->get<Button>())
        value = !element.currentBoolValue;
    else if (const Ref<ScrollBar> bar = widget->get<ScrollBar>())
        value = bar->value() != 0;
    else if (const Ref<Slider> slider = widget->get<Slider>())
        value = slider->value() != 0;
    else if (widget->get<RawImage>() || widget->get<Image>())
        value = !element.currentBoolValue;
    // Stored before showBool, which takes the value from the element.
    element.currentBoolValue = value;
    showBool(element);
    if (element.eventToCallBool.wiredCount() > 0) element.eventToCallBool(value);
}

void vehicleInterface::showBool(const interfaceElement& element) const {
    if (element.setValueOnText)
        element.valuetText->setText(Translation::of(boolText(element, element.currentBoolValue)));
}

// Panels held and moved by the driver's look.

void vehicleInterface::setMoveInterfacePanelPressed(Ref<Transform> panelToCheck) {
    checkInterfacePanelInfoPressed(panelToCheck);
    movingPanel = !movingPanel;
}

void vehicleInterface::setRotateInterfacePanelPressed(Ref<Transform> panelToCheck) {
    checkInterfacePanelInfoPressed(panelToCheck);
    rotatingPanel = !rotatingPanel;
}

void vehicleInterface::checkInterfacePanelInfoPressed(Ref<Transform> panelToCheck) {
    if (!useInterfacePanelInfoList) return;
    for (const interfacePanelInfo& entry : interfacePanelInfoList) {
        if (entry.uiRectTransform != panelToCheck) continue;
        // One flag serves the whole list: the first press takes hold and the next lets go. A
        // transform that is not in the list changes nothing here.
        interfacePanelSelected = !interfacePanelSelected;
        if (interfacePanelSelected)
            holdPanel(panelToCheck);
        else
            releasePanel(entry);
    }
}

void vehicleInterface::holdPanel(Ref<Transform> panel) {
    currentInterfacePanelSelected = panel;
    // The seated driver's look moves the panel, even when the computer's characters are not told who drives.
    const Ref<SceneObject> driver = HUDManager->getIKDrivingSystem()->getSeatedDriver();
    const Ref<playerController> controller = driver ? driver->get<playerController>() : nullptr;
    playerInput = controller ? controller->getPlayerInput() : nullptr;
    // The carrier first takes on the panel's pose, so that the panel does not jump when it is hung
    // there and then turns about its own position.
    interfacePanelParent->setPose(panel->position(), panel->rotation());
    panel->setParent(interfacePanelParent);
}

void vehicleInterface::releasePanel(const interfacePanelInfo& entry) {
    // Gives back the parent only; the panel's starting pose is restored by
    // resetInterfacePanelInfoPressed. The caller has already cleared interfacePanelSelected, which
    // stops onFrame.
    currentInterfacePanelSelected->setParent(entry.panelParent);
    currentInterfacePanelSelected = nullptr;
}

void vehicleInterface::resetInterfacePanelInfoPressed(Ref<Transform> panelToCheck) {
    if (!useInterfacePanelInfoList) return;
    // The recorded pose is local, so it means the starting place only while the panel hangs under
    // the parent it had at start.
    for (const interfacePanelInfo& entry : interfacePanelInfoList)
        if (entry.uiRectTransform == panelToCheck)
            panelToCheck->setLocalPose(entry.originalPosition, entry.originalRotation);
}

// The new element has no widget and sends no values yet. onStart reads the widget of every
// element, so uiElement must be set before then.
void vehicleInterface::addInterfaceElement() {
    auto element = Shared<interfaceElement>::make();
    element->Name = "New Element";
    interfaceElementList.add(element);
}

} // namespace game
