#pragma once

#include "game.h"

namespace platform {
class Text;
} // namespace platform

namespace game {

class playerInputManager;
class vehicleHUDManager;

/// An optional control panel inside a vehicle: a canvas whose toggles, bars, sliders, buttons and images fire wired
/// events, so that a scene binds lights, doors and settings without code. Its panels can be held and moved or turned
/// with the driver's look input, and put back.
class vehicleInterface : public Component {
public:
    struct interfaceElement {
        std::string Name;
        Ref<SceneObject> uiElement; ///< Matched by identity when pressed.
        EventList eventToCall;      ///< For an element that sends no values.
        bool eventSendValues = false;
        bool containsAmount = false;
        bool containsRange = false; ///< The amount is the widget's 0..1 value times `range.y`.
        Vec2 range;                 ///< Only y, the top, is read.
        float currentAmountValue = 0;
        bool containsBool = false;
        bool disableWhenVehicleOff = false; ///< Hiding the panel puts the value back to its start.
        bool originalBoolValue = false;
        bool currentBoolValue = false;
        bool setValueOnText = false;
        Ref<Text> valuetText;
        bool useCustomValueOnText = false;
        std::string boolActiveCustomText;
        std::string boolNoActiveCustomText;
        Event<float> eventToCallAmount;
        Event<bool> eventToCallBool;
    };

    struct interfacePanelInfo {
        std::string Name;
        Ref<Transform> uiRectTransform;
        Ref<Transform> panelParent; ///< Its home.
        Vec3 originalPosition;      ///< Local, before the first frame.
        Quat originalRotation;
    };

    bool interfaceCanBeEnabled = true;
    bool interfaceEnabled = false;
    Ref<SceneObject> vehicle; ///< Not read.
    Ref<SceneObject> interfaceCanvas;
    List<Shared<interfaceElement>> interfaceElementList;
    bool useInterfacePanelInfoList = false;
    Ref<vehicleHUDManager> HUDManager;
    Ref<Transform> interfacePanelParent; ///< Carries the held panel: it is what moves and turns.
    float movePanelSpeed = 2;            ///< Per unit of look input per frame.
    float rotatePanelSpeed = 2;          ///< Degrees per unit of look input per frame.
    List<interfacePanelInfo> interfacePanelInfoList;
    bool startInitialized = false; ///< Presses before the first frame are the start values echoing back.
    Ref<playerInputManager> playerInput;
    Vec2 axisValues;
    Ref<Transform> currentInterfacePanelSelected;
    bool interfacePanelSelected = false;
    bool movingPanel = false;
    bool rotatingPanel = false;

    void enableOrDisableInterface(bool state);
    void setInterfaceCanvasState(bool state);
    void checkPressedUIElememt(Ref<SceneObject> uiElement);
    void setMoveInterfacePanelPressed(Ref<Transform> panelToCheck);
    void setRotateInterfacePanelPressed(Ref<Transform> panelToCheck);
    void checkInterfacePanelInfoPressed(Ref<Transform> panelToCheck);
    void resetInterfacePanelInfoPressed(Ref<Transform> panelToCheck);
    void addInterfaceElement();
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;

private:
    void pressAmount(interfaceElement& element, Ref<SceneObject> widget);
    void pressBool(interfaceElement& element, Ref<SceneObject> widget);
    void showBool(const interfaceElement& element) const;
    void restoreBool(interfaceElement& element);
    void holdPanel(Ref<Transform> panel);
    void releasePanel(const interfacePanelInfo& entry);
};

} // namespace game
