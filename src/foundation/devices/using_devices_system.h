#pragma once

#include "foundation/devices/using_devices_settings.h"

namespace platform {
class Camera;
class Text;
class Widget;
} // namespace platform

namespace game {

class deviceStringAction;
class grabObjects;
class menuPause;
class playerCamera;
class playerController;
class playerInputManager;
class ragdollActivator;

/// A character's side of using things. It collects the devices whose triggers it stands in, picks one, labels that on
/// the HUD, and uses it by two messages: "setCurrentUser" with the character, then "activateDevice".
class usingDevicesSystem : public Component,
                           public devices::UseSettings,
                           public devices::PickSettings,
                           public devices::HudSettings {
public:
    /// A device, or a part of one, and where its icon goes. All but the object is filled in when it is picked.
    struct deviceInfo {
        Ref<SceneObject> deviceSceneObject;
        Ref<Transform> positionToIcon;
        bool useTransformForStringAction = false;
        bool useSeparatedTransformForEveryView = false;
        float actionOffset = 0;
        bool useLocalOffset = false;
    };

    // References.
    Ref<playerController> playerControllerManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<menuPause> pauseManager;
    Ref<ragdollActivator> ragdollManager;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> examinateDevicesCamera;

    // Settings that others switch while it runs.
    bool driving = false;             ///< In a vehicle: triggers are not followed.
    bool iconButtonCanBeShown = true; ///< For the present pick.

    // State.
    List<Shared<deviceInfo>> deviceList; ///< In order of entry.
    List<Ref<SceneObject>> deviceSceneObjectList;
    Ref<SceneObject> objectToUse;
    Ref<SceneObject> currentVehicle;
    std::string currentDeviceActionText;
    std::string currenDeviceActionName;
    bool examiningObject = false;
    bool currentDeviceIsPickup = false;
    bool holdingButton = false;
    bool targetOnScreen = false;

    // Using.

    void useDevice();
    void useCurrentDevice(Ref<SceneObject> currentObjectToUse);
    void inputActivateDevice();
    void inputHoldToPickObjectsAround();
    void inputReleaseToPickObjectsAround();
    void checkIfPickObjectsAround();
    void takePickupsAround();
    void setUseDeviceButtonEnabledState(bool state);

    // The list.

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    bool isInTagsForDevicesList(Ref<SceneObject> objectToCheck) const;
    void addDeviceToList(Ref<SceneObject> deviceToAdd);
    bool existInDeviceList(Ref<SceneObject> objecToCheck) const { return deviceSceneObjectList.contains(objecToCheck); }
    void removeDeviceFromList(Ref<SceneObject> objectToRemove);
    /// A moment later. Only the last call counts.
    void removeDeviceFromListExternalCall(Ref<SceneObject> objectToRemove);
    void stopRemoveDeviceFromListExternalCallRoutine() { delayedRemoval.stop(); }
    void removeDeviceFromListUsingParent(Ref<SceneObject> objectToRemove);
    void clearDeviceList();
    void clearDeviceListButOne(Ref<SceneObject> objectToKeep);
    void removeVehicleFromList();
    void setObjectToRemoveAferStopUse(Ref<SceneObject> objectToRemove) { objectToRemoveAferStopUse = objectToRemove; }
    void checkIfRemoveDeviceFromList();

    // The pick.

    /// Picks, and gives the index in `deviceList`, or -1.
    int getclosestDevice();
    bool hasDeviceToUse() const { return static_cast<bool>(objectToUse); }
    /// Whether it carries the outline.
    bool isCurrentDeviceToUseFound(Ref<SceneObject> objectToCheck) const;
    void checkIfSetNewShaderToDeviceFound(Ref<SceneObject> objectToCheck);
    void checkIfSetOriginalShaderToPreviousDeviceFound(Ref<SceneObject> objectToCheck);
    void removeSecondaryDeviceInfo();

    // The HUD.

    std::string getCurrentDeviceActionText() const { return currentDeviceActionText; }
    /// Reads the label anew, after a device has changed it.
    void checkDeviceName();
    void setCurrentDeviceStringManagerInfo(Shared<deviceInfo> info);
    void setInteractionButtonName();
    void setKeyText(bool state);
    void disableIcon();
    void setIconButtonCanBeShownState(bool state) { iconButtonCanBeShown = state; }
    bool getCurrentIconButtonState() const { return iconButton && iconButton->isActiveSelf(); }
    void enableOrDisableIconButton(bool state);
    void setIconButtonState(bool state) { iconButton->setActive(state); }
    void enableOrDisableTouchButton(bool state);
    /// With no time to wait, it stays until it is stopped.
    void checkShowObjectMessage(std::string message, float waitTime);
    void stopShowObjectMessage();

    // Vehicles and examining.

    void setDrivingState(bool state);
    void setCurrentVehicle(Ref<SceneObject> vehicle) { currentVehicle = vehicle; }
    void removeCurrentVehicle(Ref<SceneObject> vehicle);
    void setExamineteDevicesCameraState(bool state);
    Ref<Camera> getExaminateDevicesCamera() const { return examinateDevicesCamera; }
    bool isExaminingObject() const { return examiningObject; }

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    bool canAct() const;
    bool takesPickupsByHolding() const { return currentDeviceIsPickup && holdButtonToTakePickupsAround; }
    Ref<SceneObject> pickedPartOrDevice() const;
    void followLabelUsingState();
    void applyPressOptions(Ref<SceneObject> device);

    void enterDevice(Ref<SceneObject> device);
    void leaveDevice(Ref<SceneObject> device);
    void forgetPick();
    void removeDevicesWhere(const std::function<bool(Ref<SceneObject>)>& test);
    Sequence removeSoon(Ref<SceneObject> device);

    /// Infinite for a device that is too far from the screen's centre.
    float pickDistance(Vec3 devicePosition) const;
    void searchDeviceParts();
    void pickPart(Ref<SceneObject> part);

    void readIconPlace(deviceInfo& info, const deviceStringAction& label) const;
    void writeLabel(const deviceStringAction& label);
    /// Whether there is somewhere to show it.
    bool placeIcon();
    void followViewChange();
    Sequence hideMessageAfter(float waitTime);

    Shared<deviceInfo> currentDeviceInfo; ///< Whose icon is shown.
    Ref<deviceStringAction> deviceStringManager;
    Ref<SceneObject> currentDeviceToUseFound;
    Ref<SceneObject> objectToRemoveAferStopUse;
    float lastTimePressedButton = 0;

    bool searchingDevicesWithRaycast = false;
    bool secondaryDeviceFound = false;
    Ref<SceneObject> currentRaycastFoundObject;
    Ref<deviceStringAction> secondaryDeviceStringManager;
    Shared<deviceInfo> secundaryDeviceInfo;

    Vec2 originalDeviceIconPosition; ///< On the canvas, so that it outlasts a change of the window's size.
    bool usingScreenSpaceCamera = false;
    bool firstPersonActive = false;
    bool cameraViewChecked = false; ///< The icon's place was last read for first person.

    SequenceHandle messageTimer, delayedRemoval;
};

} // namespace game
