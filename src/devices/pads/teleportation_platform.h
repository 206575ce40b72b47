#pragma once

#include "game.h"

namespace platform {
class Collider;
}

namespace game {

class grabbedObjectState;
class setGravity;

/// A pad that sends the body which steps onto it, or in button mode the one standing on it when used, to its paired
/// pad. The arrival is registered at the destination until it leaves, so it is not sent back.
class teleportationPlatform : public Component {
public:
    // Settings.

    bool teleportEnabled = true;
    Ref<Transform> platformToMove; ///< The paired pad, the destination.
    LayerMask layermask;           ///< Ground at the destination.
    bool useButtonToActivate = false;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager; ///< Applied to arrivals.
    bool callEventOnTeleport = false;
    EventList eventOnTeleport;
    bool callEventOnEveryTeleport = false;

    // State.

    Ref<SceneObject> objectInside; ///< The body registered on this pad.
    bool eventCalled = false;

    /// The use message: in button mode sends the registered body. The pad takes no "setCurrentUser".
    void activateDevice();
    /// Sends the registered body without any other check; nothing without one or without a paired pad.
    void activateTeleport();
    /// Receives a body at this pad.
    void sendObject(Ref<SceneObject> objectToMove);
    void setTeleportEnabledState(bool state) { teleportEnabled = state; }

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(teleportationPlatform);

    void teleport();
    void callTeleportEvent();

    Ref<teleportationPlatform> platformToMoveManager;
    Ref<grabbedObjectState> currentGrabbedObject;
};

} // namespace game
