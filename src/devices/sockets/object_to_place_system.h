#pragma once

#include "game.h"

namespace game {

class putObjectSystem;

/// The marker on an object that a socket may take: its name, whether it may still be placed, whether its placing and
/// removing may run the socket's lists, and which socket holds it. The grabbing reports each grab and release.
class objectToPlaceSystem : public Component {
public:
    bool objectToPlacedEnabled = true; ///< Off: grab and release reports are ignored.
    bool objectCanCallPlacedEvent = true;
    bool objectCanCallRemovedEvent = true;
    std::string objectName; ///< Matched against a socket's `objectNameToPlace`.

    Ref<putObjectSystem> currentPutObjectSystem; ///< The socket that holds it.
    bool objectInGrabbedState = false;
    bool objectPlaced = false;

    std::string getObjectName() const { return objectName; }
    void assignPutObjectSystem(Ref<putObjectSystem> socket) { currentPutObjectSystem = socket; }
    void setObjectPlaceState(bool state) { objectPlaced = state; }
    /// A grab of a placed object takes it out of its socket.
    void setObjectInGrabbedState(bool state);
    bool isObjectInGrabbedState() const { return objectInGrabbedState; }
    void setObjectToPlacedEnabledState(bool state) { objectToPlacedEnabled = state; }
    bool canObjectCanCallPlacedEvent() const { return objectCanCallPlacedEvent; }
    bool canObjectCanCallRemovedEvent() const { return objectCanCallRemovedEvent; }
};

} // namespace game
