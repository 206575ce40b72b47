/*
 * Handles grab and release reports: each updates the grabbed flag, and a grab while placed also
 * detaches the object from its socket.
 */
#include "devices/sockets/object_to_place_system.h"

#include "devices/sockets/put_object_system.h"

namespace game {

COMPONENT(objectToPlaceSystem,
          FIELDS(objectToPlacedEnabled, objectCanCallPlacedEvent, objectCanCallRemovedEvent, objectName),
          STATE(currentPutObjectSystem, objectInGrabbedState, objectPlaced),
          METHODS(getObjectName, assignPutObjectSystem, setObjectPlaceState, setObjectInGrabbedState,
                  isObjectInGrabbedState, setObjectToPlacedEnabledState, canObjectCanCallPlacedEvent,
                  canObjectCanCallRemovedEvent));

void objectToPlaceSystem::setObjectInGrabbedState(bool state) {
    if (!objectToPlacedEnabled) return;
    objectInGrabbedState = state;
    if (!state || !objectPlaced) return;
    // Cleared so that a second grab report does not remove the object again. The socket reference
    // goes last because the removal is called through it.
    objectPlaced = false;
    currentPutObjectSystem->removePlacedObject();
    currentPutObjectSystem = {};
}

} // namespace game
