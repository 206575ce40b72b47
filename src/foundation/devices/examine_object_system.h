#pragma once

#include "foundation/events/event_parameters.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/canvas.h"

namespace game {

class electronicDevice;
class examineObjectSystemPlayerManagement;
class moveDeviceToCamera;
class playerInputManager;
class usingDevicesSystem;

/// Lets the player turn, zoom and press a device while its mover holds it in front of the camera.
class examineObjectSystem : public Component {
public:
    /// Something to press, such as a catch or a keyhole.
    struct examinePlaceInfo {
        std::string Name;
        Ref<Transform> examinePlaceTransform;
        bool showMessageOnPress = false;
        std::string messageOnPress;
        float messageDuration = 0;
        bool useEventOnPress = false;
        EventList eventOnPress;
        bool sendPlayerOnEvent = false;
        eventParameters::eventToCallWithSceneObject eventToSendPlayer;
        bool stopUseObjectOnPress = false;
        bool disableObjectInteractionOnPress = false;
        bool removeObjectFromDevicesList = false; ///< Only with the one above.
        bool resumePlayerInteractionButtonOnPress = false;
        bool pausePlayerInteractionButtonOnPress = false;
        bool disableElementPlaceAfterPress = false; ///< Not for places in order: a mistake starts those over.
        bool elementPlaceDisabled = false;
        bool useSoundOnPress = false;
        Asset<SoundClip> soundOnPress;
    };

    Ref<Transform> objectTransform;  ///< What turns; its own object when not set.
    bool objectCanBeRotated = false; ///< All the examine inputs need this and `rotationEnabled`.
    bool rotationEnabled = true;
    float rotationSpeed = 0; ///< Degrees for a unit of the camera axes.
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    bool zoomCanBeUsed = false;

    bool activateActionScreen = true;
    std::string actionScreenName = "Examine Object";
    bool useSecundaryCancelExamineFunction = false;
    EventList secundaryCancelExamineFunction;
    bool useExamineMessage = false;
    std::string examineMessage;

    List<Shared<examinePlaceInfo>> examinePlaceList;
    bool pressPlacesInOrder = false;
    bool useIncorrectPlacePressedMessage = false;
    std::string incorrectPlacePressedMessage;
    float incorrectPlacePressedMessageDuration = 0;

    bool objectUsesCanvas = false;
    Ref<Canvas> mainCanvas;
    bool useTriggerOnTopOfCanvas = false; ///< A drag that starts on it turns nothing.
    Ref<SceneObject> triggerOnTopOfCanvas;

    bool usingDevice = false;
    int currentPlacePressedIndex = 0; ///< The place expected next.
    bool touching = false;
    bool showingMessage = false;

    /// Toggles.
    void examineDevice();
    void setExamineDeviceState(bool state);
    void stopExamineDevice();
    void disableAndRemoveExamineDevice();
    void cancelExamine() { secundaryCancelExamineFunction(); }
    /// True pauses.
    void pauseOrResumePlayerInteractionButton(bool state);
    void setRotationState(bool state) { rotationEnabled = state; }
    void showExamineMessage(bool state);

    /// That place was pressed.
    void checkExaminePlaceInfo(Ref<Transform> examinePlaceToCheck);
    /// Disables it.
    void setExaminePlaceEnabledState(Ref<Transform> examinePlaceToCheck);

    void inputSetZoomValue(bool zoomIn);
    void inputResetRotation();
    void inputResetRotationAndPosition();
    void inputCancelExamine();
    void inputCheckIfMessage();

    void onStart() override;
    void onFrame() override;

private:
    bool takesInput() const { return usingDevice && objectCanBeRotated && rotationEnabled; }
    bool takesZoomInput() const { return takesInput() && zoomCanBeUsed; }
    void getPlayerComponents();
    bool isOnCanvas(Vec2 screenPoint) const;
    void turnByDrag();
    void pressPlace(Shared<examinePlaceInfo> place);
    void makeUnusable();

    Ref<moveDeviceToCamera> moveDeviceToCameraManager;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<Collider> mainCollider;
    Ref<SoundSource> mainAudioSource;

    Ref<SceneObject> currentPlayer;
    Ref<playerInputManager> playerInput;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<examineObjectSystemPlayerManagement> examineObjectSystemPlayerManager;
    Ref<Camera> deviceCamera;
};

} // namespace game
