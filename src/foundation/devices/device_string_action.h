#pragma once

#include "game.h"

namespace game {

/// A device's label: what the HUD calls it, where the use icon sits, and what a use does to the icon.
class deviceStringAction : public Component {
public:
    std::string deviceName;
    std::string deviceAction;
    std::string secondaryDeviceAction; ///< Such as "Close", while it is open.

    bool reloadDeviceActionOnPress = false;
    bool hideIconOnPress = false;
    bool disableIconOnPress = false; ///< After a use the player counts as having left.
    bool showIcon = false;
    bool showTouchIconButton = false;
    bool setUsingDeviceState = false; ///< Each use flips `usingDevice`, which the next two go by.
    bool hideIconOnUseDevice = false;
    bool showIconOnStopUseDevice = false;
    bool iconEnabled = true;
    bool useRaycastToDetectDeviceParts = false; ///< It has parts with labels of their own.

    bool useTransformForStringAction = false;
    Ref<Transform> transformForStringAction;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    bool useLocalOffset = true;
    float actionOffset = 1; ///< Metres above the object, when the icon has no transform.

    bool showGizmo = false;
    Color gizmoLabelColor = Color::green;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.3f;

    bool showingSecondaryAction = false;
    std::string currentDeviceAction;
    bool usingDevice = false;

    Ref<Transform> getRegularTransformForIcon() const;
    bool useSeparatedTransformForEveryViewEnabled() const;
    Ref<Transform> getTransformForIconThirdPerson() const { return transformForThirdPerson; }
    Ref<Transform> getTransformForIconFirstPerson() const { return transformForFirstPerson; }
    void setIconEnabledState(bool state) { iconEnabled = state; }
    void enableIcon() { iconEnabled = true; }
    void disableIcon() { iconEnabled = false; }

    std::string getDeviceAction() const { return currentDeviceAction; }
    std::string getDeviceName() const { return deviceName; }
    void setDeviceAction(std::string newDeviceAction);
    /// True shows the secondary action, if there is one.
    void changeActionName(bool state);
    void checkSetUsingDeviceState() { checkSetUsingDeviceState(!usingDevice); }
    void checkSetUsingDeviceState(bool state);

    void onStart() override { currentDeviceAction = deviceAction; }
    void onFrame() override;
};

} // namespace game
