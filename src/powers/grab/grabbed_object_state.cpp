/*
 * Registers the three grab components and holds the code behind them: the hand-back to a gravity
 * room and the level events, which run only while their switch is on.
 */
#include "powers/grab/grabbed_object_state.h"

#include "movement/gravity/room/zero_gravity_room_system.h"

namespace game {

COMPONENT(grabbedObjectState, STATE(currentHolder, insideZeroGravityRoom, grabbed, currentZeroGravityRoom),
          METHODS(setCurrentHolder, setGrabbedState, setInsideZeroGravityRoomState, checkGravityRoomState));
COMPONENT(grabObjectEventSystem, FIELDS(useEventOnGrab, eventOnGrab, useEventOnDrop, eventOnDrop),
          METHODS(callEventOnGrab, callEventOnDrop));
COMPONENT(grabObjectParent, FIELDS(objectToGrab));

void grabbedObjectState::checkGravityRoomState() {
    // The flag and the room have separate setters, so both are checked.
    if (insideZeroGravityRoom && currentZeroGravityRoom) currentZeroGravityRoom->setObjectInsideState(object);
}

void grabObjectEventSystem::callEventOnGrab() {
    if (useEventOnGrab) eventOnGrab();
}

void grabObjectEventSystem::callEventOnDrop() {
    if (useEventOnDrop) eventOnDrop();
}

} // namespace game
