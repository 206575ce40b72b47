#pragma once

#include "game.h"

namespace game {

class menuPause;
class moveCameraToDevice;
class playerController;
class usingDevicesSystem;

/// A sign or a note: using it shows its text on the reader's screen, for a time or until it is used again, and may
/// hold the reader still and bring the camera to it meanwhile.
class interactionObjectMessage : public Component {
public:
    // Settings.

    std::string message;
    List<std::string> tagToDetect; ///< Of the colliders that read it.
    float showMessageTime = 0;     ///< Seconds the text stays; 0 keeps it until the reading ends.
    bool pressSecondTimeToStopReading = false;
    bool pausePlayerWhileReading = false;
    bool moveCameraToPosition = false; ///< Through the note's own camera mover.
    bool callEventOnInteraction = false;
    bool callEventOnEveryInteraction = false; ///< Otherwise the lists run for the first reading only.
    EventList eventOnInteraction;
    EventList eventOnEndInteraction;

    // State.

    bool usingDevice = false; ///< Being read.
    float lastTimeUsed = 0;   ///< Seconds: when the reading began.
    bool interactionUsed = false;
    bool messageRemoved = false; ///< For good: a use does nothing.
    Ref<SceneObject> currentPlayer;

    void activateDevice();
    /// Holds the reader still, or frees it.
    void setDeviceState(bool state);
    void removeMessage();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(interactionObjectMessage);

    void callInteractionEvents();

    Ref<playerController> currentPlayerControllerManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<menuPause> pauseManager;
    Ref<moveCameraToDevice> cameraMovementManager; ///< Optional.
};

} // namespace game
