#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace game {

class DeviceMover;
class moveCameraToDevice;
class moveDeviceToCamera;
class playerInputManager;

/// The generic device: turns uses, and players at its trigger, into event lists, and drives the movers on its object.
/// With none of the three kinds below it is in use from the moment a player enters, and ignores presses.
class electronicDevice : public Component {
public:
    bool useOnlyForTrigger = false; ///< Each use toggles it, and nothing moves.
    std::string functionToSetPlayer;
    bool useFreeInteraction = false; ///< The player stays free, and ends the use by leaving.
    bool useFreeInteractionEvent = false;
    EventList freeInteractionEvent;
    bool useMoveCameraToDevice = false;
    bool disableDeviceWhenStopUsing = false;

    bool deviceCanBeUsed = true;
    bool activateEventIfUnableToUseDevice = false;
    EventList unableToUseDeviceEvent;
    EventList functionToUseDevice; ///< Raised at both ends of a use.
    bool useEventOnStartUsingDevice = false;
    EventList eventOnStartUsingDevice;
    bool useEventOnStopUsingDevice = false;
    EventList eventOnStopUsingDevice;

    bool stopUsingDeviceWhenUnlock = false;
    bool disableAndRemoveDeviceWhenUnlock = false;
    EventList unlockFunctionCall;
    EventList lockFunctionCall;

    bool activateEventOnTriggerStay = false;
    EventList triggerStayEvent;
    float eventOnTriggerStayRate = 0; ///< Seconds between two.
    bool activateEventOnTriggerEnter = false;
    EventList triggerEnterEvent;
    bool activateEventOnTriggerExit = false;
    EventList triggerExitEvent;
    bool sendCurrentPlayerOnEvent = false;
    eventParameters::eventToCallWithSceneObject setCurrentPlayerEvent;

    bool usingDevice = false;
    Ref<SceneObject> currentPlayer;
    bool playerInside = false;
    List<Ref<SceneObject>> playerFoundList;

    /// The user does not change during a use.
    void setCurrentUser(Ref<SceneObject> newPlayer);
    void activateDevice();
    void setDeviceState(bool state);
    /// Follows `usingDevice`, whatever it is given.
    void moveCamera(bool state);
    /// Without events or movement.
    void setUsingDeviceState(bool state) { usingDevice = state; }
    void setDeviceCanBeUsedState(bool state) { deviceCanBeUsed = state; }
    Ref<SceneObject> getCurrentPlayer() const { return currentPlayer; }
    /// The input of `currentPlayer`, for what the device shows him of his bindings and menus; none without one.
    Ref<playerInputManager> getCurrentPlayerInput() const;
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);

    void unlockObject();
    void lockObject();
    /// For good: no player collects it again.
    void removeDeviceFromList() { retire(false); }
    void removeDeviceFromListExternalCall() { retire(true); }
    void stopUsindDevice();
    void stopUseDeviceToPlayer();
    void cancelUseElectronicDevice();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    List<Ref<DeviceMover>> movers() const;
    void bindMovers();
    void playerEntered(Ref<SceneObject> player);
    void playerLeft(Ref<SceneObject> player);
    void retire(bool delayed);

    Ref<moveCameraToDevice> cameraMovementManager;
    Ref<moveDeviceToCamera> deviceMovementManager;
    float lastTimeEventOnTriggerStay = 0;
};

} // namespace game
